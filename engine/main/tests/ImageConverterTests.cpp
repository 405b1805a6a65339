#include "engine/main/texture/NiDevImageConverter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/main/texture/NiPixelData.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiMemObject.h"
#include "platform/FileSystem.h"

namespace enginetest {
namespace {

using imagefile::Bytes;
using PF = NiPixelFormat;

Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

NiPixelDataPtr Make(std::uint32_t w, std::uint32_t h, const PF& format, const Bytes& pixels,
                    std::uint32_t levels = 1) {
  NiPixelDataPtr data = new NiPixelData(w, h, format, levels, 1);
  if (!pixels.empty()) {
    std::memcpy(data->GetPixels(), pixels.data(),
                std::min<std::size_t>(pixels.size(), data->GetSizeInBytes(0)));
  }
  return data;
}

Bytes Level(const NiPixelData& data, std::uint32_t level = 0) {
  return Bytes(data.GetPixels(level), data.GetPixels(level) + data.GetSizeInBytes(level));
}

class ImageConverterTest : public ::testing::Test {
 protected:
  NiPointer<NiDevImageConverter> converter = new NiDevImageConverter;
};

TEST_F(ImageConverterTest, ReaderOrderPutsTheSceneFileReaderFirst) {
  auto& readers = converter->GetReaderList();
  ASSERT_EQ(readers.GetSize(), 5u);
  const char* expected[] = {".nif", ".tga", ".sgi", ".dds", ".bmp"};
  std::uint32_t i = 0;
  for (auto pos = readers.GetHeadPos(); pos != nullptr; pos = readers.GetNextPos(pos), ++i) {
    EXPECT_TRUE(readers.Get(pos)->AcceptsExtension(expected[i])) << i;
  }
}

TEST_F(ImageConverterTest, ReadsFilesThroughTheReaderOfTheirExtension) {
  platform::MakeDirectories("ImageConverterTest");
  const Bytes bmp = imagefile::Bmp(24, 1, 1, {}, B({1, 2, 3, 0}));
  ASSERT_TRUE(platform::WriteWholeFile("ImageConverterTest/one.bmp", bmp.data(), bmp.size()));
  NiPixelDataPtr data = converter->ReadImageFile("ImageConverterTest\\one.bmp", nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Level(*data), B({3, 2, 1}));
  EXPECT_TRUE(converter->CanReadImageFile("ImageConverterTest/one.bmp"));
  EXPECT_FALSE(converter->CanReadImageFile("ImageConverterTest/missing.bmp"));
  EXPECT_FALSE(converter->CanReadImageFile("ImageConverterTest/one.xyz"));

  PF format;
  bool mipmap = false;
  std::uint32_t w = 0, h = 0, faces = 0;
  ASSERT_TRUE(converter->ReadImageFileInfo("ImageConverterTest/one.bmp", format, mipmap, w, h, faces));
  EXPECT_EQ(format, PF::RGB24);
  EXPECT_EQ(w, 1u);

  // A file the reader refuses gives nothing.
  const Bytes bad = B({'B', 'M', 0, 0});
  ASSERT_TRUE(platform::WriteWholeFile("ImageConverterTest/bad.bmp", bad.data(), bad.size()));
  EXPECT_EQ(converter->ReadImageFile("ImageConverterTest/bad.bmp", nullptr), nullptr);
  EXPECT_FALSE(converter->ReadImageFileInfo("ImageConverterTest/bad.bmp", format, mipmap, w, h, faces));
}

TEST_F(ImageConverterTest, ReadMipmapChainTakesOneFilePerLevel) {
  platform::MakeDirectories("ImageConverterTest");
  imagefile::TgaHeader h;
  h.width = 2;
  h.height = 2;
  const Bytes level0 = imagefile::Tga(h, {}, Bytes(12, 7));
  h.width = h.height = 1;
  const Bytes level1 = imagefile::Tga(h, {}, Bytes(3, 9));
  ASSERT_TRUE(platform::WriteWholeFile("ImageConverterTest/l0.tga", level0.data(), level0.size()));
  ASSERT_TRUE(platform::WriteWholeFile("ImageConverterTest/l1.tga", level1.data(), level1.size()));
  const char* paths[] = {"ImageConverterTest/l0.tga", "ImageConverterTest/l1.tga"};
  NiPixelDataPtr chain = converter->ReadMipmapChain(paths, 2, nullptr);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->GetNumMipmapLevels(), 2u);
  EXPECT_EQ(chain->GetPixels(1)[0], 9);
  EXPECT_EQ(chain->GetPixels(0)[11], 7);
  // A level of the wrong size fails the chain.
  const char* wrong[] = {"ImageConverterTest/l0.tga", "ImageConverterTest/l0.tga"};
  EXPECT_EQ(converter->ReadMipmapChain(wrong, 2, nullptr), nullptr);
}

TEST_F(ImageConverterTest, CanConvertPixelData) {
  struct Case {
    const PF* s;
    const PF* d;
    bool expected;
  };
  const Case cases[] = {
      {&PF::RGBA32, &PF::DXT1, false},        {&PF::DXT1, &PF::DXT1, true},
      {&PF::RGBA64H, &PF::RGBA64HBE, true},   {&PF::RGBA32, &PF::RGBA32BE, true},
      {&PF::BGR565, &PF::BGR565BE, true},     {&PF::RGB24, &PF::BGR565BE, true},
      {&PF::RGBA5551, &PF::BGRA4443BE, true}, {&PF::RGB24, &PF::RGBA32BE, false},
      {&PF::PAL4, &PF::RGB24, true},          {&PF::PAL4, &PF::BGR565, false},
      {&PF::PAL4, &PF::PALA4, true},          {&PF::PAL8, &PF::BGR565, true},
      {&PF::PAL8, &PF::PAL4, false},          {&PF::RGB24, &PF::BUMPLUMA32, true},
      {&PF::DXT5, &PF::RGB24, true},          {&PF::BUMP16, &PF::BUMPLUMA32, true},
      {&PF::BUMP16, &PF::RGBA32, false},      {&PF::RGBA5551, &PF::BGRA5551, true},
      {&PF::RGBA5551, &PF::BGRA4444, false},  {&PF::BGRA32, &PF::ARGB32, true},
      {&PF::BGRA32, &PF::BGR565, false},      {&PF::RGBA32, &PF::BGR24, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(converter->CanConvertPixelData(*c.s, *c.d), c.expected)
        << c.s->GetFormat() << "/" << int{c.s->GetBitsPerPixel()} << " -> " << c.d->GetFormat() << "/"
        << int{c.d->GetBitsPerPixel()};
  }
}

TEST_F(ImageConverterTest, RowConversions) {
  struct Case {
    const PF* s;
    Bytes in;
    const PF* d;
    Bytes out;
  };
  const Case cases[] = {
      {&PF::RGB24, B({1, 2, 3}), &PF::BGR24, B({3, 2, 1})},
      {&PF::RGBA32, B({1, 2, 3, 4}), &PF::RGB24, B({1, 2, 3})},
      {&PF::RGB24, B({1, 2, 3}), &PF::RGBA32, B({1, 2, 3, 255})},
      {&PF::RGBA32, B({1, 2, 3, 4}), &PF::ARGB32, B({4, 1, 2, 3})},
      {&PF::BGRA32, B({1, 2, 3, 4}), &PF::RGBA32, B({3, 2, 1, 4})},
      // Red 255 in 5:6:5: the top five bits; big-endian swaps the two bytes.
      {&PF::RGB24, B({255, 0, 0}), &PF::BGR565, B({0x00, 0xF8})},
      {&PF::RGB24, B({255, 0, 0}), &PF::BGR565BE, B({0xF8, 0x00})},
      {&PF::RGBA5551, B({0x1F, 0x80}), &PF::BGRA5551, B({0x00, 0xFC})},
      {&PF::BGR565, B({0x00, 0xF8}), &PF::RGBA32, B({248, 0, 0, 255})},
      {&PF::BGRA4444, B({0x21, 0x43}), &PF::RGB24, B({0x30, 0x20, 0x10})},
  };
  for (const Case& c : cases) {
    NiPixelDataPtr source = Make(1, 1, *c.s, c.in);
    NiPixelDataPtr result = converter->ConvertPixelData(*source, *c.d, nullptr, false);
    ASSERT_NE(result, nullptr) << c.d->GetFormat();
    EXPECT_EQ(result->GetPixelFormat(), *c.d);
    EXPECT_EQ(Level(*result), c.out);
  }
}

TEST_F(ImageConverterTest, PaletteSourcesGoThroughTheirPalette) {
  NiPalette::PaletteEntry entries[2] = {{10, 20, 30, 40}, {50, 60, 70, 80}};
  NiPixelDataPtr pal8 = Make(2, 1, PF::PAL8, B({1, 0}));
  pal8->SetPalette(new NiPalette(false, 2, entries));
  NiPixelDataPtr rgba = converter->ConvertPixelData(*pal8, PF::RGBA32, nullptr, false);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(Level(*rgba), B({50, 60, 70, 255, 10, 20, 30, 255}));

  NiPixelDataPtr pala4 = Make(2, 2, PF::PALA4, B({0x10, 0x01}));
  pala4->SetPalette(new NiPalette(true, 2, entries));
  NiPixelDataPtr bgr = converter->ConvertPixelData(*pala4, PF::BGR24, nullptr, false);
  ASSERT_NE(bgr, nullptr);
  EXPECT_EQ(Level(*bgr), B({70, 60, 50, 30, 20, 10, 30, 20, 10, 70, 60, 50}));
  NiPixelDataPtr withAlpha = converter->ConvertPixelData(*pala4, PF::RGBA32, nullptr, false);
  ASSERT_NE(withAlpha, nullptr);
  EXPECT_EQ(withAlpha->GetPixels()[3], 80);

  // Indexes beyond the palette give black.
  NiPixelDataPtr outside = Make(1, 1, PF::PAL8, B({200}));
  outside->SetPalette(new NiPalette(false, 2, entries));
  NiPixelDataPtr black = converter->ConvertPixelData(*outside, PF::RGB24, nullptr, false);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(Level(*black), B({0, 0, 0}));
}

TEST_F(ImageConverterTest, MipmapsOfAThinImageAveragePairs) {
  NiPixelDataPtr source = Make(4, 1, PF::RGB24, B({0, 0, 0, 10, 20, 30, 100, 100, 100, 51, 1, 3}));
  NiPixelDataPtr chain = converter->GenerateMipmapLevels(*source, nullptr);
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->GetNumMipmapLevels(), 3u);
  EXPECT_EQ(chain->GetWidth(1), 2u);
  EXPECT_EQ(Level(*chain, 1), B({5, 10, 15, 75, 50, 51}));
  EXPECT_EQ(Level(*chain, 2), B({40, 30, 33}));
}

TEST_F(ImageConverterTest, MipmapsAreBoxAverages) {
  NiPixelDataPtr source = Make(2, 2, PF::RGBA32, B({0, 4, 8, 255, 4, 4, 8, 255, 8, 4, 8, 0, 3, 4, 8, 0}));
  NiPixelDataPtr chain = converter->GenerateMipmapLevels(*source, nullptr);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->GetPixelFormat(), PF::RGBA32);
  EXPECT_EQ(Level(*chain, 1), B({3, 4, 8, 127}));
  EXPECT_EQ(converter->GenerateMipmapLevels(*Make(2, 2, PF::BGR565, {}), nullptr), nullptr);
}

