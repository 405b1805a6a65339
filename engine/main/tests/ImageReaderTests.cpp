// The SGI, BMP and DDS readers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/main/texture/BmpImageFileReader.h"
#include "engine/main/texture/DdsImageFileReader.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/SgiImageFileReader.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/system/NiMemoryStream.h"

namespace enginetest {
namespace {

using imagefile::Bytes;
using PF = NiPixelFormat;

NiPixelDataPtr Read(ImageFileReader& reader, const Bytes& file, NiPixelData* existing = nullptr) {
  NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
  return reader.ReadImagePixels(stream, existing);
}

Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

Bytes Level(const NiPixelData& data, std::uint32_t level = 0, std::uint32_t face = 0) {
  const std::uint8_t* p = data.GetPixels(level, face);
  return Bytes(p, p + data.GetSizeInBytes(level));
}

// --- SGI ---------------------------------------------------------------------------

TEST(SgiReaderTest, Extensions) {
  SgiImageFileReader reader;
  for (const char* ext : {".sgi", ".RGB", ".rgba", ".int", ".INTA"}) {
    EXPECT_TRUE(reader.AcceptsExtension(ext)) << ext;
  }
  EXPECT_FALSE(reader.AcceptsExtension(".rg"));
}

TEST(SgiReaderTest, VerbatimRgbRowsAreStoredBottomUp) {
  SgiImageFileReader reader;
  // 2 by 2, three planes; the first row of each plane is the bottom row.
  const Bytes planes = B({1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24});
  NiPixelDataPtr data = Read(reader, imagefile::SgiVerbatim(2, 2, 3, planes));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(Level(*data), B({3, 13, 23, 4, 14, 24, 1, 11, 21, 2, 12, 22}));
}

TEST(SgiReaderTest, GreyChannelsExpand) {
  SgiImageFileReader reader;
  NiPixelDataPtr grey = Read(reader, imagefile::SgiVerbatim(2, 1, 1, B({5, 6})));
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(Level(*grey), B({5, 5, 5, 6, 6, 6}));

  NiPixelDataPtr greyAlpha = Read(reader, imagefile::SgiVerbatim(2, 1, 2, B({5, 6, 100, 200})));
  ASSERT_NE(greyAlpha, nullptr);
  EXPECT_EQ(greyAlpha->GetPixelFormat(), PF::RGBA32);
  EXPECT_EQ(Level(*greyAlpha), B({5, 5, 5, 100, 6, 6, 6, 200}));
}

TEST(SgiReaderTest, RunLengthRowsStopAtTheWidth) {
  SgiImageFileReader reader;
  // Row of width 4: a repeat packet of 3, then a copy packet that would
  // write 5 samples: only one more fits.
  const std::vector<Bytes> rows = {B({0x03, 9, 0x85, 1, 2, 3, 4, 5, 0})};
  NiPixelDataPtr data = Read(reader, imagefile::SgiRunLength(4, 1, 1, rows));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Level(*data), B({9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 1}));
}

TEST(SgiReaderTest, RunLengthRgba) {
  SgiImageFileReader reader;
  std::vector<Bytes> rows;
  for (int channel = 0; channel < 4; ++channel) {
    rows.push_back(B({0x02, 10 * (channel + 1), 0}));      // bottom row
    rows.push_back(B({0x82, channel, channel + 100, 0}));  // top row
  }
  NiPixelDataPtr data = Read(reader, imagefile::SgiRunLength(2, 2, 4, rows));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::RGBA32);
  EXPECT_EQ(Level(*data), B({0, 1, 2, 3, 100, 101, 102, 103, 10, 20, 30, 40, 10, 20, 30, 40}));
}

TEST(SgiReaderTest, RefusedFiles) {
  SgiImageFileReader reader;
  Bytes good = imagefile::SgiVerbatim(2, 1, 1, B({5, 6}));
  ASSERT_NE(Read(reader, good), nullptr);

  Bytes badStorage = good;
  badStorage[2] = 2;
  EXPECT_EQ(Read(reader, badStorage), nullptr);
  Bytes threeBytes = good;
  threeBytes[3] = 3;
  EXPECT_EQ(Read(reader, threeBytes), nullptr);
  Bytes badMagic = good;
  badMagic[1] = 0;
  EXPECT_EQ(Read(reader, badMagic), nullptr);
  Bytes fiveChannels = imagefile::SgiVerbatim(2, 1, 5, Bytes(10, 1));
  EXPECT_EQ(Read(reader, fiveChannels), nullptr);
  Bytes cut(good.begin(), good.end() - 1);
  EXPECT_EQ(Read(reader, cut), nullptr);
}

