#pragma once
// A push button: a static whose text sits on four state frames (normal,
// pressed, mouse-over, disabled) side by side in its texture. A left click
// (press and release over it), a press when it clicks on press (state bit
// 0x40) or its hotkey sends event 0x0101; a right press sends 0x0102. A
// locked button is drawn disabled and ignores the left button.
#include <cstdint>

#include "ui/controls/CDUIStatic.h"

class CDUIButton : public CDUIStatic {
 public:
  // The effect sound played on a left press while the click sound is 1.
  static constexpr int kClickSound = 38;

  explicit CDUIButton(CDUIDialog* dialog);

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool HandleKeyboard(std::uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override { return m_bVisible && m_bEnabled; }
  void OnHotkey() override;
  // A button is under the mouse over its bounding box, unlike a static.
  bool ContainsPoint(int x, int y) override { return CDUIControl::ContainsPoint(x, y); }

  void SetHighlight(bool on) {
    m_bHighlight = on;
    m_bMouseOver = on;
  }
  void SetLocked(bool on) { m_bLocked = on; }
  bool IsLocked() const { return m_bLocked; }
  void SetClickSound(int value) { m_nClickSound = value; }
  bool IsPressed() const { return m_bPressed; }
  // Enabled, visible, under the mouse, focused and pressed.
  bool IsHeldDown() const;
  int GetDrawState() const { return m_nDrawState; }

  bool m_bPressed = false;
  std::int32_t m_nLastMouseX = 0;
  std::int32_t m_nLastMouseY = 0;
  bool m_bHighlight = false;
  bool m_bLocked = false;
  std::int32_t m_nDrawState = 0;
  std::int32_t m_nClickSound = 1;

 protected:
  // A press of the left button on the control: the sound, then pressed and
  // the capture (or the click at once with state bit 0x40).
  bool PressLeft();
};
