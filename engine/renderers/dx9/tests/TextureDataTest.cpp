// Texture data of the Direct3D 9 renderer on a recording device: the
// format choices, uploads with dropped top levels, the replacement image,
// the texture manager, and persistent records read from scene files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/renderers/dx9/NiDX9Direct3DTexture.h"
#include "engine/renderers/dx9/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"
#include "engine/renderers/dx9/NiDX9TextureManager.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"
#include "engine/renderers/dx9/tools/PersistentRecordWriter.h"

namespace {

using scenetools::Bytes;
using scenetools::PersistentRecord;
using scenetools::RawNifWriter;

// Records with the bytes-per-face field and the older pixel-format form.
constexpr std::uint32_t kVersion = 0x14020007;

class DX9Textures : public ::testing::Test {
 protected:
  void SetUp() override {
    NiImageConverter::SetImageConverter(new NiDevImageConverter);
    m_pkD3D = dx9test::InstallRecording();
    Start();
  }
  void Start() {
    m_spRenderer = dx9test::Create(dx9test::CreateValues{});
    ASSERT_NE(m_spRenderer, nullptr) << NiRenderer::GetLastErrorString();
    m_pkDevice = dx9test::DeviceOf(m_spRenderer);
  }
  // Replaces the Direct3D object by a changed copy and makes a new
  // renderer on it.
  void Restart() {
    m_spRenderer = nullptr;
    NiDX9Renderer::SetDirect3D(m_pkD3D = new NiDX9RecordingDirect3D(*m_pkD3D));
    Start();
  }
  void TearDown() override {
    NiDX9SourceTextureData::SetSkipLevels(0);
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
    NiImageConverter::SetImageConverter(new NiImageConverter);
  }
  static NiSourceTexture* Texture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                  std::uint32_t mipmap = NiTexture::FormatPrefs::YES) {
    NiPixelDataPtr pixels = new NiPixelData(width, height, NiPixelFormat::BGRA32, levels);
    for (std::uint32_t level = 0; level < levels; ++level) {
      std::memset(pixels->GetPixels(level), static_cast<int>(level + 1), pixels->GetSizeInBytes(level));
    }
    NiTexture::FormatPrefs prefs;
    prefs.m_eMipMapped = mipmap;
    NiSourceTexture* texture = NiSourceTexture::CreateFromPixelData(pixels, prefs);
    return texture;
  }

  NiDX9RecordingDirect3D* m_pkD3D = nullptr;
  NiDX9RendererPtr m_spRenderer;
  NiDX9RecordingDevice* m_pkDevice = nullptr;
};

TEST_F(DX9Textures, ClosestFormatsForRequests) {
  struct Case {
    std::uint32_t layout;
    std::uint32_t alpha;
    std::uint32_t index;
  };
  const Case cases[] = {
      {6, 3, 2},  // default request: as true colour without alpha
      {2, 0, 2},  {2, 1, 5},  {2, 2, 5},  {1, 0, 1},  {1, 1, 3},  {1, 2, 4},   {3, 0, 8},   {3, 2, 9},
      {0, 0, 8},  // no palettes: compressed first
      {4, 0, 11}, {7, 0, 14}, {7, 1, 15}, {8, 0, 16}, {9, 0, 19}, {14, 0, 21}, {12, 0, 18}, {99, 0, 22},
  };
  for (const Case& c : cases) {
    NiTexture::FormatPrefs prefs;
    prefs.m_ePixelLayout = c.layout;
    prefs.m_eAlphaFmt = c.alpha;
    std::uint32_t index = 0;
    const NiPixelFormat* format =
        NiDX9TextureData::FindClosestPixelFormat(prefs, *m_spRenderer, NiDX9Renderer::TEXTURE_PLAIN, &index);
    EXPECT_EQ(index, c.index) << c.layout << "/" << c.alpha;
    EXPECT_EQ(format != nullptr, c.index != 22) << c.layout << "/" << c.alpha;
  }
  // Without A4R4G4B4 and A8R8G8B8 a 16-bit request with smooth alpha finds
  // nothing.
  m_pkD3D->m_kTextureFormats.erase(dx9::FMT_A4R4G4B4);
  m_pkD3D->m_kTextureFormats.erase(dx9::FMT_A8R8G8B8);
  Restart();
  NiTexture::FormatPrefs prefs;
  prefs.m_ePixelLayout = 1;
  prefs.m_eAlphaFmt = 2;
  EXPECT_EQ(m_spRenderer->FindClosestPixelFormat(prefs), nullptr);
}

