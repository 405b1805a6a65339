#pragma once
// A static text: the control base with a text of at most 259 characters, an
// optional background picture or tiled frame, a shadow or outline, and a
// tooltip text that the button family shows on hover. A static takes no
// input and is never under the mouse. Buttons, check boxes and radio buttons
// carry their caption the same way.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUIStatic : public CDUIControl {
 public:
  static constexpr int kTextCapacity = 260;
  static constexpr int kTooltipCapacity = 768;

  explicit CDUIStatic(CDUIDialog* dialog);
  ~CDUIStatic() override;

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleKeyboard(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleMouse(std::uint32_t, int, int, std::uintptr_t, std::intptr_t) override { return false; }
  bool CanHaveFocus() override { return false; }
  void OnHotkey() override {}
  bool ContainsPoint(int, int) override { return false; }
  // The font colour of element 0 in the normal, focus, mouse-over and
  // pressed states and as the current colour.
  void SetTextColor(std::uint32_t argb) override;
  using CDUIControl::SetTextColor;

  // 1 for a null text; 0 otherwise, also when the text is unchanged (then
  // nothing is written). Longer texts are cut to 259 characters.
  int SetText(const char16_t* text);
  const char16_t* GetText() const { return m_strText; }
  // SetText, then element 0's text format; 1 for a null text.
  int SetTextAndFont(const char16_t* text, std::uint32_t format);
  void ClearTextBuffer() { m_strText[0] = 0; }
  void ClearTextAndTooltip();
  // A text switches the tooltip on (the buffer is made once and kept, the
  // text cut to 767 characters); null only switches it off.
  void SetTooltipText(const char16_t* text);
  const char16_t* GetTooltipText() const { return m_pTooltip; }
  bool IsTooltipOn() const { return m_bTooltipOn; }
  void SetTextEffect(int mode, int red, int green, int blue, int alpha);
  // Element 0's current font colour from four values in 0..1.
  void SetTextColorF(float red, float green, float blue, float alpha);

  // Terminated: what follows the terminator is not read.
  char16_t m_strText[kTextCapacity];

 private:
  char16_t* m_pTooltip = nullptr;
  bool m_bTooltipOn = false;
};
