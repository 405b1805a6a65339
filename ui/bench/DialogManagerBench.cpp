// The dialog manager's per-frame work with 100 open dialogs: both drawing
// passes and one window message (a mouse move over none of them), against
// a loop that hit-tests the same 100 rectangles once per pass and message.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIDialogLook.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"
#include "ui/toolkit/DUIWindowMessages.h"

namespace {
constexpr int kDialogs = 100;

DUIRect RectOf(int d) {
  const int x = (d % 10) * 60;
  const int y = (d / 10) * 50;
  return {x, y, x + 50, y + 40};
}

struct Scene {
  Scene() {
    DUIServices::s_pClient = &client;
    DUIServices::s_pLook = &look;
    DUIServices::s_pInput = &input;
    DUIServices::s_pManager = &manager;
    device.KeepContentOnly(true);
    auto* rm = static_cast<CDUIDialogResourceManager*>(manager.GetResourceManager());
    rm->OnCreateDevice(&device, nullptr);
    manager.SetInterfaceMode(3);
    for (int d = 0; d < kDialogs; ++d) {
      auto* dialog = new cltDialogBase();
      dialog->Init(rm, true);
      const DUIRect r = RectOf(d);
      dialog->Setup(100 + d, kDUIDialogNormal, nullptr, nullptr, u"", 0, r.left, r.top, r.right - r.left,
                    r.bottom - r.top, 0, 0, 0, 0, false, false, false, 255, 0);
      manager.SetDialog(100 + d, dialog);
      dialogs.emplace_back(dialog);
    }
  }
  ~Scene() {
    dialogs.clear();
    DUIServices::s_pManager = nullptr;
    DUIServices::s_pClient = nullptr;
    DUIServices::s_pLook = nullptr;
    DUIServices::s_pInput = nullptr;
  }
  TestClient client;
  CDUIDialogLook look;
  TestInput input;
  CDUIRecordingDrawDevice device;
  cltDUIManager manager;
  std::vector<std::unique_ptr<cltDialogBase>> dialogs;
};

void BM_HitTest100RectanglesBaseline(benchmark::State& state) {
  std::vector<DUIRect> rects;
  for (int d = 0; d < kDialogs; ++d) rects.push_back(RectOf(d));
  int x = 1000;
  int hits = 0;
  for (auto _ : state) {
    // Three sweeps: one per drawing pass and one for the message.
    for (int sweep = 0; sweep < 3; ++sweep)
      for (const DUIRect& r : rects)
        hits += (x >= r.left && x < r.right && 700 >= r.top && 700 < r.bottom) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(x);
  }
  state.counters["hits"] = hits;
}

void BM_RenderAndMsgProcWith100Dialogs(benchmark::State& state) {
  Scene scene;
  const std::intptr_t outside = DUIMakeLParam(1000, 700);
  bool taken = false;
  for (auto _ : state) {
    scene.device.calls.clear();
    scene.manager.Render(false);
    scene.manager.Render(true);
    taken = scene.manager.MsgProc(nullptr, platform::wm::MouseMove, 0, outside);
    benchmark::DoNotOptimize(taken);
  }
  state.counters["draws"] = static_cast<double>(scene.device.calls.size());
  state.counters["taken"] = taken ? 1 : 0;
}

BENCHMARK(BM_HitTest100RectanglesBaseline)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RenderAndMsgProcWith100Dialogs)->Unit(benchmark::kNanosecond);
}  // namespace

BENCHMARK_MAIN();
