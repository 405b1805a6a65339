#pragma once
// One small semi-transparent text box on the 3D view: sized to its text,
// drawn over the tool-tip picture, hidden when it leaves the screen or a
// battle is shown.
#include <cstdint>
#include <memory>

class IHelpBoxImage;
class IHelpBoxRenderer;

class cltHelpBox {
 public:
  static constexpr int kTextCapacity = 512;
  static constexpr int kCharsPerLine = 22;
  static constexpr int kWideBoxWidth = 236;
  static constexpr int kPadding = 8;
  static constexpr int kBattleShownState = 3;
  static constexpr float kBackgroundOpacity = 0.6f;
  static constexpr const char16_t* kBackgroundFile = u"/NGimg/NeoUI/Neo_ToolTip.tga";

  cltHelpBox();
  ~cltHelpBox();
  cltHelpBox(const cltHelpBox&) = delete;
  cltHelpBox& operator=(const cltHelpBox&) = delete;

  // Stores the text (511 characters at most) and the place, sizes the box
  // to the text and shows it.
  void Open(IHelpBoxRenderer& renderer, const char16_t* text, int x, int y);
  // Draws a shown box; false when it is off the screen or a battle is shown
  // (the latter resets it at once).
  bool Draw(IHelpBoxRenderer& renderer);
  void Reset();

  bool IsShown() const { return m_bShown != 0; }
  const char16_t* GetText() const { return m_Text; }

  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::int32_t m_nX = 0;
  std::int32_t m_nY = 0;

 private:
  char16_t m_Text[kTextCapacity] = {};
  std::unique_ptr<IHelpBoxImage> m_pBackground;
  std::uint8_t m_bShown = 0;
};
