#pragma once
// A thread's processor placement: the preferred processor (not used by the
// thread itself; -1 for none) and the mask of processors it may run on. The
// mask is 32 bits wide in the 32-bit and the 64-bit program alike, so the
// engine places its threads on the first 32 processors at most.
#include <cstdint>

struct NiProcessorAffinity {
  std::uint32_t m_uiIdealProcessor = 0xFFFFFFFFu;
  std::uint32_t m_uiAffinityMask = 0xFFFFFFFFu;
};
