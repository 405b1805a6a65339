// The renderer base through the headless recording renderer: the frame and
// render-target protocol and its refusals, camera data, pixel fractions,
// shader macros, render target groups and the renderer-made textures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/main/render/NiDynamicTexture.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/render/NiRenderedTexture.h"
#include "engine/main/render/NiShaderMacroSet.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using State = NiRenderer::FrameState;

// A group's renderer object that reports its destruction.
class CountedGroupData : public NiRenderTargetGroup::RendererData {
 public:
  explicit CountedGroupData(int& deaths) : m_riDeaths(deaths) {}
  ~CountedGroupData() override { ++m_riDeaths; }
  int& m_riDeaths;
};

std::string MacroValue(const NiShaderMacroSet& set, const char* name) {
  NiFixedString value;
  if (!set.Get(name, value)) return "<none>";
  return value.GetText() != nullptr ? value.GetText() : "";
}

TEST(RenderFrame, AFrameRunsThroughItsStates) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  EXPECT_EQ(NiRenderer::GetRenderer(), renderer);
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  ASSERT_TRUE(renderer->BeginFrame());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_INSIDE_FRAME);
  EXPECT_FALSE(renderer->BeginFrame());  // already inside one
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL));
  EXPECT_TRUE(renderer->IsRenderTargetGroupActive());
  EXPECT_EQ(renderer->GetCurrentRenderTargetGroup(), renderer->GetDefaultRenderTargetGroup());
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  EXPECT_FALSE(renderer->IsRenderTargetGroupActive());
  EXPECT_EQ(renderer->GetCurrentRenderTargetGroup(), nullptr);
  EXPECT_EQ(renderer->GetFlushCount(), 1u);
  ASSERT_TRUE(renderer->EndFrame());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_WAITING_FOR_DISPLAY);
  ASSERT_TRUE(renderer->DisplayFrame());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);

  ASSERT_EQ(renderer->GetFrames().size(), 1u);
  const NiRecordingRenderer::Frame& frame = renderer->GetFrames()[0];
  EXPECT_TRUE(frame.m_bEnded);
  EXPECT_TRUE(frame.m_bDisplayed);
  ASSERT_EQ(frame.m_kPasses.size(), 1u);
  EXPECT_EQ(frame.m_kPasses[0].m_uiClearMode, NiRenderer::CLEAR_ALL);

  renderer = nullptr;
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
}

TEST(RenderFrame, OperationsOutOfTurnAreRefusedAndChangeNothing) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  // Outside a frame.
  EXPECT_FALSE(renderer->EndFrame());
  EXPECT_FALSE(renderer->DisplayFrame());
  EXPECT_FALSE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_FALSE(renderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);

  ASSERT_TRUE(renderer->BeginFrame());
  // Ending a pass that never began; a second pass while one is active.
  EXPECT_FALSE(renderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_FALSE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  // A second pass in the same frame takes the lock again.
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(renderer->GetFlushCount(), 2u);
  ASSERT_TRUE(renderer->EndFrame());
  // Ended and waiting: no second end, no pass.
  EXPECT_FALSE(renderer->EndFrame());
  EXPECT_FALSE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_WAITING_FOR_DISPLAY);
  // A frame not yet shown is displayed before the next one begins; only a
  // shown frame counts.
  EXPECT_FALSE(renderer->BeginFrame());
  EXPECT_EQ(renderer->GetFrameID(), 0u);
  EXPECT_TRUE(renderer->DisplayFrame());
  EXPECT_EQ(renderer->GetFrameID(), 1u);
  EXPECT_FALSE(renderer->DisplayFrame());  // outside state 3
  EXPECT_EQ(renderer->GetFrameID(), 1u);
  EXPECT_TRUE(renderer->BeginFrame());
}

TEST(RenderFrame, ALostDeviceFailsTheFrame) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  renderer->SetDeviceLost(true);
  EXPECT_FALSE(renderer->BeginFrame());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  renderer->SetDeviceLost(false);
  ASSERT_TRUE(renderer->BeginFrame());
  // Lost during the frame: the end fails and the renderer is outside.
  renderer->SetDeviceLost(true);
  EXPECT_FALSE(renderer->EndFrame());
  EXPECT_EQ(renderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  EXPECT_FALSE(renderer->GetFrames().back().m_bEnded);
}

