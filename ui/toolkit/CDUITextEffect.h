#pragma once
// The shadow or outline drawn behind a control's text.
#include <cstdint>

struct CDUITextEffect {
  enum Mode : std::int32_t { kNone = 0, kShadow = 1, kOutline = 2 };
  std::int32_t m_nMode = kNone;
  std::uint32_t m_dwColor = 0xFF191919u;
};
