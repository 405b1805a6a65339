#include "engine/mesh/NiCalculateBoneMatricesKernel.h"

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/mesh/NiMatrix3x4.h"
#include "engine/mesh/NiSkinningRoutines.h"

void NiCalculateBoneMatricesKernel::Execute(NiFloodgateBlock& block) {
  if (block.GetInputCount() < 3 || block.GetOutputCount() < 1) return;
  const auto* parameters = block.GetInputFirst<const NiPlacement>(0);
  if (parameters == nullptr) return;
  const std::uint32_t count = NiSkinningRoutines::BlockCount(block, 1);
  const auto* worlds = block.GetInputFirst<const NiPlacement* const>(1);
  const auto* skinToBone = block.GetInputFirst<const NiPlacement>(2);
  auto* matrices = block.GetOutputFirst<NiMatrix3x4>(0);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (worlds[i] == nullptr) continue;
    matrices[i].SetFromPlacement((*parameters * *worlds[i]) * skinToBone[i]);
  }
}