TEST(RenderFrame, AGroupWithoutAColourBufferIsNotDrawnInto) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiRenderTargetGroupPtr empty = NiRenderTargetGroup::Create(1, renderer);
  ASSERT_NE(empty, nullptr);
  ASSERT_TRUE(renderer->BeginFrame());
  EXPECT_FALSE(renderer->BeginUsingRenderTargetGroup(empty, 0));
  EXPECT_FALSE(renderer->IsRenderTargetGroupActive());
  // The refused pass gave its lock back: a valid pass still begins and the
  // outermost end flushes.
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  EXPECT_EQ(renderer->GetFlushCount(), 1u);
}

TEST(RenderFrame, CameraDataPassesOnlyDuringARenderTargetPass) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiCameraPtr camera = new NiCamera;
  camera->SetTranslate(NiPoint3(1, 2, 3));
  camera->SetRotate(NiMatrix3::FromColumns(NiPoint3(0, 1, 0), NiPoint3(0, 0, 1), NiPoint3(1, 0, 0)));
  camera->SetViewFrustum(NiViewFrustum(-0.25f, 0.25f, 0.2f, -0.2f, 1.0f, 500.0f, false));
  camera->SetViewPort(NiRect<float>(0.0f, 0.5f, 1.0f, 0.0f));
  camera->UpdateWorldData();

  renderer->SetCameraData(camera);  // outside a frame
  ASSERT_TRUE(renderer->BeginFrame());
  renderer->SetCameraData(camera);  // frame state 1 without a pass
  EXPECT_EQ(renderer->GetCameraDataCount(), 0u);

  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  renderer->SetCameraData(camera);
  ASSERT_EQ(renderer->GetCameraDataCount(), 1u);
  const NiRecordingRenderer::CameraData& data = renderer->GetLastCameraData();
  EXPECT_EQ(data.m_kLocation, NiPoint3(1, 2, 3));
  EXPECT_EQ(data.m_kDirection, NiPoint3(0, 1, 0));
  EXPECT_EQ(data.m_kUp, NiPoint3(0, 0, 1));
  EXPECT_EQ(data.m_kRight, NiPoint3(1, 0, 0));
  EXPECT_EQ(data.m_kFrustum.m_fFar, 500.0f);
  EXPECT_EQ(data.m_kFrustum.m_fLeft, -0.25f);
  EXPECT_EQ(data.m_kViewport, NiRect<float>(0.0f, 0.5f, 1.0f, 0.0f));
  EXPECT_EQ(renderer->GetFrames().back().m_kPasses.back().m_uiCameraCount, 1u);
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  renderer->SetCameraData(camera);
  EXPECT_EQ(renderer->GetCameraDataCount(), 1u);
}

TEST(RenderFrame, PixelsBecomeFractionsOfTheTarget) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer(800, 600);
  struct Case {
    std::int32_t x, y;
    float u, v;
  };
  const Case cases[] = {
      {0, 0, 0.0f, 1.0f}, {400, 300, 0.5f, 0.5f}, {800, 600, 1.0f, 0.0f}, {200, 450, 0.25f, 0.25f}};
  for (const Case& c : cases) {
    float u = -1, v = -1;
    ASSERT_TRUE(renderer->ConvertPixelToFraction(c.x, c.y, u, v, nullptr)) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(u, c.u);
    EXPECT_FLOAT_EQ(v, c.v);
  }
  // A given target is measured by its first buffer; an empty one fails.
  Ni2DBufferPtr buffer = Ni2DBuffer::Create(100, 50);
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(buffer, renderer, nullptr);
  ASSERT_NE(group, nullptr);
  float u = 0, v = 0;
  ASSERT_TRUE(renderer->ConvertPixelToFraction(50, 25, u, v, group));
  EXPECT_FLOAT_EQ(u, 0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  NiRenderTargetGroupPtr empty = NiRenderTargetGroup::Create(1, renderer);
  u = v = 7;
  EXPECT_FALSE(renderer->ConvertPixelToFraction(1, 1, u, v, empty));
  EXPECT_EQ(u, 7.0f);
}