TEST_F(ImageConverterTest, ConvertWithMipmapFlagBuildsTheChain) {
  NiPixelDataPtr source = new NiPixelData(256, 256, PF::RGB24, 1, 1);
  std::memset(source->GetPixels(), 77, source->GetSizeInBytes(0));
  NiPixelDataPtr result = converter->ConvertPixelData(*source, PF::RGBA32, nullptr, true);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetNumMipmapLevels(), 9u);
  const std::uint8_t last[] = {77, 77, 77, 255};
  EXPECT_EQ(std::memcmp(result->GetPixels(8), last, 4), 0);
  // Without a power-of-two size no chain is made.
  NiPixelDataPtr odd = new NiPixelData(6, 4, PF::RGB24, 1, 1);
  NiPixelDataPtr flat = converter->ConvertPixelData(*odd, PF::RGBA32, nullptr, true);
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->GetNumMipmapLevels(), 1u);
}

TEST_F(ImageConverterTest, ConvertIntoAnExistingObject) {
  NiPixelDataPtr source = Make(1, 1, PF::RGB24, B({1, 2, 3}));
  NiPixelDataPtr existing = new NiPixelData(1, 1, PF::RGBA32, 1, 1);
  NiPixelData* result = converter->ConvertPixelData(*source, PF::RGBA32, existing, false);
  EXPECT_EQ(result, existing.Get());
  EXPECT_EQ(Level(*existing), B({1, 2, 3, 255}));
}

