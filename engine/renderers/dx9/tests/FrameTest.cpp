// Frames, clears, cameras and render-target groups of the Direct3D 9
// renderer on a recording device.
#include <gtest/gtest.h>

#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/renderers/dx9/NiDX9AdditionalDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9Direct3DDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9SwapChainDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9TextureBufferData.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"

namespace {

class DX9Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pkD3D = dx9test::InstallRecording();
    m_spRenderer = dx9test::Create(dx9test::CreateValues{});
    ASSERT_NE(m_spRenderer, nullptr) << NiRenderer::GetLastErrorString();
    m_pkDevice = dx9test::DeviceOf(m_spRenderer);
    m_pkDevice->ResetCallCounts();
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
  }
  // A group of one render-target texture of the size.
  NiRenderTargetGroup* MakeTextureGroup(std::uint32_t width, std::uint32_t height) {
    NiDX9Handle texture = nullptr;
    m_pkDevice->CreateTexture(width, height, 1, dx9::USAGE_RENDERTARGET, dx9::FMT_A8R8G8B8, dx9::POOL_DEFAULT,
                              texture);
    Ni2DBuffer* buffer = nullptr;
    NiDX9TextureBufferData::Create(*m_pkDevice, texture, buffer);
    m_pkDevice->Release(texture);
    NiRenderTargetGroup* group = NiRenderTargetGroup::Create(1, m_spRenderer);
    group->AttachBuffer(buffer, 0);
    return group;
  }

  NiDX9RecordingDirect3D* m_pkD3D = nullptr;
  NiDX9RendererPtr m_spRenderer;
  NiDX9RecordingDevice* m_pkDevice = nullptr;
};

TEST_F(DX9Frames, AFrameIsClearedInTheBackgroundColourAndPresentedOnce) {
  m_spRenderer->SetBackgroundColor(NiColor(0.1f, 0.2f, 0.4f));
  EXPECT_EQ(m_spRenderer->GetBackgroundColorARGB(), 0xFF193366u);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  EXPECT_TRUE(m_pkDevice->IsInScene());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL));
  EXPECT_EQ(m_pkDevice->GetLastClearColour(), 0xFF193366u);
  EXPECT_EQ(m_pkDevice->GetLastClearFlags(), dx9::CLEAR_TARGET | dx9::CLEAR_ZBUFFER | dx9::CLEAR_STENCIL);
  EXPECT_EQ(m_pkDevice->GetLastClearRect().m_iX2, 800);
  EXPECT_EQ(m_pkDevice->GetLastClearRect().m_iY2, 600);
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  // A second pass on the same back buffer is still shown once.
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_NONE));
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(m_spRenderer->GetDisplayListCount(), 1u);
  EXPECT_TRUE(m_spRenderer->EndFrame());
  EXPECT_FALSE(m_pkDevice->IsInScene());
  EXPECT_TRUE(m_spRenderer->DisplayFrame());
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_PRESENT), 1u);
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_CLEAR), 1u);
  // The back buffer was bound once; the second pass found it bound.
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET), 1u);
  const NiColor back = m_spRenderer->GetBackgroundColor();
  EXPECT_NEAR(back.b, 0.4f, 0.004f);
}

TEST_F(DX9Frames, BackgroundColoursWithAndWithoutAlpha) {
  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 0.5f, 0.0f), 0.5f);
  EXPECT_EQ(m_spRenderer->GetBackgroundColorARGB(), 0x7FFF7F00u);
  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(m_spRenderer->GetBackgroundColorARGB(), 0xFFFF7F00u);
}

