#include "launcher/win32/CExImageButton.h"

#include "launcher/app/ImageStrip.h"

CExImageButton::~CExImageButton() {
  DestroyStrip();
  DestroyWindow();
}

bool CExImageButton::Create(const std::wstring& caption, int x, int y, HWND parent, int id) {
  const HWND button = ::CreateWindowExW(0, L"BUTTON", caption.c_str(), kStyle, x, y, 100, 30, parent,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                        ::GetModuleHandleW(nullptr), nullptr);
  if (button == nullptr) return false;
  ::SendMessageW(button, WM_SETFONT, ::SendMessageW(parent, WM_GETFONT, 0, 0), FALSE);
  return SubclassWindow(button);
}

void CExImageButton::DestroyStrip() {
  if (m_strip != nullptr) ::ImageList_Destroy(m_strip);
  m_strip = nullptr;
}

bool CExImageButton::LoadStripBitmap(const std::wstring& path) {
  DestroyStrip();
  const HBITMAP bitmap = static_cast<HBITMAP>(
      ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) return false;
  BITMAP info{};
  ::GetObjectW(bitmap, sizeof info, &info);
  const ImageStrip::Size frame = ImageStrip::FrameSize(info.bmWidth, info.bmHeight);
  if (frame.width <= 0 || frame.height <= 0) {
    ::DeleteObject(bitmap);
    return false;
  }
  m_strip =
      ::ImageList_Create(frame.width, frame.height, ILC_COLOR24 | ILC_MASK, info.bmWidth / frame.width, 0);
  const bool added = m_strip != nullptr && ::ImageList_AddMasked(m_strip, bitmap, RGB(255, 0, 255)) >= 0;
  ::DeleteObject(bitmap);
  if (!added) {
    DestroyStrip();
    return false;
  }
  m_frameWidth = frame.width;
  m_frameHeight = frame.height;
  return true;
}

void CExImageButton::SizeToContent() {
  if (m_strip == nullptr || m_hWnd == nullptr) return;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_frameWidth, m_frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CExImageButton::SetSelected(bool selected) {
  m_bSelected = selected;
  if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

int CExImageButton::CurrentFrame(UINT itemState) const {
  return ImageStrip::ButtonFrame(m_bSelected, (itemState & ODS_SELECTED) != 0, m_bHover,
                                 (itemState & ODS_DISABLED) != 0);
}

LRESULT CExImageButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (!m_bTracking) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, m_hWnd, 1};
        m_bTracking = ::TrackMouseEvent(&track) != FALSE;
      }
      break;
    case WM_MOUSEHOVER:
      m_bHover = true;
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
      return 0;
    case WM_MOUSELEAVE:
      m_bTracking = false;
      m_bHover = false;
      ::InvalidateRect(m_hWnd, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      CopyParentBackground(m_hWnd, m_background, reinterpret_cast<HDC>(wParam));
      return 1;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

bool CExImageButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_CTLCOLORBTN) {
    ::SetTextColor(reinterpret_cast<HDC>(wParam), m_captionColour);
    *result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
    return true;
  }
  if (message == WM_DRAWITEM) {
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    *result = TRUE;
    return true;
  }
  return false;
}

void CExImageButton::DrawItem(const DRAWITEMSTRUCT& item) {
  if (m_strip == nullptr) {
    // No pictures: an ordinary button from now on.
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) & ~LONG_PTR{BS_TYPEMASK});
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return;
  }
  ::ImageList_Draw(m_strip, CurrentFrame(item.itemState), item.hDC, item.rcItem.left, item.rcItem.top,
                   ILD_TRANSPARENT);
  if (!m_bDrawCaption) return;
  wchar_t caption[256];
  ::GetWindowTextW(m_hWnd, caption, 256);
  const HGDIOBJ font =
      ::SelectObject(item.hDC, reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
  ::SetTextColor(item.hDC, m_captionColour);
  ::SetBkMode(item.hDC, TRANSPARENT);
  RECT place = item.rcItem;
  ::DrawTextW(item.hDC, caption, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SelectObject(item.hDC, font);
}
