#include "engine/mesh/NiMeshRequirements.h"

#include <algorithm>

#include "engine/mesh/NiMesh.h"

std::uint32_t NiMeshRequirements::AddRequirementSet() {
  for (std::uint32_t i = 0; i < m_kSets.size(); ++i) {
    if (m_kSets[i] == nullptr) {
      m_kSets[i] = std::make_unique<Set>();
      return i;
    }
  }
  m_kSets.push_back(std::make_unique<Set>());
  return static_cast<std::uint32_t>(m_kSets.size() - 1);
}

std::int32_t NiMeshRequirements::AddRequirement(std::uint32_t set, const NiFixedString& semantic,
                                                std::uint32_t semanticIndex, std::uint32_t mode,
                                                std::uint32_t streamId, std::uint32_t usage,
                                                std::uint8_t access, std::uint32_t format) {
  if (set >= m_kSets.size() || m_kSets[set] == nullptr) return -1;
  return AddRequirement(
      set, new NiMeshStreamRequirement(semantic, semanticIndex, mode, streamId, usage, access, format));
}

std::int32_t NiMeshRequirements::AddRequirement(std::uint32_t set, NiMeshStreamRequirement* requirement) {
  if (set >= m_kSets.size() || m_kSets[set] == nullptr || requirement == nullptr) return -1;
  m_kSets[set]->push_back(requirement);
  return static_cast<std::int32_t>(m_kSets[set]->size() - 1);
}

void NiMeshRequirements::RemoveRequirementSet(std::uint32_t set) {
  if (set < m_kSets.size()) m_kSets[set].reset();
}

bool NiMeshRequirements::CheckStream(const NiMesh* mesh, const NiFixedString& semantic, std::uint32_t index,
                                     const std::vector<std::uint32_t>& formats, std::uint8_t demand) {
  if (mesh == nullptr) return false;
  std::int32_t element = -1;
  const NiDataStreamRef* ref = mesh->FindStreamRef(semantic, index, 0, &element);
  if (ref == nullptr || ref->GetDataStream() == nullptr || element < 0) return false;
  const NiDataStream* stream = ref->GetDataStream();
  const std::uint8_t access = stream->GetAccessMask();
  const std::uint8_t writes = demand & NiDataStream::ACCESS_CPU_WRITE_ANY;
  if (writes != 0 && (access & writes) == 0) return false;
  const std::uint8_t others = demand & 0xF1;
  if ((access & others) != others) return false;
  const NiDataStream::ElementRef* desc = stream->GetElementDescAt(static_cast<std::uint32_t>(element));
  if (desc == nullptr) return false;
  return std::find(formats.begin(), formats.end(), desc->m_uiFormat) != formats.end();
}