TEST(SgiReaderTest, RowOffsetsOutsideTheDataLeaveTheRowEmpty) {
  SgiImageFileReader reader;
  Bytes file = imagefile::SgiRunLength(2, 1, 1, {B({0x02, 7, 0})});
  // Point the only row far past the data block.
  file[512] = 0x7F;
  NiPixelDataPtr data = Read(reader, file);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Level(*data), B({0, 0, 0, 0, 0, 0}));
}

// --- BMP ---------------------------------------------------------------------------

TEST(BmpReaderTest, TrueColourRowsAndOrder) {
  BmpImageFileReader reader;
  // 24-bit 2 by 2: rows padded to 8 bytes, blue-green-red in the file.
  const Bytes rows = B({1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0});
  NiPixelDataPtr bottomUp = Read(reader, imagefile::Bmp(24, 2, 2, {}, rows));
  ASSERT_NE(bottomUp, nullptr);
  EXPECT_EQ(bottomUp->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(Level(*bottomUp), B({9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));

  NiPixelDataPtr topDown = Read(reader, imagefile::Bmp(24, 2, -2, {}, rows));
  ASSERT_NE(topDown, nullptr);
  EXPECT_EQ(Level(*topDown), B({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}));

  // 32-bit: no padding, read in one piece when top-down.
  const Bytes rows32 = B({1, 2, 3, 4, 5, 6, 7, 8});
  NiPixelDataPtr rgba = Read(reader, imagefile::Bmp(32, 2, -1, {}, rows32));
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->GetPixelFormat(), PF::RGBA32);
  EXPECT_EQ(Level(*rgba), B({3, 2, 1, 4, 7, 6, 5, 8}));
}

TEST(BmpReaderTest, PalettesAndPackedIndexes) {
  BmpImageFileReader reader;
  const Bytes palette = B({10, 20, 30, 0, 40, 50, 60, 0});
  // 8-bit, 3 by 1, colours used 2.
  NiPixelDataPtr eight = Read(reader, imagefile::Bmp(8, 3, 1, palette, B({1, 0, 1, 0}), 2));
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->GetPixelFormat(), PF::PAL8);
  EXPECT_EQ(Level(*eight), B({1, 0, 1}));
  ASSERT_NE(eight->GetPalette(), nullptr);
  EXPECT_EQ(eight->GetPalette()->GetNumEntries(), 256u);
  const NiPalette::PaletteEntry* e = eight->GetPalette()->GetEntries();
  EXPECT_EQ(e[1].m_ucRed, 60);
  EXPECT_EQ(e[1].m_ucBlue, 40);
  EXPECT_EQ(e[1].m_ucAlpha, 255);
  EXPECT_EQ(e[2].m_ucRed, 0);  // beyond the file's colours
  EXPECT_EQ(e[2].m_ucAlpha, 0);

  // 4-bit, 4 by 2: packed indexes kept, a 256-entry palette.
  NiPixelDataPtr four =
      Read(reader, imagefile::Bmp(4, 4, 2, palette, B({0x01, 0x10, 0, 0, 0x11, 0x00, 0, 0}), 2));
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(four->GetPixelFormat(), PF::PAL4);
  EXPECT_EQ(Level(*four), B({0x11, 0x00, 0x01, 0x10}));
  EXPECT_EQ(four->GetPalette()->GetNumEntries(), 256u);
}

TEST(BmpReaderTest, HeaderReportsTheMipmapFlag) {
  BmpImageFileReader reader;
  const Bytes file = imagefile::Bmp(24, 1, -3, {}, Bytes(12, 0));
  NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
  std::uint32_t w = 0, h = 0, faces = 0;
  PF format;
  bool mipmap = false;
  ASSERT_TRUE(reader.ReadImageHeader(stream, w, h, format, mipmap, faces));
  EXPECT_EQ(w, 1u);
  EXPECT_EQ(h, 3u);
  EXPECT_TRUE(mipmap);
  EXPECT_EQ(faces, 1u);
}

