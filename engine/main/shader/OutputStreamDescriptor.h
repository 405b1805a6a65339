#pragma once
// One named vertex stream that a geometry-shader pass writes (stream
// output): how many vertices it may receive, which primitive it emits and
// the format of each vertex as a list of components. Descriptors live by
// value in growable arrays and are copied member by member; their use
// count is not used.
#include <cstdint>

#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiRefObject.h"

class OutputStreamDescriptor : public NiRefObject {
 public:
  // One component of the vertex format.
  struct VertexFormatEntry {
    std::int32_t m_iDataType = 3;
    std::int32_t m_iComponentCount = 0;
    NiFixedString m_kSemanticName;
    std::int32_t m_iSemanticIndex = -1;

    bool operator==(const VertexFormatEntry& other) const {
      return m_iDataType == other.m_iDataType && m_iComponentCount == other.m_iComponentCount &&
             m_kSemanticName == other.m_kSemanticName && m_iSemanticIndex == other.m_iSemanticIndex;
    }
  };
  using VertexFormat = NiTValueArray<VertexFormatEntry>;

  static constexpr std::uint32_t kDefaultPrimitiveType = 6;

  OutputStreamDescriptor() = default;
  OutputStreamDescriptor(const OutputStreamDescriptor& other) : NiRefObject() { CopyFrom(other); }
  OutputStreamDescriptor& operator=(const OutputStreamDescriptor& other) {
    CopyFrom(other);
    return *this;
  }
  ~OutputStreamDescriptor() override = default;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  std::uint32_t GetMaxVertexCount() const { return m_uiMaxVertexCount; }
  void SetMaxVertexCount(std::uint32_t count) { m_uiMaxVertexCount = count; }
  std::uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
  void SetPrimitiveType(std::uint32_t type) { m_uiPrimitiveType = type; }
  VertexFormat& GetVertexFormat() { return m_kVertexFormat; }
  const VertexFormat& GetVertexFormat() const { return m_kVertexFormat; }
  // Stores a component, raising the size when the index is beyond it.
  bool SetVertexFormatEntry(std::uint32_t index, const VertexFormatEntry& entry) {
    return m_kVertexFormat.SetAt(index, entry);
  }

  // Names by handle, counts, primitive types and the components pairwise.
  bool operator==(const OutputStreamDescriptor& other) const;
  bool operator!=(const OutputStreamDescriptor& other) const { return !(*this == other); }
  void CopyFrom(const OutputStreamDescriptor& other);

  // The stored form: name, maximum vertex count, primitive type, component
  // count, then each component's semantic name, semantic index, component
  // count and data type. False on damaged or short data (the descriptor
  // then holds what was read).
  bool Read(NiByteStream& stream);
  bool Write(NiByteStream& stream) const;

 private:
  NiFixedString m_kName;
  std::uint32_t m_uiMaxVertexCount = 0;
  std::uint32_t m_uiPrimitiveType = kDefaultPrimitiveType;
  VertexFormat m_kVertexFormat{1};
};
