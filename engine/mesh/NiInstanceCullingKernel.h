#pragma once
// Culls the instances of an instanced mesh against six frustum planes and
// packs the visible ones' 48-byte records at the front of the destination.
// Inputs: the instance records, the model bound (centre, radius), the six
// planes (normal, constant), the visible counter and one scale per
// instance; outputs: the destination and a gather area. Each block gathers
// its visible records, reserves their slots with one atomic add to the
// counter and copies them there, so the destination lists each block's
// visible instances contiguously and in input order.
#include "engine/floodgate/NiFloodgateKernel.h"

class NiInstanceCullingKernel : public NiFloodgateKernel {
 public:
  NiInstanceCullingKernel() : NiFloodgateKernel("NiInstanceCullingKernel") {}
  void Execute(NiFloodgateBlock& block) override;
};