TEST(BmpReaderTest, RefusedFiles) {
  BmpImageFileReader reader;
  const Bytes row = B({1, 2, 3, 0});
  EXPECT_EQ(Read(reader, imagefile::Bmp(24, 1, 1, {}, row, 0, 1)), nullptr);  // run-length
  EXPECT_EQ(Read(reader, imagefile::Bmp(24, 1, 1, {}, row, 0, 2)), nullptr);
  EXPECT_EQ(Read(reader, imagefile::Bmp(16, 1, 1, {}, row)), nullptr);
  EXPECT_EQ(Read(reader, imagefile::Bmp(24, 1, 1, {}, B({1, 2}))), nullptr);  // cut short
  // More colours than the index depth can address.
  EXPECT_EQ(Read(reader, imagefile::Bmp(8, 1, 1, Bytes(257 * 4, 0), row, 257)), nullptr);
  EXPECT_EQ(Read(reader, imagefile::Bmp(4, 1, 1, Bytes(17 * 4, 0), row, 17)), nullptr);
  // A palette longer than the file.
  EXPECT_EQ(Read(reader, imagefile::Bmp(8, 1, 1, Bytes(8, 0), {}, 200)), nullptr);
  Bytes badMagic = imagefile::Bmp(24, 1, 1, {}, row);
  badMagic[0] = 'X';
  EXPECT_EQ(Read(reader, badMagic), nullptr);
}

// --- DDS ---------------------------------------------------------------------------

Bytes Dxt1Blocks(std::uint32_t count) {
  imagefile::Writer w;
  for (std::uint32_t i = 0; i < count; ++i) imagefile::Dxt1Block(w, 0xF800, 0x001F, i);
  return w.bytes;
}

TEST(DdsReaderTest, CompressedFormatsAreReadLevelByLevel) {
  DdsImageFileReader reader;
  struct Case {
    char code;
    const PF* format;
    std::uint32_t blockBytes;
  };
  for (const Case& c : {Case{'1', &PF::DXT1, 8}, Case{'3', &PF::DXT3, 16}, Case{'5', &PF::DXT5, 16}}) {
    imagefile::DdsHeader h;
    h.width = 8;
    h.height = 8;
    h.mipmapCount = 4;
    h.caps1 = 0x401008;
    h.fourCC = imagefile::FourCC('D', 'X', 'T', c.code);
    // Levels of 4, 1, 1 and 1 blocks.
    Bytes data;
    for (std::uint32_t i = 0; i < 7 * c.blockBytes; ++i) data.push_back(static_cast<std::uint8_t>(i));
    NiPixelDataPtr image = Read(reader, imagefile::Dds(h, data));
    ASSERT_NE(image, nullptr) << c.code;
    EXPECT_EQ(image->GetPixelFormat(), *c.format);
    EXPECT_EQ(image->GetNumMipmapLevels(), 4u);
    EXPECT_EQ(image->GetSizeInBytes(0), 4 * c.blockBytes);
    EXPECT_EQ(image->GetPixels(3)[0], static_cast<std::uint8_t>(6 * c.blockBytes));
  }
}

TEST(DdsReaderTest, CubeMapsAndTheMakersVariant) {
  DdsImageFileReader reader;
  imagefile::DdsHeader h;
  h.width = 4;
  h.height = 4;
  h.fourCC = imagefile::FourCC('D', 'X', 'T', '1');
  h.caps1 = 0x1008;
  h.caps2 = 0x200 | 0xFC00;
  h.makerVariant = true;
  NiPixelDataPtr cube = Read(reader, imagefile::Dds(h, Dxt1Blocks(6)));
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->GetNumFaces(), 6u);
  EXPECT_EQ(cube->GetNumMipmapLevels(), 1u);
  EXPECT_EQ(cube->GetPixels(0, 5)[4], 5);  // the indexes of face 5's block

  imagefile::DdsHeader missingFace = h;
  missingFace.caps2 = 0x200 | 0x7C00;
  EXPECT_EQ(Read(reader, imagefile::Dds(missingFace, Dxt1Blocks(6))), nullptr);
  imagefile::DdsHeader volume = h;
  volume.caps2 = 0x200000;
  EXPECT_EQ(Read(reader, imagefile::Dds(volume, Dxt1Blocks(1))), nullptr);
}

