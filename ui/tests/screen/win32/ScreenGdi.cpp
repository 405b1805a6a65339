#include "ui/tests/screen/win32/ScreenGdi.h"

#include <windows.h>

#include <algorithm>
#include <fstream>

struct ScreenGdi {
  int width = 0;
  int height = 0;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;
};

ScreenGdi* ScreenGdiCreate(int width, int height) {
  auto* screen = new ScreenGdi;
  screen->width = width;
  screen->height = height;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  screen->dc = CreateCompatibleDC(nullptr);
  screen->bitmap = CreateDIBSection(screen->dc, &info, DIB_RGB_COLORS,
                                    reinterpret_cast<void**>(&screen->bits), nullptr, 0);
  SelectObject(screen->dc, screen->bitmap);
  SetBkMode(screen->dc, TRANSPARENT);
  return screen;
}

void ScreenGdiDestroy(ScreenGdi* screen) {
  if (screen == nullptr) return;
  DeleteDC(screen->dc);
  DeleteObject(screen->bitmap);
  delete screen;
}

void* ScreenGdiCreateFont(int height, int weight) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
  SelectObject(dc, font);
  return dc;
}

void ScreenGdiReleaseFont(void* font) {
  if (font == nullptr) return;
  HDC dc = static_cast<HDC>(font);
  HGDIOBJ selected = GetCurrentObject(dc, OBJ_FONT);
  DeleteDC(dc);
  DeleteObject(selected);
}

void ScreenGdiText(ScreenGdi* screen, void* font, const char16_t* text, int count, int left, int top,
                   int right, int bottom, std::uint32_t format, std::uint32_t color) {
  SelectObject(screen->dc, GetCurrentObject(static_cast<HDC>(font), OBJ_FONT));
  SetTextColor(screen->dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
  RECT r{left, top, right, bottom};
  DrawTextW(screen->dc, reinterpret_cast<const wchar_t*>(text), count, &r, (format & 0xFFFF) | DT_NOCLIP);
}

bool ScreenGdiMeasure(void* font, const char16_t* text, int count, std::uint32_t format, int* width,
                      int* height) {
  RECT r{0, 0, 0, 0};
  if (DrawTextW(static_cast<HDC>(font), reinterpret_cast<const wchar_t*>(text), count, &r,
                (format & 0xFFFF) | DT_CALCRECT | DT_SINGLELINE) == 0)
    return false;
  *width = r.right;
  *height = r.bottom;
  return true;
}

void ScreenGdiFill(ScreenGdi* screen, int left, int top, int right, int bottom, std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  for (int y = std::max(0, top); y < std::min(screen->height, bottom); ++y)
    for (int x = std::max(0, left); x < std::min(screen->width, right); ++x) {
      std::uint32_t& p = screen->bits[y * screen->width + x];
      std::uint32_t out = 0;
      for (int shift : {0, 8, 16}) {
        const std::uint32_t s = (argb >> shift) & 0xFF;
        const std::uint32_t d = (p >> shift) & 0xFF;
        out |= ((s * alpha + d * (255 - alpha)) / 255) << shift;
      }
      p = out;
    }
}

std::uint32_t ScreenGdiPixel(const ScreenGdi* screen, int x, int y) {
  return screen->bits[y * screen->width + x] & 0xFFFFFFu;
}

void* ScreenGdiShow(ScreenGdi* screen) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VerimondeEditBoxScreen";
  RegisterClassW(&wc);
  HWND window = CreateWindowW(L"VerimondeEditBoxScreen", L"Edit box", WS_POPUP | WS_VISIBLE, 0, 0,
                              screen->width, screen->height, nullptr, nullptr, wc.hInstance, nullptr);
  if (window == nullptr) return nullptr;
  HDC dc = GetDC(window);
  BitBlt(dc, 0, 0, screen->width, screen->height, screen->dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  return window;
}

void ScreenGdiCloseWindow(void* window) {
  if (window != nullptr) DestroyWindow(static_cast<HWND>(window));
}

bool ScreenGdiSave(const ScreenGdi* screen, const char* path) {
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof(header);
  header.biWidth = screen->width;
  header.biHeight = -screen->height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  const DWORD bytes = static_cast<DWORD>(screen->width * screen->height * 4);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + bytes;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(reinterpret_cast<const char*>(screen->bits), bytes);
  return static_cast<bool>(out);
}
