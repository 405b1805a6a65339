#pragma once
// Draws a `BitmapProgressBar` with GDI: the bar picture from a bitmap, the
// per-cent text in the given font.
#include <windows.h>

#include "launcher/app/BitmapProgressBar.h"

class GdiBarCanvas : public BarCanvas {
 public:
  GdiBarCanvas(HDC target, HBITMAP picture, int pictureWidth, int pictureHeight, HFONT font);
  ~GdiBarCanvas() override;

  void CopyPicture(int x, int y, int width, int height) override;
  void StretchPictureOr(int x, int y, int width, int height) override;
  void DrawCentredText(const std::u16string& text, int left, int top, int right, int bottom) override;

 private:
  HDC m_target;
  HDC m_picture;
  HGDIOBJ m_saved;
  int m_pictureWidth, m_pictureHeight;
  HFONT m_font;
};