TEST_F(DX9Frames, CameraViewportAndProjection) {
  m_spRenderer->BeginFrame();
  m_spRenderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_NONE);
  const NiViewFrustum frustum(-1.0f, 1.0f, 0.5f, -0.5f, 1.0f, 101.0f, false);
  struct Case {
    NiRect<float> port;
    NiDX9Viewport expected;
  };
  const Case cases[] = {
      {{0.25f, 0.75f, 1.0f, 0.5f}, {200, 0, 400, 300, 0.0f, 1.0f}},
      {{0.0f, 1.0f, 1.0f, 0.0f}, {0, 0, 800, 600, 0.0f, 1.0f}},
      {{0.5f, 1.0f, 0.5f, 0.0f}, {400, 300, 400, 300, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    m_spRenderer->Do_SetScreenSpaceCameraData(c.port);
    const NiDX9Viewport& viewport = m_pkDevice->GetViewport();
    EXPECT_EQ(viewport.m_uiX, c.expected.m_uiX);
    EXPECT_EQ(viewport.m_uiY, c.expected.m_uiY);
    EXPECT_EQ(viewport.m_uiWidth, c.expected.m_uiWidth);
    EXPECT_EQ(viewport.m_uiHeight, c.expected.m_uiHeight);
  }
  NiPoint3 location(1.0f, 2.0f, 3.0f);
  NiDX9Renderer* renderer = m_spRenderer;
  renderer->Do_SetCameraData(location, NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), frustum,
                             NiRect<float>(0.25f, 0.75f, 1.0f, 0.5f));
  EXPECT_EQ(m_pkDevice->GetViewport().m_uiX, 200u);
  EXPECT_EQ(m_pkDevice->GetViewport().m_uiWidth, 400u);
  const NiDX9Matrix& view = m_pkDevice->GetView();
  EXPECT_FLOAT_EQ(view.m[3][0], -3.0f);  // -L.R with R = z
  EXPECT_FLOAT_EQ(view.m[3][2], -1.0f);  // -L.D with D = x
  const NiDX9Matrix& proj = m_pkDevice->GetProjection();
  EXPECT_FLOAT_EQ(proj.m[0][0], 1.0f);
  EXPECT_FLOAT_EQ(proj.m[1][1], 2.0f);
  EXPECT_FLOAT_EQ(proj.m[2][2], 101.0f / 100.0f);
  EXPECT_FLOAT_EQ(proj.m[3][2], -101.0f / 100.0f);
  EXPECT_FLOAT_EQ(proj.m[2][3], 1.0f);
  NiPoint3 l, d, u, r;
  NiViewFrustum got;
  NiRect<float> port;
  m_spRenderer->Do_GetCameraData(l, d, u, r, got, port);
  EXPECT_FLOAT_EQ(l.z, 3.0f);
  EXPECT_FLOAT_EQ(d.x, 1.0f);
  EXPECT_FLOAT_EQ(got.m_fFar, 101.0f);
  EXPECT_FLOAT_EQ(port.m_left, 0.25f);

  // Left-right swap mirrors the image: m00 and the horizontal offset
  // change sign.
  const NiViewFrustum offCentre(0.0f, 2.0f, 1.0f, -1.0f, 1.0f, 10.0f, false);
  renderer->Do_SetCameraData(location, NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), offCentre,
                             port);
  const float m00 = m_pkDevice->GetProjection().m[0][0];
  const float m20 = m_pkDevice->GetProjection().m[2][0];
  EXPECT_TRUE(m_spRenderer->SetLeftRightSwap(true));
  renderer->Do_SetCameraData(location, NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), offCentre,
                             port);
  EXPECT_FLOAT_EQ(m_pkDevice->GetProjection().m[0][0], -m00);
  EXPECT_FLOAT_EQ(m_pkDevice->GetProjection().m[2][0], -m20);
  EXPECT_LT(m_pkDevice->GetProjection().m[0][0], 0.0f);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();
}

TEST_F(DX9Frames, DepthClearsNeedADepthComponent) {
  NiPointer<NiRenderTargetGroup> group = MakeTextureGroup(256, 128);
  m_spRenderer->BeginFrame();
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(group, NiRenderer::CLEAR_ZBUFFER));
  // Nothing is cleared, but the viewport covers the whole buffer.
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_CLEAR), 0u);
  EXPECT_EQ(m_pkDevice->GetViewport().m_uiWidth, 256u);
  EXPECT_EQ(m_pkDevice->GetViewport().m_uiHeight, 128u);
  // Without a depth-stencil buffer the device's one is unbound.
  EXPECT_EQ(m_pkDevice->GetBoundDepthStencil(), nullptr);
  m_spRenderer->EndUsingRenderTargetGroup();
  // A texture target is not shown.
  EXPECT_EQ(m_spRenderer->GetDisplayListCount(), 0u);
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_PRESENT), 0u);
}

