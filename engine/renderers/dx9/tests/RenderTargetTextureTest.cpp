// Rendered and dynamic textures of the Direct3D 9 renderer on a recording
// device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/main/render/NiDynamicTexture.h"
#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/render/NiRenderedCubeMap.h"
#include "engine/main/render/NiRenderedTexture.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/renderers/dx9/NiDX9DynamicTextureData.h"
#include "engine/renderers/dx9/NiDX9RenderedCubeMapData.h"
#include "engine/renderers/dx9/NiDX9RenderedTextureData.h"
#include "engine/renderers/dx9/NiDX9SourceCubeMapData.h"
#include "engine/renderers/dx9/NiDX9TextureBufferData.h"
#include "engine/renderers/dx9/NiDX9TextureManager.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"
#include "platform/DebugOutput.h"

namespace {

class DX9RenderTargetTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pkD3D = dx9test::InstallRecording();
    Start();
  }
  void Start() {
    m_spRenderer = dx9test::Create(dx9test::CreateValues{});
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = dx9test::DeviceOf(m_spRenderer);
  }
  void Restart() {
    m_spRenderer = nullptr;
    NiDX9Renderer::SetDirect3D(m_pkD3D = new NiDX9RecordingDirect3D(*m_pkD3D));
    Start();
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
  }
  NiDX9RecordingDirect3D* m_pkD3D = nullptr;
  NiDX9RendererPtr m_spRenderer;
  NiDX9RecordingDevice* m_pkDevice = nullptr;
};

TEST_F(DX9RenderTargetTextures, ARenderedTextureIsARenderTargetOfItsBuffer) {
  NiRenderedTexturePtr texture = NiRenderedTexture::Create(128, 64, m_spRenderer);
  ASSERT_NE(texture, nullptr);
  auto* data = dynamic_cast<NiDX9RenderedTextureData*>(texture->GetRendererData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTextureType(), NiDX9TextureData::TEXTURETYPE_RENDERED);
  auto* buffer = dynamic_cast<NiDX9TextureBufferData*>(texture->GetBuffer()->GetRendererData());
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->GetTexture(), data->GetD3DTexture());
  NiDX9SurfaceDesc desc;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->GetSurfaceDesc(buffer->GetSurface(), desc)));
  EXPECT_EQ(desc.m_uiUsage, dx9::USAGE_RENDERTARGET);
  EXPECT_EQ(desc.m_uiPool, dx9::POOL_DEFAULT);
  EXPECT_EQ(desc.m_uiWidth, 128u);
  // It can be drawn into.
  NiPointer<NiRenderTargetGroup> group =
      NiRenderTargetGroup::Create(texture->GetBuffer(), m_spRenderer, nullptr);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(m_spRenderer->ValidateRenderTargetGroup(group));
}

TEST_F(DX9RenderTargetTextures, NoRenderTargetFormatMeansNoRenderedTexture) {
  m_pkD3D->m_kRenderTargetTextureFormats = {dx9::FMT_R32F};
  Restart();
  EXPECT_EQ(NiRenderedTexture::Create(64, 64, m_spRenderer), nullptr);
  NiTexture::FormatPrefs single;
  single.m_ePixelLayout = NiTexture::FormatPrefs::SINGLE_COLOR_32;
  NiRenderedTexturePtr texture = NiRenderedTexture::Create(64, 64, m_spRenderer, single);
  EXPECT_NE(texture, nullptr);
}

