#include "app/ClientProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AcceleratorTable.h"
#include "app/ClientProcessSteps.h"
#include "app/EngineStart.h"
#include "app/MainWindow.h"
#include "app/tests/WorkFolder.h"
#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/cltCommonLogic.h"
#include "n3d/process/NProcessDistributor.h"
#include "n3d/process/NProcessUpdater.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "support/profiler/Profiler.h"
#include "ui/services/SystemCursor.h"

namespace {

// What the fakes did, in order.
std::vector<std::string> g_events;
void Note(std::string event) { g_events.push_back(std::move(event)); }

std::uint32_t g_now = 100000;
std::uint32_t FakeTime() { return g_now; }

class FakeEngine : public EngineStart {
 public:
  bool Start(platform::WindowHandle window) override {
    Note("engine.start");
    startedFor = window;
    return startResult;
  }
  void ReleaseAfterFailedStart() override { Note("engine.release"); }
  void Shutdown() override { Note("engine.shutdown"); }
  bool startResult = true;
  platform::WindowHandle startedFor = nullptr;
};

class NotingUpdater : public NProcessUpdater {
 public:
  explicit NotingUpdater(const char* name) : NProcessUpdater(name) {}
  void Execute(float) override { Note(GetName()); }
};

class FakeClient : public cltClient {
 public:
  FakeClient(const char16_t* className, platform::WindowHandle window, void* instance, std::int32_t runMode,
             std::int32_t serviceCode)
      : cltClient(className, window, instance, runMode, serviceCode) {
    cursorAtCreation = cltCommonLogic::DefaultEnvironment().cursorSystem;
  }
  ~FakeClient() override {
    Note(NProcessDistributor::Get() == nullptr ? "client.delete" : "client.delete(scheduler alive)");
  }
  bool Init() override {
    Note("client.init");
    return initResult;
  }
  void AfterInit() override { Note("client.afterInit"); }
  void RegisterUpdaters() override {
    Note("client.registerUpdaters");
    NProcessDistributor::Get()->AddUpdater(new NotingUpdater("updater.main"));
  }
  void RegisterAfterRenderUpdater() override {
    Note("client.registerAfterRender");
    NProcessDistributor::Get()->AddAfterRenderUpdater(new NotingUpdater("updater.after"));
  }
  void NetworkOperation() override { Note("network"); }
  bool PreTranslateToolMessage(const platform::WindowMessage& message) override {
    if (message.message >= platform::wm::User) {
      Note("tool." + std::to_string(message.message - platform::wm::User));
    }
    return false;
  }
  static bool initResult;
  static ICursorSystem* cursorAtCreation;
};
bool FakeClient::initResult = true;
ICursorSystem* FakeClient::cursorAtCreation = nullptr;

class FakeSteps : public ClientProcessSteps {
 public:
  void CreateSplashWindow(platform::WindowHandle) override { Note("splash"); }
  void SetUpWorlds(cltClient&) override { Note("worlds"); }
  void RecordMainThread() override { Note("mainThread"); }
  void CollectSystemInformation() override { Note("systemInfo"); }
  bool HasCurrentWorld() override { return world; }
  void PreserveLoading() override { Note("loading"); }
  void MoveCameraByKeyboard() override { Note("camera"); }
  void UpdateShapeModels() override { Note("shapes"); }
  void DrawFrame() override { Note("draw"); }
  void ProcessInput() override { Note("input"); }
  void OpenExitWebPage() override { Note("exitPage"); }
  bool world = false;
};

class FakeAccelerators : public AcceleratorTable {
 public:
  bool Load(int id) override {
    Note("accelerators." + std::to_string(id));
    return true;
  }
  // Message User+7 is a hotkey.
  bool Translate(platform::WindowHandle, const platform::WindowMessage& message) override {
    Note("accelerator." + std::to_string(message.message - platform::wm::User));
    return message.message == platform::wm::User + 7;
  }
};

enum class Client { Made, None, InitFails };

class ClientProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    g_now = 100000;
    g_dwQuitRequestTime = 0;
    FakeClient::initResult = true;
    platform::ClearMessageBoxLog();
    platform::SetCommandLine(u"\"C:\\Verimonde\\Verimonde.exe\"");
    WorkFolder::Write("GameMode.txt", "2 0 0 0");
    platform::WindowMessage stale;
    while (platform::PeekWindowMessage(stale)) {
    }
  }
  void TearDown() override {
    // Nothing of one test may reach the next.
    delete pclClient;
    pclClient = nullptr;
    NProcessDistributor::Destroy();
    g_dwQuitRequestTime = 0;
    platform::WindowMessage stale;
    while (platform::PeekWindowMessage(stale)) {
    }
  }

  ClientProcess::Services MakeServices(Client client = Client::Made) {
    ClientProcess::Services services;
    services.engine = &engine;
    services.steps = &steps;
    services.accelerators = &accelerators;
    services.timeGetTime = &FakeTime;
    if (client == Client::InitFails) FakeClient::initResult = false;
    if (client == Client::None) {
      services.createClient = [](const char16_t*, platform::WindowHandle, void*, std::int32_t,
                                 std::int32_t) -> cltClient* {
        Note("client.new");
        return nullptr;
      };
    } else {
      services.createClient = [](const char16_t* name, platform::WindowHandle window, void* instance,
                                 std::int32_t runMode, std::int32_t serviceCode) -> cltClient* {
        Note("client.new");
        return new FakeClient(name, window, instance, runMode, serviceCode);
      };
    }
    return services;
  }

  // A started process with a client whose frame loop is driven by hand.
  std::unique_ptr<ClientProcess> Started(bool world) {
    steps.world = world;
    auto process = std::make_unique<ClientProcess>(MakeServices());
    EXPECT_TRUE(process->Start(u"", 1));
    // Every cycle draws: no frame-rate limit.
    NProcessDistributor::Get()->SetFrameInterval(0.0f);
    g_events.clear();
    return process;
  }

  WorkFolder folder;
  FakeEngine engine;
  FakeSteps steps;
  FakeAccelerators accelerators;
};

