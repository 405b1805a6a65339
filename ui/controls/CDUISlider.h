#pragma once
// A horizontal slider over an integer range with a square button that can
// be dragged; keys and the wheel move it too. A change of value sends event
// 0x0501, and so does every release of the button.
#include <cstdint>

#include "ui/toolkit/CDUIControl.h"

class CDUISlider : public CDUIControl {
 public:
  explicit CDUISlider(CDUIDialog* dialog);

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  // The bounding box or the button.
  bool ContainsPoint(int x, int y) override;
  void UpdateRects() override;

  // Stores both and applies the current value again (not from the user).
  void SetRange(int minimum, int maximum);
  // Clamps to the range; an unchanged value does nothing, another is stored
  // and sends 0x0501.
  void ChangeValue(int value, bool fromInput);
  // The value under a mouse x of the dialog.
  int PositionToValue(int x) const;
  int GetValue() const { return m_nValue; }
  bool IsPressed() const { return m_bPressed; }
  const DUIRect& GetButtonRect() const { return m_rcButton; }

  std::int32_t m_nValue = 50;
  std::int32_t m_nMin = 0;
  std::int32_t m_nMax = 100;
  std::int32_t m_nDragX = 0;
  std::int32_t m_nDragOffset = 0;
  std::int32_t m_nButtonX = 0;
  bool m_bPressed = false;
  DUIRect m_rcButton;
};