TEST_F(DX9Frames, AFailedBindFallsBackToTheDefaultGroupOnceAndNeverFromIt) {
  NiPointer<NiRenderTargetGroup> group = MakeTextureGroup(64, 64);
  m_spRenderer->BeginFrame();
  m_pkDevice->SetFailing(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET, true);
  EXPECT_FALSE(m_spRenderer->BeginUsingRenderTargetGroup(group, NiRenderer::CLEAR_NONE));
  // One try for the group, one for the default group.
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET), 2u);
  m_pkDevice->ResetCallCounts();
  EXPECT_FALSE(m_spRenderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_NONE));
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET), 1u);
  m_pkDevice->SetFailing(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET, false);
  EXPECT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_NONE));
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();
}

TEST_F(DX9Frames, GroupValidation) {
  NiPointer<NiRenderTargetGroup> two = NiRenderTargetGroup::Create(2, m_spRenderer);
  NiPointer<NiRenderTargetGroup> first = MakeTextureGroup(256, 256);
  NiPointer<NiRenderTargetGroup> same = MakeTextureGroup(256, 256);
  NiPointer<NiRenderTargetGroup> larger = MakeTextureGroup(512, 512);
  two->AttachBuffer(first->GetBuffer(0), 0);
  two->AttachBuffer(same->GetBuffer(0), 1);
  EXPECT_TRUE(m_spRenderer->ValidateRenderTargetGroup(two));
  two->AttachBuffer(larger->GetBuffer(0), 1);
  EXPECT_FALSE(m_spRenderer->ValidateRenderTargetGroup(two));
  EXPECT_TRUE(m_spRenderer->ValidateRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup()));

  // A depth-stencil buffer smaller than the colour buffer does not suit it.
  NiPointer<NiDepthStencilBuffer> small = NiDepthStencilBuffer::Create(16, 16, NiPixelFormat::D24S8);
  ASSERT_NE(small, nullptr);
  ASSERT_TRUE(m_spRenderer->CreateDepthStencilRendererData(*small, &NiPixelFormat::D24S8, 0x0100));
  NiRenderTargetGroup* defaults = m_spRenderer->GetDefaultRenderTargetGroup();
  EXPECT_TRUE(
      m_spRenderer->IsDepthBufferCompatible(defaults->GetBuffer(0), defaults->GetDepthStencilBuffer()));
  EXPECT_FALSE(m_spRenderer->IsDepthBufferCompatible(larger->GetBuffer(0), small));
  EXPECT_TRUE(m_spRenderer->IsDepthBufferCompatible(larger->GetBuffer(0), defaults->GetDepthStencilBuffer()));
  EXPECT_TRUE(m_spRenderer->IsDepthBufferCompatible(first->GetBuffer(0), nullptr));
  EXPECT_FALSE(m_spRenderer->IsDepthBufferCompatible(nullptr, defaults->GetDepthStencilBuffer()));
}

