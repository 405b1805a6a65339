#pragma once
// A 32-bit picture drawn with GDI text and blended rectangles, shown on a
// real window and saved as a BMP file; fonts are memory device contexts
// with the font selected. Plain types only, so that callers need no
// Windows header.
#include <cstdint>

struct ScreenGdi;

ScreenGdi* ScreenGdiCreate(int width, int height);
void ScreenGdiDestroy(ScreenGdi* screen);
void* ScreenGdiCreateFont(int height, int weight);
void ScreenGdiReleaseFont(void* font);
void ScreenGdiText(ScreenGdi* screen, void* font, const char16_t* text, int count, int left, int top,
                   int right, int bottom, std::uint32_t format, std::uint32_t color);
bool ScreenGdiMeasure(void* font, const char16_t* text, int count, std::uint32_t format, int* width,
                      int* height);
void ScreenGdiFill(ScreenGdi* screen, int left, int top, int right, int bottom, std::uint32_t argb);
// 0xRRGGBB at (x, y).
std::uint32_t ScreenGdiPixel(const ScreenGdi* screen, int x, int y);
// A window showing the picture; null when none can be made.
void* ScreenGdiShow(ScreenGdi* screen);
void ScreenGdiCloseWindow(void* window);
bool ScreenGdiSave(const ScreenGdi* screen, const char* path);