TEST_F(DX9Textures, SourceFormatsFollowTheImage) {
  NiTexture::FormatPrefs prefs;
  std::uint32_t index = 0;
  EXPECT_NE(NiDX9TextureData::FindSourcePixelFormat(NiPixelFormat::BGRA32, prefs, *m_spRenderer, &index),
            nullptr);
  EXPECT_EQ(index, 5u);
  EXPECT_NE(NiDX9TextureData::FindSourcePixelFormat(NiPixelFormat::RGB24, prefs, *m_spRenderer, &index),
            nullptr);
  EXPECT_EQ(index, 2u);
  prefs.m_ePixelLayout = 1;
  EXPECT_NE(NiDX9TextureData::FindSourcePixelFormat(NiPixelFormat::RGB24, prefs, *m_spRenderer, &index),
            nullptr);
  EXPECT_EQ(index, 1u);
  // Big-endian or tiled sources are never converted here.
  EXPECT_EQ(NiDX9TextureData::FindSourcePixelFormat(NiPixelFormat::RGBA32BE, prefs, *m_spRenderer, &index),
            nullptr);
  EXPECT_EQ(index, 22u);
}

TEST_F(DX9Textures, SkippedLevelsShrinkTheTexture) {
  struct Case {
    std::uint16_t skip;
    std::uint32_t width, height, levels;
    std::uint32_t madeWidth, madeHeight, madeLevels;
  };
  const Case cases[] = {
      {2, 256, 64, 9, 64, 16, 7},
      {9, 8, 8, 4, 1, 1, 1},
      {0, 16, 16, 5, 16, 16, 5},
  };
  for (const Case& c : cases) {
    NiDX9SourceTextureData::SetSkipLevels(c.skip);
    NiPointer<NiSourceTexture> texture = Texture(c.width, c.height, c.levels);
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->IsReplacement());
    EXPECT_EQ(data->GetWidth(), c.madeWidth);
    EXPECT_EQ(data->GetHeight(), c.madeHeight);
    EXPECT_EQ(data->GetLevels(), c.madeLevels);
    EXPECT_EQ(m_pkDevice->GetLevelCount(data->GetD3DTexture()), c.madeLevels);
    // The top kept level holds the source level `skip` (filled with
    // skip + 1).
    const std::vector<std::uint8_t>* bytes = m_pkDevice->GetBytes(data->GetD3DTexture());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ((*bytes)[0], std::min<std::uint32_t>(c.skip, c.levels - 1) + 1);
    EXPECT_EQ(texture->GetRendererData(), data);
  }
}

TEST_F(DX9Textures, EightBitChannelsInAnotherOrderAreReorderedOnUpload) {
  struct Case {
    const NiPixelFormat* source;
    std::uint8_t pixel[4];
  };
  // The device format is A8R8G8B8: bytes blue, green, red, alpha.
  const Case cases[] = {
      {&NiPixelFormat::RGBA32, {1, 2, 3, 4}},  // red, green, blue, alpha
      {&NiPixelFormat::ARGB32, {4, 1, 2, 3}},  // alpha, red, green, blue
      {&NiPixelFormat::BGRA32, {3, 2, 1, 4}},
  };
  for (const Case& c : cases) {
    NiPixelDataPtr pixels = new NiPixelData(4, 2, *c.source);
    for (std::uint32_t i = 0; i < 8; ++i) std::memcpy(pixels->GetPixels() + i * 4, c.pixel, 4);
    NiTexture::FormatPrefs prefs;
    prefs.m_eMipMapped = NiTexture::FormatPrefs::NO;
    NiPointer<NiSourceTexture> texture = NiSourceTexture::CreateFromPixelData(pixels, prefs);
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
    ASSERT_NE(data, nullptr);
    const std::vector<std::uint8_t>& bytes = *m_pkDevice->GetBytes(data->GetD3DTexture());
    ASSERT_EQ(bytes.size(), 32u);
    const std::uint8_t expected[4] = {3, 2, 1, 4};
    for (std::uint32_t i = 0; i < 32; ++i) EXPECT_EQ(bytes[i], expected[i % 4]) << i;
  }
  std::uint8_t order[4];
  EXPECT_FALSE(NiDX9SourceTextureData::GetByteOrder(NiPixelFormat::RGB24, NiPixelFormat::BGRA32, order));
  EXPECT_FALSE(NiDX9SourceTextureData::GetByteOrder(NiPixelFormat::RGBA32, NiPixelFormat::BGRX32, order));
}