TEST_F(DX9Frames, DepthStencilBuffersTheRendererMakes) {
  const NiPixelFormat* format = m_spRenderer->FindClosestDepthStencilFormat(&NiPixelFormat::BGRA32, 24, 8);
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(format->GetRendererHint(), static_cast<std::int32_t>(dx9::FMT_D24S8));
  EXPECT_EQ(m_spRenderer->FindClosestDepthStencilFormat(&NiPixelFormat::BGRA32, 24, 8), format);
  const NiPixelFormat* small = m_spRenderer->FindClosestDepthStencilFormat(&NiPixelFormat::BGRA32, 16, 1);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->GetRendererHint(), static_cast<std::int32_t>(dx9::FMT_D15S1));

  const std::uint32_t before = NiDX9AdditionalDepthStencilBufferData::GetLiveCount();
  NiPointer<NiDepthStencilBuffer> buffer = NiDepthStencilBuffer::Create(128, 64, *small);
  ASSERT_NE(buffer, nullptr);
  ASSERT_TRUE(m_spRenderer->CreateDepthStencilRendererData(*buffer, small, 0x0100));
  auto* data = dynamic_cast<NiDX9AdditionalDepthStencilBufferData*>(buffer->GetRendererData());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->HasDepth());
  EXPECT_TRUE(data->HasStencil());
  EXPECT_EQ(NiDX9AdditionalDepthStencilBufferData::GetLiveCount(), before + 1);
  // Bound, then destroyed: it unbinds itself first.
  ASSERT_TRUE(data->BindDepthStencil(*m_pkDevice));
  EXPECT_EQ(m_pkDevice->GetBoundDepthStencil(), data->GetSurface());
  buffer = nullptr;
  EXPECT_EQ(m_pkDevice->GetBoundDepthStencil(), nullptr);
  EXPECT_EQ(NiDX9AdditionalDepthStencilBufferData::GetLiveCount(), before);

  // A format the device refuses makes no data.
  const NiPixelFormat d32 = NiDX9PixelFormat::FromD3DFormat(dx9::FMT_D32);
  NiPointer<NiDepthStencilBuffer> refused = NiDepthStencilBuffer::Create(128, 64, d32);
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(m_spRenderer->CreateDepthStencilRendererData(*refused, &d32, 0x0100));
  EXPECT_EQ(refused->GetRendererData(), nullptr);
}

TEST_F(DX9Frames, ACallerMadeDepthSurfaceIsHeldDroppedAndSwapped) {
  NiDX9Handle first = nullptr;
  NiDX9Handle second = nullptr;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->CreateDepthStencilSurface(256, 128, dx9::FMT_D24S8, 0, 0, first)));
  ASSERT_FALSE(dx9::Failed(m_pkDevice->CreateDepthStencilSurface(64, 64, dx9::FMT_D16, 0, 0, second)));
  Ni2DBuffer* made = nullptr;
  EXPECT_EQ(NiDX9Direct3DDepthStencilBufferData::Create(*m_pkDevice, nullptr, made), nullptr);
  auto* data = NiDX9Direct3DDepthStencilBufferData::Create(*m_pkDevice, first, made);
  ASSERT_NE(data, nullptr);
  NiPointer<Ni2DBuffer> buffer = made;
  ASSERT_NE(dynamic_cast<NiDepthStencilBuffer*>(made), nullptr);
  EXPECT_EQ(made->GetWidth(), 256u);
  EXPECT_EQ(made->GetHeight(), 128u);
  EXPECT_EQ(made->GetRendererData(), data);
  EXPECT_EQ(m_pkDevice->GetRefCount(first), 2u);
  EXPECT_TRUE(data->HasDepth());
  EXPECT_TRUE(data->HasStencil());
  EXPECT_EQ(data->GetPixelFormat()->GetRendererHint(), static_cast<std::int32_t>(dx9::FMT_D24S8));

  // A bound surface is unbound when dropped; another one takes its place.
  ASSERT_TRUE(data->BindDepthStencil(*m_pkDevice));
  EXPECT_EQ(m_pkDevice->GetBoundDepthStencil(), first);
  data->DropSurface();
  EXPECT_EQ(m_pkDevice->GetBoundDepthStencil(), nullptr);
  EXPECT_FALSE(data->HasSurface());
  EXPECT_EQ(data->GetPixelFormat(), nullptr);
  EXPECT_EQ(m_pkDevice->GetRefCount(first), 1u);
  EXPECT_FALSE(data->BindDepthStencil(*m_pkDevice));
  ASSERT_TRUE(data->AttachSurface(second));
  EXPECT_TRUE(data->HasDepth());
  EXPECT_FALSE(data->HasStencil());
  EXPECT_EQ(m_pkDevice->GetRefCount(second), 2u);
  EXPECT_FALSE(data->AttachSurface(nullptr));
  EXPECT_EQ(m_pkDevice->GetRefCount(second), 1u);
  ASSERT_TRUE(data->AttachSurface(second));

  buffer = nullptr;
  EXPECT_EQ(m_pkDevice->GetRefCount(second), 1u);
  m_pkDevice->Release(first);
  m_pkDevice->Release(second);
}

