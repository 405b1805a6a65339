#pragma once
// A check box: a square box at its left (as wide as the control is high)
// with a check mark that fades in and out, and its text beside it. A click
// flips the state; every setting of the state sends event 0x0401.
#include "platform/Window.h"
#include "ui/controls/CDUIButton.h"

class CDUICheckBox : public CDUIButton {
 public:
  explicit CDUICheckBox(CDUIDialog* dialog);

  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  void OnHotkey() override;
  // The bounding box or the box square.
  bool ContainsPoint(int x, int y) override;
  // Element 0's normal and focus text colours and its current colour.
  void SetTextColor(std::uint32_t argb) override;
  using CDUIControl::SetTextColor;
  void UpdateRects() override;
  // Stores the state and sends 0x0401, also when the state is unchanged.
  virtual void SetCheckedInternal(bool checked, bool fromInput);

  void SetChecked(bool checked, bool fromInput) { SetCheckedInternal(checked, fromInput); }
  bool IsChecked() const { return m_bChecked; }
  bool GetChecked() const { return m_bChecked; }
  const DUIRect& GetBoxRect() const { return m_rcButton; }
  const DUIRect& GetTextRect() const { return m_rcText; }

  bool m_bChecked = false;
  DUIRect m_rcButton;
  DUIRect m_rcText;

 protected:
  bool InBox(int x, int y) const {
    return x >= m_rcButton.left && x < m_rcButton.right && y >= m_rcButton.top && y < m_rcButton.bottom;
  }
  // Press and release of the left button; `released` runs on a release
  // over the control.
  template <class OnRelease>
  bool HandleClick(std::uint32_t message, int x, int y, OnRelease released);
};

template <class OnRelease>
inline bool CDUICheckBox::HandleClick(std::uint32_t message, int x, int y, OnRelease released) {
  if (!m_bEnabled || !m_bVisible) return false;
  switch (message) {
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk:
      if (!ContainsPoint(x, y)) return false;
      m_bPressed = true;
      CaptureMouse();
      AskForFocus();
      return true;
    case platform::wm::LButtonUp:
      if (!m_bPressed) return false;
      m_bPressed = false;
      ReleaseMouse();
      if (ContainsPoint(x, y)) released();
      return true;
    default:
      return false;
  }
}
