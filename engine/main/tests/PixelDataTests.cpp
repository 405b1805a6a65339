#include "engine/main/texture/NiPixelData.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/main/texture/NiPixelFormat.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using PF = NiPixelFormat;

TEST(PixelFormatTest, LegacyMasksPickThePredefinedFormat) {
  struct Case {
    std::uint32_t code;
    std::uint8_t bits;
    std::uint32_t r, g, b, a;
    const PF* expected;
  };
  const Case cases[] = {
      {0, 24, 0xFF, 0xFF00, 0xFF0000, 0, &PF::RGB24},
      {0, 24, 0xFF0000, 0xFF00, 0xFF, 0, &PF::BGR24},
      {0, 16, 0xF800, 0x7E0, 0x1F, 0, &PF::BGR565},
      {1, 16, 0x1F, 0x3E0, 0x7C00, 0x8000, &PF::RGBA5551},
      {1, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, &PF::BGRA5551},
      {1, 16, 0xF00, 0xF0, 0xF, 0xF000, &PF::BGRA4444},
      // A little-endian ARGB word is BGRA in memory; other 32-bit masks RGBA.
      {1, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, &PF::BGRA32},
      {1, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, &PF::RGBA32},
      {2, 8, 0, 0, 0, 0, &PF::PAL8},
      {3, 8, 0, 0, 0, 0, &PF::PALA8},
      {5, 0, 1, 2, 3, 4, &PF::DXT3},
      {9, 32, 0, 0, 0, 0, &PF::BUMPLUMA32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PF::FromLegacyMasks(c.code, c.bits, c.r, c.g, c.b, c.a), *c.expected)
        << "code " << c.code << " bits " << int{c.bits};
  }
  const PF unknown = PF::FromLegacyMasks(0, 16, 1, 2, 3, 0);
  EXPECT_EQ(unknown.GetFormat(), PF::FORMAT_UNKNOWN);
  EXPECT_EQ(unknown.GetBitsPerPixel(), 16);
}

TEST(PixelFormatTest, FromMasksOrdersChannelsByMask) {
  const PF bgra = PF::FromMasks(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  EXPECT_EQ(bgra, PF::BGRA32);
  const PF rgb = PF::FromMasks(24, 0xFF, 0xFF00, 0xFF0000, 0);
  EXPECT_EQ(rgb, PF::RGB24);
  const PF r565 = PF::FromMasks(16, 0xF800, 0x7E0, 0x1F, 0);
  EXPECT_EQ(r565, PF::BGR565);
  EXPECT_EQ(r565.GetMask(PF::COMP_RED), 0xF800u);
  EXPECT_EQ(r565.GetMask(PF::COMP_ALPHA), 0u);
}

TEST(PixelFormatTest, EqualityIgnoresAnUnsetRendererHintButNotTheByteOrder) {
  PF hinted(PF::FORMAT_RGBA, 32, 0, true, 21, 0, PF::RGBA32.GetComponent(0), PF::RGBA32.GetComponent(1),
            PF::RGBA32.GetComponent(2), PF::RGBA32.GetComponent(3));
  EXPECT_EQ(hinted, PF::RGBA32);
  PF otherHint(PF::FORMAT_RGBA, 32, 0, true, 22, 0, PF::RGBA32.GetComponent(0), PF::RGBA32.GetComponent(1),
               PF::RGBA32.GetComponent(2), PF::RGBA32.GetComponent(3));
  EXPECT_NE(hinted, otherHint);
  EXPECT_NE(PF::RGBA32, PF::RGBA32BE);
  EXPECT_TRUE(PF::RGBA32.Matches(PF::RGBA32BE, PF::MATCH_ALL & ~PF::MATCH_ENDIAN));
  EXPECT_FALSE(PF::RGBA32.Matches(PF::BGRA32, PF::MATCH_LAYOUT));
  EXPECT_TRUE(PF::RGBA32.Matches(PF::BGRA32, PF::MATCH_FORMAT | PF::MATCH_ENDIAN));
}

TEST(PixelDataTest, ComputeMipmapLevels) {
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(256, 64), 9u);
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(1, 1), 1u);
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(0, 64), 0u);
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(5, 3), 3u);
}

