// The render-state cache on a recording device: sets that change nothing
// never reach the device, properties become render states, the defaults,
// and saving and restoring; and the render-state groups with their pools.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/renderers/dx9/NiD3DRenderStateGroup.h"
#include "engine/renderers/dx9/NiDX9RecordingDevice.h"
#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"
#include "engine/renderers/dx9/NiDX9RenderState.h"

namespace {

float AsFloat(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

class DX9RenderState : public ::testing::Test {
 protected:
  DX9RenderState()
      : m_kCaps(NiDX9RecordingDirect3D::CommonCaps(dx9::DEVTYPE_HAL)),
        m_kDevice(NiDX9PresentParams{}, m_kCaps),
        m_spCache(NiDX9RenderState::Create(&m_kDevice, m_kCaps, true)) {
    m_spCache->ResetToDefaults();
    m_kDevice.ResetCallCounts();
  }
  std::uint32_t Calls() const { return m_kDevice.GetTotalCallCount(); }

  NiDX9Caps m_kCaps;
  NiDX9RecordingDevice m_kDevice;
  NiDX9RenderStatePtr m_spCache;
};

TEST_F(DX9RenderState, OnlyChangesReachTheDevice) {
  m_spCache->SetRenderState(dx9::RS_ALPHAREF, 7);
  m_spCache->SetRenderState(dx9::RS_ALPHAREF, 7);
  m_spCache->SetTextureStageState(1, dx9::TSS_COLOROP, dx9::TOP_MODULATE);
  m_spCache->SetTextureStageState(1, dx9::TSS_COLOROP, dx9::TOP_MODULATE);
  m_spCache->SetSamplerState(2, dx9::SAMP_MAGFILTER, dx9::TEXF_LINEAR);
  m_spCache->SetSamplerState(2, dx9::SAMP_MAGFILTER, dx9::TEXF_LINEAR);
  m_spCache->SetFVF(0x42);
  m_spCache->SetFVF(0x42);
  EXPECT_EQ(Calls(), 4u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHAREF), 7u);
  EXPECT_EQ(m_kDevice.GetTextureStageValue(1, dx9::TSS_COLOROP), dx9::TOP_MODULATE);
  // A declaration between two equal FVFs makes the second FVF reach the
  // device again.
  int declaration = 0;
  m_spCache->SetVertexDeclaration(&declaration);
  m_spCache->SetFVF(0x42);
  EXPECT_EQ(m_kDevice.GetCallCount(NiDX9RecordingDevice::CALL_SET_FVF), 2u);
}

TEST_F(DX9RenderState, OnePropertySetAppliedTwiceReachesTheDeviceOnce) {
  NiPropertySet properties;
  auto* alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  alpha->SetAlphaTesting(true);
  alpha->SetTestRef(128);
  properties.SetProperty(alpha);
  auto* z = new NiZBufferProperty;
  z->SetZBufferTest(true);
  z->SetZBufferWrite(true);
  properties.SetProperty(z);
  auto* fog = new NiFogProperty;
  fog->SetFog(true);
  fog->SetDepth(0.5f);
  fog->SetFogColor(NiColor(1.0f, 0.5f, 0.0f));
  properties.SetProperty(fog);
  m_spCache->SetCameraNearAndFar(1.0f, 101.0f);

  m_spCache->ApplyProperties(properties);
  const std::uint32_t first = Calls();
  EXPECT_GT(first, 0u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHABLENDENABLE), 1u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_SRCBLEND), dx9::BLEND_SRCALPHA);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_DESTBLEND), dx9::BLEND_INVSRCALPHA);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHAREF), 128u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ZWRITEENABLE), 1u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGENABLE), 1u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGCOLOR), 0xFFFF7F00u);
  EXPECT_FLOAT_EQ(AsFloat(m_kDevice.GetRenderStateValue(dx9::RS_FOGSTART)), 51.0f);
  EXPECT_FLOAT_EQ(AsFloat(m_kDevice.GetRenderStateValue(dx9::RS_FOGEND)), 101.0f);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_CULLMODE), dx9::CULL_CW);

  m_spCache->ApplyProperties(properties);
  EXPECT_EQ(Calls(), first);
}

TEST_F(DX9RenderState, PropertyCases) {
  auto* fog = new NiFogProperty;
  fog->SetFog(true);
  fog->SetFogFunction(static_cast<NiFogProperty::FogFunction>(2));
  auto* stencil = new NiStencilProperty;
  auto* wireframe = new NiWireframeProperty;
  wireframe->SetWireframe(true);
  NiPropertySet properties;
  properties.SetProperty(fog);
  properties.SetProperty(stencil);
  properties.SetProperty(wireframe);
  m_spCache->SetRenderState(dx9::RS_FOGENABLE, 1);
  m_spCache->SetLeftRightSwap(true);
  m_spCache->ApplyProperties(properties);
  // Fog function 2 turns fog off; draw mode 0 with the swap culls CCW.
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGENABLE), 0u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_CULLMODE), dx9::CULL_CCW);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FILLMODE), dx9::FILL_WIREFRAME);
  const std::uint32_t cull[4][2] = {{2, 3}, {2, 3}, {3, 2}, {1, 1}};
  for (std::uint32_t mode = 0; mode < 4; ++mode) {
    EXPECT_EQ(NiDX9RenderState::GetCullMode(mode, false), cull[mode][0]);
    EXPECT_EQ(NiDX9RenderState::GetCullMode(mode, true), cull[mode][1]);
  }
}

