#pragma once
// The parent's pixels behind a skin control: taken once, at the control's
// first erase, and copied under the control at every later erase, so the
// control looks transparent over the window's pictures.
#include <windows.h>

struct BackgroundCache {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ saved = nullptr;

  BackgroundCache() = default;
  BackgroundCache(const BackgroundCache&) = delete;
  BackgroundCache& operator=(const BackgroundCache&) = delete;
  ~BackgroundCache();
};

void CopyParentBackground(HWND control, BackgroundCache& cache, HDC target);
