// Culling a scene of 4,096 drawable objects (64 nodes of 64 objects spread
// over a square 640 units wide) with a perspective camera that sees about a
// quarter of it, and culling plus drawing the result through the recording
// renderer with the transparency sorter (one object in four blended).
// Reported: objects tested per second, and the visible count.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/render/NiDrawScene.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/scene/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"

namespace {

constexpr std::uint32_t kGroups = 64;
constexpr std::uint32_t kPerGroup = 64;
constexpr std::uint32_t kObjects = kGroups * kPerGroup;

class Drawable : public NiRenderObject {
 public:
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
};

class Culler : public NiCullingProcess {
 public:
  explicit Culler(NiVisibleArray* visible) : NiCullingProcess(visible) {}
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visible) override {
    DoProcess(camera, scene, visible);
  }
  void PreProcess() override {}
  void PostProcess() override {}
};

// Groups on an 8 by 8 grid of 80-unit cells; each group's objects on an
// 8 by 8 grid of 10-unit cells inside it.
NiNodePtr BuildScene() {
  NiPropertySetPtr opaque = new NiPropertySet;
  NiPropertySetPtr blended = new NiPropertySet;
  NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  blended->SetProperty(alpha);
  NiNodePtr root = new NiNode;
  root->SetWorldBound(NiSphereBound(NiPoint3(320, 320, 0), 460.0f));
  for (std::uint32_t g = 0; g < kGroups; ++g) {
    NiNodePtr group = new NiNode;
    const float gx = 80.0f * static_cast<float>(g % 8);
    const float gy = 80.0f * static_cast<float>(g / 8);
    group->SetWorldBound(NiSphereBound(NiPoint3(gx + 40, gy + 40, 0), 58.0f));
    for (std::uint32_t i = 0; i < kPerGroup; ++i) {
      auto* object = new Drawable;
      object->SetWorldBound(NiSphereBound(
          NiPoint3(gx + 5 + 10.0f * static_cast<float>(i % 8), gy + 5 + 10.0f * static_cast<float>(i / 8), 0),
          2.0f));
      object->SetPropertyState(i % 4 == 0 ? blended : opaque);
      group->AttachChild(object);
    }
    root->AttachChild(group);
  }
  return root;
}

// From the square's corner, looking along its diagonal, slightly down.
NiCameraPtr BuildCamera() {
  NiCameraPtr camera = new NiCamera;
  camera->SetTranslate(NiPoint3(-20, -20, 60));
  camera->TurnTowardsWorldPoint(NiPoint3(200, 200, 0), NiPoint3(0, 0, 1));
  camera->SetViewFrustum(NiViewFrustum(-0.3f, 0.3f, 0.225f, -0.225f, 1.0f, 1000.0f, false));
  camera->UpdateWorldData();
  return camera;
}

void BM_CullScene(benchmark::State& state) {
  NiNodePtr scene = BuildScene();
  NiCameraPtr camera = BuildCamera();
  NiVisibleArray visible(kObjects);
  Culler culler(&visible);
  for (auto _ : state) {
    visible.RemoveAll();
    culler.Cull(camera, scene, nullptr);
    benchmark::DoNotOptimize(visible.GetCount());
  }
  state.counters["visible"] = static_cast<double>(visible.GetCount());
  state.counters["objects/s"] = benchmark::Counter(
      static_cast<double>(kObjects) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CullScene);

void BM_CullAndDrawScene(benchmark::State& state) {
  NiNodePtr scene = BuildScene();
  NiCameraPtr camera = BuildCamera();
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  renderer->SetSorter(NiAccumulatorPtr(new NiAlphaAccumulator));
  NiVisibleArray visible(kObjects);
  Culler culler(&visible);
  std::uint32_t drawn = 0;
  for (auto _ : state) {
    renderer->ClearRecord();
    renderer->BeginFrame();
    renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL);
    drawn = NiCullAndDrawScene(camera, scene, &culler, &visible);
    renderer->EndUsingRenderTargetGroup();
    renderer->EndFrame();
    renderer->DisplayFrame();
  }
  state.counters["visible"] = static_cast<double>(drawn);
  state.counters["objects/s"] = benchmark::Counter(
      static_cast<double>(kObjects) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CullAndDrawScene);

}  // namespace