TEST_F(ClientProcessTest, StartsInOrderAndShutsDownInOrder) {
  ClientProcess process(MakeServices());
  ASSERT_TRUE(process.Start(u"", 1));
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"engine.start", "splash", "client.new", "client.registerUpdaters",
                                      "client.registerAfterRender", "client.init", "client.afterInit",
                                      "worlds", "accelerators.415", "mainThread", "systemInfo"}));
  EXPECT_EQ(process.RunMode(), 2);
  EXPECT_TRUE(process.HoldsMutex());
  EXPECT_TRUE(process.EngineStarted());
  ASSERT_NE(pclClient, nullptr);
  EXPECT_EQ(pclClient->GetWindow(), process.Window());
  EXPECT_EQ(engine.startedFor, process.Window());
  EXPECT_EQ(pclClient->GetClassName(), kMainWindowClassName);
  EXPECT_EQ(pclClient->GetRunMode(), 2);
  EXPECT_EQ(pclClient->GetServiceCode(), 2);
  ASSERT_NE(NProcessDistributor::Get(), nullptr);
  EXPECT_FLOAT_EQ(NProcessDistributor::Get()->GetFrameInterval(), 1.0f / 33.0f);
  EXPECT_EQ(ProfileGetState(), kProfileOff);
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  g_events.clear();
  process.Shutdown();
  // The scheduler goes before the client, the engine after it.
  EXPECT_EQ(g_events, (std::vector<std::string>{"exitPage", "client.delete", "engine.shutdown"}));
  EXPECT_EQ(pclClient, nullptr);
  EXPECT_EQ(NProcessDistributor::Get(), nullptr);
  EXPECT_FALSE(process.HoldsMutex());
  platform::DestroyAppWindow(process.Window());
}

