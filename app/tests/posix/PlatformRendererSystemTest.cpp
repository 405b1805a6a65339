// The native renderer system: the recording renderer in place of the
// Direct3D 9 renderer, with shader profiles and a device lost exactly
// when the recording renderer is.
#include <gtest/gtest.h>

#include <string>

#include "app/RendererSystem.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/render/NiRecordingRenderer.h"

namespace {

TEST(PlatformRendererSystem, TheRecordingRendererStandsIn) {
  ASSERT_TRUE(NiInit());
  RendererSystem& system = PlatformRendererSystem();
  RendererSystem::CreateArgs args;
  EXPECT_EQ(system.Create(args), nullptr);  // no screen size
  EXPECT_FALSE(system.LastErrorText().empty());

  args.width = 320;
  args.height = 200;
  NiRendererPtr renderer = system.Create(args);
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(system.LastErrorText().empty());
  EXPECT_EQ(NiRenderer::GetRenderer(), renderer);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  ASSERT_TRUE(renderer->GetRenderTargetSize(nullptr, width, height));
  EXPECT_EQ(width, 320u);
  EXPECT_EQ(height, 200u);
  std::string vertex;
  std::string pixel;
  system.GetShaderProfiles(*renderer, vertex, pixel);
  EXPECT_FALSE(vertex.empty());
  EXPECT_FALSE(pixel.empty());
  EXPECT_TRUE(system.ResetRenderStates(*renderer));
  EXPECT_EQ(system.TestCooperativeLevel(*renderer), 0);
  static_cast<NiRecordingRenderer&>(*renderer).SetDeviceLost(true);
  EXPECT_LT(system.TestCooperativeLevel(*renderer), 0);
  EXPECT_FALSE(system.SaveBackBuffer(*renderer, "x.jpg"));
  renderer = nullptr;
  NiShutdown();
}

}  // namespace
