#include "engine/mesh/NiSkinningKernelPN32.h"

#include "engine/mesh/NiSkinningRoutines.h"

void NiSkinningKernelPN32::Execute(NiFloodgateBlock& block) {
  NiSkinningRoutines::Dispatch<1, 0x516, 0x51A, 0x525, 0x526, 0x529, 0x52A, 0x916, 0x91A, 0x925, 0x926, 0x929,
                               0x92A>(NiSkinningRoutines::ReadWord(block), block);
}
