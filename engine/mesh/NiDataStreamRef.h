#pragma once
// A mesh's binding of one data stream: the stream, a semantic name and
// index for every element of the stream, the per-instance flag and the
// region map (entry s is the index of the stream region used by sub-mesh
// s; 0xFFFF maps to none).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/mesh/NiDataStream.h"
#include "engine/system/NiFixedString.h"

class NiDataStreamRef {
 public:
  static constexpr std::uint16_t kNoRegion = 0xFFFF;

  struct Semantic {
    NiFixedString m_kName;
    std::uint32_t m_uiIndex = 0;
  };

  NiDataStream* GetDataStream() const { return m_spStream; }
  // Binds the stream; the semantic table follows its element count (the
  // entries that fit are kept, new ones are empty). Null frees the table.
  void SetDataStream(NiDataStream* stream);

  // Element 0's semantic.
  const NiFixedString& GetSemantic() const { return GetSemanticNameAt(0); }
  std::uint32_t GetSemanticIndex() const { return GetSemanticIndexAt(0); }
  void SetSemantic(const NiFixedString& semantic, std::uint32_t index) {
    SetElementSemantic(0, semantic, index);
  }
  std::uint32_t GetElementCount() const { return static_cast<std::uint32_t>(m_kSemantics.size()); }
  const NiFixedString& GetSemanticNameAt(std::uint32_t element) const;
  std::uint32_t GetSemanticIndexAt(std::uint32_t element) const {
    return element < m_kSemantics.size() ? m_kSemantics[element].m_uiIndex : 0;
  }
  bool SetElementSemantic(std::uint32_t element, const NiFixedString& semantic, std::uint32_t index);
  // The element bound to the pair, or -1.
  std::int32_t FindElement(const NiFixedString& semantic, std::uint32_t index) const;
  std::uint32_t CountSemantic(const NiFixedString& semantic) const;
  // -1 when the name is not bound.
  std::int32_t GetHighestSemanticIndex(const NiFixedString& semantic) const;

  bool IsPerInstance() const { return m_bPerInstance; }
  void SetPerInstance(bool perInstance) { m_bPerInstance = perInstance; }
  // The format of element 0 (0 without a stream).
  std::uint32_t GetFormat() const { return m_spStream != nullptr ? m_spStream->GetFormat() : 0; }

  std::uint16_t GetSubmeshCount() const { return static_cast<std::uint16_t>(m_kRegionMap.size()); }
  // Resizes the region map; entries added get `fill`.
  void SetSubmeshCount(std::uint16_t count, std::uint16_t fill) { m_kRegionMap.resize(count, fill); }
  void BindRegionToSubmesh(std::uint16_t submesh, std::uint16_t region);
  std::uint16_t GetRegionIndexForSubmesh(std::uint16_t submesh) const {
    return submesh < m_kRegionMap.size() ? m_kRegionMap[submesh] : kNoRegion;
  }
  // Maps the sub-mesh to the last equal region of the stream or to a new
  // one, growing the map with 0xFFFF entries when needed; the index.
  std::uint32_t SetRegionForSubmesh(std::uint16_t submesh, const NiDataStream::Region& region);
  // The stream region of a sub-mesh, null when it has none or the region
  // does not lie inside the stream.
  const NiDataStream::Region* GetRegionForSubmesh(std::uint16_t submesh) const;

  bool IsEqualTo(const NiDataStreamRef& other) const;
  // Binds a stream read from a scene file with the semantic table of the
  // record, as it stands (the mesh checks it against the stream once
  // every object is read).
  void LoadSemantics(NiDataStream* stream, std::vector<Semantic> semantics) {
    m_spStream = stream;
    m_kSemantics = std::move(semantics);
  }

 private:
  NiDataStreamPtr m_spStream;
  std::vector<Semantic> m_kSemantics;
  bool m_bPerInstance = false;
  std::vector<std::uint16_t> m_kRegionMap;
};
