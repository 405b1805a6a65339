// One frame (both passes) of 50 dialogs of a batch layer with 40 controls
// each, drawn by the shared renderer onto the recording device; next to it
// a baseline that records the same sprites and texts straight onto the
// device. Routing of a mouse message through 100 registered dialogs.
// Allocations per frame are counted by a replaced global operator new; the
// recording device itself allocates one text per sprite it keeps.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIDialogLook.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"
#include "ui/toolkit/DUIWindowMessages.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// AddressSanitizer keeps its own allocator: the count is then not taken.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
#endif

namespace {
constexpr int kDialogs = 50;
constexpr int kControls = 40;

// A control that draws its first element and its label, as the concrete
// controls do.
class LabelControl : public CDUIControl {
 public:
  explicit LabelControl(CDUIDialog* dialog) : CDUIControl(dialog) {
    m_Type = kDUIButton;
    m_pDialog = dialog;
  }
  void Render(void*, float, std::int16_t drawIndex) override {
    CDUIElement* element = GetElement(0);
    m_pDialog->DrawSprite(drawIndex, element, m_rcBoundingBox);
    m_pDialog->DrawText(u"Label", element, m_rcBoundingBox);
  }
};

struct Scene {
  Scene() {
    DUIServices::s_pClient = &client;
    DUIServices::s_pLook = &look;
    device.KeepContentOnly(true);
    rm.OnCreateDevice(&device, nullptr);
    rm.SetReady(true);
    for (int d = 0; d < kDialogs; ++d) {
      auto dialog = std::make_unique<CDUIDialog>();
      dialog->Init(&rm, true);
      dialog->Setup(100 + d, kDUIDialogNormal, nullptr, nullptr, u"", 0, (d % 10) * 90, (d / 10) * 120, 88,
                    118, 0, 0, 0, 0, false, false, false, 255, 1);
      for (int c = 0; c < kControls; ++c) {
        auto* control = new LabelControl(dialog.get());
        dialog->AddControl(control);
        control->SetID(10 + c);
        control->SetLocation((c % 4) * 22, (c / 4) * 11);
        control->SetSize(20, 10);
        control->GetElement(0)->m_TextureColor.SetCurrent(0xFFFFFFFFu);
        control->GetElement(0)->m_FontColor.SetCurrent(0xFFFFFFFFu);
      }
      dialogs.push_back(std::move(dialog));
    }
  }
  ~Scene() {
    dialogs.clear();
    DUIServices::s_pClient = nullptr;
    DUIServices::s_pLook = nullptr;
  }
  TestClient client;
  CDUIDialogLook look;
  CDUIRecordingDrawDevice device;
  CDUIDialogResourceManager rm;
  std::vector<std::unique_ptr<CDUIDialog>> dialogs;
};

void BM_RecordFrameDirectlyBaseline(benchmark::State& state) {
  Scene scene;
  // What the frame draws, taken once: then recorded straight each frame.
  scene.rm.OnRender(0);
  scene.rm.OnRender(1);
  const std::vector<DUIDrawCall> frame = scene.device.calls;
  void* texture = scene.rm.GetTextureNode(0)->m_pDeviceTexture;
  void* font = scene.rm.GetFontNode(0)->m_pDeviceFont;
  long long allocations = 0;
  for (auto _ : state) {
    scene.device.calls.clear();
    const long long before = g_allocations.load(std::memory_order_relaxed);
    for (const DUIDrawCall& call : frame) {
      if (call.kind == DUIDrawCall::kSprite)
        scene.device.DrawSprite(texture, call.source, call.destination, call.color);
      else
        scene.device.DrawText(font, call.name.c_str(), -1, call.destination, call.format, call.color);
    }
    allocations = g_allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(scene.device.calls.data());
  }
  state.counters["draws"] = static_cast<double>(frame.size());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations);
}

void BM_RenderFrameOfBatchedDialogs(benchmark::State& state) {
  Scene scene;
  long long allocations = 0;
  std::size_t draws = 0;
  for (auto _ : state) {
    scene.device.calls.clear();
    const long long before = g_allocations.load(std::memory_order_relaxed);
    scene.rm.OnRender(0);
    scene.rm.OnRender(1);
    allocations = g_allocations.load(std::memory_order_relaxed) - before;
    draws = scene.device.calls.size();
    benchmark::DoNotOptimize(scene.device.calls.data());
  }
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations);
}

void BM_RouteMouseMoveThrough100Dialogs(benchmark::State& state) {
  TestClient client;
  TestInput input;
  DUIServices::s_pClient = &client;
  DUIServices::s_pInput = &input;
  CDUIDialogResourceManager rm;
  rm.SetReady(true);
  std::vector<std::unique_ptr<CDUIDialog>> dialogs;
  for (int d = 0; d < 100; ++d) {
    auto dialog = std::make_unique<CDUIDialog>();
    dialog->Init(&rm, true);
    dialog->Setup(100 + d, kDUIDialogNormal, nullptr, nullptr, u"", 0, (d % 10) * 60, (d / 10) * 50, 50, 40,
                  0, 0, 0, 0, false, false, false, 255, 0);
    dialogs.push_back(std::move(dialog));
  }
  // A point outside every dialog: the message passes all hundred.
  const std::intptr_t outside = DUIMakeLParam(1000, 700);
  bool taken = false;
  for (auto _ : state) {
    taken = rm.MsgProc(rm.GetWindow(), platform::wm::MouseMove, 0, outside);
    benchmark::DoNotOptimize(taken);
  }
  dialogs.clear();
  DUIServices::s_pClient = nullptr;
  DUIServices::s_pInput = nullptr;
  state.counters["taken"] = taken ? 1 : 0;
}

BENCHMARK(BM_RecordFrameDirectlyBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFrameOfBatchedDialogs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteMouseMoveThrough100Dialogs)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