TEST_F(DX9RenderState, MaxFogValueAndNormals) {
  const float cases[][2] = {{0.0f, 0.00001f}, {-3.0f, 0.00001f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    m_spCache->SetMaxFogValue(c[0]);
    EXPECT_FLOAT_EQ(m_spCache->GetMaxFogValue(), c[1]) << c[0];
  }
  const float scales[][2] = {{1.0f, 0.0f}, {0.99f, 0.0f}, {1.01f, 0.0f}, {1.02f, 1.0f}, {0.5f, 1.0f}};
  for (const auto& c : scales) {
    m_spCache->UpdateNormalizeNormals(c[0]);
    EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_NORMALIZENORMALS), static_cast<std::uint32_t>(c[1]))
        << c[0];
  }
}

TEST_F(DX9RenderState, DefaultsSurviveASecondReset) {
  m_spCache->SetTextureStageState(0, dx9::TSS_COLOROP, dx9::TOP_DISABLE);
  m_spCache->ResetToDefaults();
  m_spCache->ResetToDefaults();
  EXPECT_EQ(m_kDevice.GetTextureStageValue(0, dx9::TSS_COLOROP), dx9::TOP_MODULATE);
  EXPECT_EQ(m_kDevice.GetTextureStageValue(0, dx9::TSS_ALPHAOP), dx9::TOP_SELECTARG1);
  EXPECT_EQ(m_kDevice.GetTextureStageValue(3, dx9::TSS_TEXCOORDINDEX), 3u);
  EXPECT_EQ(m_kDevice.GetSamplerValue(5, dx9::SAMP_DMAPOFFSET), 256u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_POINTSIZE_MAX), 0x42800000u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_CULLMODE), dx9::CULL_CW);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGTABLEMODE), dx9::FOG_LINEAR);
  std::uint32_t state = 0;
  std::uint32_t value = 0;
  NiDX9RenderState::GetDefaultRenderState(NiDX9RenderState::kDefaultRenderStates - 1, state, value);
  EXPECT_EQ(state, static_cast<std::uint32_t>(dx9::RS_BLENDOPALPHA));
}

TEST_F(DX9RenderState, CapturesAndRestores) {
  int shader = 0;
  m_spCache->SetVertexShader(&shader);
  m_spCache->CaptureRenderStates();
  m_spCache->CaptureShaderState();
  m_spCache->CaptureTextureStageStates();
  m_kDevice.ResetCallCounts();
  m_spCache->RestoreRenderStates();
  m_spCache->RestoreShaderState();
  m_spCache->RestoreTextureStageStates();
  EXPECT_EQ(Calls(), 0u);

  m_spCache->CaptureRenderStates();
  m_spCache->CaptureTextureStageStates();
  m_spCache->SetRenderState(dx9::RS_ZFUNC, dx9::CMP_LESS);
  m_spCache->SetRenderState(dx9::RS_ALPHAREF, 99);
  m_spCache->SetSamplerState(0, dx9::SAMP_MINFILTER, dx9::TEXF_LINEAR);
  m_kDevice.ResetCallCounts();
  m_spCache->RestoreRenderStates();
  m_spCache->RestoreTextureStageStates();
  EXPECT_EQ(Calls(), 3u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ZFUNC), dx9::CMP_ALWAYS);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHAREF), 0u);
  EXPECT_EQ(m_kDevice.GetSamplerValue(0, dx9::SAMP_MINFILTER), dx9::TEXF_POINT);
}

TEST_F(DX9RenderState, TexturesAreUnboundWhereverTheyAre) {
  int texture = 0;
  int other = 0;
  m_spCache->SetTexture(0, &texture);
  m_spCache->SetTexture(3, &texture);
  m_spCache->SetTexture(1, &other);
  m_kDevice.ResetCallCounts();
  m_spCache->RemoveTexture(&texture);
  EXPECT_EQ(m_kDevice.GetCallCount(NiDX9RecordingDevice::CALL_SET_TEXTURE), 2u);
  EXPECT_EQ(m_spCache->GetTexture(0), nullptr);
  EXPECT_EQ(m_spCache->GetTexture(3), nullptr);
  EXPECT_EQ(m_spCache->GetTexture(1), &other);
}