TEST_F(DX9RenderTargetTextures, ARenderedCubeMapHasSixFacesAsRenderTargets) {
  NiRenderedCubeMapPtr cube = NiRenderedCubeMap::Create(64, m_spRenderer);
  ASSERT_NE(cube, nullptr);
  auto* data = dynamic_cast<NiDX9RenderedCubeMapData*>(cube->GetRendererData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTextureType(), NiDX9TextureData::TEXTURETYPE_RENDERED);
  EXPECT_EQ(m_pkDevice->GetResourceType(data->GetD3DTexture()), dx9::RTYPE_CUBETEXTURE);
  EXPECT_EQ(data->GetLevels(), 1u);
  NiDX9SurfaceDesc cubeDesc;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->GetLevelDesc(data->GetD3DTexture(), 0, cubeDesc)));
  EXPECT_EQ(cubeDesc.m_uiUsage, dx9::USAGE_RENDERTARGET);
  EXPECT_EQ(cubeDesc.m_uiPool, dx9::POOL_DEFAULT);
  EXPECT_EQ(cubeDesc.m_uiWidth, 64u);
  // The cube texture is held by the data and by each face.
  EXPECT_EQ(m_pkDevice->GetRefCount(data->GetD3DTexture()), 7u);

  NiDX9Handle surfaces[NiRenderedCubeMap::FACE_NUM] = {};
  for (std::uint32_t face = 0; face < NiRenderedCubeMap::FACE_NUM; ++face) {
    auto* buffer = dynamic_cast<NiDX9TextureBufferData*>(cube->GetFaceBuffer(face)->GetRendererData());
    ASSERT_NE(buffer, nullptr) << face;
    EXPECT_EQ(buffer->GetTexture(), data->GetD3DTexture());
    surfaces[face] = buffer->GetSurface();
    for (std::uint32_t earlier = 0; earlier < face; ++earlier) EXPECT_NE(surfaces[earlier], surfaces[face]);
  }
  // Drawing into a face binds that face's surface.
  ASSERT_TRUE(cube->SetCurrentCubeFace(NiRenderedCubeMap::FACE_NEG_Y));
  EXPECT_FALSE(cube->SetCurrentCubeFace(NiRenderedCubeMap::FACE_NUM));
  EXPECT_EQ(cube->GetBuffer(), cube->GetFaceBuffer(NiRenderedCubeMap::FACE_NEG_Y));
  NiPointer<NiRenderTargetGroup> group =
      NiRenderTargetGroup::Create(cube->GetBuffer(), m_spRenderer, nullptr);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(m_spRenderer->ValidateRenderTargetGroup(group));
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(group, NiRenderer::CLEAR_BACKBUFFER));
  EXPECT_EQ(m_pkDevice->GetBoundRenderTarget(0), surfaces[NiRenderedCubeMap::FACE_NEG_Y]);
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  EXPECT_TRUE(m_spRenderer->EndFrame());
  // A face is not shown on screen.
  EXPECT_EQ(m_spRenderer->GetDisplayListCount(), 0u);
}

TEST_F(DX9RenderTargetTextures, ARenderedCubeMapGivesBackItsCubeTexture) {
  NiRenderedCubeMapPtr cube = NiRenderedCubeMap::Create(32, m_spRenderer);
  ASSERT_NE(cube, nullptr);
  const NiDX9Handle texture = static_cast<NiDX9TextureData*>(cube->GetRendererData())->GetD3DTexture();
  const std::uint32_t live = m_pkDevice->GetLiveObjectCount();
  cube = nullptr;
  EXPECT_EQ(m_pkDevice->GetRefCount(texture), 0u);
  // The cube texture and its six face surfaces are gone.
  EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), live - 7);
}

TEST_F(DX9RenderTargetTextures, RenderedCubeMapsNeedAFormatAndAPowerOfTwoEdge) {
  EXPECT_EQ(NiRenderedCubeMap::Create(48, m_spRenderer), nullptr);
  EXPECT_EQ(NiRenderedCubeMap::Create(0, m_spRenderer), nullptr);
  EXPECT_EQ(NiRenderedCubeMap::Create(64, nullptr), nullptr);
  // Render-target formats exist, but none of them for cube textures.
  m_pkD3D->m_kCubeFormats = {dx9::FMT_DXT1};
  Restart();
  EXPECT_EQ(NiRenderedCubeMap::Create(64, m_spRenderer), nullptr);
  EXPECT_EQ(m_spRenderer->GetTextureFormat(NiDX9Renderer::kNoTextureFormat - 1,
                                           NiDX9Renderer::TEXTURE_RENDERED_CUBE),
            nullptr);
}

