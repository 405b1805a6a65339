#pragma once
// Blends the morph targets of one element: inputs are the targets (three
// 32-bit or 16-bit float components each), the weights (one float per
// target, the same for every block) and the format code (one word, the
// same for every block); the output is the weighted sum over the targets
// whose weight is at least 0.001 in magnitude. Code 1 / 2: 16- / 32-bit
// output; 4 / 8: 16- / 32-bit targets; 0x10: renormalise (exactly for
// 16-bit output, with the fast normaliser for 32-bit output). Any other
// code writes nothing. 16-bit results of magnitude 65536 or more are
// written as +-65504.
#include <cstdint>

#include "engine/floodgate/NiFloodgateKernel.h"

class NiMorphingKernel : public NiFloodgateKernel {
 public:
  static constexpr std::uint32_t kMaxTargets = 32;

  NiMorphingKernel() : NiFloodgateKernel("NiMorphingKernel") {}
  void Execute(NiFloodgateBlock& block) override;

  // The 16-bit encoding of the kernel's outputs: magnitudes below 2^-14
  // (and NaN) give 0, the mantissa is truncated, and magnitudes beyond the
  // largest half give 0x7BFF or 0xFBFF.
  static std::uint16_t EncodeHalf(float value);
};