TEST_F(ClientProcessTest, TheClientIsMadeWithTheProcesssSystemCursor) {
  FakeClient::cursorAtCreation = nullptr;
  ClientProcess process(MakeServices());
  ASSERT_TRUE(process.Start(u"", 1));
  ASSERT_NE(process.Cursor(), nullptr);
  EXPECT_EQ(FakeClient::cursorAtCreation, process.Cursor());
  EXPECT_EQ(cltCommonLogic::DefaultEnvironment().cursorSystem, process.Cursor());
  process.Shutdown();
  EXPECT_EQ(process.Cursor(), nullptr);
  EXPECT_EQ(cltCommonLogic::DefaultEnvironment().cursorSystem, nullptr);
  platform::DestroyAppWindow(process.Window());
}

TEST_F(ClientProcessTest, UnlimitedFrameRateUsesTheShortestInterval) {
  ClientProcess::Services services = MakeServices();
  services.settings.unlimitedFrameRate = true;
  ClientProcess process(std::move(services));
  ASSERT_TRUE(process.Start(u"", 1));
  EXPECT_FLOAT_EQ(NProcessDistributor::Get()->GetFrameInterval(), 0.0025f);
  process.Shutdown();
  platform::DestroyAppWindow(process.Window());
}

TEST_F(ClientProcessTest, EachFailedStepReleasesWhatWasMadeBeforeIt) {
  const struct {
    const char* title;
    const char* gameMode;  // null: no file
    bool newLauncher;
    bool engineStarts;
    Client client;
    std::vector<std::string> events;
    std::vector<std::u16string> boxes;
    bool windowMade;
    std::uint32_t quitStamp;
  } cases[] = {
      {"no GameMode.txt", nullptr, false, true, Client::Made, {}, {u" No <GameMode.txt> file"}, false, 0},
      {"wrong run mode", "1 0 0 0", false, true, Client::Made, {}, {u"Restart"}, false, 0},
      {"launcher updated", "2 0 0 0", true, true, Client::Made, {}, {u"Verimonde Patch"}, false, 0},
      {"engine start fails",
       "2 0 0 0",
       false,
       false,
       Client::Made,
       {"engine.start", "engine.release"},
       {},
       true,
       0},
      {"no client object",
       "2 0 0 0",
       false,
       true,
       Client::None,
       {"engine.start", "splash", "client.new", "engine.release"},
       {u"Error"},
       true,
       1},
      {"client start fails",
       "2 0 0 0",
       false,
       true,
       Client::InitFails,
       {"engine.start", "splash", "client.new", "client.registerUpdaters", "client.registerAfterRender",
        "client.init", "client.delete", "engine.release"},
       {},
       true,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    g_events.clear();
    g_dwQuitRequestTime = 0;
    platform::ClearMessageBoxLog();
    platform::RemoveFile("GameMode.txt");
    if (c.gameMode != nullptr) WorkFolder::Write("GameMode.txt", c.gameMode);
    if (c.newLauncher) WorkFolder::Write("PatchInfo/VerimondeRun.exe", "launcher");
    engine.startResult = c.engineStarts;
    engine.startedFor = nullptr;

    ClientProcess process(MakeServices(c.client));
    EXPECT_FALSE(process.Start(u"", 1));
    EXPECT_EQ(g_events, c.events);
    std::vector<std::u16string> captions;
    for (const auto& box : platform::MessageBoxLog()) captions.push_back(box.caption);
    EXPECT_EQ(captions, c.boxes);
    if (c.client == Client::None && !c.boxes.empty()) {
      EXPECT_EQ(platform::MessageBoxLog()[0].text, u"pclClient Is Null!");
      EXPECT_EQ(platform::MessageBoxLog()[0].style, platform::mb::TopMost);
    }
    // Released: the window, the mutex, the client, the scheduler.
    EXPECT_EQ(engine.startedFor != nullptr, c.windowMade);
    if (engine.startedFor != nullptr) {
      EXPECT_FALSE(platform::IsAppWindow(engine.startedFor));
    }
    EXPECT_EQ(process.Window(), nullptr);
    EXPECT_FALSE(process.HoldsMutex());
    EXPECT_FALSE(process.EngineStarted());
    EXPECT_EQ(pclClient, nullptr);
    EXPECT_EQ(NProcessDistributor::Get(), nullptr);
    EXPECT_EQ(process.Cursor(), nullptr);
    EXPECT_EQ(cltCommonLogic::DefaultEnvironment().cursorSystem, nullptr);
    EXPECT_EQ(g_dwQuitRequestTime, c.quitStamp);
    // Nothing is left over for the shutdown of the process.
    g_events.clear();
    process.Shutdown();
    EXPECT_EQ(g_events, (std::vector<std::string>{"exitPage"}));
  }
}

TEST_F(ClientProcessTest, APassTakesAtMostThreeMessages) {
  auto process = Started(false);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(platform::PostWindowMessage(process->Window(), platform::wm::User + i, 0, 0));
  }
  EXPECT_TRUE(process->RunPass());
  EXPECT_EQ(process->MessagesTaken(), 3);
  EXPECT_TRUE(process->RunPass());
  EXPECT_EQ(process->MessagesTaken(), 2);
  EXPECT_TRUE(process->RunPass());
  EXPECT_EQ(process->MessagesTaken(), 0);
  // Each message was offered to the tool windows once, in order; the frame
  // counter is 0, so no accelerator was tried.
  std::vector<std::string> offered;
  for (const auto& e : g_events) {
    if (e.rfind("tool.", 0) == 0 || e.rfind("accelerator.", 0) == 0) offered.push_back(e);
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"tool.0", "tool.1", "tool.2", "tool.3", "tool.4"}));
  process->Shutdown();
}

