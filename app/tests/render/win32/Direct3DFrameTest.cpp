// The Direct3D 9 renderer under Wine: made on a real window through the
// engine start's renderer system, it answers as renderer 2 with a device,
// shader profiles and the frame rules, and a frame of a small world drawn
// through the frame drawer is saved from the back buffer as a picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FrameDrawer.h"
#include "app/RendererSystem.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "n3d/world/NWorldManager.h"
#include "platform/FileSystem.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class Drawable : public NiRenderObject {
 public:
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
};

HWND MakeWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VerimondeFrameTest";
  RegisterClassW(&wc);
  RECT rc{0, 0, kWidth, kHeight};
  AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window =
      CreateWindowW(L"VerimondeFrameTest", L"Verimonde frame", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left,
                    rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
  if (window != nullptr) ShowWindow(window, SW_SHOW);
  return window;
}

// The 24-bit or 32-bit BMP file's pixel at (x, y) from the top, as 0xRRGGBB.
std::uint32_t PixelAt(const std::vector<std::uint8_t>& bmp, int x, int y) {
  const auto u32 = [&bmp](std::size_t at) {
    return static_cast<std::uint32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24);
  };
  const std::uint32_t offset = u32(10);
  const auto width = static_cast<std::int32_t>(u32(18));
  const auto height = static_cast<std::int32_t>(u32(22));
  const std::uint32_t bits = bmp[28] | bmp[29] << 8;
  const std::uint32_t bytes = bits / 8;
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * bytes + 3) & ~3u;
  const int row = height > 0 ? height - 1 - y : y;
  const std::size_t at =
      offset + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x) * bytes;
  if (at + 3 > bmp.size()) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16);
}

TEST(Direct3DFrame, DrawsAWorldFrameAndSavesItsBackBuffer) {
  HWND window = MakeWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(NiInit());
  RendererSystem& renderers = PlatformRendererSystem();

  RendererSystem::CreateArgs args;
  args.width = kWidth;
  args.height = kHeight;
  args.flags = 40;
  args.deviceWindow = window;
  args.focusWindow = window;
  args.params[5] = 1;
  NiRendererPtr renderer = renderers.Create(args);
  ASSERT_NE(renderer, nullptr) << renderers.LastErrorText();
  EXPECT_EQ(NiRenderer::GetRenderer(), renderer);
  EXPECT_EQ(renderer->GetRendererID(), 2u);
  ASSERT_NE(renderers.GetDevice(*renderer), nullptr);
  std::string vertex;
  std::string pixel;
  renderers.GetShaderProfiles(*renderer, vertex, pixel);
  EXPECT_FALSE(vertex.empty());
  EXPECT_FALSE(pixel.empty());
  EXPECT_GE(renderers.TestCooperativeLevel(*renderer), 0);
  renderers.SetBackgroundColor(*renderer, NiColor(0.1f, 0.2f, 0.4f));

  // The frame rules on the real device.
  EXPECT_FALSE(renderer->DisplayFrame());
  ASSERT_TRUE(renderer->BeginFrame());
  EXPECT_FALSE(renderer->BeginFrame());
  EXPECT_TRUE(renderer->EndFrame());
  EXPECT_TRUE(renderer->DisplayFrame());
  EXPECT_EQ(renderer->GetFrameID(), 1u);

  // A world of a few objects in front of the camera (it looks along +x).
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));
  ASSERT_TRUE(NWorldManager::SelectWorld(0));
  NWorldManager* world = NWorldManager::GetCurrent();
  ASSERT_TRUE(world->CreateWorld());
  world->GetCameraController()->SetScreenRect(NiRect<std::int32_t>(0, kWidth, 0, kHeight));
  NiNode* scene = world->GetScene();
  for (int i = 0; i < 25; ++i) {
    auto* object = new Drawable;
    const float y = static_cast<float>(i % 5 - 2) * 20.0f;
    const float z = static_cast<float>(i / 5 - 2) * 20.0f;
    object->SetWorldBound(NiSphereBound(NiPoint3(150.0f, y, z), 6.0f));
    scene->AttachChild(object);
  }
  scene->SetWorldBound(NiSphereBound(NiPoint3(150.0f, 0.0f, 0.0f), 100.0f));

  std::vector<std::string> saved;
  NWorldManager::SetBackBufferSaver([&renderers, &saved](const std::string& path) {
    NiRenderer* current = NiRenderer::GetRenderer();
    const bool ok = current != nullptr && renderers.SaveBackBuffer(*current, path);
    if (ok) saved.push_back(path);
    return ok;
  });
  const std::string folder = platform::CurrentDirectory();
  const std::string shot = folder + "\\Direct3DFrame.bmp";
  platform::RemoveFile(shot);
  ASSERT_TRUE(world->RequestScreenshot(shot));

  FrameDrawer drawer(renderers);
  drawer.DrawFrame();
  EXPECT_TRUE(drawer.RenderStatesReset());
  EXPECT_TRUE(drawer.LastPassesRun());
  EXPECT_TRUE(drawer.LastFrameDisplayed());
  EXPECT_EQ(world->GetLastDrawnCount(), 25u);
  EXPECT_EQ(renderer->GetFrameID(), 2u);
  ASSERT_EQ(saved.size(), 1u);

  std::vector<std::uint8_t> bmp;
  ASSERT_TRUE(platform::ReadWholeFile(shot, bmp));
  ASSERT_GT(bmp.size(), 54u);
  ASSERT_EQ(bmp[0], 'B');
  ASSERT_EQ(bmp[1], 'M');
  // The corner shows the background (each channel times 255, truncated);
  // the centre the middle object.
  const std::uint32_t corner = PixelAt(bmp, 2, 2);
  const std::uint32_t centre = PixelAt(bmp, kWidth / 2, kHeight / 2);
  EXPECT_EQ(corner, 0x193366u) << std::hex << corner;
  EXPECT_NE(centre, corner) << std::hex << centre;

  NWorldManager::SetBackBufferSaver(nullptr);
  NWorldManager::ShutdownWorldSystem();
  renderer = nullptr;
  NiShutdown();
  DestroyWindow(window);
}

}  // namespace