TEST_F(ImageConverterTest, BlockCompressedSourcesAreExpandedFirst) {
  NiPixelDataPtr source = new NiPixelData(4, 4, PF::DXT1, 1, 1);
  imagefile::Writer w;
  imagefile::Dxt1Block(w, 0xF800, 0x0000, 0);
  std::memcpy(source->GetPixels(), w.bytes.data(), 8);
  NiPixelDataPtr rgb = converter->ConvertPixelData(*source, PF::RGB24, nullptr, false);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->GetPixels()[0], 248);
  EXPECT_EQ(rgb->GetPixels()[45], 248);
}

TEST_F(ImageConverterTest, BumpMapOfAThinImage) {
  NiPixelDataPtr source = Make(4, 1, PF::RGB24, B({10, 0, 0, 30, 0, 0, 25, 0, 0, 100, 0, 0}));
  NiPixelDataPtr bump = converter->GenerateBumpMap(*source, PF::BUMP16);
  ASSERT_NE(bump, nullptr);
  EXPECT_EQ(bump->GetPixelFormat(), PF::BUMP16);
  EXPECT_EQ(Level(*bump), B({20, 0, 251, 0, 75, 0, 75, 0}));

  NiPixelDataPtr luma = converter->ConvertPixelData(*source, PF::BUMPLUMA32, nullptr, false);
  ASSERT_NE(luma, nullptr);
  EXPECT_EQ(Level(*luma), B({20, 0, 255, 0, 251, 0, 255, 0, 75, 0, 255, 0, 75, 0, 255, 0}));

  // The code-17 layout rewrites each pixel as b3, 255, b1 - 128, b0 - 128.
  NiPixelDataPtr alternate = converter->GenerateBumpMap(*source, PF::BUMPLUMA32_ALT);
  ASSERT_NE(alternate, nullptr);
  EXPECT_EQ(Level(*alternate).size(), 16u);
  EXPECT_EQ(Bytes(alternate->GetPixels(), alternate->GetPixels() + 4), B({0, 255, 128, 148}));

  // Vertical differences of a column.
  NiPixelDataPtr column = Make(1, 3, PF::RGBA32, B({5, 0, 0, 9, 8, 0, 0, 9, 1, 0, 0, 9}));
  NiPixelDataPtr vertical = converter->GenerateBumpMap(*column, PF::BUMPLUMA32);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(Level(*vertical), B({0, 3, 9, 0, 0, 249, 9, 0, 0, 249, 9, 0}));
}

