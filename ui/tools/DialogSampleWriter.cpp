// Writes the sample installation's textures that every dialog registers
// when it is initialised and set up, drawn here in code:
//
//   DialogSampleWriter <runtime folder>
//       "DUI/IMAGE/Chat_19X20_00_000_IMEBG.tga", the input-language
//       indicator's background (19 x 20), and
//       "DUI/Button/image_21X21_00_000_.tga", the caption buttons: four
//       21 x 21 state images side by side (normal, mouse-over, pressed,
//       disabled), the close button in the row at 0 and the minimise button
//       in the row at 84,
//       "LANG/ALL/EMO/Emo001.tga" and "LANG/ALL/EMO/Emo002.tga", the two
//       emoticon sheets: 450 x 270 pixels of 15 x 9 cells of 30 pixels.
//       Sheet 1 holds still faces, one a cell; on sheet 2 each picture n
//       takes the five cells 5n to 5n + 4 as the frames of its animation,
//       "NGimg/NeoUI/Neo_ToolTip.tga", the help boxes' background (32 x 32),
//       and "NGImg/ResidentLogin.tga", the login banner (160 x 82).
// The shared control texture "DUI/Common/Common_dxutcontrols.tga" comes
// from the engine's sample writer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/main/tools/ImageFileBuilder.h"

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

class Canvas {
 public:
  Canvas(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

  void Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  void Fill(int x0, int y0, int w, int h, Rgba c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Set(x, y, c);
  }
  void Frame(int x0, int y0, int w, int h, Rgba c) {
    for (int x = x0; x < x0 + w; ++x) {
      Set(x, y0, c);
      Set(x, y0 + h - 1, c);
    }
    for (int y = y0; y < y0 + h; ++y) {
      Set(x0, y, c);
      Set(x0 + w - 1, y, c);
    }
  }

  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

bool Write(const std::filesystem::path& path, const Canvas& canvas) {
  const imagefile::Bytes bytes =
      imagefile::TgaFromRgba(canvas.pixels.data(), static_cast<std::uint16_t>(canvas.width),
                             static_cast<std::uint16_t>(canvas.height), false);
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "DialogSampleWriter: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

// A dark rounded panel with a light rim.
Canvas ImeBackground() {
  Canvas c(19, 20);
  c.Fill(1, 1, 17, 18, {30, 40, 70, 220});
  c.Frame(0, 0, 19, 20, {170, 190, 230, 255});
  const Rgba clear{0, 0, 0, 0};
  for (int p : {0, 18}) {
    c.Set(p, 0, clear);
    c.Set(p, 19, clear);
  }
  return c;
}

// Caption buttons: state s is drawn at x = 21 * s; the close button's cross
// sits in the row at y 0, the minimise button's bar in the row at y 84.
Canvas CaptionButtons() {
  Canvas c(128, 128);
  const Rgba faces[4] = {{60, 80, 130, 255}, {90, 120, 190, 255}, {40, 50, 90, 255}, {90, 90, 90, 200}};
  const Rgba mark[4] = {
      {230, 235, 245, 255}, {255, 255, 255, 255}, {200, 205, 220, 255}, {150, 150, 150, 255}};
  for (int s = 0; s < 4; ++s) {
    const int x0 = 21 * s;
    for (int row : {0, 84}) {
      c.Fill(x0 + 1, row + 1, 19, 19, faces[s]);
      c.Frame(x0, row, 21, 21, {15, 20, 35, 255});
    }
    for (int i = 5; i <= 15; ++i) {  // the cross
      c.Set(x0 + i, i, mark[s]);
      c.Set(x0 + i + 1, i, mark[s]);
      c.Set(x0 + 20 - i, i, mark[s]);
      c.Set(x0 + 19 - i, i, mark[s]);
    }
    c.Fill(x0 + 5, 84 + 13, 11, 3, mark[s]);  // the bar
  }
  return c;
}

// A face in every 30-pixel cell. Still faces differ by colour; animated
// ones keep the colour of their picture and move their mouth by frame.
Canvas EmoticonSheet(bool animated) {
  Canvas c(450, 270);
  for (int cell = 0; cell < 15 * 9; ++cell) {
    const int x0 = (cell % 15) * 30;
    const int y0 = (cell / 15) * 30;
    const int picture = animated ? cell / 5 : cell;
    const int frame = animated ? cell % 5 : 0;
    const Rgba face{static_cast<std::uint8_t>(120 + (picture * 37) % 136),
                    static_cast<std::uint8_t>(110 + (picture * 53) % 146),
                    static_cast<std::uint8_t>(40 + (picture * 29) % 90), 255};
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const int dx = x - 15;
        const int dy = y - 15;
        if (dx * dx + dy * dy <= 12 * 12) c.Set(x0 + x, y0 + y, face);
      }
    const Rgba ink{40, 30, 30, 255};
    c.Fill(x0 + 10, y0 + 10, 3, 3, ink);
    c.Fill(x0 + 17, y0 + 10, 3, 3, ink);
    c.Fill(x0 + 9 + frame, y0 + 19 + (frame % 2), 12 - frame, 2, ink);
  }
  return c;
}

// A dark blue panel with a thin light rim, stretched under help texts.
Canvas ToolTipBackground() {
  Canvas c(32, 32);
  c.Fill(1, 1, 30, 30, {20, 28, 52, 235});
  c.Frame(0, 0, 32, 32, {150, 170, 215, 255});
  return c;
}

// A banner: a warm panel with a rim and a darker strip along its top.
Canvas LoginBanner() {
  Canvas c(160, 82);
  for (int y = 1; y < 81; ++y) {
    const auto shade = static_cast<std::uint8_t>(60 + y / 2);
    c.Fill(1, y, 158, 1, {shade, static_cast<std::uint8_t>(shade / 2 + 20), 30, 230});
  }
  c.Fill(1, 1, 158, 6, {40, 25, 15, 240});
  c.Frame(0, 0, 160, 82, {235, 200, 120, 255});
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: DialogSampleWriter <runtime folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  bool ok = true;
  ok &= Write(root / "DUI/IMAGE/Chat_19X20_00_000_IMEBG.tga", ImeBackground());
  ok &= Write(root / "DUI/Button/image_21X21_00_000_.tga", CaptionButtons());
  ok &= Write(root / "LANG/ALL/EMO/Emo001.tga", EmoticonSheet(false));
  ok &= Write(root / "LANG/ALL/EMO/Emo002.tga", EmoticonSheet(true));
  ok &= Write(root / "NGimg/NeoUI/Neo_ToolTip.tga", ToolTipBackground());
  ok &= Write(root / "NGImg/ResidentLogin.tga", LoginBanner());
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
