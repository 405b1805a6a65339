// The texture file lookup and the error textures of the image converter.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiMemObject.h"

namespace enginetest {
namespace {

std::set<std::string>& ExistingFiles() {
  static std::set<std::string> files;
  return files;
}
int g_lookups = 0;

bool FakeAccessible(const char* path, std::uint32_t mode) {
  ++g_lookups;
  return mode == 0 && ExistingFiles().count(path) != 0;
}

class TextureLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ExistingFiles().clear();
    g_lookups = 0;
    NiSetFileAccessibleFunction(&FakeAccessible);
  }
  void TearDown() override {
    NiSetFileAccessibleFunction(nullptr);
    NiImageConverter::SetTextureSubfolder(nullptr);
  }
  static std::string Resolve(const char* path) {
    char* resolved = NiImageConverter::ResolveTexturePath(path);
    std::string result = resolved != nullptr ? resolved : "<null>";
    NiRawFree(resolved);
    return result;
  }
};

TEST_F(TextureLookupTest, SubfolderIsStandardised) {
  NiImageConverter::SetTextureSubfolder("Lower/Texture");
  EXPECT_STREQ(NiImageConverter::GetTextureSubfolder(), "Lower\\Texture");
  NiImageConverter::SetTextureSubfolder(nullptr);
  EXPECT_EQ(NiImageConverter::GetTextureSubfolder(), nullptr);
}

TEST_F(TextureLookupTest, ResolveTexturePathPrefersTheQualityFolder) {
  // Without a sub-folder the path is used as it is, looking nothing up.
  EXPECT_EQ(Resolve("Data\\Tex\\a.dds"), "Data\\Tex\\a.dds");
  EXPECT_EQ(g_lookups, 0);

  NiImageConverter::SetTextureSubfolder("LowerTexture");
  ExistingFiles().insert("Data\\Tex\\DefaultTexture\\a.dds");
  EXPECT_EQ(Resolve("Data\\Tex\\a.dds"), "Data\\Tex\\DefaultTexture\\a.dds");
  ExistingFiles().insert("Data\\Tex\\LowerTexture\\a.dds");
  EXPECT_EQ(Resolve("Data\\Tex\\a.dds"), "Data\\Tex\\LowerTexture\\a.dds");
  EXPECT_EQ(Resolve("Data\\Tex\\b.dds"), "Data\\Tex\\b.dds");

  NiFixedString handle("Data\\Tex\\a.dds");
  NiFixedString resolved;
  NiImageConverter::ResolveTexturePathHandle(handle, resolved);
  EXPECT_STREQ(resolved, "Data\\Tex\\LowerTexture\\a.dds");
}

TEST_F(TextureLookupTest, FindTextureFile) {
  char out[NiImageConverter::kMaxPath];
  EXPECT_FALSE(NiImageConverter::FindTextureFile("x\\a.tga", out));
  EXPECT_EQ(g_lookups, 0);

  NiImageConverter::SetTextureSubfolder("LowerTexture");
  ExistingFiles().insert("x\\a.tga");
  ASSERT_TRUE(NiImageConverter::FindTextureFile("x\\a.tga", out));
  EXPECT_STREQ(out, "x\\a.tga");
  EXPECT_EQ(g_lookups, 3);
  EXPECT_FALSE(NiImageConverter::FindTextureFile("x\\b.tga", out));
}

TEST_F(TextureLookupTest, SharedTexturesOneOrTwoLevelsUp) {
  NiFixedString result;
  // Without a sub-folder the name stays as it is.
  NiImageConverter::ResolveSharedTexturePath("Maps\\Town\\", "wall.dds", result);
  EXPECT_STREQ(result, "wall.dds");

  NiImageConverter::SetTextureSubfolder("DefaultTexture");
  ExistingFiles().insert("Maps\\Town\\..\\..\\sharedTexture\\DefaultTexture\\wall.dds");
  NiImageConverter::ResolveSharedTexturePath("Maps\\Town\\", "wall.dds", result);
  EXPECT_STREQ(result, "..\\..\\sharedTexture\\DefaultTexture\\wall.dds");

  ExistingFiles().insert("Maps\\Town\\..\\sharedTexture\\wall.dds");
  NiImageConverter::ResolveSharedTexturePath("Maps\\Town", "wall.dds", result);
  EXPECT_STREQ(result, "..\\sharedTexture\\wall.dds");

  ExistingFiles().insert("Maps\\Town\\DefaultTexture\\wall.dds");
  NiImageConverter::ResolveSharedTexturePath("Maps\\Town\\", "wall.dds", result);
  EXPECT_STREQ(result, "DefaultTexture\\wall.dds");

  NiImageConverter::ResolveSharedTexturePath("Maps\\Town\\", "roof.dds", result);
  EXPECT_STREQ(result, "roof.dds");
}

TEST(ErrorTextureTest, CheckerboardColoursAndFaces) {
  NiImageConverter::SetErrorTextureFormat(NiPixelFormat::RGBA32);
  EXPECT_EQ(NiImageConverter::GetErrorTexture(1), nullptr);  // top bit clear
  EXPECT_EQ(NiImageConverter::GetErrorTexture(0x80000000u | 14), nullptr);

  NiPixelData* blueYellow = NiImageConverter::GetErrorTexture(0x80000001u);
  ASSERT_NE(blueYellow, nullptr);
  EXPECT_EQ(blueYellow->GetWidth(), 32u);
  EXPECT_EQ(blueYellow->GetNumFaces(), 1u);
  auto pixel = [](NiPixelData* data, std::uint32_t x, std::uint32_t y, std::uint32_t face = 0) {
    const std::uint8_t* p = data->GetPixels(0, face) + (y * 32 + x) * 4;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  };
  EXPECT_EQ(pixel(blueYellow, 0, 0), 0x0000FFFFu);
  EXPECT_EQ(pixel(blueYellow, 31, 31), 0x0000FFFFu);
  EXPECT_EQ(pixel(blueYellow, 16, 15), 0xFFFF00FFu);
  EXPECT_EQ(pixel(blueYellow, 15, 16), 0xFFFF00FFu);
  // Cached.
  EXPECT_EQ(NiImageConverter::GetErrorTexture(0x80000001u), blueYellow);

  NiPixelData* cube = NiImageConverter::GetErrorTexture(0x80000002u);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->GetNumFaces(), 6u);
  EXPECT_EQ(pixel(cube, 20, 3, 5), 0xFF0000FFu);
  NiPixelData* magenta = NiImageConverter::GetErrorTexture(0x80000005u);
  ASSERT_NE(magenta, nullptr);
  EXPECT_EQ(pixel(magenta, 20, 3), 0xFF00FFFFu);

  // Another format rebuilds them in it.
  NiImageConverter::SetErrorTextureFormat(NiPixelFormat::BGR565);
  NiPixelData* packed = NiImageConverter::GetErrorTexture(0x80000001u);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->GetPixelFormat(), NiPixelFormat::BGR565);
  EXPECT_EQ(packed->GetPixels()[0], 0x1F);
  EXPECT_EQ(packed->GetPixels()[1], 0x00);
  NiImageConverter::SetErrorTextureFormat(NiPixelFormat::RGBA32);
}

}  // namespace
}  // namespace enginetest