TEST_F(ImageConverterTest, ByteOrderOfTheSixteenBitConsolePairs) {
  // 5-5-5-1 crosses a byte boundary: the source is swapped first (in place
  // when it is also the object to reuse).
  NiPixelDataPtr source = Make(1, 1, PF::RGBA5551, B({0x1F, 0x80}));
  NiPixelDataPtr result = converter->ConvertPixelData(*source, PF::BGRA4443BE, source, false);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(source->GetPixelFormat().GetLittleEndian());
  EXPECT_EQ(Level(*source), B({0x80, 0x1F}));
  // Red full, one-bit alpha set: alpha becomes 0xE0 (3 bits all set).
  EXPECT_EQ(Level(*result), B({0x7F, 0x00}));

  // RGB24 has no component across a byte boundary: never swapped.
  NiPixelDataPtr rgb = Make(1, 1, PF::RGB24, B({0, 0, 255}));
  NiPixelDataPtr packed = converter->ConvertPixelData(*rgb, PF::BGR565BE, rgb, false);
  ASSERT_NE(packed, nullptr);
  EXPECT_TRUE(rgb->GetPixelFormat().GetLittleEndian());
  EXPECT_EQ(Level(*packed), B({0x00, 0x1F}));

  // A byte-order-only change swaps.
  NiPixelDataPtr half = Make(1, 1, PF::R16H, B({1, 2}));
  NiPixelDataPtr big = converter->ConvertPixelData(*half, PF::RGBA64HBE, nullptr, false);
  EXPECT_EQ(big, nullptr);
  PF r16be = PF::R16H;
  r16be.SetLittleEndian(false);
  NiPixelDataPtr swapped = converter->ConvertPixelData(*half, r16be, nullptr, false);
  ASSERT_NE(swapped, nullptr);
  EXPECT_EQ(Level(*swapped), B({2, 1}));
  EXPECT_EQ(Level(*half), B({1, 2}));
}

