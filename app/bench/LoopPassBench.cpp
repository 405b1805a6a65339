// One pass of the client's main loop with three queued mouse moves and a
// hundred empty per-frame updaters, against a plain loop that takes and
// dispatches the same messages and calls the same updaters.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "app/ClientProcess.h"
#include "app/ClientProcessSteps.h"
#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "n3d/process/NProcessDistributor.h"
#include "n3d/process/NProcessUpdater.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Window.h"

namespace {

constexpr int kUpdaters = 100;
constexpr int kMouseMoves = 3;

class EmptyUpdater : public NProcessUpdater {
 public:
  EmptyUpdater() : NProcessUpdater("bench.empty") {}
  void Execute(float time) override { benchmark::DoNotOptimize(time); }
};

class BenchClient : public cltClient {
 public:
  using cltClient::cltClient;
  bool Init() override { return true; }
  void AfterInit() override {}
  void RegisterUpdaters() override {
    for (int i = 0; i < kUpdaters; ++i) NProcessDistributor::Get()->AddUpdater(new EmptyUpdater());
  }
  void RegisterAfterRenderUpdater() override {}
  void NetworkOperation() override {}
};

// A world exists and every other step of the frame does nothing.
class WorldSteps : public ClientProcessSteps {
 public:
  bool HasCurrentWorld() override { return true; }
};

// The client's start-up works on the current directory: a folder of its own.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device random;
    previous_ = platform::CurrentDirectory();
    path_ = platform::TempDirectory() + "/vm-bench-" + std::to_string(random());
    platform::MakeDirectory(path_);
    platform::ChangeDirectory(path_);
    platform::WriteWholeFile("GameMode.txt", "2 0 0 0", 7);
  }
  ~BenchFolder() {
    platform::RemoveFile("GameMode.txt");
    platform::RemoveFile("Config/ErrorLog.Txt");
    platform::RemoveEmptyDirectory("Config");
    platform::ChangeDirectory(previous_);
    platform::RemoveEmptyDirectory(path_);
  }

 private:
  std::string previous_;
  std::string path_;
};

void PostMouseMoves(platform::WindowHandle window) {
  for (int i = 0; i < kMouseMoves; ++i) {
    platform::PostWindowMessage(window, platform::wm::MouseMove, 0,
                                static_cast<std::intptr_t>((100 + i) | ((200 + i) << 16)));
  }
}

ClientProcess::Services BenchServices(WorldSteps& steps) {
  ClientProcess::Services services;
  services.steps = &steps;
  services.createClient = [](const char16_t* name, platform::WindowHandle window, void* instance,
                             std::int32_t runMode, std::int32_t serviceCode) -> cltClient* {
    return new BenchClient(name, window, instance, runMode, serviceCode);
  };
  return services;
}

bool Start(ClientProcess& process, benchmark::State& state) {
  platform::SetCommandLine(u"\"C:\\Verimonde\\Verimonde.exe\"");
  if (process.Start(u"", 1)) return true;
  state.SkipWithError("the client did not start");
  return false;
}

void BM_LoopPass(benchmark::State& state) {
  BenchFolder folder;
  WorldSteps steps;
  ClientProcess process(BenchServices(steps));
  if (!Start(process, state)) return;
  NProcessDistributor::Get()->SetFrameInterval(0.0f);
  for (auto _ : state) {
    PostMouseMoves(process.Window());
    benchmark::DoNotOptimize(process.RunPass());
  }
  process.Shutdown();
  platform::DestroyAppWindow(process.Window());
}
BENCHMARK(BM_LoopPass);

// The same window, messages and updaters without the loop around them. The
// scheduler times every updater with the performance counter (its budget
// needs it); `timed` makes the plain loop read the counter the same way.
void PlainLoop(benchmark::State& state, bool timed) {
  BenchFolder folder;
  WorldSteps steps;
  ClientProcess process(BenchServices(steps));
  if (!Start(process, state)) return;
  EmptyUpdater updaters[kUpdaters];
  NProcessUpdater* list[kUpdaters];
  for (int i = 0; i < kUpdaters; ++i) list[i] = &updaters[i];
  float time = 0.0f;
  for (auto _ : state) {
    PostMouseMoves(process.Window());
    platform::WindowMessage message;
    int budget = kMouseMoves + 1;
    while (--budget != 0 && platform::PeekWindowMessage(message)) {
      platform::DispatchWindowMessage(message);
    }
    time += 0.001f;
    std::int64_t start = timed ? platform::PerformanceCounter() : 0;
    for (NProcessUpdater* updater : list) {
      updater->Update(time, false);
      const std::int64_t now = timed ? platform::PerformanceCounter() : 0;
      updater->OnExecuted(now - start);
      start = now;
    }
  }
  process.Shutdown();
  platform::DestroyAppWindow(process.Window());
}

void BM_PlainLoop(benchmark::State& state) { PlainLoop(state, true); }
BENCHMARK(BM_PlainLoop);

// The plain loop without the counter: what the timing itself costs.
void BM_PlainLoopUntimed(benchmark::State& state) { PlainLoop(state, false); }
BENCHMARK(BM_PlainLoopUntimed);

}  // namespace

BENCHMARK_MAIN();
