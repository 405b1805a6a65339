#pragma once
// A mesh's binding of one data stream: the stream, its semantic name and
// index, the per-instance flag and the region map (entry s is the index of
// the stream region used by sub-mesh s; 0xFFFF maps to none).
#include <cstdint>
#include <vector>

#include "engine/mesh/NiDataStream.h"
#include "engine/system/NiFixedString.h"

class NiDataStreamRef {
 public:
  static constexpr std::uint16_t kNoRegion = 0xFFFF;

  NiDataStream* GetDataStream() const { return m_spStream; }
  void SetDataStream(NiDataStream* stream) { m_spStream = stream; }
  const NiFixedString& GetSemantic() const { return m_kSemantic; }
  std::uint32_t GetSemanticIndex() const { return m_uiSemanticIndex; }
  void SetSemantic(const NiFixedString& semantic, std::uint32_t index) {
    m_kSemantic = semantic;
    m_uiSemanticIndex = index;
  }
  bool IsPerInstance() const { return m_bPerInstance; }
  void SetPerInstance(bool perInstance) { m_bPerInstance = perInstance; }
  std::uint32_t GetFormat() const { return m_spStream != nullptr ? m_spStream->GetFormat() : 0; }

  std::uint16_t GetSubmeshCount() const { return static_cast<std::uint16_t>(m_kRegionMap.size()); }
  // Resizes the region map; entries added get `fill`.
  void SetSubmeshCount(std::uint16_t count, std::uint16_t fill) { m_kRegionMap.resize(count, fill); }
  void BindRegionToSubmesh(std::uint16_t submesh, std::uint16_t region);
  // Maps the sub-mesh to an equal region of the stream or to a new one.
  std::uint32_t SetRegionForSubmesh(std::uint16_t submesh, const NiDataStream::Region& region);
  // The stream region of a sub-mesh, null when it has none or the region
  // does not lie inside the stream.
  const NiDataStream::Region* GetRegionForSubmesh(std::uint16_t submesh) const;

 private:
  NiDataStreamPtr m_spStream;
  NiFixedString m_kSemantic;
  std::uint32_t m_uiSemanticIndex = 0;
  bool m_bPerInstance = false;
  std::vector<std::uint16_t> m_kRegionMap;
};
