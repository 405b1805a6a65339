#include "launcher/win32/CImageCheckBox.h"

#include "launcher/app/ImageStrip.h"
#include "launcher/win32/SkinResources.h"

CImageCheckBox::~CImageCheckBox() {
  if (m_checkStrip != nullptr) ::DeleteObject(m_checkStrip);
}

bool CImageCheckBox::Create(const std::wstring& text, const RECT& place, HWND parent, int id) {
  if (!CExImageButton::Create(text, place.left, place.top, parent, id)) return false;
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

bool CImageCheckBox::LoadCheckBitmap() {
  DestroyStrip();
  if (m_checkStrip != nullptr) ::DeleteObject(m_checkStrip);
  m_checkStrip = LoadSkinBitmap(skin_resources::kCheckStrip);
  if (m_checkStrip == nullptr) return false;
  BITMAP info{};
  ::GetObjectW(m_checkStrip, sizeof info, &info);
  m_side = info.bmHeight;
  // The image list only marks the strip as present; the frames are copied
  // from the bitmap itself.
  m_strip = ::ImageList_Create(m_side, m_side, ILC_COLOR24, ImageStrip::kFrames, 0);
  m_frameWidth = m_side;
  m_frameHeight = m_side;
  return m_strip != nullptr;
}

LRESULT CImageCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_SETCHECK) {
    m_bChecked = wParam == BST_CHECKED || wParam == BST_INDETERMINATE;
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 0;
  }
  if (message == BM_GETCHECK) return m_bChecked ? BST_CHECKED : BST_UNCHECKED;
  return CExImageButton::WindowProc(message, wParam, lParam);
}

bool CImageCheckBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    ::SetFocus(m_hWnd);
    m_bChecked = !m_bChecked;
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return false;  // the parent still receives the click
  }
  return CExImageButton::OnChildNotify(message, wParam, lParam, result);
}

void CImageCheckBox::DrawItem(const DRAWITEMSTRUCT& item) {
  if (m_checkStrip == nullptr) {
    CExImageButton::DrawItem(item);
    return;
  }
  const bool shownChecked = (item.itemState & ODS_SELECTED) != 0 || m_bChecked;
  wchar_t text[256];
  ::GetWindowTextW(m_hWnd, text, 256);
  RECT place = item.rcItem;
  place.left += m_side + 4;
  ::SetBkMode(item.hDC, TRANSPARENT);
  ::SetTextColor(item.hDC, m_captionColour);
  ::DrawTextW(item.hDC, text, -1, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  const HDC strip = ::CreateCompatibleDC(item.hDC);
  const HGDIOBJ saved = ::SelectObject(strip, m_checkStrip);
  const int height = item.rcItem.bottom - item.rcItem.top;
  ::BitBlt(item.hDC, item.rcItem.left, item.rcItem.top + ImageStrip::CheckFrameY(height, m_side), m_side,
           m_side, strip, ImageStrip::CheckFrameX(m_side, shownChecked, m_bHover), 0, SRCCOPY);
  ::SelectObject(strip, saved);
  ::DeleteDC(strip);
}
