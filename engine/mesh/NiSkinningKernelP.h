#pragma once
// The software skinning kernel of positions alone, for 16- or 32-bit bind-pose positions.
// A selector word outside its twelve writes nothing.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiSkinningKernelP : public NiFloodgateKernel {
 public:
  NiSkinningKernelP() : NiFloodgateKernel("NiSkinningKernelP") {}
  void Execute(NiFloodgateBlock& block) override;
};