TEST_F(DX9Textures, AnImageTheDeviceCannotTakeShowsTheReplacement) {
  m_pkD3D->m_kHalCaps.m_uiTextureCaps |= dx9::PTEXTURECAPS_POW2;
  Restart();
  NiPointer<NiSourceTexture> texture = Texture(300, 300, 1, NiTexture::FormatPrefs::NO);
  NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsReplacement());
  EXPECT_EQ(data->GetReplacementReason(), NiDX9SourceTextureData::kErrorBadDimensions);
  EXPECT_EQ(data->GetWidth(), NiImageConverter::kErrorTextureSize);
  EXPECT_NE(data->GetD3DTexture(), nullptr);
  EXPECT_EQ(data->GetFormatIndex(), m_spRenderer->GetDefaultTextureFormatIndex());
  // The replacement is never uploaded again.
  texture->GetSourcePixelData()->MarkAsChanged();
  m_pkDevice->ResetCallCounts();
  data->Update();
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_CREATE_TEXTURE), 0u);
  // A power-of-two image on the same device is made as asked.
  NiPointer<NiSourceTexture> square = Texture(256, 256, 1, NiTexture::FormatPrefs::NO);
  NiDX9SourceTextureData* good = NiDX9SourceTextureData::Create(*square, *m_spRenderer);
  ASSERT_NE(good, nullptr);
  EXPECT_FALSE(good->IsReplacement());
}

TEST_F(DX9Textures, ImageFilesLoadStraightToTheDeviceWhenTheTextureAsks) {
  const std::uint32_t colours[6] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u,
                                    0xFFFFFFFFu, 0xFF808080u, 0xFF000000u};
  const std::vector<std::uint8_t> plain = dx9test::SolidDds(8, colours, false);
  const std::vector<std::uint8_t> cube = dx9test::SolidDds(8, colours, true);
  NiDX9ImageInfo plainInfo;
  plainInfo.m_uiWidth = 8;
  plainInfo.m_uiHeight = 8;
  plainInfo.m_uiMipLevels = 4;
  plainInfo.m_uiFormat = dx9::FMT_A8R8G8B8;
  plainInfo.m_uiResourceType = dx9::RTYPE_TEXTURE;
  NiDX9ImageInfo cubeInfo = plainInfo;
  cubeInfo.m_uiMipLevels = 1;
  cubeInfo.m_uiResourceType = dx9::RTYPE_CUBETEXTURE;
  NiDX9ImageInfo bumpInfo = plainInfo;
  bumpInfo.m_uiFormat = dx9::FMT_V8U8;
  bumpInfo.m_uiMipLevels = 1;

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vm-dx9-direct-load";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* file;
    const std::vector<std::uint8_t>* bytes;
    const NiDX9ImageInfo* info;  // what D3DX reads, null: it refuses the file
    bool hint;
    std::uint32_t layout;
    // The kind of texture read directly, 0 when the ordinary path ran.
    std::uint32_t direct;
  };
  const Case cases[] = {
      {"plain dds", "plain.dds", &plain, &plainInfo, true, NiTexture::FormatPrefs::PIX_DEFAULT,
       dx9::RTYPE_TEXTURE},
      {"cube dds", "cube.DDS", &cube, &cubeInfo, true, NiTexture::FormatPrefs::PIX_DEFAULT,
       dx9::RTYPE_CUBETEXTURE},
      {"bump request, bump file", "bump.dds", &plain, &bumpInfo, true, NiTexture::FormatPrefs::BUMPMAP,
       dx9::RTYPE_TEXTURE},
      {"bump request, colour file", "colour.dds", &plain, &plainInfo, true, NiTexture::FormatPrefs::BUMPMAP,
       0},
      {"no hint", "nohint.dds", &plain, &plainInfo, false, NiTexture::FormatPrefs::PIX_DEFAULT, 0},
      {"refused by D3DX", "refused.dds", &plain, nullptr, true, NiTexture::FormatPrefs::PIX_DEFAULT, 0},
      {"other extension", "plain.sgi", &plain, &plainInfo, true, NiTexture::FormatPrefs::PIX_DEFAULT, 0},
  };
  for (const Case& c : cases) {
    Restart();
    if (c.info != nullptr) m_pkDevice->AddImageFile(*c.bytes, *c.info);
    const std::string path = (folder / c.file).string();
    ASSERT_TRUE(dx9test::WriteFile(path, *c.bytes)) << c.name;
    NiTexture::FormatPrefs prefs;
    prefs.m_ePixelLayout = static_cast<NiTexture::FormatPrefs::PixelLayout>(c.layout);
    NiPointer<NiSourceTexture> texture = NiSourceTexture::Create(path.c_str(), prefs, c.hint);
    ASSERT_NE(texture, nullptr) << c.name;
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
    ASSERT_NE(data, nullptr) << c.name;
    EXPECT_EQ(texture->GetRendererData(), data) << c.name;
    ASSERT_NE(data->GetD3DTexture(), nullptr) << c.name;
    const std::uint32_t type = m_pkDevice->GetResourceType(data->GetD3DTexture());
    if (c.direct != 0) {
      EXPECT_EQ(type, c.direct) << c.name;
      EXPECT_FALSE(data->IsReplacement()) << c.name;
      EXPECT_EQ(data->GetLevels(), c.info->m_uiMipLevels) << c.name;
      EXPECT_EQ(data->IsMipmapped(), c.info->m_uiMipLevels > 1) << c.name;
      EXPECT_EQ(data->GetWidth(), 8u) << c.name;
      EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(data->GetPixelFormat()), c.info->m_uiFormat) << c.name;
      // No pixel data was read on the way.
      EXPECT_EQ(texture->GetSourcePixelData(), nullptr) << c.name;
      const std::uint32_t faces = c.direct == dx9::RTYPE_CUBETEXTURE ? 6 : 1;
      const std::uint32_t bytesPerPixel = c.info->m_uiFormat == dx9::FMT_V8U8 ? 2 : 4;
      std::uint32_t size = 0;
      for (std::uint32_t level = 0, edge = 8; level < c.info->m_uiMipLevels; ++level, edge /= 2)
        size += edge * edge * bytesPerPixel * faces;
      EXPECT_EQ(data->GetSizeInBytes(), size) << c.name;
    } else {
      // The image converter read the file (the SGI one it cannot read).
      EXPECT_EQ(type, dx9::RTYPE_TEXTURE) << c.name;
      EXPECT_EQ(data->IsReplacement(), std::strcmp(c.file, "plain.sgi") == 0) << c.name;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST_F(DX9Textures, ChangedPixelsAreUploadedAgain) {
  NiPointer<NiSourceTexture> texture = Texture(4, 4, 1, NiTexture::FormatPrefs::NO);
  texture->SetStatic(false);
  bool made = false, mipmapped = false, odd = false;
  NiDX9Handle handle =
      m_spRenderer->GetTextureManager()->PrepareTextureForRendering(texture, made, mipmapped, odd);
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(made);
  EXPECT_FALSE(mipmapped);
  EXPECT_FALSE(odd);
  m_pkDevice->ResetCallCounts();
  m_spRenderer->GetTextureManager()->PrepareTextureForRendering(texture, made, mipmapped, odd);
  EXPECT_FALSE(made);
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_LOCK_RECT), 0u);
  texture->GetSourcePixelData()->MarkAsChanged();
  m_spRenderer->GetTextureManager()->PrepareTextureForRendering(texture, made, mipmapped, odd);
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_LOCK_RECT), 1u);
  EXPECT_EQ(m_spRenderer->GetTextureManager()->GetTextureFormat(texture), 5u);
  // A texture that is neither prepared nor a source texture has none.
  EXPECT_EQ(m_spRenderer->GetTextureManager()->PrepareTextureForRendering(nullptr, made, mipmapped, odd),
            nullptr);
}

