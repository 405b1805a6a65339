#pragma once
// The base of the shaders the renderers draw with. A shader has a name, an
// implementation number (which of a shader's implementations it is), a
// semantic adapter table built from its input description, and the
// stream-output descriptors of its geometry passes. The shader libraries
// and renderers derive the working shaders from it.
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/main/shader/NiSemanticAdapterTable.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/main/shader/OutputStreamDescriptor.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShader : public NiRefObject {
  NiDeclareRootType

      public :
      // One input of a shader's description, and of the working table built
      // from it (see NiSemanticAdapterTable::RegisterEntry).
      using SemanticInput = NiSemanticAdapterTable::RegisterEntry;
  struct SemanticGroup {
    const SemanticInput* m_pkInputs = nullptr;
    std::uint32_t m_uiInputCount = 0;
  };
  // The working table holds 16 entries; at most 15 inputs are taken.
  static constexpr std::uint32_t kSemanticTableSize = 16;
  static constexpr std::uint32_t kMaxSemanticInputs = kSemanticTableSize - 1;

  NiShader() = default;
  ~NiShader() override = default;
  NiShader(const NiShader&) = delete;
  NiShader& operator=(const NiShader&) = delete;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  std::uint32_t GetImplementation() const { return m_uiImplementation; }
  void SetImplementation(std::uint32_t implementation) { m_uiImplementation = implementation; }

  virtual bool IsInitialized() = 0;
  // True when the shader is ready to draw.
  virtual bool Initialize() = 0;

  // Builds the semantic adapter table from a description: the inputs of
  // group 0, then group 1 and so on, each with its group's index, at most
  // 15. Without a description (null or no groups) the table gets one
  // input, the default position semantic. Entries keep the semantic name,
  // the input's semantic index and its second value.
  bool SetSemanticAdapterTable(const SemanticGroup* groups, std::uint32_t groupCount);
  const NiSemanticAdapterTable& GetSemanticAdapterTable() const { return m_kSemanticTable; }
  NiSemanticAdapterTable& GetSemanticAdapterTable() { return m_kSemanticTable; }
  // The working table the description gives (16 entries, the end marked
  // by a semantic index of -1); the number of inputs taken.
  static std::uint32_t FillSemanticInputs(const SemanticGroup* groups, std::uint32_t groupCount,
                                          SemanticInput (&table)[kSemanticTableSize]);

  // Stream-output descriptors.
  std::uint16_t GetDescriptorCapacity() const {
    return static_cast<std::uint16_t>(m_kDescriptors.GetCapacity());
  }
  std::uint16_t GetDescriptorSize() const { return static_cast<std::uint16_t>(m_kDescriptors.GetSize()); }
  // Descriptors that differ from a default one.
  std::uint16_t GetDescriptorCount() const { return static_cast<std::uint16_t>(m_kDescriptors.GetCount()); }
  // Shrinking resets the dropped descriptors; growing adds default ones;
  // 0 leaves no array.
  bool SetDescriptorCapacity(std::uint16_t capacity) { return m_kDescriptors.SetCapacity(capacity); }
  bool SetDescriptor(std::uint16_t index, const OutputStreamDescriptor& descriptor);
  const OutputStreamDescriptor* GetDescriptor(std::uint16_t index) const;
  // The descriptor of a stream name (null when none).
  const OutputStreamDescriptor* FindDescriptor(const NiFixedString& name) const;

  bool GetRendererFlag() const { return m_bRendererFlag; }
  void SetRendererFlag(bool flag) { m_bRendererFlag = flag; }

 private:
  NiFixedString m_kName;
  std::uint32_t m_uiImplementation = 0;
  NiSemanticAdapterTable m_kSemanticTable;
  NiTValueArray<OutputStreamDescriptor> m_kDescriptors{1};
  bool m_bRendererFlag = false;
};

using NiShaderPtr = NiPointer<NiShader>;
