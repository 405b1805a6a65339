#pragma once
// The software skinning kernel of 16-bit positions with normals, binormals and
// tangents, each renormalised in the normals' format.
// A selector word outside its twelve writes nothing.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiSkinningKernelPNBT16 : public NiFloodgateKernel {
 public:
  NiSkinningKernelPNBT16() : NiFloodgateKernel("NiSkinningKernelPNBT16") {}
  void Execute(NiFloodgateBlock& block) override;
};