TEST(RenderFrame, ShaderMacrosMergeFileTypeOverGlobal) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  renderer->GetGlobalMacros().Set("SHADOWS", "0");
  renderer->GetGlobalMacros().Set("FOG", "1");
  renderer->GetGlobalMacros().Set("SKIN", "4");
  EXPECT_EQ(renderer->FindFileTypeMacros("hlsl", false), nullptr);
  NiShaderMacroSet* hlsl = renderer->FindFileTypeMacros("hlsl", true);
  ASSERT_NE(hlsl, nullptr);
  EXPECT_EQ(renderer->FindFileTypeMacros("HLSL", false), hlsl);
  EXPECT_EQ(renderer->FindFileTypeMacros("HLSL", true), hlsl);
  hlsl->Set("SHADOWS", "1");
  hlsl->Set("PROFILE", "ps_2_0");

  NiShaderMacroSet merged;
  renderer->MergeMacros("hlsl", nullptr, merged);
  EXPECT_EQ(merged.GetCount(), 4u);
  EXPECT_EQ(MacroValue(merged, "SHADOWS"), "1");
  EXPECT_EQ(MacroValue(merged, "FOG"), "1");
  EXPECT_EQ(MacroValue(merged, "PROFILE"), "ps_2_0");

  // A given set wins over both.
  NiShaderMacroSet given;
  given.Set("SHADOWS", "2");
  given.Set("SKIN", "2");
  NiShaderMacroSet mergedWithGiven;
  renderer->MergeMacros("HLSL", &given, mergedWithGiven);
  EXPECT_EQ(MacroValue(mergedWithGiven, "SHADOWS"), "2");
  EXPECT_EQ(MacroValue(mergedWithGiven, "SKIN"), "2");
  EXPECT_EQ(MacroValue(mergedWithGiven, "FOG"), "1");

  // Another file type sees only the global macros.
  NiShaderMacroSet other;
  renderer->MergeMacros("glsl", nullptr, other);
  EXPECT_EQ(MacroValue(other, "SHADOWS"), "0");
  EXPECT_EQ(MacroValue(other, "PROFILE"), "<none>");

  // Redefining replaces; removing forgets.
  hlsl->Set("PROFILE", "ps_3_0");
  EXPECT_EQ(MacroValue(*hlsl, "PROFILE"), "ps_3_0");
  EXPECT_TRUE(hlsl->Remove("PROFILE"));
  EXPECT_FALSE(hlsl->Remove("PROFILE"));
  EXPECT_EQ(hlsl->GetCount(), 1u);
}

TEST(RenderFrame, RendererDebugStringsNameTheClass) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiDebugStringList strings;
  renderer->AddDebugStrings(&strings);
  ASSERT_GT(strings.GetSize(), 0u);
  EXPECT_NE(std::string(strings.GetAt(strings.GetSize() - 1)).find("NiRenderer"), std::string::npos);
}

TEST(RenderTargetGroups, CreationFollowsTheRenderersLimits) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  renderer->SetMaxBuffersPerRenderTargetGroup(16);
  EXPECT_EQ(NiRenderTargetGroup::Create(9, renderer), nullptr);
  EXPECT_EQ(NiRenderTargetGroup::Create(2, nullptr), nullptr);
  NiRenderTargetGroupPtr eight = NiRenderTargetGroup::Create(8, renderer);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->GetBufferCount(), 8u);
  renderer->SetMaxBuffersPerRenderTargetGroup(2);
  EXPECT_EQ(NiRenderTargetGroup::Create(3, renderer), nullptr);

  NiRenderTargetGroupPtr none = NiRenderTargetGroup::Create(0u, renderer);
  ASSERT_NE(none, nullptr);
  Ni2DBufferPtr buffer = Ni2DBuffer::Create(64, 32);
  EXPECT_FALSE(none->AttachBuffer(buffer, 0));
  EXPECT_EQ(none->GetBuffer(0), nullptr);

  renderer->SetMaxBuffersPerRenderTargetGroup(0);
  EXPECT_EQ(NiRenderTargetGroup::Create(buffer, renderer, nullptr), nullptr);
}

