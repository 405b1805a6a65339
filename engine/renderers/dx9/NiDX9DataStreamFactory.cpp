#include "engine/renderers/dx9/NiDX9DataStreamFactory.h"

#include "engine/renderers/dx9/NiDX9CountedDataStream.h"
#include "engine/renderers/dx9/NiDX9CriticalSectionDataStream.h"
#include "engine/renderers/dx9/NiDX9InterlockedDataStream.h"

NiDataStream* NiDX9DataStreamFactory::Create(const NiDataStream::ElementSet& elements, std::uint32_t count,
                                             std::uint8_t access, std::uint32_t usage) {
  if (access & NiDataStream::ACCESS_CPU_WRITE_MUTABLE)
    return new NiDX9CriticalSectionDataStream(elements, count, access, usage);
  if (access & NiDataStream::ACCESS_CPU_WRITE_VOLATILE)
    return new NiDX9InterlockedDataStream(elements, count, access, usage);
  return new NiDX9CountedDataStream(elements, count, access, usage);
}

NiDataStream* NiDX9DataStreamFactory::CreateEmpty(std::uint8_t access, std::uint32_t usage,
                                                  bool allowAdjust) {
  if (allowAdjust && GetAdjustCallback() != nullptr) GetAdjustCallback()(&access, usage);
  if (access & NiDataStream::ACCESS_CPU_WRITE_MUTABLE)
    return new NiDX9CriticalSectionDataStream(access, usage);
  if (access & NiDataStream::ACCESS_CPU_WRITE_VOLATILE) return new NiDX9InterlockedDataStream(access, usage);
  return new NiDX9CountedDataStream(access, usage);
}