TEST(DdsReaderTest, ByteSwappedFilesAreAccepted) {
  DdsImageFileReader reader;
  imagefile::DdsHeader h;
  h.width = 2;
  h.height = 1;
  h.fourCC = 111;  // 16-bit float red
  Bytes file = imagefile::Dds(h, B({0x12, 0x34, 0x56, 0x78}));
  // Reverse every 32-bit word of the header and every pixel word.
  for (std::size_t i = 0; i < 128; i += 4)
    std::swap(file[i], file[i + 3]), std::swap(file[i + 1], file[i + 2]);
  NiPixelDataPtr data = Read(reader, file);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetPixelFormat(), PF::R16H);
  EXPECT_EQ(Level(*data), B({0x34, 0x12, 0x78, 0x56}));
}

TEST(DdsReaderTest, MaskedLayoutsAreConverted) {
  DdsImageFileReader reader;
  // A8R8G8B8: blue, green, red, alpha in memory.
  imagefile::DdsHeader argb;
  argb.width = 1;
  argb.height = 1;
  argb.bitCount = 32;
  argb.masks[0] = 0xFF0000;
  argb.masks[1] = 0xFF00;
  argb.masks[2] = 0xFF;
  argb.masks[3] = 0xFF000000;
  NiPixelDataPtr rgba = Read(reader, imagefile::Dds(argb, B({1, 2, 3, 4})));
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->GetPixelFormat(), PF::RGBA32);
  EXPECT_EQ(Level(*rgba), B({3, 2, 1, 4}));

  // R5G6B5: channels widened by repeating their high bits.
  imagefile::DdsHeader r565;
  r565.width = 2;
  r565.height = 1;
  r565.bitCount = 16;
  r565.masks[0] = 0xF800;
  r565.masks[1] = 0x7E0;
  r565.masks[2] = 0x1F;
  NiPixelDataPtr rgb = Read(reader, imagefile::Dds(r565, B({0xFF, 0xFF, 0x10, 0x84})));
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(Level(*rgb), B({255, 255, 255, 0x84, 0x82, 0x84}));

  // 24 bits with red as the high byte.
  imagefile::DdsHeader bgr;
  bgr.width = 1;
  bgr.height = 1;
  bgr.bitCount = 24;
  bgr.masks[0] = 0xFF0000;
  bgr.masks[1] = 0xFF00;
  bgr.masks[2] = 0xFF;
  NiPixelDataPtr swapped = Read(reader, imagefile::Dds(bgr, B({1, 2, 3})));
  ASSERT_NE(swapped, nullptr);
  EXPECT_EQ(Level(*swapped), B({3, 2, 1}));
}

TEST(DdsReaderTest, MipmapFlagAndRefusals) {
  DdsImageFileReader reader;
  imagefile::DdsHeader h;
  h.width = 4;
  h.height = 4;
  h.fourCC = imagefile::FourCC('D', 'X', 'T', '1');
  h.caps1 = 0x401008;
  h.mipmapCount = 1;
  const Bytes one = imagefile::Dds(h, Dxt1Blocks(1));
  NiMemoryStream stream(one.data(), static_cast<std::uint32_t>(one.size()));
  std::uint32_t w = 0, ht = 0, faces = 0;
  PF format;
  bool mipmap = true;
  ASSERT_TRUE(reader.ReadImageHeader(stream, w, ht, format, mipmap, faces));
  EXPECT_FALSE(mipmap);

  imagefile::DdsHeader tooLong = h;
  tooLong.mipmapCount = 4;  // a 4 by 4 image has 3 levels
  EXPECT_EQ(Read(reader, imagefile::Dds(tooLong, Dxt1Blocks(4))), nullptr);
  imagefile::DdsHeader badCode = h;
  badCode.fourCC = imagefile::FourCC('D', 'X', 'T', '2');
  EXPECT_EQ(Read(reader, imagefile::Dds(badCode, Dxt1Blocks(1))), nullptr);
  imagefile::DdsHeader badFlags = h;
  badFlags.flags = 0x1006;
  EXPECT_EQ(Read(reader, imagefile::Dds(badFlags, Dxt1Blocks(1))), nullptr);
  EXPECT_EQ(Read(reader, Bytes(one.begin(), one.end() - 1)), nullptr);
  imagefile::DdsHeader badBits;
  badBits.bitCount = 8;
  badBits.masks[0] = 0xFF;
  EXPECT_EQ(Read(reader, imagefile::Dds(badBits, Bytes(16, 0))), nullptr);
}

}  // namespace
}  // namespace enginetest
