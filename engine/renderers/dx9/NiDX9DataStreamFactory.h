#pragma once
// The data-stream factory the Direct3D 9 renderer installs: mutable
// access gives the critical-section variant, volatile access the
// interlocked one, anything else the counted one.
#include "engine/mesh/NiDataStream.h"

class NiDX9DataStreamFactory : public NiDataStreamFactory {
 public:
  NiDataStream* Create(const NiDataStream::ElementSet& elements, std::uint32_t count, std::uint8_t access,
                       std::uint32_t usage) override;
  NiDataStream* CreateEmpty(std::uint8_t access, std::uint32_t usage, bool allowAdjust) override;
};
