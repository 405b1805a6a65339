// The Direct3D 9 renderer on Wine's real Direct3D 9: made on an 800x600
// window as the client makes it, a frame cleared to the background colour
// and saved as a picture, and the reasons and presentation parameters of
// the documented creation cases.
#include <windows.h>

#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/render/NiRenderedCubeMap.h"
#include "engine/renderers/dx9/NiDX9Direct3DDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

HWND MakeWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VerimondeDX9Test";
  RegisterClassW(&wc);
  RECT rc{0, 0, kWidth, kHeight};
  AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window =
      CreateWindowW(L"VerimondeDX9Test", L"Verimonde Direct3D 9", WS_OVERLAPPEDWINDOW, 0, 0,
                    rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
  if (window != nullptr) ShowWindow(window, SW_SHOW);
  return window;
}

class Direct3DRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hWindow = MakeWindow();
    ASSERT_NE(m_hWindow, nullptr);
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
    DestroyWindow(m_hWindow);
  }
  NiDX9Renderer* Make(std::uint32_t adapter, std::uint32_t deviceType, std::uint32_t interval,
                      std::uint32_t backBuffers) {
    m_spRenderer = nullptr;
    m_spRenderer = NiDX9Renderer::Create(kWidth, kHeight, 0x28, m_hWindow, m_hWindow, adapter, deviceType, 0,
                                         0, interval, 0, 0, backBuffers, 0);
    return m_spRenderer;
  }
  // The device's own presentation parameters.
  D3DPRESENT_PARAMETERS DeviceParams() const {
    D3DPRESENT_PARAMETERS params = {};
    auto* device = static_cast<IDirect3DDevice9*>(m_spRenderer->GetD3DDevice());
    IDirect3DSwapChain9* chain = nullptr;
    if (SUCCEEDED(device->GetSwapChain(0, &chain))) {
      chain->GetPresentParameters(&params);
      chain->Release();
    }
    return params;
  }

  HWND m_hWindow = nullptr;
  NiDX9RendererPtr m_spRenderer;
};

TEST_F(Direct3DRenderer, AFrameIsClearedToTheBackgroundColourAndSaved) {
  NiDX9Renderer* renderer = Make(0, 0, 0, 1);
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "");
  auto* device = static_cast<IDirect3DDevice9*>(renderer->GetD3DDevice());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(renderer->GetDefaultRenderTargetGroup()->GetWidth(0), 800u);
  EXPECT_NE(renderer->GetDefaultDepthStencilBuffer(), nullptr);
  EXPECT_FALSE(renderer->GetDriverInfo().empty());

  renderer->SetBackgroundColor(NiColor(0.2f, 0.4f, 0.6f));
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(renderer->BeginFrame());
    ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL));
    ASSERT_TRUE(renderer->EndUsingRenderTargetGroup());
    ASSERT_TRUE(renderer->EndFrame());
    if (frame == 2) {
      IDirect3DSurface9* back = nullptr;
      ASSERT_TRUE(SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)));
      EXPECT_TRUE(
          SUCCEEDED(D3DXSaveSurfaceToFileA("dx9-cleared-frame.png", D3DXIFF_PNG, back, nullptr, nullptr)));
      D3DSURFACE_DESC desc = {};
      back->GetDesc(&desc);
      IDirect3DSurface9* copy = nullptr;
      ASSERT_TRUE(SUCCEEDED(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                                D3DPOOL_SYSTEMMEM, &copy, nullptr)));
      ASSERT_TRUE(SUCCEEDED(device->GetRenderTargetData(back, copy)));
      D3DLOCKED_RECT locked = {};
      ASSERT_TRUE(SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY)));
      const auto pixel = [&locked](int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(locked.pBits) +
                                                       y * locked.Pitch + x * 4) &
               0xFFFFFFu;
      };
      // 0.2, 0.4 and 0.6 times 255, truncated.
      EXPECT_EQ(pixel(0, 0), 0x336699u);
      EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), 0x336699u);
      EXPECT_EQ(pixel(kWidth - 1, kHeight - 1), 0x336699u);
      copy->UnlockRect();
      copy->Release();
      back->Release();
    }
    EXPECT_TRUE(renderer->DisplayFrame());
  }
  EXPECT_EQ(renderer->GetFrameID(), 3u);
}