TEST_F(ImageConverterTest, DestinationFormats) {
  using C = NiDevImageConverter;
  struct Case {
    std::uint32_t platform, layout, alpha;
    const PF* source;
    const PF* expected;
  };
  const Case cases[] = {
      {C::PLATFORM_ANY, C::LAYOUT_DEFAULT, 3, &PF::RGB24, &PF::RGB24},
      {C::PLATFORM_ANY, C::LAYOUT_BUMPMAP, 3, &PF::PAL8, &PF::RGBA32},
      {C::PLATFORM_WII, C::LAYOUT_PALETTIZED_8, 3, &PF::DXT1, &PF::PALA8},
      {C::PLATFORM_WII, C::LAYOUT_DEFAULT, 3, &PF::PAL4, &PF::PAL4},
      {C::PLATFORM_WII, C::LAYOUT_DEFAULT, 3, &PF::BGRA4444, &PF::BGRA4443BE},
      {C::PLATFORM_WII, C::LAYOUT_DEFAULT, 3, &PF::A8, &PF::IA8},
      {C::PLATFORM_DX9, C::LAYOUT_DEFAULT, 3, &PF::RGB24, &PF::BGRA32},
      {C::PLATFORM_DX9, C::LAYOUT_DEFAULT, 3, &PF::PALA8, &PF::DXT5},
      {C::PLATFORM_DX9, C::LAYOUT_COMPRESSED, 3, &PF::DXT3, &PF::DXT3},
      {C::PLATFORM_DX9, C::LAYOUT_HIGH_COLOR_16, 3, &PF::RGB24, &PF::BGR565},
      {C::PLATFORM_DX9, C::LAYOUT_DEFAULT, 3, &PF::RGBA128F, &PF::RGBA128F},
      {C::PLATFORM_XENON, C::LAYOUT_DEFAULT, 3, &PF::RGBA64H, &PF::RGBA64HBE},
      {C::PLATFORM_XENON, C::LAYOUT_DEFAULT, 0, &PF::BGRA4444, &PF::BGR565},
      {C::PLATFORM_XENON, C::LAYOUT_DEFAULT, 3, &PF::RGB24, &PF::ARGB32},
      {C::PLATFORM_D3D10, C::LAYOUT_DEFAULT, 0, &PF::RGBA32, &PF::BGRX32},
      {C::PLATFORM_D3D10, C::LAYOUT_DEFAULT, 3, &PF::RGBA32, &PF::BGRA32},
      {C::PLATFORM_D3D10, C::LAYOUT_DEFAULT, 2, &PF::PAL8, &PF::DXT5},
      {C::PLATFORM_D3D10, C::LAYOUT_HIGH_COLOR_16, 1, &PF::RGB24, &PF::BGRA5551},
      {C::PLATFORM_D3D10, C::LAYOUT_SINGLE_COLOR_8, 0, &PF::RGB24, &PF::L8},
      {C::PLATFORM_D3D10, C::LAYOUT_DEFAULT, 3, &PF::RGB24, &PF::RGB24},
      {C::PLATFORM_PS3, C::LAYOUT_DEFAULT, 3, &PF::BGRA32, &PF::RGBA32},
      {C::PLATFORM_PS3, C::LAYOUT_TRUE_COLOR_32, 3, &PF::RGB24, &PF::RGBA32},
  };
  for (const Case& c : cases) {
    PF result;
    ASSERT_TRUE(converter->FindDestinationFormat(c.platform, c.layout, c.alpha, *c.source, result));
    EXPECT_EQ(result, *c.expected) << c.platform << " layout " << c.layout;
  }
  PF none;
  EXPECT_FALSE(converter->FindDestinationFormat(1, 6, 3, PF::RGB24, none));
  EXPECT_FALSE(converter->FindDestinationFormat(8, 6, 3, PF::RGB24, none));
}