TEST_F(DX9Textures, DestroyedDataIsUnboundFromItsSamplers) {
  NiPointer<NiSourceTexture> texture = Texture(4, 4, 1, NiTexture::FormatPrefs::NO);
  NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
  ASSERT_NE(data, nullptr);
  NiDX9RenderState* cache = m_spRenderer->GetRenderState();
  cache->SetTexture(0, data->GetD3DTexture());
  cache->SetTexture(3, data->GetD3DTexture());
  m_pkDevice->ResetCallCounts();
  texture->SetRendererData(nullptr);
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_SET_TEXTURE), 2u);
  EXPECT_EQ(cache->GetTexture(0), nullptr);
  EXPECT_EQ(cache->GetTexture(3), nullptr);
}

TEST_F(DX9Textures, PalettisedDirect3DTexturesCannotBeTaken) {
  struct Wrapped : NiDX9TextureData {
    explicit Wrapped(NiDX9Renderer* renderer) : NiDX9TextureData(nullptr, renderer, 0) {}
  };
  const std::uint32_t formats[][2] = {{dx9::FMT_P8, 0}, {dx9::FMT_A8P8, 0}, {dx9::FMT_A8R8G8B8, 1}};
  for (const auto& f : formats) {
    NiDX9Handle texture = nullptr;
    ASSERT_FALSE(dx9::Failed(m_pkDevice->CreateTexture(8, 4, 2, 0, f[0], dx9::POOL_MANAGED, texture)));
    Wrapped data(m_spRenderer);
    EXPECT_EQ(data.InitializeFromD3DTexture(texture), f[1] != 0) << f[0];
    EXPECT_EQ(data.GetLevels(), 2u);
    m_pkDevice->Release(texture);
  }
}

