#pragma once
// One display element of a control: a texture of the owner dialog with a
// rectangle of it, a font of the dialog with a text format, and the colours
// of texture and text per control state.
#include <cstdint>

#include "ui/toolkit/CDUIBlendColor.h"
#include "ui/toolkit/DUIRect.h"

// DrawText format flags used by the toolkit.
inline constexpr std::uint32_t kDUIFormatTopLeft = 0;
inline constexpr std::uint32_t kDUIFormatVCenter = 4;
inline constexpr std::uint32_t kDUIFormatCenter = 5;
inline constexpr std::uint32_t kDUIFormatCalcRect = 0x400;

class CDUIElement {
 public:
  // Texture slot and rectangle (null: an empty one); the texture colour
  // starts from `color` with the default disabled and hidden colours.
  void SetTexture(int textureIndex, const DUIRect* rect, std::uint32_t color = 0xFFFFFFFFu);
  void SetFont(int fontIndex, std::uint32_t color = 0xFFFFFFFFu,
               std::uint32_t textFormat = kDUIFormatVCenter);
  // Both current colours become the hidden-state colours.
  void Refresh();

  std::int32_t m_nTextureIndex = 0;
  std::int32_t m_nFontIndex = 0;
  std::uint32_t m_dwTextFormat = 0;
  DUIRect m_rcTexture;
  CDUIBlendColor m_TextureColor;
  CDUIBlendColor m_FontColor;
};
