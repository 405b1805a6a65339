#include "launcher/win32/CopyParentBackground.h"

BackgroundCache::~BackgroundCache() {
  if (dc != nullptr) {
    ::SelectObject(dc, saved);
    ::DeleteDC(dc);
  }
  if (bitmap != nullptr) ::DeleteObject(bitmap);
}

void CopyParentBackground(HWND control, BackgroundCache& cache, HDC target) {
  RECT client{};
  ::GetClientRect(control, &client);
  const HWND parent = ::GetParent(control);
  if (cache.dc == nullptr && parent != nullptr) {
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const HDC parentDc = ::GetDC(parent);
    cache.dc = ::CreateCompatibleDC(parentDc);
    cache.bitmap = ::CreateCompatibleBitmap(parentDc, client.right, client.bottom);
    cache.saved = ::SelectObject(cache.dc, cache.bitmap);
    ::BitBlt(cache.dc, 0, 0, client.right, client.bottom, parentDc, place.left, place.top, SRCCOPY);
    ::ReleaseDC(parent, parentDc);
  }
  if (cache.dc != nullptr) ::BitBlt(target, 0, 0, client.right, client.bottom, cache.dc, 0, 0, SRCCOPY);
}
