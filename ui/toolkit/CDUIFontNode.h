#pragma once
// A font record of the shared renderer's cache: face, height and weight,
// and the device font that the renderer creates for it (null until then).
#include <cstdint>

struct CDUIFontNode {
  char16_t m_strFace[260] = {};
  void* m_pDeviceFont = nullptr;
  std::int32_t m_nHeight = 0;
  std::int32_t m_nWeight = 0;
};
