#pragma once
// A check box drawn from the built-in strip of square frames, with its text
// to the right of the square in the caption colour.
#include "launcher/win32/CExImageButton.h"

class CImageCheckBox : public CExImageButton {
 public:
  ~CImageCheckBox() override;

  // Creates the box over the rectangle with the parent's font.
  bool Create(const std::wstring& text, const RECT& place, HWND parent, int id);
  // Loads the built-in strip (replacing any other); the frame side is its
  // height.
  bool LoadCheckBitmap();
  bool Checked() const { return m_bChecked; }
  int FrameSide() const { return m_side; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  bool m_bChecked = false;
  int m_side = 0;
  HBITMAP m_checkStrip = nullptr;
};
