#include "app/ClientProcess.h"

#include <clocale>

#include "app/AcceleratorTable.h"
#include "app/ClientProcessSteps.h"
#include "app/CrashGuard.h"
#include "app/CrashHandlers.h"
#include "app/EngineStart.h"
#include "app/MainWindow.h"
#include "app/NSystemInfo.h"
#include "app/StartupChecks.h"
#include "app/login/ClientFrontEndLinks.h"
#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/cltCommonLogic.h"
#include "client/startup/LanguageCodes.h"
#include "n3d/process/NFrameClock.h"
#include "n3d/process/NProcessDistributor.h"
#include "net/NApplicationDirectory.h"
#include "platform/MessageBox.h"
#include "platform/Thread.h"
#include "support/MemCheckpoint.h"
#include "support/profiler/Profiler.h"
#include "ui/services/SystemCursor.h"

namespace {

// The steps used when the process is given none: each does nothing.
ClientProcessSteps& NoSteps() {
  static ClientProcessSteps steps;
  return steps;
}

}  // namespace

ClientProcess::ClientProcess(Services services) : services_(std::move(services)) {
  if (services_.steps == nullptr) services_.steps = &NoSteps();
  if (services_.timeGetTime == nullptr) services_.timeGetTime = &platform::TimeGetTime;
}

ClientProcess::~ClientProcess() {
  // The profiler is process-wide; it must not keep a listener that is gone.
  if (listenerSet_) ProfileSetListener(nullptr);
  ReleaseCursor();
}

int ClientProcess::Run(std::u16string_view commandRemainder, int showCommand) {
  InstallPureCallHandler();
  std::setlocale(LC_NUMERIC, "Korean");
  CrashGuard crashGuard;
  if (!Start(commandRemainder, showCommand)) return 0;
  while (RunPass()) {
    // With nothing to draw the loop would only spin on an empty queue.
    if (lastPassIdle_ && messagesTaken_ == 0) platform::SleepMs(1);
  }
  Shutdown();
  return 0;
}

bool ClientProcess::Start(std::u16string_view commandRemainder, int showCommand) {
  if (!RunStartupChecks(commandRemainder, runMode_, launcherUpdate_)) return false;
  // A completed launcher update: the player was asked to start again.
  if (launcherUpdate_ == 1) return false;

  // A second client still starts; only the first one owns the mutex.
  if (platform::NamedMutex::Open(kMutexName) == nullptr) {
    mutex_ = platform::NamedMutex::Create(kMutexName, true);
  }

  RegisterMainWindowClass();  // fails only when the class exists already
  window_ = CreateMainWindow(services_.settings.fullScreen, showCommand);
  if (window_ == nullptr) return false;

  imm32_ = platform::Module::Load("imm32.dll");
  version_ = platform::Module::Load("version.dll");

  if (services_.engine != nullptr && !services_.engine->Start(window_)) {
    ReleaseAfterFailedStart();
    return false;
  }
  engineStarted_ = true;

  if (!services_.settings.fullScreen) services_.steps->CreateSplashWindow(window_);
  NProcessDistributor::Create();
  // The client's cursor object loads and shows its cursors through the
  // process's system cursor of the main window.
  cursor_ = std::make_unique<SystemCursor>(window_);
  cltCommonLogic::DefaultEnvironment().cursorSystem = cursor_.get();
  if (services_.createClient) {
    pclClient = services_.createClient(kMainWindowClassName, window_, services_.instance, kClientRunMode,
                                       kClientRunMode);
  }
  if (pclClient != nullptr) {
    pclClient->RegisterUpdaters();
    pclClient->RegisterAfterRenderUpdater();
    // The machine description a server may ask for, collected when asked.
    pclClient->SetSystemReportSource([] {
      NSystemInfo info;
      info.Collect(nullptr);
      cltClient::SystemReport report;
      report.os = info.GetOsName();
      report.cpu = info.GetCpuName();
      report.cpuMhz = static_cast<std::int32_t>(info.GetCpuMHz());
      report.cpuCount = static_cast<std::int32_t>(info.GetProcessorCount());
      report.totalMb = static_cast<std::int32_t>(info.GetTotalPhysical() / 1024 / 1024);
      report.availableMb = static_cast<std::int32_t>(info.GetAvailablePhysical() / 1024 / 1024);
      report.adapter = info.GetAdapterDescription();
      for (int i = 0; i < 4; ++i) report.driver[static_cast<std::size_t>(i)] = info.GetDriverVersion()[i];
      return report;
    });
  }

  const bool started = StartClient();
  MemCheckpoint("AppMiddleProcess");
  if (!started) {
    ReleaseAfterFailedStart();
    return false;
  }

  NProcessDistributor* distributor = NProcessDistributor::Get();
  if (services_.settings.unlimitedFrameRate) {
    distributor->SetFrameInterval(kUnlimitedFrameInterval);
  } else {
    distributor->SetFrameRate(kFrameRate);
  }

  if (services_.accelerators != nullptr) {
    services_.accelerators->Load(AcceleratorTable::kClientAccelerators);
  }

  ProfileSetListener(&listener_);
  listenerSet_ = true;
  ProfileSetDuration(kProfileSeconds);
  ProfileSetEnabled(false);

  services_.steps->RecordMainThread();
  NFrameClock::Tick();
  NFrameClock::ResetFrameCounters();
  services_.steps->CollectSystemInformation();
  return true;
}

