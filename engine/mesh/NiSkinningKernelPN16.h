#pragma once
// The software skinning kernel of 16-bit positions and their normals.
// A selector word outside its twelve writes nothing.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiSkinningKernelPN16 : public NiFloodgateKernel {
 public:
  NiSkinningKernelPN16() : NiFloodgateKernel("NiSkinningKernelPN16") {}
  void Execute(NiFloodgateBlock& block) override;
};