TEST_F(ClientProcessTest, AcceleratorsOnceTheGameHasRunAFrame) {
  auto process = Started(false);
  pclClient->AdvanceFrameCounter();
  platform::PostWindowMessage(process->Window(), platform::wm::User + 7, 0, 0);
  platform::PostWindowMessage(process->Window(), platform::wm::User + 1, 0, 0);
  process->RunPass();
  // The hotkey went no further; the other message went on to the tool windows.
  EXPECT_EQ(g_events, (std::vector<std::string>{"accelerator.7", "accelerator.1", "tool.1", "network"}));
  process->Shutdown();
}

TEST_F(ClientProcessTest, QuitAsSecondMessageEndsThePassAfterTheQuitCheck) {
  auto process = Started(true);
  // The quit message comes after the posted ones, as on Windows.
  platform::PostWindowMessage(process->Window(), platform::wm::User, 0, 0);
  platform::PostQuit(0);
  pclClient->SetFrameStamps(50000, 0);
  g_dwQuitRequestTime = 1;
  EXPECT_FALSE(process->RunPass());
  EXPECT_EQ(process->MessagesTaken(), 2);
  // The quit check ran; nothing after it did.
  EXPECT_EQ(pclClient->GetGameState(), cltClient::kGameStateClosing);
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  EXPECT_EQ(g_events, (std::vector<std::string>{"tool.0"}));
  // The loop stays ended.
  EXPECT_FALSE(process->RunPass());
  process->Shutdown();
}

TEST_F(ClientProcessTest, DelayedQuitClosesTheClientAfterTwoSeconds) {
  auto process = Started(false);
  g_now = 10000;
  process->RunPass();  // frame time 10000
  g_dwQuitRequestTime = pclClient->GetFrameTime();
  const struct {
    std::uint32_t now;
    std::int32_t state;  // after the pass
  } passes[] = {
      {11000, 0},   // the check sees 10000: 0 ms
      {12000, 0},   // sees 11000
      {12001, 0},   // sees 12000: exactly 2000 ms is not enough
      {12002, 11},  // sees 12001: closing
  };
  for (const auto& p : passes) {
    g_now = p.now;
    process->RunPass();
    EXPECT_EQ(pclClient->GetGameState(), p.state) << p.now;
  }
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  EXPECT_EQ(pclClient->GetFrameDelta(), 1u);
  process->Shutdown();
}