class DX9RenderStateGroup : public DX9RenderState {
 protected:
  void SetUp() override { NiD3DRenderStateGroup::SetRenderState(m_spCache); }
  void TearDown() override { NiD3DRenderStateGroup::SetRenderState(nullptr); }
};

TEST_F(DX9RenderStateGroup, ChangingTheSavingModeMovesTheOneEntry) {
  NiD3DRenderStateGroup* group = NiD3DRenderStateGroup::GetFreeRenderStateGroup();
  ASSERT_TRUE(group->IsPooled());
  group->SetRenderState(dx9::RS_ZFUNC, dx9::CMP_LESS, false);
  group->SetRenderState(dx9::RS_ZFUNC, dx9::CMP_NEVER, true);
  EXPECT_EQ(group->GetStateCount(), 0u);
  EXPECT_EQ(group->GetSavedStateCount(), 1u);
  std::uint32_t value = 0;
  bool save = false;
  ASSERT_TRUE(group->GetRenderState(dx9::RS_ZFUNC, value, save));
  EXPECT_EQ(value, dx9::CMP_NEVER);
  EXPECT_TRUE(save);
  group->RemoveRenderState(dx9::RS_FOGENABLE);
  EXPECT_EQ(group->GetSavedStateCount(), 1u);
  group->RemoveRenderState(dx9::RS_ZFUNC);
  EXPECT_FALSE(group->GetRenderState(dx9::RS_ZFUNC, value, save));
  NiD3DRenderStateGroup::ReleaseRenderStateGroup(group);
  NiD3DRenderStateGroup::ReleaseRenderStateGroup(nullptr);
}

TEST_F(DX9RenderStateGroup, RestoreBringsBackExactlyThePreviousValues) {
  m_spCache->SetRenderState(dx9::RS_ZFUNC, dx9::CMP_LESSEQUAL);
  m_spCache->SetRenderState(dx9::RS_ALPHAREF, 5);
  m_spCache->SetRenderState(dx9::RS_FOGENABLE, 0);
  NiD3DRenderStateGroup* group = NiD3DRenderStateGroup::GetFreeRenderStateGroup();
  group->SetRenderState(dx9::RS_ZFUNC, dx9::CMP_NEVER, true);
  group->SetRenderState(dx9::RS_ALPHAREF, 200, true);
  group->SetRenderState(dx9::RS_FOGENABLE, 1, false);
  group->SetRenderStates();
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ZFUNC), dx9::CMP_NEVER);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHAREF), 200u);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGENABLE), 1u);
  group->RestoreRenderStates();
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ZFUNC), dx9::CMP_LESSEQUAL);
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_ALPHAREF), 5u);
  // Plain states stay.
  EXPECT_EQ(m_kDevice.GetRenderStateValue(dx9::RS_FOGENABLE), 1u);

  // A saving entry equal to the cached value still shifts the cache, so
  // the restore sets nothing.
  NiD3DRenderStateGroup* same = NiD3DRenderStateGroup::GetFreeRenderStateGroup();
  same->SetRenderState(dx9::RS_ALPHAREF, 5, true);
  m_kDevice.ResetCallCounts();
  same->SetRenderStates();
  same->RestoreRenderStates();
  EXPECT_EQ(Calls(), 0u);
  NiD3DRenderStateGroup::ReleaseRenderStateGroup(group);
  NiD3DRenderStateGroup::ReleaseRenderStateGroup(same);
}

TEST_F(DX9RenderStateGroup, PoolsGrowInBlocksAndTakeBackWhatIsReleased) {
  std::vector<NiD3DRenderStateGroup*> groups;
  for (int i = 0; i < 20; ++i) {
    NiD3DRenderStateGroup* group = NiD3DRenderStateGroup::GetFreeRenderStateGroup();
    for (std::uint32_t state = 0; state < 5; ++state)
      group->SetRenderState(100 + state, state, state % 2 == 0);
    groups.push_back(group);
  }
  const std::uint32_t freeGroups = NiD3DRenderStateGroup::GetFreeGroupCount();
  const std::uint32_t freeEntries = NiD3DRenderStateGroup::GetFreeEntryCount();
  for (NiD3DRenderStateGroup* group : groups) NiD3DRenderStateGroup::ReleaseRenderStateGroup(group);
  EXPECT_EQ(NiD3DRenderStateGroup::GetFreeGroupCount(), freeGroups + 20);
  EXPECT_EQ(NiD3DRenderStateGroup::GetFreeEntryCount(), freeEntries + 100);
  // A group that is not pooled is cleared and deleted on release.
  auto* own = new NiD3DRenderStateGroup;
  own->SetRenderState(7, 1, false);
  NiD3DRenderStateGroup::ReleaseRenderStateGroup(own);
  EXPECT_EQ(NiD3DRenderStateGroup::GetFreeGroupCount(), freeGroups + 20);
  EXPECT_EQ(NiD3DRenderStateGroup::GetFreeEntryCount(), freeEntries + 100);
}

}  // namespace