// The colour of the pixel at (0, 0) of a render-target surface.
std::uint32_t FirstPixel(IDirect3DDevice9* device, IDirect3DSurface9* surface) {
  D3DSURFACE_DESC desc = {};
  surface->GetDesc(&desc);
  IDirect3DSurface9* copy = nullptr;
  if (FAILED(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                                 &copy, nullptr)))
    return 0;
  std::uint32_t pixel = 0;
  D3DLOCKED_RECT locked = {};
  if (SUCCEEDED(device->GetRenderTargetData(surface, copy)) &&
      SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) {
    pixel = *static_cast<const std::uint32_t*>(locked.pBits) & 0xFFFFFFu;
    copy->UnlockRect();
  }
  copy->Release();
  return pixel;
}

TEST_F(Direct3DRenderer, EachFaceOfARenderedCubeMapIsDrawnIntoOnItsOwn) {
  NiDX9Renderer* renderer = Make(0, 0, 0, 1);
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  NiRenderedCubeMapPtr cube = NiRenderedCubeMap::Create(64, renderer);
  ASSERT_NE(cube, nullptr);
  auto* texture = static_cast<IDirect3DBaseTexture9*>(
      static_cast<NiDX9TextureData*>(cube->GetRendererData())->GetD3DTexture());
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->GetType(), D3DRTYPE_CUBETEXTURE);
  const float shades[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  ASSERT_TRUE(renderer->BeginFrame());
  for (std::uint32_t face = 0; face < NiRenderedCubeMap::FACE_NUM; ++face) {
    ASSERT_TRUE(cube->SetCurrentCubeFace(face));
    NiPointer<NiRenderTargetGroup> group = NiRenderTargetGroup::Create(cube->GetBuffer(), renderer, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(renderer->ValidateRenderTargetGroup(group));
    renderer->SetBackgroundColor(NiColor(shades[face][0], shades[face][1], shades[face][2]));
    ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(group, NiRenderer::CLEAR_BACKBUFFER));
    ASSERT_TRUE(renderer->EndUsingRenderTargetGroup());
  }
  ASSERT_TRUE(renderer->EndFrame());
  auto* device = static_cast<IDirect3DDevice9*>(renderer->GetD3DDevice());
  const std::uint32_t expected[6] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu, 0xFF00FFu};
  for (std::uint32_t face = 0; face < 6; ++face) {
    IDirect3DSurface9* surface = nullptr;
    ASSERT_TRUE(SUCCEEDED(static_cast<IDirect3DCubeTexture9*>(texture)->GetCubeMapSurface(
        static_cast<D3DCUBEMAP_FACES>(face), 0, &surface)));
    EXPECT_EQ(FirstPixel(device, surface), expected[face]) << face;
    surface->Release();
  }
  renderer->BeginUsingRenderTargetGroup(nullptr, 0);
  renderer->EndUsingRenderTargetGroup();
}

TEST_F(Direct3DRenderer, ACallerMadeDepthSurfaceServesARenderTargetGroup) {
  NiDX9Renderer* renderer = Make(0, 0, 0, 1);
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  auto* device = static_cast<IDirect3DDevice9*>(renderer->GetD3DDevice());
  IDirect3DSurface9* depth = nullptr;
  ASSERT_TRUE(SUCCEEDED(device->CreateDepthStencilSurface(256, 256, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0,
                                                          FALSE, &depth, nullptr)));
  Ni2DBuffer* made = nullptr;
  auto* data = NiDX9Direct3DDepthStencilBufferData::Create(*renderer->GetDevice(), depth, made);
  ASSERT_NE(data, nullptr);
  NiPointer<Ni2DBuffer> holdDepth = made;
  EXPECT_TRUE(data->HasDepth());
  EXPECT_TRUE(data->HasStencil());
  NiRenderedTexturePtr colour = NiRenderedTexture::Create(256, 256, renderer);
  ASSERT_NE(colour, nullptr);
  NiPointer<NiRenderTargetGroup> group =
      NiRenderTargetGroup::Create(colour->GetBuffer(), renderer, static_cast<NiDepthStencilBuffer*>(made));
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(renderer->ValidateRenderTargetGroup(group));
  ASSERT_TRUE(renderer->BeginFrame());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(group, NiRenderer::CLEAR_ALL));
  IDirect3DSurface9* bound = nullptr;
  ASSERT_TRUE(SUCCEEDED(device->GetDepthStencilSurface(&bound)));
  EXPECT_EQ(bound, depth);
  bound->Release();
  ASSERT_TRUE(renderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(renderer->EndFrame());
  // Dropped while bound: the device lets go of it.
  data->DropSurface();
  bound = nullptr;
  device->GetDepthStencilSurface(&bound);
  EXPECT_NE(bound, depth);
  if (bound != nullptr) bound->Release();
  EXPECT_EQ(depth->Release(), 0u);
  renderer->BeginUsingRenderTargetGroup(nullptr, 0);
  renderer->EndUsingRenderTargetGroup();
}