TEST_F(DX9RenderTargetTextures, ARefusedCubeTextureLeavesNoDataAndSaysWhy) {
  std::string lines;
  platform::SetDebugOutputHook([&lines](std::string_view text) { lines.append(text); });
  m_pkDevice->SetFailing(NiDX9RecordingDevice::CALL_CREATE_TEXTURE, true);
  EXPECT_EQ(NiRenderedCubeMap::Create(64, m_spRenderer), nullptr);
  platform::SetDebugOutputHook(nullptr);
  EXPECT_NE(lines.find("NiDX9RenderedCubeMapData::CreateSurf> Failed CreateImageSurface - "),
            std::string::npos)
      << lines;
}

TEST_F(DX9RenderTargetTextures, SourceCubeMapsNeedSixSquareFaces) {
  NiImageConverter::SetImageConverter(new NiDevImageConverter);
  struct Case {
    const char* name;
    std::uint32_t width, height, faces;
    bool replacement;
  };
  const Case cases[] = {
      {"six 16x16 faces", 16, 16, 6, false},
      {"one face", 16, 16, 1, true},
      {"not square", 16, 8, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiPixelDataPtr pixels = new NiPixelData(c.width, c.height, NiPixelFormat::BGRA32, 1, c.faces);
    for (std::uint32_t face = 0; face < c.faces; ++face) {
      std::memset(pixels->GetPixels(0, face), static_cast<int>(face + 1), pixels->GetSizeInBytes(0));
    }
    NiPointer<NiSourceCubeMap> cube = new NiSourceCubeMap;
    cube->SetSourcePixelData(pixels);
    ASSERT_TRUE(m_spRenderer->GetTextureManager()->PrecacheTexture(cube));
    auto* data = dynamic_cast<NiDX9SourceCubeMapData*>(cube->GetRendererData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->IsReplacement(), c.replacement);
    EXPECT_EQ(m_pkDevice->GetResourceType(data->GetD3DTexture()), dx9::RTYPE_CUBETEXTURE);
    if (!c.replacement) {
      EXPECT_EQ((*m_pkDevice->GetBytes(data->GetD3DTexture(), 5, 0))[0], 6u);
    } else {
      EXPECT_EQ(data->GetReplacementReason(), NiDX9SourceCubeMapData::kErrorBadDimensions);
    }
  }
  // A device without cube-map formats makes no data.
  m_pkD3D->m_kCubeFormats.clear();
  Restart();
  NiPointer<NiSourceCubeMap> cube = new NiSourceCubeMap;
  cube->SetSourcePixelData(new NiPixelData(4, 4, NiPixelFormat::BGRA32, 1, 6));
  EXPECT_EQ(NiDX9SourceCubeMapData::Create(*cube, *m_spRenderer), nullptr);
  NiImageConverter::SetImageConverter(new NiImageConverter);
}

TEST_F(DX9RenderTargetTextures, DynamicTexturesWithAndWithoutDeviceSupport) {
  for (bool dynamic : {true, false}) {
    SCOPED_TRACE(dynamic ? "dynamic textures" : "staging texture");
    if (!dynamic) {
      m_pkD3D->m_kHalCaps.m_uiCaps2 &= ~dx9::CAPS2_DYNAMICTEXTURES;
      Restart();
    }
    const std::uint32_t before = m_pkDevice->GetLiveObjectCount();
    NiDynamicTexturePtr texture = NiDynamicTexture::Create(16, 8);
    ASSERT_NE(texture, nullptr);
    auto* data = dynamic_cast<NiDX9DynamicTextureData*>(texture->GetRendererData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), before + (dynamic ? 1u : 2u));
    EXPECT_EQ(data->GetStagingTexture() != nullptr, !dynamic);
    std::uint32_t pitch = 0;
    auto* texels = static_cast<std::uint8_t*>(texture->Lock(pitch));
    ASSERT_NE(texels, nullptr);
    EXPECT_GE(pitch, 16u * 2);
    std::memset(texels, 0xAB, pitch);
    std::uint32_t again = 0;
    EXPECT_EQ(texture->Lock(again), nullptr);
    EXPECT_TRUE(texture->UnLock());
    EXPECT_FALSE(texture->UnLock());
    EXPECT_EQ((*m_pkDevice->GetBytes(data->GetD3DTexture()))[0], 0xAB);
    texture = nullptr;
    EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), before);
  }
}

}  // namespace