TEST_F(ImageConverterTest, ConvertToPreferredFormat) {
  NiPixelDataPtr source = Make(1, 1, PF::RGB24, B({1, 2, 3}));
  NiPixelDataPtr same = converter->ConvertToPreferredFormat(NiDevImageConverter::PLATFORM_ANY, 6, 3, *source);
  EXPECT_EQ(same, source);
  NiPixelDataPtr bgra = converter->ConvertToPreferredFormat(NiDevImageConverter::PLATFORM_DX9, 6, 3, *source);
  ASSERT_NE(bgra, nullptr);
  EXPECT_EQ(bgra->GetPixelFormat(), PF::BGRA32);
  EXPECT_EQ(Level(*bgra), B({3, 2, 1, 255}));
  EXPECT_EQ(converter->ConvertToPreferredFormat(2, 6, 3, *source), nullptr);
  // No block compression is made here.
  EXPECT_EQ(converter->ConvertToPreferredFormat(NiDevImageConverter::PLATFORM_DX9,
                                                NiDevImageConverter::LAYOUT_COMPRESSED, 3, *source),
            nullptr);
}

TEST_F(ImageConverterTest, BaseConverterConvertsOnlyEqualFormats) {
  NiPointer<NiImageConverter> base = new NiImageConverter;
  NiPixelDataPtr source = Make(2, 1, PF::RGB24, B({1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(base->CanConvertPixelData(PF::RGB24, PF::RGB24));
  EXPECT_FALSE(base->CanConvertPixelData(PF::RGB24, PF::RGBA32));
  EXPECT_EQ(base->ConvertPixelData(*source, PF::RGBA32, nullptr, false), nullptr);
  EXPECT_EQ(base->ConvertPixelData(*source, PF::RGB24, source, false), source.Get());
  NiPixelDataPtr copy = base->ConvertPixelData(*source, PF::RGB24, nullptr, false);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_TRUE(copy->IsEqualTo(source));
  NiPixelDataPtr reuse = new NiPixelData(2, 1, PF::RGB24, 1, 1);
  EXPECT_EQ(base->ConvertPixelData(*source, PF::RGB24, reuse, false), reuse.Get());
  EXPECT_EQ(Level(*reuse), B({1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(base->CanReadImageFile("ImageConverterTest/one.bmp"));
}

}  // namespace
}  // namespace enginetest
