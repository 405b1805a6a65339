#pragma once
// A multi-line text of up to 4095 characters in which colour tags ("<C05>"
// up to "</C>") change the colour and emoticon tags ("{E" + sheet digit +
// two-digit number + "}") place small, possibly animated pictures. The
// text is laid out once when it is set: wrapped at blanks (or inside a word
// longer than a line), cut into segments of one colour or one picture and
// aligned left, centred or right. An embedded scroll bar shows when the
// lines do not fit. The mouse is reported as events 0x1001 (left release
// over it), 0x1002 (left press over it) and 0x1003 (move over it).
#include <cstdint>
#include <vector>

#include "ui/controls/CDUIScrollBar.h"
#include "ui/controls/DUITextSegment.h"
#include "ui/toolkit/CDUIControl.h"

// One run of one colour, or one picture, placed in layout coordinates: x
// from the layout rectangle's left edge, top = line x line height.
struct CDUIColorStaticSegment : TextSegment {
  DUIRect m_rc;
  float m_Color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  bool m_bLineEnd = false;
};

class CDUIColorStatic : public CDUIControl {
 public:
  static constexpr int kTextCapacity = 4096;
  static constexpr int kTooltipCapacity = 768;
  enum Alignment : int { kLeft = 0, kCentre = 1, kRight = 2 };

  explicit CDUIColorStatic(CDUIDialog* dialog);
  ~CDUIColorStatic() override;

  DUIResult OnInit() override;
  void Relayout() override {}
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  // The default colour and every segment's colour.
  void SetTextColor(std::uint32_t argb) override;
  void UpdateRects() override;
  void SetTextFormat(std::uint32_t) override {}
  void SetTextColor(int, int, int, int) override {}

  // 1 for a null text or a layout that failed (no element 0, nothing to lay
  // out); 0 otherwise. An equal text changes nothing. Alignment: 1 centred,
  // 2 right, anything else left.
  int SetText(const char16_t* text, int alignment = kLeft);
  const char16_t* GetText() const { return m_strText; }
  void ClearText();
  void ClearLayout();
  // The default colour (ARGB, its alpha replaced) and every segment's colour.
  void SetTextColor(std::uint32_t argb, float alpha);
  void SetColorValue(float red, float green, float blue, float alpha);
  void SetLineSpacing(int pixels);
  // The line height for a font height (the font height plus the spacing).
  void SetFontHeight(int fontHeight) { m_nLineHeight = fontHeight + m_nLineSpacing; }
  void SetTooltipText(const char16_t* text);
  const char16_t* GetTooltipText() const { return m_pTooltip; }
  void SetNoScrollBar(bool on) { m_bNoScrollBar = on; }
  void SetLargeEmoticons(bool on) { m_bLargeEmoticons = on; }
  // The default colour for a negative code, else the palette's colour.
  void GetColorOfCode(int code, float out[4]) const;

  int GetLineCount() const { return m_nLineCount; }
  int GetLineHeight() const { return m_nLineHeight; }
  const std::vector<CDUIColorStaticSegment>& GetSegments() const { return m_Segments; }
  bool IsScrollBarShown() const { return m_bScrollBarShown; }
  bool HasEmoticons() const { return m_bHasEmoticons; }
  CDUIScrollBar& GetScrollBar() { return m_ScrollBar; }
  const DUIRect& GetLayoutRect() const { return m_rcLayout; }

  char16_t m_strText[kTextCapacity];
  std::int32_t m_nLineHeight = 0;
  std::int32_t m_nCurrentPos = 0;
  DUIRect m_rcLayout;
  float m_DefaultColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<CDUIColorStaticSegment> m_Segments;
  std::int32_t m_nLineCount = 0;
  CDUIScrollBar m_ScrollBar;
  std::int32_t m_nScrollBarWidth = 14;
  bool m_bScrollToEnd = false;
  bool m_bScrollBarShown = false;
  bool m_bNoScrollBar = false;
  std::int32_t m_nLineSpacing = 2;
  std::int32_t m_nLastBreak = 0;
  std::int32_t m_nWidthSinceBreak = 0;
  bool m_bWordWrap = true;
  bool m_bHasEmoticons = false;
  bool m_bLargeEmoticons = false;

 private:
  bool Layout(int alignment);
  int MeasureCharacter(char16_t c, CDUIElement* element);

  char16_t* m_pTooltip = nullptr;
  bool m_bTooltipOn = false;
};

// Four floats red, green, blue, alpha: each byte of the ARGB value over 255.
void ArgbToColorValue(std::uint32_t argb, float out[4]);
