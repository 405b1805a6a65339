// Creating the Direct3D 9 renderer on a recording Direct3D object: the
// device-type fall-backs, the presentation parameters built from the
// creation values, the capability flags, and the reason of every failure.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"
#include "platform/DebugOutput.h"

namespace {

using dx9test::CreateValues;

class RendererCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pkD3D = dx9test::InstallRecording();
    NiRenderer::SetLastErrorString(nullptr);
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::LibraryShutdown();
  }
  NiDX9Renderer* Make(const CreateValues& values) {
    m_spRenderer = dx9test::Create(values);
    return m_spRenderer;
  }

  NiDX9RecordingDirect3D* m_pkD3D = nullptr;
  NiDX9RendererPtr m_spRenderer;
};

TEST_F(RendererCreation, TheClientsWindowedRendererIsAPureHardwareDevice) {
  NiDX9Renderer* renderer = Make(CreateValues{});
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  EXPECT_EQ(NiRenderer::GetRenderer(), renderer);
  EXPECT_EQ(renderer->GetRendererID(), 2u);
  EXPECT_EQ(renderer->GetDeviceType(), dx9::DEVTYPE_HAL);
  EXPECT_EQ(renderer->GetBehaviourFlags(),
            dx9::CREATE_PUREDEVICE | dx9::CREATE_HARDWARE_VERTEXPROCESSING | dx9::CREATE_MULTITHREADED);
  const NiDX9PresentParams& params = renderer->GetPresentParams();
  EXPECT_EQ(params.m_uiBackBufferWidth, 800u);
  EXPECT_EQ(params.m_uiBackBufferHeight, 600u);
  EXPECT_EQ(params.m_uiBackBufferFormat, dx9::FMT_X8R8G8B8);
  EXPECT_TRUE(params.m_bWindowed);
  EXPECT_TRUE(params.m_bEnableAutoDepthStencil);
  EXPECT_EQ(params.m_uiAutoDepthStencilFormat, dx9::FMT_D24S8);
  EXPECT_EQ(params.m_uiSwapEffect, dx9::SWAPEFFECT_DISCARD);
  EXPECT_EQ(params.m_uiPresentationInterval, dx9::PRESENT_INTERVAL_IMMEDIATE);
  EXPECT_EQ(params.m_uiFullScreenRefreshRate, 0u);
  EXPECT_EQ(renderer->GetDriverInfo(), "Recording adapter 0 (HAL-PURE MT HWVP)");
  ASSERT_NE(renderer->GetDefaultRenderTargetGroup(), nullptr);
  EXPECT_EQ(renderer->GetDefaultRenderTargetGroup()->GetWidth(0), 800u);
  EXPECT_NE(renderer->GetDefaultDepthStencilBuffer(), nullptr);
  EXPECT_EQ(renderer->GetBackgroundColorARGB(), 0xFF808080u);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "");
}

TEST_F(RendererCreation, FailuresLeaveTheirReason) {
  struct Case {
    const char* name;
    CreateValues values;
    const char* reason;
  };
  CreateValues badAdapter;
  badAdapter.adapter = 7;
  CreateValues badType;
  badType.deviceType = 7;
  CreateValues badFormat;
  badFormat.flags = 0x28 | NiDX9Renderer::USE_16BITBUFFERS;
  CreateValues badMode;
  badMode.flags = 0x2C;
  badMode.width = 1000;
  const Case cases[] = {
      {"adapter 7", badAdapter, "Creation failed: Invalid Adapter"},
      {"device type 7", badType, "Creation failed: Invalid 3D device type"},
      {"full screen without such a mode", badMode,
       "Creation failed: Could not match desired fullscreen mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiRenderer::SetLastErrorString(nullptr);
    EXPECT_EQ(Make(c.values), nullptr);
    EXPECT_STREQ(NiRenderer::GetLastErrorString(), c.reason);
    EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  }
  // Without 16-bit back buffers the 16-bit request finds no format.
  m_pkD3D->m_kRenderTargetFormats = {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8};
  NiDX9Renderer::SetDirect3D(m_pkD3D = new NiDX9RecordingDirect3D(*m_pkD3D));
  EXPECT_EQ(Make(badFormat), nullptr);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(),
               "Creation failed: Could not find desired framebuffer format");
}

