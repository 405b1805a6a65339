// A pick ray into scenes of 10 to 10,000 meshes (each a grid of eight
// triangles), through NiPick's walk (bound spheres, then the triangles of
// the meshes the ray meets), next to a brute-force loop that tests every
// triangle of the scene in world space. Both report picks per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiRayTests.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/scene/NiNode.h"
#include "engine/mesh/NiMesh.h"

namespace {

constexpr float kSpacing = 4.0f;

// A flat 3 x 3 vertex grid of 2 x 2 units facing +z: eight triangles.
NiMesh* MakeGridMesh() {
  std::vector<NiPoint3> positions;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x)
      positions.emplace_back(static_cast<float>(x) - 1.0f, static_cast<float>(y) - 1.0f, 0);
  }
  std::vector<std::uint16_t> indices;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      const auto a = static_cast<std::uint16_t>(y * 3 + x);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + 3);
      const auto d = static_cast<std::uint16_t>(a + 4);
      indices.insert(indices.end(), {a, b, d, a, d, c});
    }
  }
  auto* mesh = new NiMesh;
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                     static_cast<std::uint32_t>(positions.size()), 0x11, NiDataStream::USAGE_VERTEX,
                     positions.data());
  mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, NiDataStream::F_UINT16_1,
                     static_cast<std::uint32_t>(indices.size()), 0x11, NiDataStream::USAGE_VERTEX_INDEX,
                     indices.data());
  mesh->RecomputePrimitiveCount();
  mesh->UpdateModelBound();
  return mesh;
}

struct Scene {
  NiNodePtr m_spRoot;
  std::vector<NiPoint3> m_kCentres;
  // Every triangle's three world corners, for the brute-force loop.
  std::vector<NiPoint3> m_kTriangles;
};

Scene MakeScene(std::uint32_t meshes) {
  Scene scene;
  scene.m_spRoot = new NiNode;
  std::uint32_t side = 1;
  while (side * side < meshes) ++side;
  NiMeshPtr shape = MakeGridMesh();
  std::vector<NiPoint3> local;
  {
    auto visit = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
      const float ox[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
      const float oy[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
      for (std::uint32_t i : {i0, i1, i2}) local.emplace_back(ox[i], oy[i], 0.0f);
    };
    const std::uint32_t order[24] = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4, 3, 4, 7, 3, 7, 6, 4, 5, 8, 4, 8, 7};
    for (int t = 0; t < 8; ++t) visit(order[t * 3], order[t * 3 + 1], order[t * 3 + 2]);
  }
  for (std::uint32_t i = 0; i < meshes; ++i) {
    NiMesh* mesh = MakeGridMesh();
    const NiPoint3 centre(static_cast<float>(i % side) * kSpacing, static_cast<float>(i / side) * kSpacing,
                          0.0f);
    mesh->SetTranslate(centre);
    scene.m_spRoot->AttachChild(mesh);
    scene.m_kCentres.push_back(centre);
    for (const NiPoint3& p : local) scene.m_kTriangles.push_back(p + centre);
  }
  scene.m_spRoot->Update(0.0f);
  return scene;
}

// The ray of pick `i`: straight down onto a mesh chosen by a fixed
// sequence, slightly off its centre.
NiPoint3 Target(const Scene& scene, std::uint32_t i) {
  const std::uint32_t index = (i * 2654435761u) % static_cast<std::uint32_t>(scene.m_kCentres.size());
  return scene.m_kCentres[index] + NiPoint3(0.3f, 0.2f, 10.0f);
}

void BM_PickWalk(benchmark::State& state) {
  Scene scene = MakeScene(static_cast<std::uint32_t>(state.range(0)));
  NiPick pick;
  pick.SetTarget(scene.m_spRoot);
  std::uint32_t i = 0;
  std::uint32_t hits = 0;
  for (auto _ : state) {
    if (pick.PickObjects(Target(scene, i++), NiPoint3(0, 0, -1))) ++hits;
    benchmark::DoNotOptimize(hits);
  }
  if (hits != i) state.SkipWithError("a pick missed its mesh");
  state.counters["picks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BruteForceTriangles(benchmark::State& state) {
  Scene scene = MakeScene(static_cast<std::uint32_t>(state.range(0)));
  std::uint32_t i = 0;
  std::uint32_t hits = 0;
  const NiPoint3 direction(0, 0, -1);
  for (auto _ : state) {
    const NiPoint3 origin = Target(scene, i++);
    float best = 3.4e38f;
    bool hit = false;
    for (std::size_t t = 0; t + 2 < scene.m_kTriangles.size(); t += 3) {
      NiPoint3 point;
      float distance = 0.0f;
      float u = 0.0f;
      float v = 0.0f;
      if (IntersectRayTriangle(origin, direction, scene.m_kTriangles[t], scene.m_kTriangles[t + 1],
                               scene.m_kTriangles[t + 2], true, point, distance, u, v) &&
          distance < best) {
        best = distance;
        hit = true;
      }
    }
    if (hit) ++hits;
    benchmark::DoNotOptimize(best);
  }
  if (hits != i) state.SkipWithError("a ray missed its mesh");
  state.counters["picks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_PickWalk)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BruteForceTriangles)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