TEST(PixelDataTest, LevelSizesFollowTheFormat) {
  struct Case {
    const PF* format;
    std::uint32_t width, height;
    std::uint32_t level0Size;
    std::uint32_t stride;
  };
  const Case cases[] = {
      {&PF::PAL4, 16, 16, 128, 0}, {&PF::DXT1, 6, 6, 32, 0},   {&PF::DXT5, 6, 6, 64, 0},
      {&PF::RGB24, 5, 3, 45, 3},   {&PF::RGBA32, 2, 2, 16, 4}, {&PF::BGR565, 3, 1, 6, 2},
  };
  for (const Case& c : cases) {
    NiPixelDataPtr data = new NiPixelData(c.width, c.height, *c.format, 1, 1);
    ASSERT_NE(data->GetPixels(), nullptr);
    EXPECT_EQ(data->GetSizeInBytes(0), c.level0Size) << c.format->GetFormat();
    EXPECT_EQ(data->GetPixelStride(), c.stride);
  }
}

TEST(PixelDataTest, FullChainEndsAtOneByOne) {
  NiPixelDataPtr data = new NiPixelData(8, 2, PF::RGBA32, 0, 1);
  ASSERT_EQ(data->GetNumMipmapLevels(), 4u);
  const std::uint32_t widths[] = {8, 4, 2, 1};
  const std::uint32_t heights[] = {2, 1, 1, 1};
  std::uint32_t offset = 0;
  for (std::uint32_t level = 0; level < 4; ++level) {
    EXPECT_EQ(data->GetWidth(level), widths[level]);
    EXPECT_EQ(data->GetHeight(level), heights[level]);
    EXPECT_EQ(data->GetOffset(level), offset);
    offset += widths[level] * heights[level] * 4;
  }
  EXPECT_EQ(data->GetFaceSizeInBytes(), offset);
  EXPECT_EQ(data->GetRevisionID(), 1u);
}

TEST(PixelDataTest, SizesBeyondTheBlockLimitGiveNoPixels) {
  NiPixelDataPtr data = new NiPixelData(65535, 65535, PF::RGBA32, 1, 1);
  EXPECT_EQ(data->GetPixels(), nullptr);
  EXPECT_EQ(data->GetNumMipmapLevels(), 0u);
}

