// Culling a scene of 4,096 drawable objects (64 nodes of 64 objects spread
// over a square 640 units wide) with a perspective camera that sees about a
// quarter of it, and culling plus drawing the result through the recording
// renderer with the transparency sorter (one object in four blended).
//
// Culling 10,000 objects, below one node or in 100 nodes of 100, against
// the baseline: a flat loop that tests the same 10,000 spheres on the same
// six planes and appends the visible ones to a visible array.
// Reported: objects tested per second, and the visible count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

// A camera at `from` looking at `at` with z up, a narrow perspective
// frustum reaching 1,000 units.
NiCameraPtr CameraLooking(const NiPoint3& from, const NiPoint3& at) {
  NiCameraPtr camera = new NiCamera;
  camera->SetTranslate(from);
  camera->TurnTowardsWorldPoint(at, NiPoint3(0, 0, 1));
  camera->SetViewFrustum(NiViewFrustum(-0.3f, 0.3f, 0.225f, -0.225f, 1.0f, 1000.0f, false));
  camera->UpdateWorldData();
  return camera;
}

// From the square's corner, looking along its diagonal, slightly down.
NiCameraPtr BuildCamera() { return CameraLooking(NiPoint3(-20, -20, 60), NiPoint3(200, 200, 0)); }

void SetCounters(benchmark::State& state, std::uint32_t objects, std::uint32_t visible) {
  state.counters["visible"] = static_cast<double>(visible);
  state.counters["objects/s"] = benchmark::Counter(
      static_cast<double>(objects) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Culls the scene of `objects` drawable objects again and again.
void CullRepeatedly(benchmark::State& state, NiNode* scene, NiCamera* camera, std::uint32_t objects) {
  NiVisibleArray visible(objects);
  Culler culler(&visible);
  for (auto _ : state) {
    visible.RemoveAll();
    culler.Cull(camera, scene, nullptr);
    benchmark::DoNotOptimize(visible.GetCount());
  }
  SetCounters(state, objects, visible.GetCount());
}

void BM_CullScene(benchmark::State& state) {
  NiNodePtr scene = BuildScene();
  CullRepeatedly(state, scene, BuildCamera(), kObjects);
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
  SetCounters(state, kObjects, drawn);
}
BENCHMARK(BM_CullAndDrawScene);

// --- 10,000 objects against a flat loop -----------------------------------------------

constexpr std::uint32_t kSide = 100;
constexpr std::uint32_t kTenThousand = kSide * kSide;

// The sphere of object i: a 100 by 100 grid of 10-unit cells, radius 2.
NiSphereBound GridSphere(std::uint32_t i) {
  return NiSphereBound(
      NiPoint3(5 + 10.0f * static_cast<float>(i % kSide), 5 + 10.0f * static_cast<float>(i / kSide), 0), 2.0f);
}

// `groups` nodes of kTenThousand / groups objects each below one root.
NiNodePtr BuildGrid(std::uint32_t groups) {
  const std::uint32_t perGroup = kTenThousand / groups;
  NiNodePtr root = new NiNode(groups == 1 ? kTenThousand : groups);
  root->SetWorldBound(NiSphereBound(NiPoint3(500, 500, 0), 710.0f));
  for (std::uint32_t g = 0; g < groups; ++g) {
    NiNodePtr group = groups == 1 ? root : NiNodePtr(new NiNode(perGroup));
    NiSphereBound bound;
    for (std::uint32_t k = 0; k < perGroup; ++k) {
      // Groups of 100 are 10 by 10 blocks of the grid.
      const std::uint32_t column = (g % 10) * 10 + k % 10;
      const std::uint32_t row = (g / 10) * 10 + k / 10;
      const std::uint32_t i = groups == 1 ? k : row * kSide + column;
      auto* object = new Drawable;
      object->SetWorldBound(GridSphere(i));
      if (k == 0)
        bound = object->GetWorldBound();
      else
        bound.Merge(object->GetWorldBound());
      group->AttachChild(object);
    }
    if (group != root) {
      group->SetWorldBound(bound);
      root->AttachChild(group);
    }
  }
  return root;
}

// From beyond one corner of the grid, looking across it, slightly down.
NiCameraPtr BuildGridCamera() { return CameraLooking(NiPoint3(-30, -30, 80), NiPoint3(300, 300, 0)); }

void BM_CullTenThousand(benchmark::State& state) {
  NiNodePtr scene = BuildGrid(static_cast<std::uint32_t>(state.range(0)));
  CullRepeatedly(state, scene, BuildGridCamera(), kTenThousand);
}
BENCHMARK(BM_CullTenThousand)->ArgName("groups")->Arg(1)->Arg(100);

// The baseline: every sphere of the grid on all six planes of the same
// camera, the visible objects appended to the same kind of array.
void BM_FlatPlaneLoop(benchmark::State& state) {
  NiNodePtr scene = BuildGrid(1);
  NiCameraPtr camera = BuildGridCamera();
  NiVisibleArray visible(kTenThousand);
  Culler culler(&visible);
  culler.Cull(camera, scene, nullptr);  // leaves the camera's planes in the culler
  NiPlane planes[NiCullingProcess::MAX_PLANES];
  for (std::uint32_t p = 0; p < NiCullingProcess::MAX_PLANES; ++p) planes[p] = culler.GetPlane(p);
  std::vector<NiSphereBound> spheres;
  std::vector<NiAVObject*> objects;
  for (std::uint32_t i = 0; i < scene->GetArrayCount(); ++i) {
    objects.push_back(scene->GetAt(i));
    spheres.push_back(scene->GetAt(i)->GetWorldBound());
  }
  for (auto _ : state) {
    visible.RemoveAll();
    for (std::size_t i = 0; i < spheres.size(); ++i) {
      const NiSphereBound& sphere = spheres[i];
      bool inside = true;
      for (const NiPlane& plane : planes) {
        if (plane.Distance(sphere.m_kCenter) <= -sphere.m_fRadius) {
          inside = false;
          break;
        }
      }
      if (inside) visible.Add(objects[i]);
    }
    benchmark::DoNotOptimize(visible.GetCount());
  }
  SetCounters(state, kTenThousand, visible.GetCount());
}
BENCHMARK(BM_FlatPlaneLoop);

}  // namespace
