// One drawn frame of a world of 1,000 objects (about half of them in view)
// through the frame drawer, against culling the same scene with the same
// camera and submitting what is visible to the renderer directly inside
// one frame and one render-target pass. Both draw into the recording
// renderer, whose record is emptied after each frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/FrameDrawer.h"
#include "app/RendererSystem.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/render/NiDrawScene.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "n3d/world/NCameraController.h"
#include "n3d/world/NWorldCullingProcess.h"
#include "n3d/world/NWorldManager.h"

namespace {

constexpr std::uint32_t kObjects = 1000;

class Drawable : public NiRenderObject {
 public:
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
};

// Everything the frame drawer needs of the platform, doing nothing more.
class BenchRendererSystem : public RendererSystem {
 public:
  NiRenderer* Create(const CreateArgs&) override { return nullptr; }
  std::string LastErrorText() override { return {}; }
  void* GetDevice(NiRenderer& renderer) override { return &renderer; }
  void GetShaderProfiles(NiRenderer&, std::string&, std::string&) override {}
  std::int32_t TestCooperativeLevel(NiRenderer&) override { return 0; }
  bool ResetRenderStates(NiRenderer&) override { return true; }
  void SetBackgroundColor(NiRenderer&, const NiColor&) override {}
  bool SaveBackBuffer(NiRenderer&, const std::string&) override { return false; }
};

// The engine, a recording renderer and world 0 with 1,000 objects on a
// 40 by 25 grid in front of its camera (it looks along +x), half of the
// grid outside the view.
class Scene {
 public:
  Scene() {
    NiInit();
    renderer_ = new NiRecordingRenderer(1024, 768);
    NWorldManager::CreateWorldSystem(2, 3);
    NWorldManager::SelectWorld(0);
    world_ = NWorldManager::GetCurrent();
    world_->CreateWorld();
    world_->GetCameraController()->SetScreenRect(NiRect<std::int32_t>(0, 1024, 0, 768));
    NiNode* root = world_->GetScene();
    for (std::uint32_t i = 0; i < kObjects; ++i) {
      auto* object = new Drawable;
      const float y = static_cast<float>(i % 40) * 10.0f - 200.0f;
      const float z = static_cast<float>(i / 40) * 10.0f - 120.0f;
      object->SetWorldBound(NiSphereBound(NiPoint3(300.0f, y, z), 3.0f));
      root->AttachChild(object);
    }
    root->SetWorldBound(NiSphereBound(NiPoint3(300.0f, 0.0f, 0.0f), 260.0f));
  }
  ~Scene() {
    NWorldManager::ShutdownWorldSystem();
    renderer_ = nullptr;
    NiShutdown();
  }
  NiRecordingRenderer& Renderer() { return *renderer_; }
  NWorldManager& World() { return *world_; }

 private:
  NiRecordingRendererPtr renderer_;
  NWorldManager* world_ = nullptr;
};

void BM_DrawFrame(benchmark::State& state) {
  Scene scene;
  BenchRendererSystem renderers;
  FrameDrawer drawer(renderers);
  for (auto _ : state) {
    drawer.DrawFrame();
    scene.Renderer().ClearRecord();
  }
  state.counters["drawn"] = static_cast<double>(scene.World().GetLastDrawnCount());
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_DrawFrame);

void BM_CullAndSubmitDirectly(benchmark::State& state) {
  Scene scene;
  NiRecordingRenderer& renderer = scene.Renderer();
  NiVisibleArray visible(1024, 1024);
  NiPointer<NWorldCullingProcess> culler = new NWorldCullingProcess(&visible);
  const NiCamera* camera = scene.World().GetCameraController()->GetCamera();
  NiNode* root = scene.World().GetScene();
  std::uint32_t drawn = 0;
  for (auto _ : state) {
    renderer.BeginFrame();
    renderer.BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL);
    NiCullToVisibleArray(camera, root, culler, &visible);
    drawn = NiSubmitVisibleArray(&visible);
    renderer.EndUsingRenderTargetGroup();
    renderer.EndFrame();
    renderer.DisplayFrame();
    renderer.ClearRecord();
  }
  state.counters["drawn"] = static_cast<double>(drawn);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CullAndSubmitDirectly);

}  // namespace

BENCHMARK_MAIN();
