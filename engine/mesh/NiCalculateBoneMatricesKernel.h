#pragma once
// The kernel that turns bones into bone matrices: per bone i, matrix i =
// (P * W[i]) * S[i] as a 3 x 4 matrix, with P the placement at the start of
// input 0 (the same for every bone), W[i] the world placement input 1's
// pointer i points at, and S[i] input 2's skin-to-bone placement i.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiCalculateBoneMatricesKernel : public NiFloodgateKernel {
 public:
  NiCalculateBoneMatricesKernel() : NiFloodgateKernel("NiCalculateBoneMatricesKernel") {}
  void Execute(NiFloodgateBlock& block) override;
};
