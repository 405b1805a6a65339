// Writes the sample installation's start-up textures, drawn here in code:
//
//   ImageSampleWriter <runtime folder>
//       the shared dialog-control texture, the main screen's top frame
//       pictures, the loading screen's logo, title and bar pictures for each
//       language, the four quarters of the default loading picture
//       (DXT1 in the maker's DDS variant), the start-up's logo
//       pictures (Logo/: background, logo and four quarter pictures), and
//       the patch launcher's skin (LANG/<language>/PatchInfo/*.bmp).
//   ImageSampleWriter --seeds <folder>
//       small files of every reader branch, the seeds of the image fuzz
//       targets (tga/, bmp/, sgi/, dds/ below the folder).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/main/tools/ImageFileBuilder.h"

namespace {

using imagefile::Bytes;

struct Rgba {
  std::uint8_t r, g, b, a;
};

class Canvas {
 public:
  Canvas(std::uint32_t width, std::uint32_t height)
      : width(width), height(height), pixels(std::size_t{width} * height * 4, 0) {}

  void Set(std::uint32_t x, std::uint32_t y, Rgba c) {
    if (x >= width || y >= height) return;
    std::uint8_t* p = &pixels[(std::size_t{y} * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  // A vertical gradient from `top` to `bottom`.
  void Gradient(std::uint32_t x0, std::uint32_t y0, std::uint32_t w, std::uint32_t h, Rgba top, Rgba bottom) {
    for (std::uint32_t y = 0; y < h; ++y) {
      const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
      auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
      };
      const Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
      for (std::uint32_t x = 0; x < w; ++x) Set(x0 + x, y0 + y, c);
    }
  }
  void Frame(std::uint32_t x0, std::uint32_t y0, std::uint32_t w, std::uint32_t h, Rgba c) {
    for (std::uint32_t x = 0; x < w; ++x) {
      Set(x0 + x, y0, c);
      Set(x0 + x, y0 + h - 1, c);
    }
    for (std::uint32_t y = 0; y < h; ++y) {
      Set(x0, y0 + y, c);
      Set(x0 + w - 1, y0 + y, c);
    }
  }

  std::uint32_t width;
  std::uint32_t height;
  Bytes pixels;
};

bool Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "ImageSampleWriter: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

Bytes Tga(const Canvas& canvas) {
  return imagefile::TgaFromRgba(canvas.pixels.data(), static_cast<std::uint16_t>(canvas.width),
                                static_cast<std::uint16_t>(canvas.height), true);
}

// The dialog controls: a 4 by 4 grid of 64-pixel tiles, each a framed panel
// (buttons, boxes, bars) in the interface's blue-grey.
Canvas DialogControls() {
  Canvas c(256, 256);
  for (std::uint32_t ty = 0; ty < 4; ++ty) {
    for (std::uint32_t tx = 0; tx < 4; ++tx) {
      const std::uint8_t shade = static_cast<std::uint8_t>(60 + 30 * ty);
      c.Gradient(tx * 64, ty * 64, 64, 64, {shade, static_cast<std::uint8_t>(shade + 20), 140, 230},
                 {20, 30, static_cast<std::uint8_t>(70 + 20 * tx), 230});
      c.Frame(tx * 64, ty * 64, 64, 64, {200, 210, 230, 255});
      c.Frame(tx * 64 + 1, ty * 64 + 1, 62, 62, {10, 15, 30, 255});
    }
  }
  return c;
}

Canvas Banner(std::uint32_t width, std::uint32_t height, Rgba top, Rgba bottom) {
  Canvas c(width, height);
  c.Gradient(0, 0, width, height, top, bottom);
  c.Frame(0, 0, width, height, {230, 200, 120, 255});
  return c;
}

// A quarter of the default loading picture: concentric rings around the
// picture's centre, so the four quarters join.
Canvas LoadingQuarter(std::uint32_t quarter) {
  Canvas c(128, 96);
  const float cx = quarter % 2 == 0 ? 128.0f : 0.0f;
  const float cy = quarter < 2 ? 96.0f : 0.0f;
  for (std::uint32_t y = 0; y < c.height; ++y) {
    for (std::uint32_t x = 0; x < c.width; ++x) {
      const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
      const auto ring = static_cast<std::uint8_t>(127 + 127 * std::sin(d / 9.0f));
      c.Set(x, y, {static_cast<std::uint8_t>(ring / 3), static_cast<std::uint8_t>(ring / 2), ring, 255});
    }
  }
  return c;
}

// The start-up's logo: a gold band in a darker frame, its rows striped
// every 24 pixels.
Canvas StartLogo() {
  Canvas c(400, 160);
  for (std::uint32_t y = 0; y < c.height; ++y) {
    for (std::uint32_t x = 0; x < c.width; ++x) {
      const bool frame = x < 8 || y < 8 || x >= 392 || y >= 152;
      const Rgba colour = frame               ? Rgba{90, 70, 20, 255}
                          : (y / 24) % 2 == 0 ? Rgba{220, 180, 60, 255}
                                              : Rgba{200, 160, 50, 255};
      c.Set(x, y, colour);
    }
  }
  return c;
}

// A quarter picture of the start-up: a chequer of 64-pixel squares in a
// colour and its half.
Canvas StartQuarter(Rgba colour) {
  Canvas c(512, 384);
  const Rgba half{static_cast<std::uint8_t>(colour.r / 2), static_cast<std::uint8_t>(colour.g / 2),
                  static_cast<std::uint8_t>(colour.b / 2), 255};
  for (std::uint32_t y = 0; y < c.height; ++y) {
    for (std::uint32_t x = 0; x < c.width; ++x) c.Set(x, y, (x / 64 + y / 64) % 2 == 0 ? colour : half);
  }
  return c;
}

bool WriteLogoPictures(const std::filesystem::path& folder) {
  bool ok = true;
  Canvas background(1024, 768);
  background.Gradient(0, 0, 1024, 768, {12, 16, 32, 255}, {12, 16, 32, 255});
  ok &= Write(folder / "Background.tga", Tga(background));
  ok &= Write(folder / "Logo.tga", Tga(StartLogo()));
  const Rgba colours[] = {{40, 90, 140, 255}, {140, 60, 40, 255}, {50, 120, 60, 255}, {110, 80, 140, 255}};
  for (std::size_t i = 0; i < 4; ++i) {
    ok &= Write(folder / ("Quarter" + std::to_string(i + 1) + ".tga"), Tga(StartQuarter(colours[i])));
  }
  return ok;
}

// --- the patch launcher's skin ------------------------------------------------

// A 24-bit bottom-up BMP of the canvas (alpha dropped).
Bytes Bmp24(const Canvas& c) {
  const std::uint32_t row = (c.width * 3 + 3) & ~3u;
  Bytes rows(std::size_t{row} * c.height, 0);
  for (std::uint32_t y = 0; y < c.height; ++y) {
    for (std::uint32_t x = 0; x < c.width; ++x) {
      const std::uint8_t* p = &c.pixels[(std::size_t{c.height - 1 - y} * c.width + x) * 4];
      std::uint8_t* q = &rows[std::size_t{y} * row + x * 3];
      q[0] = p[2];
      q[1] = p[1];
      q[2] = p[0];
    }
  }
  return imagefile::Bmp(24, static_cast<std::int32_t>(c.width), static_cast<std::int32_t>(c.height), {},
                        rows);
}

// A 5 by 7 pixel face for the few capitals the launcher's buttons name.
const char* Glyph(char c) {
  switch (c) {
    case 'A':
      return " ### #   ##   #######   ##   ##   #";
    case 'C':
      return " ### #   ##    #    #    #   # ### ";
    case 'E':
      return "######    #    #### #    #    #####";
    case 'G':
      return " ### #   ##    # ####   ##   # ####";
    case 'H':
      return "#   ##   ##   #######   ##   ##   #";
    case 'I':
      return " ###   #    #    #    #    #   ### ";
    case 'M':
      return "#   ### ### # ##   ##   ##   ##   #";
    case 'N':
      return "#   ###  ## # ##  ###   ##   ##   #";
    case 'O':
      return " ### #   ##   ##   ##   ##   # ### ";
    case 'P':
      return "#### #   ##   ##### #    #    #    ";
    case 'R':
      return "#### #   ##   ##### # #  #  # #   #";
    case 'S':
      return " #####    #     ###     #    ##### ";
    case 'T':
      return "#####  #    #    #    #    #    #  ";
    case 'X':
      return "#   ##   # # #   #   # # #   ##   #";
    default:
      return "                                   ";
  }
}

// The word in white, centred in each of the strip's four frames.
void Label(Canvas& c, std::uint32_t frameWidth, const char* word) {
  const std::uint32_t length = static_cast<std::uint32_t>(std::char_traits<char>::length(word));
  const std::uint32_t width = length * 6 - 1;
  if (width + 2 > frameWidth || c.height < 9) return;
  for (std::uint32_t f = 0; f < 4; ++f) {
    const std::uint32_t x0 = f * frameWidth + (frameWidth - width) / 2;
    const std::uint32_t y0 = (c.height - 7) / 2;
    for (std::uint32_t i = 0; i < length; ++i) {
      const char* glyph = Glyph(word[i]);
      for (std::uint32_t y = 0; y < 7; ++y) {
        for (std::uint32_t x = 0; x < 5; ++x) {
          if (glyph[y * 5 + x] == '#') c.Set(x0 + i * 6 + x, y0 + y, {255, 255, 255, 255});
        }
      }
    }
  }
}

// A strip of four button frames (normal, pressed, hover, disabled) with
// magenta corners, which the launcher draws transparent.
Canvas ButtonStrip(std::uint32_t w, std::uint32_t h, Rgba light, Rgba dark) {
  Canvas c(w * 4, h);
  const Rgba magenta{255, 0, 255, 255};
  for (std::uint32_t f = 0; f < 4; ++f) {
    Rgba top = light, bottom = dark;
    if (f == 1) std::swap(top, bottom);
    if (f == 2)
      top = {static_cast<std::uint8_t>(std::min(255, top.r + 50)),
             static_cast<std::uint8_t>(std::min(255, top.g + 50)),
             static_cast<std::uint8_t>(std::min(255, top.b + 50)), 255};
    if (f == 3) top = bottom = {110, 110, 110, 255};
    c.Gradient(f * w, 0, w, h, top, bottom);
    c.Frame(f * w, 0, w, h, {230, 210, 150, 255});
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
      const std::uint32_t x = f * w + (corner % 2 == 0 ? 0 : w - 1);
      const std::uint32_t y = corner < 2 ? 0 : h - 1;
      c.Set(x, y, magenta);
    }
  }
  return c;
}

// The main window's background: a dark gradient, a lighter panel where the
// web pages stand, and the strips where the bars and the status line run.
Canvas LauncherBackground() {
  Canvas c(777, 593);
  c.Gradient(0, 0, 777, 593, {28, 44, 82, 255}, {8, 12, 28, 255});
  c.Gradient(0, 0, 777, 40, {70, 90, 150, 255}, {28, 44, 82, 255});
  c.Frame(0, 0, 777, 593, {200, 170, 90, 255});
  c.Frame(16, 50, 745, 350, {120, 110, 80, 255});
  c.Gradient(17, 51, 743, 348, {18, 26, 48, 255}, {30, 40, 70, 255});
  c.Gradient(19, 446, 542, 16, {12, 14, 22, 255}, {22, 26, 40, 255});
  c.Gradient(19, 481, 542, 16, {12, 14, 22, 255}, {22, 26, 40, 255});
  return c;
}

bool WriteLauncherSkin(const std::filesystem::path& folder, const std::string& language) {
  bool ok = true;
  ok &= Write(folder / ("Patch_BackGr_" + language + ".bmp"), Bmp24(LauncherBackground()));
  Canvas notice(260, 120);
  notice.Gradient(0, 0, 260, 120, {250, 240, 210, 255}, {220, 200, 150, 255});
  notice.Frame(0, 0, 260, 120, {120, 80, 30, 255});
  ok &= Write(folder / ("Patch_Consideration_" + language + ".bmp"), Bmp24(notice));
  Canvas list(420, 220);
  list.Gradient(0, 0, 420, 220, {40, 50, 80, 255}, {20, 24, 40, 255});
  list.Frame(0, 0, 420, 220, {200, 170, 90, 255});
  ok &= Write(folder / ("Patch_ServerListBack_" + language + ".bmp"), Bmp24(list));
  Canvas close = ButtonStrip(40, 22, {170, 60, 50, 255}, {90, 20, 20, 255});
  Label(close, 40, "X");
  ok &= Write(folder / "btn_close.bmp", Bmp24(close));
  const struct {
    const char* name;
    const char* label;
  } large[] = {
      {"btn_gamerun.bmp", "GAME START"}, {"btn_gamestop.bmp", "STOP"}, {"btn_patchstart.bmp", "PATCH"}};
  for (const auto& button : large) {
    Canvas strip = ButtonStrip(190, 60, {240, 180, 60, 255}, {150, 80, 10, 255});
    Label(strip, 190, button.label);
    ok &= Write(folder / button.name, Bmp24(strip));
  }
  Canvas config = ButtonStrip(190, 30, {90, 130, 200, 255}, {30, 50, 110, 255});
  Label(config, 190, "OPTIONS");
  ok &= Write(folder / "btn_config.bmp", Bmp24(config));
  ok &= Write(folder / "Pacth_ServerListRecommendButton.bmp",
              Bmp24(ButtonStrip(130, 30, {80, 170, 90, 255}, {20, 80, 30, 255})));
  ok &= Write(folder / "patch_ServerListCTButton.bmp",
              Bmp24(ButtonStrip(130, 30, {90, 120, 190, 255}, {30, 40, 100, 255})));
  ok &= Write(folder / "Pacth_ServerListCNCButton.bmp",
              Bmp24(ButtonStrip(130, 30, {170, 110, 190, 255}, {80, 30, 100, 255})));
  return ok;
}

int WriteSamples(const std::filesystem::path& root) {
  bool ok = true;
  ok &= Write(root / "DUI/Common/Common_dxutcontrols.tga", Tga(DialogControls()));
  ok &= Write(root / "NGImg/NeoUI/MainBG_TopLeft.tga",
              Tga(Banner(256, 64, {40, 60, 110, 255}, {10, 15, 40, 255})));
  ok &= Write(root / "NGImg/NeoUI/MainBG_TopRight.tga",
              Tga(Banner(256, 64, {40, 60, 110, 255}, {10, 15, 40, 255})));
  for (const char* language : {"ENG", "KOR"}) {
    const std::filesystem::path folder = root / "LANG" / language / "loading";
    ok &= Write(folder / "Logo.tga", Tga(Banner(128, 64, {250, 220, 120, 255}, {160, 90, 20, 255})));
    ok &= Write(folder / "Title.tga", Tga(Banner(256, 64, {90, 140, 220, 255}, {20, 40, 90, 255})));
    ok &= Write(folder / "loading.tga", Tga(Banner(256, 16, {120, 220, 120, 255}, {30, 90, 30, 255})));
    ok &= WriteLauncherSkin(root / "LANG" / language / "PatchInfo", language);
  }
  for (std::uint32_t quarter = 0; quarter < 4; ++quarter) {
    const Canvas c = LoadingQuarter(quarter);
    const std::string name = "Loading1_" + std::to_string(quarter + 1) + ".dds";
    ok &= Write(root / "Loading/Loading1" / name,
                imagefile::DdsDxt1FromRgba(c.pixels.data(), c.width, c.height, true));
  }
  ok &= WriteLogoPictures(root / "Logo");
  return ok ? 0 : 1;
}

int WriteSeeds(const std::filesystem::path& root) {
  bool ok = true;
  // TGA: raw, run-length, colour-mapped, bottom-up, grey, 16-bit.
  Canvas small(5, 3);
  small.Gradient(0, 0, 5, 3, {10, 20, 30, 40}, {200, 150, 100, 250});
  ok &= Write(root / "tga/raw32.tga", imagefile::TgaFromRgba(small.pixels.data(), 5, 3, false));
  ok &= Write(root / "tga/rle32.tga", imagefile::TgaFromRgba(small.pixels.data(), 5, 3, true));
  imagefile::TgaHeader mapped;
  mapped.colorMapType = 1;
  mapped.imageType = 9;
  mapped.colorMapLength = 4;
  mapped.colorMapEntrySize = 24;
  mapped.width = 4;
  mapped.height = 2;
  mapped.pixelDepth = 8;
  mapped.descriptor = 0;
  ok &= Write(root / "tga/mapped_rle.tga",
              imagefile::Tga(mapped, Bytes(12, 0x55), Bytes{0x83, 1, 0x02, 0, 1, 2, 0x81, 3}));
  imagefile::TgaHeader grey;
  grey.imageType = 3;
  grey.width = 2;
  grey.height = 2;
  grey.pixelDepth = 8;
  ok &= Write(root / "tga/grey.tga", imagefile::Tga(grey, {}, Bytes{1, 2, 3, 4}));
  imagefile::TgaHeader high;
  high.width = 2;
  high.height = 1;
  high.pixelDepth = 16;
  ok &= Write(root / "tga/rgb555.tga", imagefile::Tga(high, {}, Bytes{0xFF, 0x7F, 0x1F, 0x00}));

  // BMP: 4, 8, 24 and 32 bits, top-down and bottom-up.
  const Bytes palette = {10, 20, 30, 0, 40, 50, 60, 0};
  ok &= Write(root / "bmp/pal4.bmp",
              imagefile::Bmp(4, 3, 2, palette, Bytes{0x01, 0x10, 0, 0, 0x11, 0, 0, 0}, 2));
  ok &= Write(root / "bmp/pal8.bmp", imagefile::Bmp(8, 3, -2, palette, Bytes{1, 0, 1, 0, 0, 1, 0, 0}, 2));
  ok &= Write(root / "bmp/rgb24.bmp", imagefile::Bmp(24, 2, 2, {}, Bytes(16, 7)));
  ok &= Write(root / "bmp/rgba32.bmp", imagefile::Bmp(32, 2, -1, {}, Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

  // SGI: verbatim and run-length, one to four channels.
  ok &= Write(root / "sgi/grey.sgi", imagefile::SgiVerbatim(2, 2, 1, Bytes{1, 2, 3, 4}));
  ok &= Write(root / "sgi/rgba.sgi", imagefile::SgiVerbatim(1, 1, 4, Bytes{1, 2, 3, 4}));
  std::vector<Bytes> rows;
  for (int channel = 0; channel < 3; ++channel) {
    rows.push_back(Bytes{0x02, static_cast<std::uint8_t>(channel), 0x82, 5, 6, 0});
    rows.push_back(Bytes{0x84, 1, 2, 3, 4, 0});
  }
  ok &= Write(root / "sgi/rle.sgi", imagefile::SgiRunLength(4, 2, 3, rows));

  // DDS: DXT1/3/5 with mipmaps, a cube map, the maker's variant, masks.
  Canvas block(8, 8);
  block.Gradient(0, 0, 8, 8, {255, 0, 0, 255}, {0, 0, 255, 255});
  Bytes dxt = imagefile::Dxt1FromRgba(block.pixels.data(), 8, 8);
  for (char code : {'1', '3', '5'}) {
    imagefile::DdsHeader h;
    h.width = 8;
    h.height = 8;
    h.mipmapCount = 2;
    h.caps1 = 0x401008;
    h.fourCC = imagefile::FourCC('D', 'X', 'T', code);
    const std::size_t blockBytes = code == '1' ? 8 : 16;
    Bytes data(5 * blockBytes, 0);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = dxt[i % dxt.size()];
    ok &= Write(root / (std::string("dds/dxt") + code + ".dds"), imagefile::Dds(h, data));
  }
  imagefile::DdsHeader cube;
  cube.fourCC = imagefile::FourCC('D', 'X', 'T', '1');
  cube.caps1 = 0x1008;
  cube.caps2 = 0xFE00;
  ok &= Write(root / "dds/cube.dds", imagefile::Dds(cube, Bytes(6 * 8, 0x33)));
  ok &= Write(root / "dds/maker.dds", imagefile::DdsDxt1FromRgba(block.pixels.data(), 8, 8, true));
  imagefile::DdsHeader masked;
  masked.width = 2;
  masked.height = 2;
  masked.bitCount = 16;
  masked.masks[0] = 0x7C00;
  masked.masks[1] = 0x3E0;
  masked.masks[2] = 0x1F;
  masked.masks[3] = 0x8000;
  ok &= Write(root / "dds/a1r5g5b5.dds",
              imagefile::Dds(masked, Bytes{0xFF, 0xFF, 0, 0x80, 0x1F, 0, 0xE0, 0x03}));
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--seeds") return WriteSeeds(argv[2]);
  if (argc == 2) return WriteSamples(argv[1]);
  std::fprintf(stderr, "usage: ImageSampleWriter <runtime folder> | --seeds <folder>\n");
  return 2;
}
