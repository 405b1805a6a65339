#include "engine/mesh/NiSkinningKernelP.h"

#include "engine/mesh/NiSkinningRoutines.h"

void NiSkinningKernelP::Execute(NiFloodgateBlock& block) {
  NiSkinningRoutines::Dispatch<0, 0x896, 0x89A, 0x8A5, 0x8A6, 0x8A9, 0x8AA, 0x916, 0x91A, 0x925, 0x926, 0x929,
                               0x92A>(NiSkinningRoutines::ReadWord(block), block);
}
