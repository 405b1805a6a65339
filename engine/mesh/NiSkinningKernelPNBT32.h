#pragma once
// The software skinning kernel of 32-bit positions with normals, binormals and
// tangents, each renormalised in the normals' format.
// A selector word outside its twelve writes nothing.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiSkinningKernelPNBT32 : public NiFloodgateKernel {
 public:
  NiSkinningKernelPNBT32() : NiFloodgateKernel("NiSkinningKernelPNBT32") {}
  void Execute(NiFloodgateBlock& block) override;
};
