// The per-frame update of 100 characters of 60 bones, each playing three
// clips at once (two priority levels, the top one fading in and out so the
// blender always mixes) through its controller manager: the sequences'
// updates, the choice and blend of their poses and the writing of the
// result into the bones. The baseline only evaluates the same scratch pads
// into the sequences' own pose buffers. Reported: character updates per
// second, and the engine and heap allocations made while the timed loops
// ran after a warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiKeyOps.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformEvaluator.h"
#include "engine/animation/bench/AllocationCounting.h"
#include "engine/main/scene/NiNode.h"

namespace {

constexpr std::uint32_t kCharacters = 100;
constexpr std::uint32_t kBones = 60;
constexpr std::uint32_t kClips = 3;
constexpr std::uint32_t kKeys = 9;
constexpr std::uint32_t kSteps = 200;
constexpr float kStep = 1.0f / 60.0f;

// Linear translation and rotation keys, one a second, for one bone of one
// clip.
NiTransformData* BoneKeys(std::uint32_t clip, std::uint32_t bone) {
  auto* data = new NiTransformData;
  NiKey* pos = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_POS, INTERP_LINEAR)](kKeys);
  NiKey* rot = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_LINEAR)](kKeys);
  for (std::uint32_t k = 0; k < kKeys; ++k) {
    const float phase = static_cast<float>((k + bone + 3 * clip) % 7);
    auto& p = static_cast<NiKeyPosLinear*>(pos)[k];
    p.m_fTime = static_cast<float>(k);
    p.m_kValue = NiPoint3(phase, 0.25f * phase, -phase);
    auto& r = static_cast<NiKeyRotLinear*>(rot)[k];
    r.m_fTime = static_cast<float>(k);
    r.m_kValue = NiQuaternion(std::cos(0.1f * phase), std::sin(0.1f * phase), 0.0f, 0.0f);
  }
  data->ReplacePositionKeys(pos, kKeys, INTERP_LINEAR);
  data->ReplaceRotationKeys(rot, kKeys, INTERP_LINEAR);
  return data;
}

std::string BoneName(std::uint32_t bone) { return "Bone" + std::to_string(bone); }

struct Crowd {
  std::vector<NiSequenceDataPtr> clips;
  std::vector<NiNodePtr> roots;
  std::vector<NiControllerManagerPtr> managers;
  std::vector<NiControllerSequencePtr> sequences;
};

Crowd MakeCrowd() {
  Crowd crowd;
  for (std::uint32_t c = 0; c < kClips; ++c) {
    NiSequenceDataPtr data = new NiSequenceData;
    data->SetDuration(static_cast<float>(kKeys - 1));
    for (std::uint32_t b = 0; b < kBones; ++b) {
      auto* e = new NiTransformEvaluator(NiQuatTransform(), BoneKeys(c, b));
      e->SetIDTag(IDTag{NiFixedString(BoneName(b).c_str()), NiFixedString(),
                        NiFixedString("NiTransformController"), NiFixedString(), NiFixedString()});
      data->AddEvaluator(e);
    }
    crowd.clips.push_back(data);
  }
  for (std::uint32_t n = 0; n < kCharacters; ++n) {
    NiNodePtr root = new NiNode;
    root->SetName("Root");
    for (std::uint32_t b = 0; b < kBones; ++b) {
      NiNodePtr bone = new NiNode;
      bone->SetName(BoneName(b).c_str());
      root->AttachChild(bone);
    }
    NiControllerManagerPtr manager = new NiControllerManager(root, false);
    for (const NiSequenceDataPtr& clip : crowd.clips) manager->AddSequenceData(clip);
    crowd.sequences.push_back(manager->ActivateSequence(crowd.clips[0], 2, 1.0f));
    crowd.sequences.push_back(manager->ActivateSequence(crowd.clips[1], 1, 1.0f));
    crowd.sequences.push_back(manager->ActivateSequence(crowd.clips[2], 1, 0.5f));
    crowd.roots.push_back(root);
    crowd.managers.push_back(manager);
  }
  return crowd;
}

struct AllocationMarks {
  std::uint64_t engine;
  std::uint64_t heap;
};

// One update of every manager at `t`, then the allocation counts the timed
// loop is measured from.
AllocationMarks WarmUp(Crowd& crowd, float t) {
  for (NiControllerManager* manager : crowd.managers) manager->Update(t);
  return {animbench::EngineAllocations(), animbench::HeapAllocations()};
}

void Report(benchmark::State& state, const AllocationMarks& marks) {
  // Read before the counters below are entered (entering one allocates).
  const auto allocations = static_cast<double>((animbench::EngineAllocations() - marks.engine) +
                                               (animbench::HeapAllocations() - marks.heap));
  state.counters["characters/s"] = benchmark::Counter(static_cast<double>(kCharacters) * kSteps,
                                                      benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocations"] = allocations;
}

void BM_ControllerManagers(benchmark::State& state) {
  Crowd crowd = MakeCrowd();
  float t = 0.0f;
  const AllocationMarks marks = WarmUp(crowd, t);
  for (auto _ : state) {
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      t += kStep;
      // The top clip's weight swings, so the pose is always a blend.
      const float weight = 0.5f + 0.5f * std::sin(t);
      for (std::uint32_t n = 0; n < kCharacters; ++n) {
        crowd.sequences[std::size_t{n} * kClips]->SetWeight(weight);
        crowd.managers[n]->Update(t);
      }
    }
  }
  Report(state, marks);
  benchmark::DoNotOptimize(crowd.roots[0]->GetAt(0)->GetTranslate());
}
BENCHMARK(BM_ControllerManagers)->Unit(benchmark::kMillisecond);

void BM_Baseline_ScratchPadsOnly(benchmark::State& state) {
  Crowd crowd = MakeCrowd();
  float t = 0.0f;
  const AllocationMarks marks = WarmUp(crowd, t);
  for (auto _ : state) {
    for (std::uint32_t step = 0; step < kSteps; ++step) {
      t += kStep;
      const float scaled = std::fmod(t, static_cast<float>(kKeys - 1));
      for (NiControllerSequence* sequence : crowd.sequences)
        sequence->GetScratchPad()->Update(t, scaled, 0, sequence->GetPoseBuffer());
    }
  }
  Report(state, marks);
  benchmark::DoNotOptimize(crowd.sequences[0]->GetPoseBuffer()->GetNumValidItems());
}
BENCHMARK(BM_Baseline_ScratchPadsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
