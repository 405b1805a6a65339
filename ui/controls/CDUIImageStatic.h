#pragma once
// A picture: the shown element over the control's rectangle, with an
// optional one-line text on top and a hover text. It reports the mouse to
// its dialog: 0x0801 left press, 0x0802 left release after a press on it,
// 0x0803 left double-click, 0x0804 right press, 0x0805 right release after
// a right press on it, 0x0807 move, 0x0808 wheel, and 0x0809 Return while
// it has the focus. State bit 1 makes it ignore mouse and keys.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUIImageStatic : public CDUIControl {
 public:
  static constexpr int kTextCapacity = 260;
  static constexpr int kTooltipCapacity = 768;

  explicit CDUIImageStatic(CDUIDialog* dialog);
  ~CDUIImageStatic() override;

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  // Sends 0x0809 for Return; never takes the key.
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  void OnHotkey() override {}
  void UpdateRects() override { CDUIControl::UpdateRects(); }

  // 1 for a null text; 0 otherwise (an equal text is left alone). Cut to
  // 259 characters.
  int SetText(const char16_t* text);
  const char16_t* GetText() const { return m_strText; }
  // A text switches the tooltip on (cut to 767 characters); null only
  // switches it off.
  void SetTooltipText(const char16_t* text);
  const char16_t* GetTooltipText() const { return m_pTooltip; }
  bool IsTooltipOn() const { return m_bTooltipOn; }
  void SetDraw(bool on) { m_bDraw = on; }

  char16_t m_strText[kTextCapacity];
  bool m_bLeftPressed = false;
  bool m_bRightPressed = false;
  std::int32_t m_nWheelSteps = 0;
  DUIPoint m_LeftPress;
  DUIPoint m_RightPress;
  DUIPoint m_LastMouse;
  bool m_bDraw = true;
  // The element the picture draws; negative draws nothing.
  std::int32_t m_nShownElement = 0;

 private:
  char16_t* m_pTooltip = nullptr;
  bool m_bTooltipOn = false;
  // The end of a press of one button: the capture and the focus go, and
  // `event` is sent when the release lands on the picture.
  bool Release(bool& pressed, std::uint32_t event, int x, int y);
};
