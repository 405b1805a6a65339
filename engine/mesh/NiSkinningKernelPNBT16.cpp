#include "engine/mesh/NiSkinningKernelPNBT16.h"

#include "engine/mesh/NiSkinningRoutines.h"

void NiSkinningKernelPNBT16::Execute(NiFloodgateBlock& block) {
  NiSkinningRoutines::Dispatch<3, 0x496, 0x49A, 0x4A5, 0x4A6, 0x4A9, 0x4AA, 0x896, 0x89A, 0x8A5, 0x8A6, 0x8A9,
                               0x8AA>(NiSkinningRoutines::ReadWord(block), block);
}
