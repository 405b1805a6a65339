#include "launcher/win32/GdiBarCanvas.h"

GdiBarCanvas::GdiBarCanvas(HDC target, HBITMAP picture, int pictureWidth, int pictureHeight, HFONT font)
    : m_target(target),
      m_picture(::CreateCompatibleDC(target)),
      m_saved(nullptr),
      m_pictureWidth(pictureWidth),
      m_pictureHeight(pictureHeight),
      m_font(font) {
  if (picture != nullptr) m_saved = ::SelectObject(m_picture, picture);
}

GdiBarCanvas::~GdiBarCanvas() {
  if (m_saved != nullptr) ::SelectObject(m_picture, m_saved);
  ::DeleteDC(m_picture);
}

void GdiBarCanvas::CopyPicture(int x, int y, int width, int height) {
  if (m_saved == nullptr) return;
  ::BitBlt(m_target, x, y, width, height, m_picture, 0, 0, SRCCOPY);
}

void GdiBarCanvas::StretchPictureOr(int x, int y, int width, int height) {
  if (m_saved == nullptr) return;
  ::StretchBlt(m_target, x, y, width, height, m_picture, 0, 0, m_pictureWidth, m_pictureHeight, SRCPAINT);
}

void GdiBarCanvas::DrawCentredText(const std::u16string& text, int left, int top, int right, int bottom) {
  const HGDIOBJ font = m_font != nullptr ? ::SelectObject(m_target, m_font) : nullptr;
  const HGDIOBJ brush = ::SelectObject(m_target, ::GetStockObject(NULL_BRUSH));
  ::SetTextColor(m_target, RGB(255, 255, 255));
  ::SetBkMode(m_target, TRANSPARENT);
  RECT place{left, top, right, bottom};
  ::DrawTextW(m_target, reinterpret_cast<const wchar_t*>(text.c_str()), -1, &place,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SelectObject(m_target, brush);
  if (font != nullptr) ::SelectObject(m_target, font);
}
