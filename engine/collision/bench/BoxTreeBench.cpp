// Oriented-box trees: a tree-against-tree contact search between two
// meshes of 1,000 triangles next to the moving-triangle test of every
// pair of their triangles; the build time of trees over 1k, 10k and
// 100k triangles (a tree holds at most 65535, so 100k is two trees of
// 50k); and one frame of a collision group of 200 capsule colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionGroup.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiMovingTrianglePair.h"
#include "engine/main/scene/NiNode.h"

namespace {

// A rippled grid of columns x rows quads (two triangles each) at height
// `z`, one unit per quad.
struct Grid {
  std::vector<NiPoint3> vertices;
  std::vector<std::uint16_t> indices;

  Grid(std::uint32_t columns, std::uint32_t rows, float z, float offset) {
    for (std::uint32_t r = 0; r <= rows; ++r) {
      for (std::uint32_t c = 0; c <= columns; ++c) {
        const float x = static_cast<float>(c) + offset;
        const float y = static_cast<float>(r) + offset;
        vertices.emplace_back(x, y, z + 0.2f * std::sin(x * 0.7f) * std::cos(y * 0.5f));
      }
    }
    const std::uint32_t stride = columns + 1;
    for (std::uint32_t r = 0; r < rows; ++r) {
      for (std::uint32_t c = 0; c < columns; ++c) {
        const auto v = static_cast<std::uint16_t>(r * stride + c);
        const auto right = static_cast<std::uint16_t>(v + 1);
        const auto up = static_cast<std::uint16_t>(v + stride);
        const auto diagonal = static_cast<std::uint16_t>(up + 1);
        indices.insert(indices.end(), {v, right, diagonal, v, diagonal, up});
      }
    }
  }
  std::uint16_t TriangleCount() const { return static_cast<std::uint16_t>(indices.size() / 3); }
};

// Two 1,000-triangle grids, B half a unit above A and falling through it:
// over the whole grid (case 0) or where a corner of about 10 by 5 quads
// of B lies over A (case 1).
struct MeshPair {
  explicit MeshPair(std::int64_t overlap) : b(25, 20, 0.5f, overlap == 0 ? 0.3f : 15.3f) {}
  Grid a{25, 20, 0.0f, 0.0f};
  Grid b;
  NiPoint3 velocityA = NiPoint3::ZERO;
  NiPoint3 velocityB = NiPoint3(0, 0, -1);
};

void BM_TreeFindBetweenMeshes(benchmark::State& state) {
  MeshPair meshes(state.range(0));
  NiBoxTree treeA(meshes.a.TriangleCount(), meshes.a.indices.data(), meshes.a.vertices.data(),
                  meshes.a.vertices.data(), 1);
  NiBoxTree treeB(meshes.b.TriangleCount(), meshes.b.indices.data(), meshes.b.vertices.data(),
                  meshes.b.vertices.data(), 1);
  treeA.SetTime(1.0f);
  treeB.SetTime(1.0f);
  treeB.SetVelocity(meshes.velocityB);
  bool contact = false;
  for (auto _ : state) {
    contact = false;
    benchmark::DoNotOptimize(treeA.Find(&treeB, nullptr, nullptr, nullptr, nullptr, -1, -1, contact));
  }
  state.counters["contact"] = contact ? 1 : 0;
  state.counters["queries/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AllTrianglePairsBetweenMeshes(benchmark::State& state) {
  MeshPair meshes(state.range(0));
  const Grid& a = meshes.a;
  const Grid& b = meshes.b;
  NiMovingTrianglePair pair;
  std::size_t touching = 0;
  for (auto _ : state) {
    touching = 0;
    for (std::size_t i = 0; i < a.indices.size(); i += 3) {
      for (std::size_t j = 0; j < b.indices.size(); j += 3) {
        pair.Init(&a.vertices[a.indices[i]], &a.vertices[a.indices[i + 1]], &a.vertices[a.indices[i + 2]],
                  &meshes.velocityA, &b.vertices[b.indices[j]], &b.vertices[b.indices[j + 1]],
                  &b.vertices[b.indices[j + 2]], &meshes.velocityB);
        touching += pair.Test(1.0f) ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(touching);
  }
  state.counters["touching pairs"] = static_cast<double>(touching);
  state.counters["queries/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TreeBuild(benchmark::State& state) {
  const auto total = static_cast<std::uint32_t>(state.range(0));
  const std::uint32_t trees = (total + 65534) / 65535;
  const std::uint32_t each = total / trees;
  // Grids of 100 quads per row; the last row may be partial.
  const std::uint32_t rows = (each / 2 + 99) / 100;
  Grid grid(100, rows, 0.0f, 0.0f);
  const auto count = static_cast<std::uint16_t>(each);
  for (auto _ : state) {
    for (std::uint32_t t = 0; t < trees; ++t) {
      NiBoxTree tree(count, grid.indices.data(), grid.vertices.data(), grid.vertices.data(), 1);
      benchmark::DoNotOptimize(tree.GetRoot());
    }
  }
  state.counters["triangles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * total, benchmark::Counter::kIsRate);
}

void BM_CapsuleGroupFrame(benchmark::State& state) {
  std::mt19937 random(74);
  std::uniform_real_distribution<float> coordinate(0.0f, 60.0f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::vector<NiNodePtr> objects;
  NiCollisionGroup group;
  for (int i = 0; i < 200; ++i) {
    NiNodePtr node = new NiNode;
    node->SetTranslate(NiPoint3(coordinate(random), coordinate(random), 0.0f));
    node->Update(0.0f);
    auto* data = new NiCollisionData(node);
    data->SetCollisionMode(NiCollisionData::USE_ABV);
    data->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
    data->SetModelSpaceABV(new NiCapsuleBV(0.5f, 1.0f, NiPoint3::ZERO, NiPoint3::UNIT_Z));
    data->SetWorldVelocity(NiPoint3(unit(random), unit(random), 0.0f));
    data->SetCollideCallback([](NiContactRecord&) { return 0; });
    group.AddCollider(node, false);
    objects.push_back(node);
  }
  for (auto _ : state) group.FindCollisions(0.05f);
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_TreeFindBetweenMeshes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllTrianglePairsBetweenMeshes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapsuleGroupFrame)->Unit(benchmark::kMicrosecond);
