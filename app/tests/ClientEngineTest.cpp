// The engine and renderer start: the switches of "Setting.ini", the engine
// objects made and released, the renderer made inside the client's
// initialisation, and the refusals with their messages.
#include "app/ClientEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/EngineSettings.h"
#include "app/tests/FakeRendererSystem.h"
#include "app/tests/WorkFolder.h"
#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "engine/main/init/NiInitOptions.h"
#include "engine/main/init/NiStaticDataManager.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/system/NiPooledAllocator.h"
#include "n3d/world/NWorldManager.h"
#include "n3d/world/NWorldSwitches.h"
#include "net/NApplicationDirectory.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "presentation/cltImageConverter.h"
#include "presentation/cltShaderHelper.h"

namespace {

TEST(EngineSettings, MissingFileGivesTheDefaults) {
  WorkFolder folder;
  const EngineSettings settings = EngineSettings::Read(platform::CurrentDirectory());
  EXPECT_TRUE(settings.floodgateMultithreaded);
  EXPECT_FALSE(settings.drawDoodadABV);
  EXPECT_FALSE(settings.drawCharacterABV1);
  EXPECT_FALSE(settings.drawCharacterABV2);
  EXPECT_FALSE(settings.wireframeDecal);
  EXPECT_FLOAT_EQ(settings.characterABVRadius, 20.0f);
}

TEST(EngineSettings, EachKeyIsReadFromItsSection) {
  WorkFolder folder;
  WorkFolder::Write("Setting.ini",
                    "[KM]\r\nFloodgateMT=0\r\n[APP]\r\nDrawDoodadABV=1\r\nDrawCharacterABV1=2\r\n"
                    "DrawCharacterABV2=1\r\nWireframeDecal=1\r\nCharABVRadius=150\r\n");
  const EngineSettings settings = EngineSettings::Read(platform::CurrentDirectory());
  EXPECT_FALSE(settings.floodgateMultithreaded);
  EXPECT_TRUE(settings.drawDoodadABV);
  EXPECT_TRUE(settings.drawCharacterABV1);
  EXPECT_TRUE(settings.drawCharacterABV2);
  EXPECT_TRUE(settings.wireframeDecal);
  EXPECT_FLOAT_EQ(settings.characterABVRadius, 1.5f);

  // The keys belong to their sections; 0 keeps the radius at 20.
  WorkFolder::Write("Setting.ini", "[APP]\nFloodgateMT=0\nCharABVRadius=0\n[KM]\nWireframeDecal=1\n");
  const EngineSettings other = EngineSettings::Read(platform::CurrentDirectory());
  EXPECT_TRUE(other.floodgateMultithreaded);
  EXPECT_FALSE(other.wireframeDecal);
  EXPECT_FLOAT_EQ(other.characterABVRadius, 20.0f);
}

std::intptr_t TestProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

class ClientEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      platform::WindowClass wc;
      wc.name = u"EngineTestWindow";
      wc.procedure = &TestProcedure;
      return platform::RegisterWindowClass(wc);
    }();
    ASSERT_TRUE(registered);
    platform::ClearMessageBoxLog();
    g_dwQuitRequestTime = 0;
    window_ = platform::CreateAppWindow(u"EngineTestWindow", u"t", 0, 0x00CA0000u, 0, 0, 800, 600);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (platform::IsAppWindow(window_)) platform::DestroyAppWindow(window_);
    g_dwQuitRequestTime = 0;
  }
  // The client's initialisation, which starts the renderer.
  bool InitClient() {
    cltClient client(u"EngineTestWindow", window_, nullptr, 2, 2);
    pclClient = &client;
    const bool started = client.Init();
    pclClient = nullptr;
    return started;
  }

  WorkFolder folder_;  // the engine start makes the program's folder current
  platform::WindowHandle window_ = nullptr;
  FakeRendererSystem renderers_;
};

TEST_F(ClientEngineTest, StartsTheEngineAndReleasesItInReverse) {
  ClientEngine engine(renderers_);
  ASSERT_TRUE(engine.StartEngine(window_));
  EXPECT_EQ(ClientEngine::Get(), &engine);
  ASSERT_NE(g_lpAllocator, nullptr);
  ASSERT_NE(g_lpInitOption, nullptr);
  EXPECT_EQ(g_lpInitOption->GetAllocator(), g_lpAllocator);
  EXPECT_EQ(NiStaticDataManager::GetInitOptions(), g_lpInitOption);
  // No "Setting.ini" beside the program: the task system runs on threads.
  EXPECT_TRUE(g_lpInitOption->GetFloodgateMultithreaded());
  EXPECT_FLOAT_EQ(NWorldSwitches::characterABVRadius, engine.GetSettings().characterABVRadius);
  EXPECT_NE(dynamic_cast<cltImageConverter*>(NiImageConverter::GetImageConverter()), nullptr);
  EXPECT_TRUE(NiTexture::GetMipmapByDefault());
  ASSERT_NE(NiMaterial::GetShaderProgramDirectory(), nullptr);
  EXPECT_NE(std::strstr(NiMaterial::GetShaderProgramDirectory(), "Generated"), nullptr);

  engine.StopEngine(g_pkShaderHelper);
  EXPECT_EQ(g_lpAllocator, nullptr);
  EXPECT_EQ(g_lpInitOption, nullptr);
  EXPECT_EQ(ClientEngine::Get(), nullptr);
  EXPECT_FALSE(NiStaticDataManager::IsStarted());
}