TEST_F(ClientProcessTest, QuitStampOneClosesAtTheNextPass) {
  auto process = Started(false);
  process->RunPass();
  g_dwQuitRequestTime = 1;
  process->RunPass();
  EXPECT_EQ(pclClient->GetGameState(), cltClient::kGameStateClosing);
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  process->Shutdown();
}

TEST_F(ClientProcessTest, WithoutAClientTheLoopOnlyPumpsAndTheQuitWaits) {
  ClientProcess process(MakeServices());
  g_dwQuitRequestTime = 1;
  for (int i = 0; i < 4; ++i) platform::PostWindowMessage(nullptr, platform::wm::User + i, 0, 0);
  EXPECT_TRUE(process.RunPass());
  EXPECT_EQ(process.MessagesTaken(), 3);
  EXPECT_TRUE(process.RunPass());
  EXPECT_EQ(process.MessagesTaken(), 1);
  EXPECT_TRUE(process.LastPassIdle());
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  EXPECT_TRUE(g_events.empty());
  platform::PostQuit(0);
  EXPECT_FALSE(process.RunPass());
}

TEST_F(ClientProcessTest, WithoutAWorldTheSchedulerDoesNotRun) {
  auto process = Started(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(process->RunPass());
  EXPECT_EQ(g_events, (std::vector<std::string>{"network", "network", "network"}));
  EXPECT_TRUE(process->LastPassIdle());
  process->Shutdown();
}

TEST_F(ClientProcessTest, FramePassRunsTheSchedulerAroundTheDrawing) {
  auto process = Started(true);
  g_now = 20000;
  EXPECT_TRUE(process->RunPass());
  EXPECT_FALSE(process->LastPassIdle());
  EXPECT_EQ(g_events, (std::vector<std::string>{"network", "loading", "updater.main", "camera", "shapes",
                                                "draw", "updater.after", "input"}));
  EXPECT_EQ(pclClient->GetFrameTime(), 20000u);
  process->Shutdown();
}

TEST_F(ClientProcessTest, SkippedFrameIsDrawnWithoutTheCameraStep) {
  auto process = Started(true);
  // A cycle may start only every 1000 seconds: this one is skipped.
  NProcessDistributor::Get()->SetFrameInterval(1000.0f);
  EXPECT_TRUE(process->RunPass());
  EXPECT_EQ(g_events, (std::vector<std::string>{"network", "loading", "updater.main", "shapes", "draw",
                                                "updater.after", "input"}));
  process->Shutdown();
}

TEST_F(ClientProcessTest, RunEndsWithZeroWhenTheWindowIsClosed) {
  class ClosingSteps : public FakeSteps {
   public:
    // The player closes the window as soon as it exists.
    void CreateSplashWindow(platform::WindowHandle window) override {
      platform::PostWindowMessage(window, platform::wm::Close, 0, 0);
    }
  } closing;
  ClientProcess::Services services = MakeServices();
  services.steps = &closing;
  ClientProcess process(std::move(services));
  EXPECT_EQ(process.Run(u"", 1), 0);
  EXPECT_EQ(pclClient, nullptr);
  EXPECT_FALSE(process.HoldsMutex());
  EXPECT_EQ(g_events.back(), "engine.shutdown");
  EXPECT_FALSE(platform::IsAppWindow(engine.startedFor));
}

TEST_F(ClientProcessTest, RefusedStartEndsWithZero) {
  ClientProcess process(MakeServices());
  EXPECT_EQ(process.Run(u"unexpected", 1), 0);
  EXPECT_TRUE(g_events.empty());
}

}  // namespace
