#include "engine/main/texture/TgaImageFileReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/system/NiMemoryStream.h"

namespace enginetest {
namespace {

using imagefile::Bytes;
using imagefile::TgaHeader;
using PF = NiPixelFormat;

NiPixelDataPtr Read(TgaImageFileReader& reader, const Bytes& file, NiPixelData* existing = nullptr) {
  NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
  return reader.ReadImagePixels(stream, existing);
}

Bytes Pixels(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

TEST(TgaReaderTest, AcceptsItsExtensionsInAnyCase) {
  TgaImageFileReader reader;
  EXPECT_TRUE(reader.AcceptsExtension(".tga"));
  EXPECT_TRUE(reader.AcceptsExtension(".TGA"));
  EXPECT_TRUE(reader.AcceptsExtension(".tGa"));
  EXPECT_TRUE(reader.AcceptsExtension(".targa"));
  EXPECT_FALSE(reader.AcceptsExtension(".tg"));
  EXPECT_FALSE(reader.AcceptsExtension(".bmp"));
}

TEST(TgaReaderTest, TrueColourPixelsBecomeRgb) {
  TgaImageFileReader reader;
  struct Case {
    std::uint8_t depth;
    Bytes pixel;
    const PF* format;
    Bytes expected;
  };
  const Case cases[] = {
      // Blue, green, red in the file.
      {24, Pixels({10, 20, 30}), &PF::RGB24, Pixels({30, 20, 10})},
      {32, Pixels({10, 20, 30, 40}), &PF::RGBA32, Pixels({30, 20, 10, 40})},
      // 5-5-5 words: each channel at the top of its byte, the top bit dropped.
      {16, Pixels({0xFF, 0x7F}), &PF::RGB24, Pixels({248, 248, 248})},
      {16, Pixels({0x1F, 0x80}), &PF::RGB24, Pixels({0, 0, 248})},
      {15, Pixels({0x00, 0x7C}), &PF::RGB24, Pixels({248, 0, 0})},
  };
  for (const Case& c : cases) {
    TgaHeader h;
    h.width = 1;
    h.height = 1;
    h.pixelDepth = c.depth;
    NiPixelDataPtr data = Read(reader, imagefile::Tga(h, {}, c.pixel));
    ASSERT_NE(data, nullptr) << int{c.depth};
    EXPECT_EQ(data->GetPixelFormat(), *c.format);
    EXPECT_EQ(Bytes(data->GetPixels(), data->GetPixels() + c.expected.size()), c.expected) << int{c.depth};
  }
}

TEST(TgaReaderTest, GreyBecomesThreeChannels) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.imageType = 3;
  h.width = 2;
  h.height = 1;
  h.pixelDepth = 8;
  NiPixelDataPtr data = Read(reader, imagefile::Tga(h, {}, Pixels({7, 200})));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(Bytes(data->GetPixels(), data->GetPixels() + 6), Pixels({7, 7, 7, 200, 200, 200}));
}

TEST(TgaReaderTest, OriginDecidesTheRowOrder) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.width = 1;
  h.height = 3;
  h.pixelDepth = 24;
  const Bytes rows = Pixels({1, 1, 1, 2, 2, 2, 3, 3, 3});
  // Bottom-left origin: the file's first row is the image's last.
  h.descriptor = 0x00;
  NiPixelDataPtr bottomUp = Read(reader, imagefile::Tga(h, {}, rows));
  ASSERT_NE(bottomUp, nullptr);
  EXPECT_EQ(bottomUp->GetPixels()[0], 3);
  EXPECT_EQ(bottomUp->GetPixels()[6], 1);
  h.descriptor = 0x20;
  NiPixelDataPtr topDown = Read(reader, imagefile::Tga(h, {}, rows));
  ASSERT_NE(topDown, nullptr);
  EXPECT_EQ(topDown->GetPixels()[0], 1);
  EXPECT_EQ(topDown->GetPixels()[6], 3);
}

TEST(TgaReaderTest, RunLengthPacketsSpanRows) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.imageType = 10;
  h.width = 128;
  h.height = 2;
  h.pixelDepth = 24;
  // 200 repeated pixels fill the first row and 72 of the second; a raw
  // packet of 56 different pixels ends the image.
  Bytes data = Pixels({0x80 | 127, 1, 2, 3, 0x80 | 71, 1, 2, 3});
  data.push_back(55);
  for (int i = 0; i < 56; ++i) {
    data.push_back(static_cast<std::uint8_t>(i));
    data.push_back(0);
    data.push_back(0);
  }
  NiPixelDataPtr image = Read(reader, imagefile::Tga(h, {}, data));
  ASSERT_NE(image, nullptr);
  const std::uint8_t* p = image->GetPixels();
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(p[i * 3], 3) << i;
    ASSERT_EQ(p[i * 3 + 2], 1) << i;
  }
  for (int i = 0; i < 56; ++i) {
    ASSERT_EQ(p[(200 + i) * 3 + 2], i) << i;
  }
}