TEST_F(RendererCreation, ASoftwareOnlyDeviceIsReachedOnTheFourthAttempt) {
  m_pkD3D->m_uiRefusedBehaviour =
      dx9::CREATE_PUREDEVICE | dx9::CREATE_HARDWARE_VERTEXPROCESSING | dx9::CREATE_MIXED_VERTEXPROCESSING;
  NiDX9Renderer* renderer = Make(CreateValues{});
  ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
  EXPECT_EQ(m_pkD3D->m_uiCreateAttempts, 4u);
  EXPECT_EQ(renderer->GetCreationParameter(6), 3u);
  EXPECT_EQ(renderer->GetBehaviourFlags(), dx9::CREATE_SOFTWARE_VERTEXPROCESSING | dx9::CREATE_MULTITHREADED);
}

TEST_F(RendererCreation, CreationWritesItsStepsToTheDebugOutput) {
  std::vector<std::string> lines;
  platform::SetDebugOutputHook([&lines](std::string_view text) { lines.emplace_back(text); });
  const auto count = [&lines](const char* line) {
    std::uint32_t found = 0;
    for (const std::string& l : lines) found += l == line ? 1 : 0;
    return found;
  };
  struct Case {
    const char* name;
    void (*setUp)(NiDX9RecordingDirect3D&, CreateValues&);
    bool made;
    // Lines that must each appear the given number of times.
    std::vector<std::pair<const char*, std::uint32_t>> expected;
  };
  const Case cases[] = {
      {"the client's device",
       [](NiDX9RecordingDirect3D&, CreateValues&) {},
       true,
       {{"NiDX9Renderer::Initialize> Attempting to create rendering device\n", 1},
        {"NiDX9Renderer::Create> Using D3DFMT_X8R8G8B8 backbuffer format\n", 1}}},
      {"software vertex processing only",
       [](NiDX9RecordingDirect3D& d3d, CreateValues&) {
         d3d.m_uiRefusedBehaviour = dx9::CREATE_PUREDEVICE | dx9::CREATE_HARDWARE_VERTEXPROCESSING |
                                    dx9::CREATE_MIXED_VERTEXPROCESSING;
       },
       true,
       {{"NiDX9Renderer::Initialize> Attempting to create rendering device\n", 4},
        {"NiDX9Renderer::Initialize> Could not create device of desired type - trying next-lower device "
         "type\n",
         3}}},
      {"no hardware device",
       [](NiDX9RecordingDirect3D& d3d, CreateValues&) { d3d.m_kRefusedDeviceTypes = {dx9::DEVTYPE_HAL}; },
       false,
       {{"NiDX9Renderer::Initialize> Could not create hardware device of any type - FAILING\n", 1}}},
      {"no reference device",
       [](NiDX9RecordingDirect3D& d3d, CreateValues& v) {
         d3d.m_kRefusedDeviceTypes = {dx9::DEVTYPE_REF};
         v.deviceType = 4;
       },
       false,
       {{"NiDX9Renderer::Initialize> Could not create requested reference device - FAILING\n", 1}}},
      {"adapter 7",
       [](NiDX9RecordingDirect3D&, CreateValues& v) { v.adapter = 7; },
       false,
       {{"NiDX9Renderer::Initialize> Invalid Adapter specified - FAILING\n", 1}}},
      {"device type 7",
       [](NiDX9RecordingDirect3D&, CreateValues& v) { v.deviceType = 7; },
       false,
       {{"NiDX9Renderer::Initialize> Invalid device ID specified - FAILING\n", 1}}},
      {"unsupported antialiasing",
       [](NiDX9RecordingDirect3D&, CreateValues& v) { v.framebufferMode = 0x00030002; },
       true,
       {{"NiDX9Renderer::Initialize> Could not support requested antialiasing mode - disabling\n", 1}}},
      {"one blend stage",
       [](NiDX9RecordingDirect3D& d3d, CreateValues&) { d3d.m_kHalCaps.m_uiMaxTextureBlendStages = 1; },
       false,
       {{"NiDX9Renderer::Initialize> Device does not support single-pass multi-texture - FAILING\n", 1}}},
  };
  for (const Case& c : cases) {
    m_spRenderer = nullptr;
    m_pkD3D = dx9test::InstallRecording();
    CreateValues values;
    c.setUp(*m_pkD3D, values);
    lines.clear();
    EXPECT_EQ(Make(values) != nullptr, c.made) << c.name;
    for (const auto& [line, times] : c.expected) EXPECT_EQ(count(line), times) << c.name << ": " << line;
  }
  platform::SetDebugOutputHook(nullptr);
}

