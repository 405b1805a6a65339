#pragma once
// A collection of alternative sets of stream requirements that mesh
// modifiers describe for one platform, and the shared check of one stream
// that the modifiers' MeetsRequirements use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mesh/NiMeshStreamRequirement.h"

class NiMesh;

class NiMeshRequirements {
 public:
  using Set = std::vector<NiMeshStreamRequirementPtr>;

  explicit NiMeshRequirements(std::uint32_t platform) : m_uiPlatform(platform) {}

  std::uint32_t GetPlatform() const { return m_uiPlatform; }
  // A new empty set in the first empty slot, else at the end; its slot.
  std::uint32_t AddRequirementSet();
  // A new requirement appended to the set; its position, -1 for a bad or
  // empty slot (nothing is made).
  std::int32_t AddRequirement(std::uint32_t set, const NiFixedString& semantic, std::uint32_t semanticIndex,
                              std::uint32_t mode, std::uint32_t streamId, std::uint32_t usage,
                              std::uint8_t access, std::uint32_t format);
  // The same with an existing requirement (one more use).
  std::int32_t AddRequirement(std::uint32_t set, NiMeshStreamRequirement* requirement);
  // Empties a slot (for callers that drop a set).
  void RemoveRequirementSet(std::uint32_t set);
  std::uint32_t GetSetCount() const { return static_cast<std::uint32_t>(m_kSets.size()); }
  // Null for an empty slot or past the end.
  const Set* GetSet(std::uint32_t set) const { return set < m_kSets.size() ? m_kSets[set].get() : nullptr; }

  // The mesh binds (semantic, index); the stream's access has one of the
  // demand's CPU-write bits (when the demand has any) and all its other
  // bits; the element's format is in the list.
  static bool CheckStream(const NiMesh* mesh, const NiFixedString& semantic, std::uint32_t index,
                          const std::vector<std::uint32_t>& formats, std::uint8_t demand);

 private:
  std::uint32_t m_uiPlatform;
  std::vector<std::unique_ptr<Set>> m_kSets;
};