TEST(PixelDataTest, SwapPixelBytes) {
  NiPixelDataPtr rgba = new NiPixelData(2, 2, PF::RGBA32, 1, 1);
  EXPECT_FALSE(rgba->SwapPixelBytes());
  EXPECT_TRUE(rgba->GetPixelFormat().GetLittleEndian());

  NiPixelDataPtr word = new NiPixelData(2, 1, PF::BGR565, 0, 1);
  const std::uint8_t original[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
  std::memcpy(word->GetPixels(), original, sizeof(original));
  ASSERT_TRUE(word->SwapPixelBytes());
  EXPECT_FALSE(word->GetPixelFormat().GetLittleEndian());
  const std::uint8_t swapped[] = {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A};
  EXPECT_EQ(std::memcmp(word->GetPixels(), swapped, sizeof(swapped)), 0);
  ASSERT_TRUE(word->SwapPixelBytes());
  EXPECT_TRUE(word->GetPixelFormat().GetLittleEndian());
  EXPECT_EQ(std::memcmp(word->GetPixels(), original, sizeof(original)), 0);

  // 16-bit float channels swap per channel.
  NiPixelDataPtr half = new NiPixelData(1, 1, PF::RGBA64H, 1, 1);
  for (std::uint8_t i = 0; i < 8; ++i) half->GetPixels()[i] = i;
  ASSERT_TRUE(half->SwapPixelBytes());
  const std::uint8_t halves[] = {1, 0, 3, 2, 5, 4, 7, 6};
  EXPECT_EQ(std::memcmp(half->GetPixels(), halves, 8), 0);
}

TEST(PixelDataTest, CopyOfACubeMapCopiesEveryFaceAndThePalette) {
  NiPixelDataPtr cube = new NiPixelData(4, 4, PF::PAL8, 0, 6);
  ASSERT_NE(cube->GetPixels(), nullptr);
  for (std::uint32_t face = 0; face < 6; ++face) {
    std::memset(cube->GetPixels(0, face), static_cast<int>(face + 1), cube->GetFaceSizeInBytes());
  }
  NiPalette::PaletteEntry entries[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  cube->SetPalette(new NiPalette(false, 2, entries));

  NiPixelDataPtr copy = new NiPixelData(*cube);
  ASSERT_NE(copy->GetPixels(), nullptr);
  EXPECT_EQ(copy->GetNumFaces(), 6u);
  EXPECT_EQ(copy->GetNumMipmapLevels(), 3u);
  EXPECT_EQ(copy->GetPixels(2, 5)[0], 6);
  EXPECT_NE(copy->GetPalette(), cube->GetPalette());
  EXPECT_TRUE(copy->GetPalette()->IsEqualTo(cube->GetPalette()));
  EXPECT_TRUE(copy->IsEqualTo(cube));
  copy->GetPixels(1, 3)[0] = 99;
  EXPECT_FALSE(copy->IsEqualTo(cube));
}

TEST(PixelDataTest, DebugStrings) {
  NiPixelDataPtr data = new NiPixelData(8, 4, PF::RGB24, 2, 1);
  NiDebugStringList strings;
  data->AddDebugStrings(&strings);
  ASSERT_GE(strings.GetSize(), 7u);
  const std::uint32_t first = strings.GetSize() - 7;
  EXPECT_STREQ(strings.GetAt(first), "--- NiPixelData ---");
  EXPECT_STREQ(strings.GetAt(first + 1), "Width = 8");
  EXPECT_STREQ(strings.GetAt(first + 2), "Height = 4");
  EXPECT_STREQ(strings.GetAt(first + 3), "m_uiMipmapLevels = 2");
  EXPECT_STREQ(strings.GetAt(first + 5), "TotalSizeInBytes = 120");
  EXPECT_STREQ(strings.GetAt(first + 6), "FaceSizeInBytes = 120");
}

TEST(PaletteTest, ListAndEquality) {
  NiPalette::PaletteEntry a[3] = {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}};
  NiPalette::PaletteEntry b[3] = {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 10, 255}};
  NiPalettePtr first = new NiPalette(false, 3, a);
  NiPalettePtr second = new NiPalette(false, 3, b);
  EXPECT_FALSE(first->IsEqualTo(second));
  second->Assign(*first);
  EXPECT_TRUE(first->IsEqualTo(second));
  EXPECT_EQ(NiPalette::GetListTail(), second.Get());

  bool found = false;
  for (NiPalette* p = NiPalette::GetListHead(); p != nullptr; p = p->GetListNext()) {
    if (p == first.Get()) found = true;
  }
  EXPECT_TRUE(found);
  NiPalette* remembered = second.Get();
  second = nullptr;
  for (NiPalette* p = NiPalette::GetListHead(); p != nullptr; p = p->GetListNext()) {
    EXPECT_NE(p, remembered);
  }
  EXPECT_EQ(NiPalette::GetListTail(), first.Get());

  // With no other palette alive, destroying the only one empties the list.
  first = nullptr;
  if (NiPalette::GetListHead() == nullptr) {
    NiPalettePtr only = new NiPalette;
    EXPECT_EQ(NiPalette::GetListHead(), only.Get());
    EXPECT_EQ(NiPalette::GetListTail(), only.Get());
    only = nullptr;
    EXPECT_EQ(NiPalette::GetListHead(), nullptr);
    EXPECT_EQ(NiPalette::GetListTail(), nullptr);
  }
}

}  // namespace
}  // namespace enginetest