TEST_F(RendererCreation, UsedUpHardwareCodesSayTheHardwareDeviceCouldNotBeMade) {
  m_pkD3D->m_kRefusedDeviceTypes = {dx9::DEVTYPE_HAL};
  NiRenderer::SetLastErrorString("an older reason");
  EXPECT_EQ(Make(CreateValues{}), nullptr);
  EXPECT_EQ(m_pkD3D->m_uiCreateAttempts, 4u);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Could not create hardware device");
  // The reference device is tried once; code 5 falls to 6 and then fails.
  m_pkD3D->m_kRefusedDeviceTypes = {dx9::DEVTYPE_REF};
  m_pkD3D->m_uiCreateAttempts = 0;
  CreateValues reference;
  reference.deviceType = 4;
  EXPECT_EQ(Make(reference), nullptr);
  EXPECT_EQ(m_pkD3D->m_uiCreateAttempts, 1u);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Could not create reference device");
  m_pkD3D->m_uiCreateAttempts = 0;
  reference.deviceType = 5;
  EXPECT_EQ(Make(reference), nullptr);
  EXPECT_EQ(m_pkD3D->m_uiCreateAttempts, 2u);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Invalid 3D device type");
}

TEST_F(RendererCreation, PresentationParametersFollowTheCreationValues) {
  struct Case {
    const char* name;
    CreateValues values;
    std::uint32_t backBuffers;
    std::uint32_t interval;
    std::uint32_t swap;
    std::uint32_t refresh;
  };
  CreateValues none;
  none.backBuffers = 0;
  CreateValues five;
  five.backBuffers = 5;
  CreateValues two;
  two.interval = 2;
  CreateValues flip;
  flip.swapEffect = 2;
  flip.interval = 1;
  CreateValues full;
  full.flags = 0x2C;
  full.refreshRate = 72;
  full.interval = 4;
  const Case cases[] = {
      {"back-buffer count 0", none, 1, dx9::PRESENT_INTERVAL_IMMEDIATE, dx9::SWAPEFFECT_DISCARD, 0},
      {"back-buffer count 5", five, 3, dx9::PRESENT_INTERVAL_IMMEDIATE, dx9::SWAPEFFECT_DISCARD, 0},
      {"windowed interval TWO", two, 1, dx9::PRESENT_INTERVAL_IMMEDIATE, dx9::SWAPEFFECT_DISCARD, 0},
      {"flip, interval ONE", flip, 1, dx9::PRESENT_INTERVAL_ONE, dx9::SWAPEFFECT_FLIP, 0},
      {"full screen 72 Hz, interval FOUR", full, 1, dx9::PRESENT_INTERVAL_ONE, dx9::SWAPEFFECT_DISCARD, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NiDX9Renderer* renderer = Make(c.values);
    ASSERT_NE(renderer, nullptr) << NiRenderer::GetLastErrorString();
    const NiDX9PresentParams& params = renderer->GetPresentParams();
    EXPECT_EQ(params.m_uiBackBufferCount, c.backBuffers);
    EXPECT_EQ(params.m_uiPresentationInterval, c.interval);
    EXPECT_EQ(params.m_uiSwapEffect, c.swap);
    EXPECT_EQ(params.m_uiFullScreenRefreshRate, c.refresh);
    m_spRenderer = nullptr;
  }
}

TEST_F(RendererCreation, MultisampleModesAreCheckedAgainstTheAdapter) {
  CreateValues values;
  values.framebufferMode = 0x00030002;  // four samples, quality 2
  m_pkD3D->m_kMultiSample = {{4, 2}};
  NiDX9Renderer* renderer = Make(values);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetPresentParams().m_uiMultiSampleType, 4u);
  EXPECT_EQ(renderer->GetPresentParams().m_uiMultiSampleQuality, 1u);
  m_spRenderer = nullptr;
  m_pkD3D->m_kMultiSample.clear();
  renderer = Make(values);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetPresentParams().m_uiMultiSampleType, dx9::MULTISAMPLE_NONE);
  EXPECT_EQ(renderer->GetPresentParams().m_uiMultiSampleQuality, 2u);
  m_spRenderer = nullptr;
  values.framebufferMode = 1;
  renderer = Make(values);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetPresentParams().m_uiFlags, dx9::PRESENTFLAG_LOCKABLE_BACKBUFFER);
}