TEST_F(DX9Frames, ASwapChainDepthSurfaceFollowsItsParameters) {
  NiDX9PresentParams params;
  params.m_uiBackBufferWidth = 320;
  params.m_uiBackBufferHeight = 240;
  params.m_bEnableAutoDepthStencil = true;
  params.m_uiAutoDepthStencilFormat = dx9::FMT_D24X8;
  params.m_uiMultiSampleType = 4;
  params.m_uiMultiSampleQuality = 2;
  struct Refused {
    const char* name;
    void (*change)(NiDX9PresentParams&);
  };
  const Refused refused[] = {
      {"no depth", [](NiDX9PresentParams& p) { p.m_bEnableAutoDepthStencil = false; }},
      {"no format", [](NiDX9PresentParams& p) { p.m_uiAutoDepthStencilFormat = 0; }},
      {"no width", [](NiDX9PresentParams& p) { p.m_uiBackBufferWidth = 0; }},
  };
  for (const Refused& r : refused) {
    NiDX9PresentParams changed = params;
    r.change(changed);
    Ni2DBuffer* none = nullptr;
    EXPECT_EQ(NiDX9SwapChainDepthStencilBufferData::Create(*m_pkDevice, changed, none), nullptr) << r.name;
    EXPECT_EQ(none, nullptr) << r.name;
  }

  Ni2DBuffer* made = nullptr;
  auto* data = NiDX9SwapChainDepthStencilBufferData::Create(*m_pkDevice, params, made);
  ASSERT_NE(data, nullptr);
  NiPointer<Ni2DBuffer> buffer = made;
  EXPECT_EQ(made->GetWidth(), 320u);
  EXPECT_EQ(data->GetMultiSampleCode(), 0x0402);
  EXPECT_TRUE(data->HasDepth());
  EXPECT_FALSE(data->HasStencil());
  NiDX9SurfaceDesc desc;
  ASSERT_FALSE(dx9::Failed(m_pkDevice->GetSurfaceDesc(data->GetSurface(), desc)));
  EXPECT_EQ(desc.m_uiFormat, dx9::FMT_D24X8);
  EXPECT_EQ(desc.m_uiHeight, 240u);

  // Released around a reset and made again from the same parameters.
  const std::uint32_t live = m_pkDevice->GetLiveObjectCount();
  EXPECT_TRUE(data->Shutdown());
  EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), live - 1);
  ASSERT_TRUE(data->Recreate(*m_pkDevice));
  EXPECT_NE(data->GetSurface(), nullptr);
  EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), live);
  m_pkDevice->SetFailing(NiDX9RecordingDevice::CALL_CREATE_SURFACE, true);
  EXPECT_FALSE(data->Recreate(*m_pkDevice));
  EXPECT_FALSE(data->HasSurface());
  m_pkDevice->SetFailing(NiDX9RecordingDevice::CALL_CREATE_SURFACE, false);
  EXPECT_EQ(m_pkDevice->GetLiveObjectCount(), live - 1);
}

TEST_F(DX9Frames, BindingTheSameSurfaceTwiceCallsTheDeviceOnce) {
  NiPointer<NiRenderTargetGroup> group = MakeTextureGroup(32, 32);
  auto* data = static_cast<NiDX92DBufferData*>(group->GetBufferRendererData(0));
  EXPECT_TRUE(data->BindRenderTarget(*m_pkDevice, 0));
  EXPECT_TRUE(data->BindRenderTarget(*m_pkDevice, 0));
  EXPECT_EQ(m_pkDevice->GetCallCount(NiDX9RecordingDevice::CALL_SET_RENDER_TARGET), 1u);
  // Index 4 is past what the device allows.
  EXPECT_FALSE(data->BindRenderTarget(*m_pkDevice, 4));
  NiDX92DBufferData::UnbindRenderTarget(*m_pkDevice, 0);
  EXPECT_EQ(NiDX92DBufferData::GetBoundRenderTarget(0), data->GetSurface());
}

}  // namespace
