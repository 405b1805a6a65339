#include "engine/main/texture/DxtBlockExpander.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/tools/ImageFileBuilder.h"

namespace enginetest {
namespace {

using PF = NiPixelFormat;

const std::uint8_t* Pixel(const NiPixelData& data, std::uint32_t x, std::uint32_t y,
                          std::uint32_t level = 0) {
  return data.GetPixels(level) + (y * data.GetWidth(level) + x) * 4;
}

TEST(DxtExpansionTest, NibbleTable) {
  DxtBlockExpander expander;
  const std::uint8_t* table = expander.GetNibbleTable();
  EXPECT_EQ(table[0x00 * 2], 0);
  EXPECT_EQ(table[0x01 * 2], 17);
  EXPECT_EQ(table[0x0F * 2], 255);
  EXPECT_EQ(table[0xF0 * 2 + 1], 255);
  EXPECT_EQ(table[0x21 * 2 + 1], 34);
}

TEST(DxtExpansionTest, Dxt1FourAndThreeColourBlocks) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(8, 4, PF::DXT1, 1, 1);
  imagefile::Writer w;
  // Block 0: red > blue, four colours; the index of pixel (c, r) is c.
  imagefile::Dxt1Block(w, 0xF800, 0x001F, 0xE4E4E4E4);
  // Block 1: equal colours use the three-colour rule: index 3 is transparent.
  imagefile::Dxt1Block(w, 0x07E0, 0x07E0, 0xFFFFFFFF);
  std::memcpy(source->GetPixels(), w.bytes.data(), w.bytes.size());
  NiPixelDataPtr result = expander.ExpandToRgba(*source);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetPixelFormat(), PF::RGBA32);
  const std::uint8_t red[] = {248, 0, 0, 255};
  const std::uint8_t blue[] = {0, 0, 248, 255};
  const std::uint8_t twoThirdsRed[] = {165, 0, 82, 255};
  const std::uint8_t twoThirdsBlue[] = {82, 0, 165, 255};
  EXPECT_EQ(std::memcmp(Pixel(*result, 0, 0), red, 4), 0);
  EXPECT_EQ(std::memcmp(Pixel(*result, 1, 2), blue, 4), 0);
  EXPECT_EQ(std::memcmp(Pixel(*result, 2, 3), twoThirdsRed, 4), 0);
  EXPECT_EQ(std::memcmp(Pixel(*result, 3, 1), twoThirdsBlue, 4), 0);
  const std::uint8_t clearGreen[] = {0, 252, 0, 0};
  EXPECT_EQ(std::memcmp(Pixel(*result, 5, 2), clearGreen, 4), 0);
}

TEST(DxtExpansionTest, SmallLevelsKeepTheirColumnsAndRows) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(2, 2, PF::DXT1, 1, 1);
  ASSERT_EQ(source->GetSizeInBytes(0), 8u);
  imagefile::Writer w;
  imagefile::Dxt1Block(w, 0xFFFF, 0x0000, 0x00000000);
  std::memcpy(source->GetPixels(), w.bytes.data(), 8);
  NiPixelDataPtr result = expander.ExpandToRgba(*source);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetSizeInBytes(0), 16u);
  for (std::uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(result->GetPixels()[i * 4], 248);
    EXPECT_EQ(result->GetPixels()[i * 4 + 1], 252);
    EXPECT_EQ(result->GetPixels()[i * 4 + 3], 255);
  }
}

TEST(DxtExpansionTest, Dxt3ExplicitAlpha) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(4, 4, PF::DXT3, 1, 1);
  imagefile::Writer w;
  for (int i = 0; i < 8; ++i) w.U8(i == 0 ? 0xF1 : 0x00);
  imagefile::Dxt1Block(w, 0x0000, 0xFFFF, 0x00000000);
  std::memcpy(source->GetPixels(), w.bytes.data(), 16);
  NiPixelDataPtr result = expander.ExpandToRgba(*source);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Pixel(*result, 0, 0)[3], 17);  // low nibble first
  EXPECT_EQ(Pixel(*result, 1, 0)[3], 255);
  EXPECT_EQ(Pixel(*result, 2, 0)[3], 0);
  // The four-colour rule applies whatever the order of the two colours.
  EXPECT_EQ(Pixel(*result, 0, 0)[0], 0);
}

TEST(DxtExpansionTest, Dxt5InterpolatedAlpha) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(4, 4, PF::DXT5, 1, 1);
  auto expand = [&](std::uint8_t a0, std::uint8_t a1) {
    imagefile::Writer w;
    w.U8(a0);
    w.U8(a1);
    // Indexes 0..7 for the first eight pixels, then 7 for the rest.
    std::uint64_t bits = 0;
    for (std::uint64_t i = 0; i < 16; ++i) bits |= (i < 8 ? i : 7) << (3 * i);
    for (int i = 0; i < 6; ++i) w.U8(static_cast<std::uint32_t>(bits >> (8 * i)));
    imagefile::Dxt1Block(w, 0, 0, 0);
    std::memcpy(source->GetPixels(), w.bytes.data(), 16);
    return NiPixelDataPtr(expander.ExpandToRgba(*source));
  };
  NiPixelDataPtr eight = expand(200, 60);
  ASSERT_NE(eight, nullptr);
  const std::uint8_t expectEight[8] = {200, 60, 180, 160, 140, 120, 100, 80};
  for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(Pixel(*eight, i % 4, i / 4)[3], expectEight[i]);
  NiPixelDataPtr six = expand(60, 200);
  ASSERT_NE(six, nullptr);
  const std::uint8_t expectSix[8] = {60, 200, 88, 116, 144, 172, 0, 255};
  for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(Pixel(*six, i % 4, i / 4)[3], expectSix[i]);
}

TEST(DxtExpansionTest, EveryLevelAndFace) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(8, 8, PF::DXT1, 0, 6);
  ASSERT_EQ(source->GetNumMipmapLevels(), 4u);
  for (std::uint32_t face = 0; face < 6; ++face) {
    for (std::uint32_t level = 0; level < 4; ++level) {
      imagefile::Writer w;
      const std::uint16_t color = static_cast<std::uint16_t>((face * 4 + level) << 11);
      for (std::uint32_t b = 0; b < source->GetSizeInBytes(level) / 8; ++b) {
        imagefile::Dxt1Block(w, color, color, 0);
      }
      std::memcpy(source->GetPixels(level, face), w.bytes.data(), w.bytes.size());
    }
  }
  NiPixelDataPtr result = expander.ExpandToRgba(*source);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetNumFaces(), 6u);
  EXPECT_EQ(result->GetNumMipmapLevels(), 4u);
  EXPECT_EQ(result->GetPixels(3, 5)[0], static_cast<std::uint8_t>((5 * 4 + 3) << 3));
  EXPECT_EQ(result->GetPixels(1, 2)[60], static_cast<std::uint8_t>((2 * 4 + 1) << 3));
}

TEST(DxtExpansionTest, NonCompressedSourcesAreRefused) {
  DxtBlockExpander expander;
  NiPixelDataPtr source = new NiPixelData(4, 4, PF::RGBA32, 1, 1);
  EXPECT_EQ(expander.ExpandToRgba(*source), nullptr);
}

}  // namespace
}  // namespace enginetest