TEST(TgaReaderTest, RunLengthRoundTripOfTheBuilder) {
  TgaImageFileReader reader;
  std::vector<std::uint8_t> rgba(16 * 8 * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i / 12) * 7);
  NiPixelDataPtr raw = Read(reader, imagefile::TgaFromRgba(rgba.data(), 16, 8, false));
  NiPixelDataPtr coded = Read(reader, imagefile::TgaFromRgba(rgba.data(), 16, 8, true));
  ASSERT_NE(raw, nullptr);
  ASSERT_NE(coded, nullptr);
  EXPECT_EQ(Bytes(raw->GetPixels(), raw->GetPixels() + rgba.size()), rgba);
  EXPECT_TRUE(coded->IsEqualTo(raw));
}

TEST(TgaReaderTest, ColourMappedImagesKeepIndexesAndGetAPalette) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.colorMapType = 1;
  h.imageType = 1;
  h.colorMapFirst = 2;
  h.colorMapLength = 3;
  h.colorMapEntrySize = 24;
  h.width = 3;
  h.height = 1;
  h.pixelDepth = 8;
  const Bytes map = Pixels({10, 20, 30, 40, 50, 60, 70, 80, 90});
  NiPixelDataPtr data = Read(reader, imagefile::Tga(h, map, Pixels({4, 2, 3})));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::PAL8);
  EXPECT_EQ(Bytes(data->GetPixels(), data->GetPixels() + 3), Pixels({2, 0, 1}));
  ASSERT_NE(data->GetPalette(), nullptr);
  ASSERT_EQ(data->GetPalette()->GetNumEntries(), 3u);
  const NiPalette::PaletteEntry& e = data->GetPalette()->GetEntries()[0];
  EXPECT_EQ(e.m_ucRed, 30);
  EXPECT_EQ(e.m_ucGreen, 20);
  EXPECT_EQ(e.m_ucBlue, 10);
  EXPECT_EQ(e.m_ucAlpha, 255);

  // 32-bit entries carry alpha and make the alpha palette format.
  h.colorMapEntrySize = 32;
  const Bytes alphaMap = Pixels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  NiPixelDataPtr alpha = Read(reader, imagefile::Tga(h, alphaMap, Pixels({2, 3, 4})));
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->GetPixelFormat(), PF::PALA8);
  EXPECT_TRUE(alpha->GetPalette()->GetHasAlpha());
  EXPECT_EQ(alpha->GetPalette()->GetEntries()[2].m_ucAlpha, 12);
}

TEST(TgaReaderTest, SixteenEntryMapsWithFourBitPixels) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.colorMapType = 1;
  h.imageType = 1;
  h.colorMapLength = 16;
  h.colorMapEntrySize = 24;
  h.width = 4;
  h.height = 1;
  h.pixelDepth = 4;
  NiPixelDataPtr data = Read(reader, imagefile::Tga(h, Bytes(48, 9), Pixels({0x1F, 0x20})));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::PAL4);
  EXPECT_EQ(data->GetPixels()[0], 0x1F);
  EXPECT_EQ(data->GetPixels()[1], 0x20);

  // 8-bit indexes with a 16-entry map stay 8-bit indexes.
  h.pixelDepth = 8;
  NiPixelDataPtr wide = Read(reader, imagefile::Tga(h, Bytes(48, 9), Pixels({1, 15, 0, 7})));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->GetPixelFormat(), PF::PAL8);
  EXPECT_EQ(wide->GetPixels()[1], 15);
}