bool ClientProcess::StartClient() {
  cltClient* client = pclClient;
  if (client == nullptr) {
    platform::ShowMessageBox(nullptr, u"pclClient Is Null!", u"Error", platform::mb::TopMost);
    g_dwQuitRequestTime = 1;
    return false;
  }
  if (!client->Init()) {
    g_dwQuitRequestTime = 1;
    return false;
  }
  client->AfterInit();
  // The login windows: the program's folder holds "Config/", "RegistSite/" and "LANG/".
  if (client->GetDuiManager() != nullptr && client->GetLoginMgr() != nullptr) {
    frontEnd_ = std::make_unique<ClientFrontEndLinks>(*client, u".", std::u16string(g_wszLanguageCode));
    frontEnd_->Connect();
  }
  services_.steps->SetUpWorlds(*client);
  return true;
}

void ClientProcess::ReleaseAfterFailedStart() {
  // The scheduler and the client go (in the order of the shutdown) before
  // the engine they may hold objects of.
  NProcessDistributor::Destroy();
  DeleteClient();
  ReleaseCursor();
  ReleaseHandles();
  NApplicationDirectory::DestroyInstance();
  if (services_.engine != nullptr) services_.engine->ReleaseAfterFailedStart();
  engineStarted_ = false;
  if (window_ != nullptr) {
    platform::DestroyAppWindow(window_);
    window_ = nullptr;
  }
}

void ClientProcess::ReleaseHandles() {
  if (mutex_ != nullptr) {
    mutex_->Release();
    mutex_.reset();
  }
  imm32_.reset();
  version_.reset();
}

void ClientProcess::DeleteClient() {
  if (frontEnd_ != nullptr) {
    frontEnd_->Disconnect();
    frontEnd_.reset();
  }
  cltClient* client = pclClient;
  pclClient = nullptr;
  delete client;
}

void ClientProcess::ReleaseCursor() {
  // The client (and its cursor object) is gone before the system cursor.
  cltCommonLogic::Environment& environment = cltCommonLogic::DefaultEnvironment();
  if (cursor_ != nullptr && environment.cursorSystem == cursor_.get()) environment.cursorSystem = nullptr;
  cursor_.reset();
}

void ClientProcess::PumpMessages(cltClient* client) {
  static ProfileLabel label("PeekMessageProc");
  ProfileScope scope(label);
  platform::WindowMessage message;
  // A counter that starts one above the limit and is decremented before
  // each take: at most three messages in one pass.
  int budget = kMessagesPerPass + 1;
  while (--budget != 0 && platform::PeekWindowMessage(message)) {
    ++messagesTaken_;
    lastMessage_ = message.message;
    if (message.message == platform::wm::Quit) break;
    bool taken = false;
    if (client != nullptr && client->GetFrameCounter() != 0 && services_.accelerators != nullptr) {
      taken = services_.accelerators->Translate(window_, message);
    }
    if (!taken && client != nullptr) taken = client->PreTranslateToolMessage(message);
    if (!taken) platform::DispatchWindowMessage(message);
  }
}

bool ClientProcess::RunPass() {
  static ProfileLabel mainLoopLabel("MainGameLoop");
  static ProfileLabel loadingLabel("PreserveLoading");
  static ProfileLabel mainActionLabel("MainAction");
  ClientProcessSteps& steps = *services_.steps;
  messagesTaken_ = 0;
  lastPassIdle_ = true;

  ProfileTick();
  ProfileScope mainLoop(mainLoopLabel);

  steps.ResetFrameStatistics();
  const int second = static_cast<int>(NFrameClock::GetTime());
  if (second > lastSecond_) {
    lastSecond_ = second;
    steps.StoreWorkingSet();
  }

  PumpMessages(pclClient);

  // The delayed quit: a stamp more than two seconds older than the client's
  // frame time (1 counts as very old) closes the client.
  if (g_dwQuitRequestTime != 0 && pclClient != nullptr &&
      pclClient->GetFrameTime() - g_dwQuitRequestTime > kQuitDelayMs) {
    g_dwQuitRequestTime = 0;
    pclClient->SetGameState(cltClient::kGameStateClosing);
  }

  if (lastMessage_ == platform::wm::Quit) return false;
  cltClient* client = pclClient;
  if (client == nullptr) return true;

  const std::uint32_t delta = services_.timeGetTime() - client->GetFrameTime();
  client->SetFrameStamps(services_.timeGetTime(), delta);

  client->NetworkOperation();

  if (!steps.HasCurrentWorld()) return true;
  lastPassIdle_ = false;

  {
    ProfileScope loading(loadingLabel);
    steps.PreserveLoading();
  }

  NProcessDistributor* distributor = NProcessDistributor::Get();
  if (distributor == nullptr) return true;
  distributor->SetTime(NFrameClock::GetTime());

  client = pclClient;
  if (client != nullptr) {
    ProfileScope mainAction(mainActionLabel);
    distributor->Update();
    if (!distributor->IsFrameSkipped()) steps.MoveCameraByKeyboard();
    steps.UpdateShapeModels();
  }
  if (client != nullptr && distributor->IsReadyToDraw()) {
    steps.DrawFrame();
    NFrameClock::Tick();
    NFrameClock::ResetFrameCounters();
    // A screenshot saved with this frame is reported once.
    if (pclClient != nullptr) pclClient->ReportScreenshot();
  }
  if (client != nullptr) {
    distributor->UpdateAfterRender();
    steps.ProcessInput();
  }
  return true;
}

void ClientProcess::Shutdown() {
  if (listenerSet_) {
    ProfileSetListener(nullptr);
    listenerSet_ = false;
  }
  services_.steps->OpenExitWebPage();
  NProcessDistributor::Destroy();
  DeleteClient();
  ReleaseCursor();
  ReleaseHandles();
  if (engineStarted_ && services_.engine != nullptr) services_.engine->Shutdown();
  engineStarted_ = false;
}
