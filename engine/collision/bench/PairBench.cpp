// First-contact finds of moving pairs per second next to the static
// overlap test of the same pairs (both at rest): capsule against capsule,
// sphere against triangle, box against triangle and box against box, over a fixed set of
// generated pairs that approach each other.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiSphereBV.h"

namespace {

struct Pair {
  std::unique_ptr<NiBoundingVolume> m_pkA;
  std::unique_ptr<NiBoundingVolume> m_pkB;  // null for a triangle
  NiPoint3 m_kVelocity;
  NiPoint3 m_akTriangle[3];
};

std::vector<Pair> MakePairs(int kind) {
  std::mt19937 random(23);
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  auto point = [&] { return NiPoint3(coordinate(random), coordinate(random), coordinate(random)); };
  std::vector<Pair> pairs(256);
  for (Pair& pair : pairs) {
    const NiPoint3 start = NiPoint3(0, 0, 4) + point();
    pair.m_kVelocity = NiPoint3(0, 0, -6) + point();
    if (kind == 0) {
      NiPoint3 axis = point();
      axis.Unitize();
      pair.m_pkA =
          std::make_unique<NiCapsuleBV>(0.5f, 1.5f, start, axis.SqrLength() > 0.5f ? axis : NiPoint3::UNIT_X);
      pair.m_pkB = std::make_unique<NiCapsuleBV>(0.5f, 1.5f, point(), NiPoint3::UNIT_X);
    } else if (kind == 1) {
      pair.m_pkA = std::make_unique<NiSphereBV>(0.75f, start);
    } else {
      pair.m_pkA = std::make_unique<NiBoxBV>(NiPoint3(0.5f, 0.5f, 0.5f), start, NiPoint3::UNIT_X,
                                             NiPoint3::UNIT_Y, NiPoint3::UNIT_Z);
      if (kind == 3) {
        NiPoint3 axis = point();
        axis.Unitize();
        if (axis.SqrLength() < 0.5f) axis = NiPoint3::UNIT_Z;
        const NiPoint3 side = axis.UnitCross(
            NiPoint3::UNIT_X.Cross(axis).SqrLength() > 0.01f ? NiPoint3::UNIT_X : NiPoint3::UNIT_Y);
        pair.m_pkB =
            std::make_unique<NiBoxBV>(NiPoint3(0.75f, 0.5f, 0.25f), point(), axis, side, axis.Cross(side));
      }
    }
    pair.m_akTriangle[0] = NiPoint3(-2, -2, 0) + point() * 0.25f;
    pair.m_akTriangle[1] = NiPoint3(2, -2, 0) + point() * 0.25f;
    pair.m_akTriangle[2] = NiPoint3(0, 2, 0) + point() * 0.25f;
  }
  return pairs;
}

void Run(benchmark::State& state, int kind, bool find) {
  std::vector<Pair> pairs = MakePairs(kind);
  std::size_t i = 0;
  std::size_t contacts = 0;
  for (auto _ : state) {
    Pair& pair = pairs[i++ % pairs.size()];
    const NiPoint3 velocity = find ? pair.m_kVelocity : NiPoint3::ZERO;
    float time = 0.0f;
    NiPoint3 point;
    NiPoint3 n0;
    NiPoint3 n1;
    bool hit;
    if (pair.m_pkB != nullptr) {
      hit = find ? NiBoundingVolume::FindIntersect(1.0f, *pair.m_pkA, velocity, *pair.m_pkB, NiPoint3::ZERO,
                                                   time, point, true, n0, n1)
                 : NiBoundingVolume::TestIntersect(1.0f, *pair.m_pkA, velocity, *pair.m_pkB, NiPoint3::ZERO);
    } else {
      hit = find ? NiBoundingVolume::FindTriIntersect(1.0f, *pair.m_pkA, velocity, pair.m_akTriangle[0],
                                                      pair.m_akTriangle[1], pair.m_akTriangle[2],
                                                      NiPoint3::ZERO, time, point, true, n0, n1)
                 : NiBoundingVolume::TestTriIntersect(1.0f, *pair.m_pkA, velocity, pair.m_akTriangle[0],
                                                      pair.m_akTriangle[1], pair.m_akTriangle[2],
                                                      NiPoint3::ZERO);
    }
    contacts += hit ? 1 : 0;
    benchmark::DoNotOptimize(time);
  }
  benchmark::DoNotOptimize(contacts);
  state.counters["pairs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["contacts"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}

void BM_FindCapsuleCapsule(benchmark::State& state) { Run(state, 0, true); }
void BM_StaticCapsuleCapsule(benchmark::State& state) { Run(state, 0, false); }
void BM_FindSphereTri(benchmark::State& state) { Run(state, 1, true); }
void BM_StaticSphereTri(benchmark::State& state) { Run(state, 1, false); }
void BM_FindBoxTri(benchmark::State& state) { Run(state, 2, true); }
void BM_StaticBoxTri(benchmark::State& state) { Run(state, 2, false); }
void BM_FindBoxBox(benchmark::State& state) { Run(state, 3, true); }
void BM_StaticBoxBox(benchmark::State& state) { Run(state, 3, false); }

}  // namespace

BENCHMARK(BM_FindCapsuleCapsule);
BENCHMARK(BM_StaticCapsuleCapsule);
BENCHMARK(BM_FindSphereTri);
BENCHMARK(BM_StaticSphereTri);
BENCHMARK(BM_FindBoxTri);
BENCHMARK(BM_StaticBoxTri);
BENCHMARK(BM_FindBoxBox);
BENCHMARK(BM_StaticBoxBox);