TEST_F(ClientEngineTest, TheClientsInitialisationMakesTheRendererAndTheWorlds) {
  ClientEngine engine(renderers_);
  ASSERT_TRUE(engine.StartEngine(window_));
  EXPECT_EQ(renderers_.creations, 0);  // not before the client's initialisation
  ASSERT_TRUE(InitClient());
  EXPECT_EQ(renderers_.creations, 1);

  // Windowed: the client's screen size, flags 40, the window twice, then
  // the fixed values 0, 0, 0, 0, 0, 0, 0, 1, 0.
  const RendererSystem::CreateArgs& args = renderers_.lastArgs;
  EXPECT_EQ(args.width, 800u);
  EXPECT_EQ(args.height, 600u);
  EXPECT_EQ(args.flags, 40u);
  EXPECT_EQ(args.deviceWindow, window_);
  EXPECT_EQ(args.focusWindow, window_);
  EXPECT_EQ(args.adapter, 0u);
  EXPECT_EQ(args.deviceType, 0u);
  const std::uint32_t params[7] = {0, 0, 0, 0, 0, 1, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(args.params[i], params[i]) << i;

  ASSERT_NE(engine.GetRenderer(), nullptr);
  EXPECT_EQ(NiRenderer::GetRenderer(), engine.GetRenderer());
  EXPECT_EQ(engine.GetDevice(), engine.GetRenderer());
  EXPECT_TRUE(renderers_.backgroundSet);
  EXPECT_EQ(renderers_.background, NiColor::BLACK);

  ASSERT_NE(g_pkShaderHelper, nullptr);
  ASSERT_EQ(g_pkShaderHelper->GetProgramFolders().size(), 1u);
  ASSERT_EQ(g_pkShaderHelper->GetShaderFolders().size(), 1u);
  const std::string program = g_pkShaderHelper->GetProgramFolders()[0];
  const std::string shader = g_pkShaderHelper->GetShaderFolders()[0];
  EXPECT_TRUE(program.ends_with("\\Shaders\\Data\\DX9")) << program;
  EXPECT_TRUE(shader.ends_with("\\Shaders\\Data")) << shader;

  ASSERT_EQ(NWorldManager::GetWorldCount(), 3);
  EXPECT_EQ(NWorldManager::GetMode(), 2);
  for (std::int32_t i = 0; i < 3; ++i) {
    ASSERT_NE(NWorldManager::GetWorld(i), nullptr);
    EXPECT_TRUE(NWorldManager::GetWorld(i)->IsCreated()) << i;
    EXPECT_EQ(NWorldManager::GetWorld(i)->GetSpecialFlag(), i == 2 ? 1 : 0) << i;
  }
  EXPECT_EQ(NWorldManager::GetGlobalMode(), 0);
  // (The game tables missing here are reported by the managers' start.)
  for (const platform::MessageBoxRecord& box : platform::MessageBoxLog()) EXPECT_NE(box.caption, u"Error");

  engine.StopEngine(g_pkShaderHelper);
  EXPECT_EQ(g_pkShaderHelper, nullptr);
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  EXPECT_FALSE(NWorldManager::HasWorldSystem());
  EXPECT_EQ(NWorldManager::GetCurrent(), nullptr);
}

TEST_F(ClientEngineTest, RefusedRenderersEndTheStartWithTheirMessage) {
  struct Case {
    bool created;
    const char* vertex;
    const char* pixel;
    const char16_t* text;
  };
  const Case cases[] = {
      {false, "vs_2_0", "ps_2_0", u"Direct3D Renderer error:\r\nno device\r\n"},
      {true, "vs_2_0", "", u"This Graphic Device No Shader\nPlease Check Your GraphicCard"},
      {true, "", "ps_2_0", u"This Graphic Device No Shader\nPlease Check Your GraphicCard"},
  };
  for (const Case& c : cases) {
    if (!platform::IsAppWindow(window_)) {
      window_ = platform::CreateAppWindow(u"EngineTestWindow", u"t", 0, 0x00CA0000u, 0, 0, 800, 600);
    }
    platform::ClearMessageBoxLog();
    renderers_.createResult = c.created;
    renderers_.vertexProfile = c.vertex;
    renderers_.pixelProfile = c.pixel;
    ClientEngine engine(renderers_);
    ASSERT_TRUE(engine.StartEngine(window_));
    EXPECT_FALSE(InitClient());
    EXPECT_EQ(g_dwQuitRequestTime, 1u);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_FALSE(platform::IsAppWindow(window_));  // destroyed
    EXPECT_FALSE(NWorldManager::HasWorldSystem());
    // The start-up's release after a failed client start.
    engine.ReleaseAfterFailedStart();
    NApplicationDirectory::DestroyInstance();
    EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
    EXPECT_EQ(g_lpAllocator, nullptr);
    g_dwQuitRequestTime = 0;
  }
}

TEST_F(ClientEngineTest, AWorldSystemThatCannotBeMadeKeepsTheWindow) {
  ClientEngine engine(renderers_);
  ASSERT_TRUE(engine.StartEngine(window_));
  ASSERT_TRUE(NWorldManager::CreateWorldSystem(2, 3));  // one exists already
  EXPECT_FALSE(engine.StartRenderer(window_));
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"CreateWorld Error!!!!!!!");
  EXPECT_EQ(boxes[0].caption, u"");
  EXPECT_TRUE(platform::IsAppWindow(window_));
  // The release after the failed start takes the renderer and the worlds.
  engine.ReleaseAfterFailedStart();
  NApplicationDirectory::DestroyInstance();
  EXPECT_FALSE(NWorldManager::HasWorldSystem());
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  EXPECT_EQ(g_pkShaderHelper, nullptr);
}

}  // namespace
