#include "launcher/win32/SkinResources.h"

#include <cstdint>

namespace {

// A 32-bit top-down DIB section filled by `paint` (x, y) -> 0xRRGGBB.
template <typename Paint>
HBITMAP Draw(int width, int height, Paint paint) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[y * width + x] = paint(x, y);
  return bitmap;
}

std::uint32_t CheckPixel(int x, int y) {
  const int frame = x / 15, fx = x % 15;
  const bool checked = frame == 0 || frame == 2;
  const bool hover = frame >= 2;
  if (fx == 0 || y == 0 || fx == 14 || y == 14) return hover ? 0xFFD070 : 0xC0C8D8;
  if (fx == 1 || y == 1 || fx == 13 || y == 13) return 0x303848;
  if (checked) {
    // A tick: down from (3, 7) to (6, 10), then up to (11, 4).
    const bool tick = (fx >= 3 && fx <= 6 && (y == fx + 4 || y == fx + 5)) ||
                      (fx >= 6 && fx <= 11 && (y == 16 - fx || y == 17 - fx));
    if (tick) return 0x60F060;
  }
  return 0x18202C;
}

}  // namespace

HBITMAP LoadSkinBitmap(int id) {
  switch (id) {
    case skin_resources::kCheckStrip:
      return Draw(60, 15, CheckPixel);
    case skin_resources::kInstallBar:
    case skin_resources::kDownloadBar: {
      const bool install = id == skin_resources::kInstallBar;
      return Draw(537, 8, [install](int x, int y) -> std::uint32_t {
        const int shade = 255 - (y < 4 ? (3 - y) * 18 : (y - 4) * 24);
        const int glow = (x * 40) / 537;
        return install
                   ? static_cast<std::uint32_t>(((shade / 3 + glow) << 16) | (shade << 8) | (shade / 4))
                   : static_cast<std::uint32_t>(((shade / 4) << 16) | ((shade * 2 / 3 + glow) << 8) | shade);
      });
    }
    default:
      return nullptr;
  }
}

HICON LoadSkinIcon(int id) {
  if (id < skin_resources::kAppIcon || id > skin_resources::kLastAnimationIcon) return nullptr;
  const int step = id - skin_resources::kAppIcon;  // 0 the application, 1 to 3 the animation
  const HBITMAP colour = Draw(16, 16, [step](int x, int y) -> std::uint32_t {
    const int dx = x - 8, dy = y - 8;
    const int ring = dx * dx + dy * dy;
    if (ring > 56) return 0x000000;
    // A blue disc with a gold "V"; the animation lights one third at a time.
    const bool v = (y >= 4 && y <= 12) && (x == 4 + (y - 4) / 2 || x == 11 - (y - 4) / 2);
    if (v) return 0xFFD040;
    const int third = ((dx >= 0 ? 1 : 0) + (dy >= 0 ? 1 : 0) + (dx < 0 && dy < 0 ? 2 : 0)) % 3 + 1;
    return step != 0 && third == step ? 0x40A0FF : 0x2050B0;
  });
  // The monochrome mask: set bits are transparent.
  std::uint8_t maskBits[16 * 2] = {};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int dx = x - 8, dy = y - 8;
      if (dx * dx + dy * dy > 56) maskBits[y * 2 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  const HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, maskBits);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  const HICON icon = colour != nullptr && mask != nullptr ? ::CreateIconIndirect(&info) : nullptr;
  if (colour != nullptr) ::DeleteObject(colour);
  if (mask != nullptr) ::DeleteObject(mask);
  return icon;
}