TEST(RenderTargetGroups, AccessorsAnswerZeroOutsideTheCount) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(2, renderer);
  ASSERT_NE(group, nullptr);
  Ni2DBufferPtr buffer = Ni2DBuffer::Create(64, 32);
  buffer->SetRendererData(new NiRecordingRenderer::BufferData(NiPixelFormat::RGBA32, 0));
  ASSERT_TRUE(group->AttachBuffer(buffer, 1));
  struct Case {
    std::uint32_t index;
    std::uint32_t width, height;
    bool format;
  };
  const Case cases[] = {{0, 0, 0, false}, {1, 64, 32, true}, {2, 0, 0, false}, {100, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(group->GetWidth(c.index), c.width);
    EXPECT_EQ(group->GetHeight(c.index), c.height);
    EXPECT_EQ(group->GetPixelFormat(c.index) != nullptr, c.format);
    EXPECT_EQ(group->GetBuffer(c.index) != nullptr, c.format);
  }
  EXPECT_EQ(*group->GetPixelFormat(1), NiPixelFormat::RGBA32);
  EXPECT_EQ(group->GetDepthStencilWidth(), 0u);
  EXPECT_EQ(group->GetDepthStencilPixelFormat(), nullptr);
  // Replacing and clearing a slot.
  EXPECT_TRUE(group->AttachBuffer(buffer, 1));
  EXPECT_EQ(buffer->GetRefCount(), 2u);
  EXPECT_TRUE(group->AttachBuffer(nullptr, 1));
  EXPECT_EQ(buffer->GetRefCount(), 1u);
  EXPECT_EQ(group->GetWidth(1), 0u);
}

TEST(RenderTargetGroups, AttachingDiscardsTheRendererDataEvenWhenItFails) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(1, renderer);
  ASSERT_NE(group, nullptr);
  int deaths = 0;
  group->SetRendererData(new CountedGroupData(deaths));
  EXPECT_FALSE(group->AttachBuffer(Ni2DBufferPtr(Ni2DBuffer::Create(4, 4)), 5));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(group->GetRendererData(), nullptr);
  group->SetRendererData(new CountedGroupData(deaths));
  NiDepthStencilBufferPtr depth = NiDepthStencilBuffer::CreateWithData(4, 4, nullptr);
  EXPECT_TRUE(group->AttachDepthStencilBuffer(depth));
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(group->GetDepthStencilBuffer(), depth);
  EXPECT_EQ(group->GetDepthStencilWidth(), 4u);
  group->SetRendererData(new CountedGroupData(deaths));
  group = nullptr;
  EXPECT_EQ(deaths, 3);
}

TEST(RenderTargetGroups, DepthBuffersAreChosenOrMade) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer(256, 256);
  NiDepthStencilBuffer* fallback = renderer->GetDefaultDepthStencilBuffer();
  ASSERT_NE(fallback, nullptr);

  // A buffer that fits the default depth buffer uses it.
  Ni2DBufferPtr small = Ni2DBuffer::Create(128, 128);
  small->SetRendererData(new NiRecordingRenderer::BufferData(NiPixelFormat::BGRA32, 3));
  NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(small, renderer, true, true);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetDepthStencilBuffer(), fallback);

  // A larger one gets a new compatible buffer of its own size, or none.
  Ni2DBufferPtr large = Ni2DBuffer::Create(512, 512);
  large->SetRendererData(new NiRecordingRenderer::BufferData(NiPixelFormat::BGRA32, 3));
  group = NiRenderTargetGroup::Create(large, renderer, true, true);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->GetDepthStencilBuffer(), nullptr);
  EXPECT_NE(group->GetDepthStencilBuffer(), fallback);
  EXPECT_EQ(group->GetDepthStencilWidth(), 512u);
  EXPECT_EQ(group->GetDepthStencilHeight(), 512u);
  group = NiRenderTargetGroup::Create(large, renderer, true, false);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetDepthStencilBuffer(), nullptr);

  // A given depth buffer that does not suit the buffer refuses the group.
  EXPECT_EQ(NiRenderTargetGroup::Create(large, renderer, fallback), nullptr);
  EXPECT_EQ(NiDepthStencilBuffer::CreateCompatible(large, nullptr), nullptr);
}