TEST_F(RendererCreation, CapabilitiesDecideFlagsAndMayRefuseTheDevice) {
  NiDX9Renderer* renderer = Make(CreateValues{});
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetFlags(), NiDX9Renderer::CAPS_HARDWARESKINNING | NiRenderer::CAPS_NONPOW2_TEXT |
                                      NiDX9Renderer::CAPS_HARDWAREINSTANCING |
                                      NiDX9Renderer::CAPS_ANISOTROPIC);
  const std::uint32_t* versions = renderer->GetShaderVersionBlock();
  EXPECT_EQ(versions[0], 0xFFFF0300u);
  EXPECT_EQ(versions[1], 0xFFFF0000u);
  EXPECT_EQ(versions[3], 0xFFFE0300u);
  EXPECT_EQ(versions[9], 2u);
  m_spRenderer = nullptr;

  m_pkD3D->m_kHalCaps.m_uiTextureCaps |= dx9::PTEXTURECAPS_POW2 | dx9::PTEXTURECAPS_NONPOW2CONDITIONAL;
  m_pkD3D->m_kHalCaps.m_uiMaxVertexBlendMatrices = 2;
  NiDX9Renderer::SetDirect3D(m_pkD3D = new NiDX9RecordingDirect3D(*m_pkD3D));
  renderer = Make(CreateValues{});
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetFlags() & 0x0E, NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT);
  m_spRenderer = nullptr;

  m_pkD3D->m_kHalCaps.m_uiMaxTextureBlendStages = 1;
  NiDX9Renderer::SetDirect3D(m_pkD3D = new NiDX9RecordingDirect3D(*m_pkD3D));
  EXPECT_EQ(Make(CreateValues{}), nullptr);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(),
               "Creation failed: Device does not support single-pass multi-texture");
}

TEST_F(RendererCreation, TextureTablesHoldWhatTheDeviceAccepts) {
  NiDX9Renderer* renderer = Make(CreateValues{});
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->GetTextureFormat(5, NiDX9Renderer::TEXTURE_PLAIN), nullptr);
  EXPECT_EQ(renderer->GetTextureFormat(6, NiDX9Renderer::TEXTURE_PLAIN), nullptr);  // P8
  EXPECT_NE(renderer->GetTextureFormat(19, NiDX9Renderer::TEXTURE_RENDERED), nullptr);
  EXPECT_EQ(renderer->GetTextureFormat(8, NiDX9Renderer::TEXTURE_RENDERED), nullptr);
  EXPECT_EQ(renderer->GetTextureFormat(22, NiDX9Renderer::TEXTURE_PLAIN), nullptr);
  // The default plain format is the first of 1, 0, 2, 4, 3, 5 present.
  EXPECT_EQ(renderer->GetDefaultTextureFormatIndex(), 1u);
  NiPixelData* white = renderer->GetDefaultTextureData(NiDX9Renderer::TEXTURE_PLAIN);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->GetWidth(), 4u);
  EXPECT_EQ(white->GetPixels()[white->GetSizeInBytes(0) - 1], 0xFF);
  // The 2x1 texture: a zero pixel and an all-ones pixel of 16 bits.
  NiSourceTexture* clamp = renderer->GetClampTexture();
  ASSERT_NE(clamp, nullptr);
  ASSERT_NE(clamp->GetSourcePixelData(), nullptr);
  const std::uint8_t* texels = clamp->GetSourcePixelData()->GetPixels();
  EXPECT_EQ(texels[0] | texels[1], 0);
  EXPECT_EQ(texels[2] & texels[3], 0xFF);
}

}  // namespace