TEST_F(Direct3DRenderer, ACubeMapFileLoadsStraightIntoACubeTexture) {
  NiDX9Renderer* renderer = Make(0, 0, 0, 1);
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  const std::uint32_t colours[6] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                    0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "vm-dx9-cube.dds";
  ASSERT_TRUE(dx9test::WriteFile(path.string(), dx9test::SolidDds(16, colours, true)));
  NiPointer<NiSourceTexture> texture = NiSourceTexture::Create(path.string().c_str(), {}, true);
  ASSERT_NE(texture, nullptr);
  NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *renderer);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->IsReplacement());
  EXPECT_EQ(texture->GetSourcePixelData(), nullptr);
  auto* made = static_cast<IDirect3DBaseTexture9*>(data->GetD3DTexture());
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->GetType(), D3DRTYPE_CUBETEXTURE);
  EXPECT_EQ(data->GetWidth(), 16u);
  auto* cube = static_cast<IDirect3DCubeTexture9*>(made);
  for (std::uint32_t face = 0; face < 6; ++face) {
    D3DLOCKED_RECT locked = {};
    ASSERT_TRUE(SUCCEEDED(
        cube->LockRect(static_cast<D3DCUBEMAP_FACES>(face), 0, &locked, nullptr, D3DLOCK_READONLY)));
    EXPECT_EQ(*static_cast<const std::uint32_t*>(locked.pBits), colours[face]) << face;
    cube->UnlockRect(static_cast<D3DCUBEMAP_FACES>(face), 0);
  }
  texture = nullptr;
  std::filesystem::remove(path);
}

TEST_F(Direct3DRenderer, BadAdapterOrDeviceTypeIsRefusedWithItsReason) {
  EXPECT_EQ(Make(7, 0, 0, 1), nullptr);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Invalid Adapter");
  EXPECT_EQ(Make(0, 7, 0, 1), nullptr);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Invalid 3D device type");
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
}

TEST_F(Direct3DRenderer, PresentationParametersAreAdjusted) {
  struct Case {
    std::uint32_t interval;
    std::uint32_t backBuffers;
    std::uint32_t madeBackBuffers;
    std::uint32_t madeInterval;
  };
  const Case cases[] = {
      {0, 0, 1, D3DPRESENT_INTERVAL_IMMEDIATE},
      {0, 5, 3, D3DPRESENT_INTERVAL_IMMEDIATE},
      {2, 1, 1, D3DPRESENT_INTERVAL_IMMEDIATE},
  };
  for (const Case& c : cases) {
    NiDX9Renderer* renderer = Make(0, 0, c.interval, c.backBuffers);
    ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
    EXPECT_EQ(renderer->GetPresentParams().m_uiBackBufferCount, c.madeBackBuffers) << c.backBuffers;
    EXPECT_EQ(renderer->GetPresentParams().m_uiPresentationInterval, c.madeInterval) << c.interval;
    const D3DPRESENT_PARAMETERS params = DeviceParams();
    EXPECT_EQ(params.BackBufferCount, c.madeBackBuffers);
    EXPECT_EQ(params.PresentationInterval, c.madeInterval);
    EXPECT_TRUE(params.Windowed);
  }
}

}  // namespace