TEST(RenderedTextures, SizesMustBePowersOfTwoWithoutSupport) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  EXPECT_EQ(NiRenderedTexture::Create(256, 256, nullptr), nullptr);
  struct Case {
    std::uint32_t width, height, caps;
    bool made;
  };
  const Case cases[] = {
      {256, 128, 0, true},   {300, 256, 0, false},  {256, 0, 0, false},
      {300, 256, 0x8, true}, {300, 256, 0x4, true}, {1, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " caps " +
                 std::to_string(c.caps));
    renderer->SetCapabilityFlags(c.caps);
    NiRenderedTexturePtr texture = NiRenderedTexture::Create(c.width, c.height, renderer);
    EXPECT_EQ(texture != nullptr, c.made);
    if (texture == nullptr) continue;
    EXPECT_EQ(texture->GetWidth(), c.width);
    EXPECT_EQ(texture->GetHeight(), c.height);
    ASSERT_NE(texture->GetBuffer(), nullptr);
    EXPECT_NE(texture->GetRendererData(), nullptr);
    // The texture's buffer can be drawn into.
    NiRenderTargetGroupPtr group = NiRenderTargetGroup::Create(texture->GetBuffer(), renderer, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(*group->GetPixelFormat(0), NiPixelFormat::BGRA32);
  }
  // A refusing device gives no texture and loses nothing.
  renderer->SetCapabilityFlags(0);
  const std::uint32_t textures = NiTexture::GetListCount();
  renderer->SetDeviceLost(true);
  EXPECT_EQ(NiRenderedTexture::Create(64, 64, renderer), nullptr);
  EXPECT_EQ(NiTexture::GetListCount(), textures);
}

TEST(DynamicTextures, TexelsAreWrittenThroughTheLock) {
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  EXPECT_EQ(NiDynamicTexture::Create(16, 16), nullptr);  // no renderer
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  EXPECT_EQ(NiDynamicTexture::Create(24, 16), nullptr);
  NiDynamicTexturePtr texture = NiDynamicTexture::Create(32, 16);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 32u);
  EXPECT_EQ(texture->GetHeight(), 16u);
  std::uint32_t pitch = 99;
  auto* texels = static_cast<std::uint8_t*>(texture->Lock(pitch));
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(pitch, 128u);
  std::uint32_t second = 5;
  EXPECT_EQ(texture->Lock(second), nullptr);  // already locked
  EXPECT_EQ(second, 0u);
  std::memset(texels + pitch * 15, 0xAB, pitch);  // the last row
  EXPECT_TRUE(texture->UnLock());
  EXPECT_FALSE(texture->UnLock());
  texels = static_cast<std::uint8_t*>(texture->Lock(pitch));
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(texels[pitch * 15 + pitch - 1], 0xAB);
  EXPECT_EQ(texels[0], 0);
  EXPECT_TRUE(texture->UnLock());
}

TEST(DynamicTextures, TheRequestedSizeStandsUntilTheDataExists) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiDynamicTexturePtr texture = NiDynamicTexture::Create(64, 32);
  ASSERT_NE(texture, nullptr);
  texture->SetRendererData(nullptr);
  EXPECT_EQ(texture->GetWidth(), 64u);
  EXPECT_EQ(texture->GetHeight(), 32u);
  std::uint32_t pitch = 1;
  EXPECT_EQ(texture->Lock(pitch), nullptr);
  EXPECT_EQ(pitch, 0u);
  texture->SetRendererData(new NiTexture::RendererData(8, 4));
  EXPECT_EQ(texture->GetWidth(), 8u);
  EXPECT_EQ(texture->GetHeight(), 4u);
  // Data this renderer did not make is not locked.
  EXPECT_EQ(texture->Lock(pitch), nullptr);
}

}  // namespace
}  // namespace enginetest
