#pragma once
// The software skinning kernel of 32-bit positions and their normals.
// A selector word outside its twelve writes nothing.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiSkinningKernelPN32 : public NiFloodgateKernel {
 public:
  NiSkinningKernelPN32() : NiFloodgateKernel("NiSkinningKernelPN32") {}
  void Execute(NiFloodgateBlock& block) override;
};