TEST(TgaReaderTest, SixteenBitIndexesBecomeColours) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.colorMapType = 1;
  h.imageType = 1;
  h.colorMapLength = 2;
  h.colorMapEntrySize = 24;
  h.width = 2;
  h.height = 1;
  h.pixelDepth = 16;
  NiPixelDataPtr data = Read(reader, imagefile::Tga(h, Pixels({1, 2, 3, 4, 5, 6}), Pixels({1, 0, 0, 0})));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(data->GetPalette(), nullptr);
  EXPECT_EQ(Bytes(data->GetPixels(), data->GetPixels() + 6), Pixels({6, 5, 4, 3, 2, 1}));
}

TEST(TgaReaderTest, RefusedFiles) {
  TgaImageFileReader reader;
  auto refused = [&](TgaHeader h, const Bytes& map, const Bytes& data) {
    return Read(reader, imagefile::Tga(h, map, data)) == nullptr;
  };
  TgaHeader h;
  h.width = 2;
  h.height = 1;
  h.pixelDepth = 24;
  const Bytes row = Pixels({1, 2, 3, 4, 5, 6});
  ASSERT_FALSE(refused(h, {}, row));

  TgaHeader type32 = h;
  type32.imageType = 32;
  EXPECT_TRUE(refused(type32, {}, row));

  TgaHeader shortFile = h;
  EXPECT_TRUE(refused(shortFile, {}, Pixels({1, 2, 3})));

  TgaHeader oddDepth = h;
  oddDepth.pixelDepth = 12;
  EXPECT_TRUE(refused(oddDepth, {}, row));

  TgaHeader empty = h;
  empty.width = 0;
  EXPECT_TRUE(refused(empty, {}, row));

  // A colour-mapped image needs its map, and every index must lie in it.
  TgaHeader mapped;
  mapped.imageType = 1;
  mapped.width = 2;
  mapped.height = 1;
  mapped.pixelDepth = 8;
  EXPECT_TRUE(refused(mapped, {}, Pixels({0, 1})));
  mapped.colorMapType = 1;
  mapped.colorMapLength = 2;
  mapped.colorMapEntrySize = 24;
  EXPECT_FALSE(refused(mapped, Bytes(6, 1), Pixels({0, 1})));
  EXPECT_TRUE(refused(mapped, Bytes(6, 1), Pixels({0, 2})));
  mapped.colorMapFirst = 1;
  EXPECT_TRUE(refused(mapped, Bytes(6, 1), Pixels({0, 1})));

  // Colour maps that reach index 0x3FFF are refused.
  TgaHeader large = mapped;
  large.colorMapFirst = 0x3FFF - 2;
  large.colorMapLength = 2;
  EXPECT_TRUE(refused(large, Bytes(6, 1), Pixels({0, 0})));
  large.colorMapFirst = 0x3FFF - 3;
  EXPECT_TRUE(refused(large, Bytes(6, 1), Pixels({0, 0})));  // indexes below the first
}

TEST(TgaReaderTest, HeaderReportsSizeAndFormat) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.width = 300;
  h.height = 20;
  h.pixelDepth = 32;
  h.idLength = 5;
  const Bytes file = imagefile::Tga(h, {}, {});
  NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
  std::uint32_t width = 0, height = 0, faces = 0;
  PF format;
  bool mipmap = true;
  ASSERT_TRUE(reader.ReadImageHeader(stream, width, height, format, mipmap, faces));
  EXPECT_EQ(width, 300u);
  EXPECT_EQ(height, 20u);
  EXPECT_EQ(format, PF::RGBA32);
  EXPECT_FALSE(mipmap);
  EXPECT_EQ(faces, 1u);
}

TEST(TgaReaderTest, ReusesAFittingObject) {
  TgaImageFileReader reader;
  TgaHeader h;
  h.width = 2;
  h.height = 1;
  h.pixelDepth = 24;
  NiPixelDataPtr existing = new NiPixelData(2, 1, PF::RGB24, 1, 1);
  NiPixelDataPtr data = Read(reader, imagefile::Tga(h, {}, Pixels({1, 2, 3, 4, 5, 6})), existing);
  EXPECT_EQ(data, existing);
  EXPECT_EQ(existing->GetPixels()[0], 3);
  NiPixelDataPtr other = new NiPixelData(4, 1, PF::RGB24, 1, 1);
  NiPixelDataPtr fresh = Read(reader, imagefile::Tga(h, {}, Pixels({1, 2, 3, 4, 5, 6})), other);
  EXPECT_NE(fresh, other);
}

}  // namespace
}  // namespace enginetest
