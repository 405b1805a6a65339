#pragma once
// A texture record of the shared renderer's cache: the file, the device
// texture the renderer creates for it (null until then) and the image size.
#include <cstdint>

struct CDUITextureNode {
  char16_t m_strFileName[260] = {};
  void* m_pDeviceTexture = nullptr;
  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
};