TEST_F(DX9Textures, WrappedDirect3DTexturesHoldOneReference) {
  NiDX9Handle made = nullptr;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->CreateTexture(32, 16, 3, 0, dx9::FMT_DXT1, dx9::POOL_MANAGED, made)));
  NiDX9Direct3DTexturePtr texture = NiDX9Direct3DTexture::Create(*m_spRenderer, made);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 32u);
  EXPECT_EQ(texture->GetHeight(), 16u);
  EXPECT_EQ(texture->GetFormatPreferences().m_ePixelLayout, 6u);
  auto* data = dynamic_cast<NiDX9TextureData*>(texture->GetRendererData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetLevels(), 3u);
  EXPECT_EQ(data->GetPixelFormat().GetFormat(), NiPixelFormat::FORMAT_DXT1);
  EXPECT_EQ(m_pkDevice->GetRefCount(made), 2u);
  texture = nullptr;
  EXPECT_EQ(m_pkDevice->GetRefCount(made), 1u);
  NiDX9Handle palette = nullptr;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->CreateTexture(8, 8, 1, 0, dx9::FMT_P8, dx9::POOL_MANAGED, palette)));
  EXPECT_EQ(NiDX9Direct3DTexture::Create(*m_spRenderer, palette), nullptr);
  EXPECT_EQ(m_pkDevice->GetRefCount(palette), 1u);
  m_pkDevice->Release(made);
  m_pkDevice->Release(palette);
}

NiObjectPtr LoadOne(RawNifWriter& w, const Bytes& record) {
  w.AddTopLevel(w.AddObject(w.AddClass("NiPersistentSrcTextureRendererData"), record));
  std::uint32_t error = 0;
  std::vector<NiObjectPtr> loaded = scenetools::SceneBuilder::Load(w.Build(), &error);
  return loaded.size() == 1 ? loaded[0] : nullptr;
}

TEST_F(DX9Textures, PersistentRecordsAreCheckedAgainstTheirBytes) {
  {
    RawNifWriter w(kVersion);
    NiObjectPtr loaded = LoadOne(w, PersistentRecord(w, 3, 4 * (16 + 4 + 1), 4, 4));
    auto* data = NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(loaded.Get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetNumMipmapLevels(), 3u);
    EXPECT_EQ(data->GetWidth(1), 2u);
    // It uploads as a texture of its own format.
    NiPointer<NiSourceTexture> texture = Texture(4, 4, 1, NiTexture::FormatPrefs::NO);
    texture->SetSourcePixelData(nullptr);
    texture->SetPersistentSourceRendererData(data);
    NiDX9SourceTextureData* made = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsReplacement());
    EXPECT_EQ(made->GetLevels(), 3u);
    EXPECT_EQ((*m_pkDevice->GetBytes(made->GetD3DTexture(), 0, 1))[0], 64u);
  }
  struct Case {
    const char* name;
    std::uint32_t levels, faceSize, bytesPerPixel, width;
  };
  const Case refused[] = {
      {"17 levels", 17, 4 * 100000, 4, 65536},
      {"a million levels", 1000000, 16, 4, 2},
      {"no levels", 0, 16, 4, 2},
      {"levels past the face", 2, 16, 4, 2},
      {"a level short of its bytes", 1, 15, 4, 2},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    RawNifWriter w(kVersion);
    NiObjectPtr loaded = LoadOne(w, PersistentRecord(w, c.levels, c.faceSize, c.bytesPerPixel, c.width));
    auto* data = NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(loaded.Get());
    EXPECT_TRUE(data == nullptr || data->GetNumMipmapLevels() == 0);
  }
}

TEST_F(DX9Textures, DataForAnotherPlatformShowsTheReplacement) {
  RawNifWriter w(kVersion);
  NiObjectPtr loaded = LoadOne(w, PersistentRecord(w, 1, 16, 4, 2, 5));
  auto* data = NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(loaded.Get());
  ASSERT_NE(data, nullptr);
  NiPointer<NiSourceTexture> texture = Texture(4, 4, 1, NiTexture::FormatPrefs::NO);
  texture->SetSourcePixelData(nullptr);
  texture->SetPersistentSourceRendererData(data);
  NiDX9SourceTextureData* made = NiDX9SourceTextureData::Create(*texture, *m_spRenderer);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsReplacement());
  EXPECT_EQ(made->GetReplacementReason(), NiDX9SourceTextureData::kErrorBadFormat);
}

}  // namespace
