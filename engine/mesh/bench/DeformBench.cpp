// Mesh deformation next to plain scalar code in the same run: software
// skinning of 10,000 vertices with 40 bones for every selector word (the
// kernel's routine and the scalar reference), bone matrices of 40 bones,
// morphing 10,000 vertices with 8 and 32 targets, and culling 10,000
// instances on 1 and 4 workers next to a scalar loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "engine/mesh/NiCalculateBoneMatricesKernel.h"
#include "engine/mesh/NiInstanceCullingKernel.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiMorphingKernel.h"
#include "engine/mesh/NiSkinningKernelPN16.h"
#include "engine/mesh/NiSkinningKernelPN32.h"
#include "engine/mesh/NiSkinningRoutines.h"
#include "engine/mesh/tests/SkinningReference.h"

namespace {

constexpr std::uint32_t kVertices = 10000;
constexpr std::uint32_t kBones = 40;

// The 24 selector words: 12 of 16-bit positions, 12 of 32-bit ones.
std::uint32_t WordAt(std::int64_t i) {
  return i < 12 ? NiSkinningRoutines::kWords16[i] : NiSkinningRoutines::kWords32[i - 12];
}

// A task over a skin with one block of every vertex.
struct SkinTask {
  skinref::Skin m_kSkin;
  std::vector<std::uint8_t> m_kPositions, m_kNormals;
  std::uint32_t m_uiWord = 0;
  std::vector<std::unique_ptr<NiFloodgateStream>> m_kStreams;
  NiFloodgateTaskPtr m_spTask;
  NiFloodgateBlock m_kBlock;

  explicit SkinTask(std::uint32_t word) : m_uiWord(word) {
    m_kSkin.Fill(word, kVertices, 1, kBones, 11);
    m_kPositions.assign(m_kSkin.m_kPositions.size(), 0);
    m_kNormals.assign(m_kSkin.m_akFrames[0].size(), 0);
    const skinref::Formats& f = m_kSkin.m_kFormats;
    auto add = [this](const void* data, std::uint32_t size, std::uint32_t count, bool uniform, bool output) {
      m_kStreams.push_back(std::make_unique<NiFloodgateStream>(
          const_cast<void*>(data), static_cast<std::uint16_t>(size), count, uniform));
      if (output) {
        m_spTask->AddOutput(m_kStreams.back().get());
      } else {
        m_spTask->AddInput(m_kStreams.back().get());
      }
    };
    m_spTask = NiFloodgateTask::Acquire(6, 2);
    add(&m_uiWord, 4, 1, true, false);
    add(m_kSkin.m_kBones.data(), 48, kBones, true, false);
    add(m_kSkin.m_kWeights.data(), skinref::SizeOf(f.m_uiWeights), kVertices, false, false);
    add(m_kSkin.m_kIndices.data(), skinref::SizeOf(f.m_uiIndices), kVertices, false, false);
    add(m_kSkin.m_kPositions.data(), skinref::SizeOf(f.m_uiPositions), kVertices, false, false);
    add(m_kSkin.m_akFrames[0].data(), skinref::SizeOf(f.m_uiNormals), kVertices, false, false);
    add(m_kPositions.data(), skinref::SizeOf(f.m_uiPositions), kVertices, false, true);
    add(m_kNormals.data(), skinref::SizeOf(f.m_uiNormals), kVertices, false, true);
    m_kBlock.Fill(*m_spTask, 0, kVertices, false);
  }
  ~SkinTask() { m_spTask = nullptr; }
};

// Arg: the word's position (0..23). The kernel that handles the word.
void BM_SkinKernel(benchmark::State& state) {
  const std::uint32_t word = WordAt(state.range(0));
  SkinTask task(word);
  NiSkinningKernelPN16 k16;
  NiSkinningKernelPN32 k32;
  NiFloodgateKernel& kernel = (word & 0x80) != 0 ? static_cast<NiFloodgateKernel&>(k16) : k32;
  for (auto _ : state) {
    kernel.Execute(task.m_kBlock);
    benchmark::DoNotOptimize(task.m_kPositions.data());
  }
  state.SetLabel("word 0x" + [word] {
    char text[8];
    std::snprintf(text, sizeof(text), "%X", word);
    return std::string(text);
  }());
  state.counters["vertices/s"] = benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SkinKernel)->DenseRange(0, 23)->Unit(benchmark::kMicrosecond);

void BM_SkinScalarReference(benchmark::State& state) {
  const std::uint32_t word = WordAt(state.range(0));
  SkinTask task(word);
  std::vector<std::uint8_t> frames[3];
  frames[0].assign(task.m_kNormals.size(), 0);
  for (auto _ : state) {
    skinref::Reference(task.m_kSkin, task.m_kPositions, frames);
    benchmark::DoNotOptimize(task.m_kPositions.data());
  }
  state.counters["vertices/s"] = benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SkinScalarReference)->DenseRange(0, 23)->Unit(benchmark::kMicrosecond);

// Bone matrices of 40 bones: the kernel next to a plain loop.
struct BoneSet {
  struct Parameters {
    NiPlacement m_kTransform;
    std::uint8_t m_ucSoftware = 1;
  } m_kParameters;
  std::vector<NiPlacement> m_kWorlds, m_kSkinToBone;
  std::vector<const NiPlacement*> m_kPointers;
  std::vector<NiMatrix3x4> m_kMatrices;
  BoneSet() : m_kWorlds(kBones), m_kSkinToBone(kBones), m_kPointers(kBones), m_kMatrices(kBones) {
    m_kParameters.m_kTransform.MakeIdentity();
    for (std::uint32_t b = 0; b < kBones; ++b) {
      m_kWorlds[b].m_Rotate.MakeZRotation(0.01f * static_cast<float>(b));
      m_kWorlds[b].m_Translate = NiPoint3(static_cast<float>(b), 1, 2);
      m_kSkinToBone[b].m_Rotate.MakeXRotation(0.02f * static_cast<float>(b));
      m_kPointers[b] = &m_kWorlds[b];
    }
  }
};

void BM_BoneMatrixKernel(benchmark::State& state) {
  BoneSet set;
  NiFloodgateStream p(&set.m_kParameters, static_cast<std::uint16_t>(sizeof(set.m_kParameters)), 1, true);
  NiFloodgateStream w(set.m_kPointers.data(), static_cast<std::uint16_t>(sizeof(void*)), kBones);
  NiFloodgateStream s(set.m_kSkinToBone.data(), static_cast<std::uint16_t>(sizeof(NiPlacement)), kBones);
  NiFloodgateStream o(set.m_kMatrices.data(), 48, kBones);
  NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(3, 1);
  task->AddInput(&p);
  task->AddInput(&w);
  task->AddInput(&s);
  task->AddOutput(&o);
  NiFloodgateBlock block;
  block.Fill(*task, 0, kBones, false);
  NiCalculateBoneMatricesKernel kernel;
  for (auto _ : state) {
    kernel.Execute(block);
    benchmark::DoNotOptimize(set.m_kMatrices.data());
  }
  task = nullptr;
  state.counters["bones/s"] = benchmark::Counter(kBones, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BoneMatrixKernel);

void BM_BoneMatrixScalarReference(benchmark::State& state) {
  BoneSet set;
  for (auto _ : state) {
    for (std::uint32_t b = 0; b < kBones; ++b) {
      set.m_kMatrices[b].SetFromPlacement((set.m_kParameters.m_kTransform * *set.m_kPointers[b]) *
                                          set.m_kSkinToBone[b]);
    }
    benchmark::DoNotOptimize(set.m_kMatrices.data());
  }
  state.counters["bones/s"] = benchmark::Counter(kBones, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BoneMatrixScalarReference);

// Morphing: 32-bit targets into 32-bit positions (code 10).
struct MorphSet {
  std::vector<std::vector<float>> m_kTargets;
  std::vector<float> m_kWeights, m_kOutput;
  explicit MorphSet(std::uint32_t targets) : m_kWeights(targets), m_kOutput(kVertices * 3) {
    for (std::uint32_t t = 0; t < targets; ++t) {
      m_kTargets.emplace_back(kVertices * 3);
      for (std::uint32_t i = 0; i < kVertices * 3; ++i) m_kTargets[t][i] = static_cast<float>((i + t) % 97);
      m_kWeights[t] = 1.0f / static_cast<float>(t + 1);
    }
  }
};

void BM_MorphKernel(benchmark::State& state) {
  const auto targets = static_cast<std::uint32_t>(state.range(0));
  MorphSet set(targets);
  std::uint32_t code = 10;
  std::vector<std::unique_ptr<NiFloodgateStream>> streams;
  NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(targets + 2, 1);
  for (auto& t : set.m_kTargets) {
    streams.push_back(std::make_unique<NiFloodgateStream>(t.data(), 12, kVertices));
    task->AddInput(streams.back().get());
  }
  streams.push_back(std::make_unique<NiFloodgateStream>(set.m_kWeights.data(), 4, targets, true));
  task->AddInput(streams.back().get());
  streams.push_back(std::make_unique<NiFloodgateStream>(&code, 4, 1, true));
  task->AddInput(streams.back().get());
  streams.push_back(std::make_unique<NiFloodgateStream>(set.m_kOutput.data(), 12, kVertices));
  task->AddOutput(streams.back().get());
  NiFloodgateBlock block;
  block.Fill(*task, 0, kVertices, false);
  NiMorphingKernel kernel;
  for (auto _ : state) {
    kernel.Execute(block);
    benchmark::DoNotOptimize(set.m_kOutput.data());
  }
  task = nullptr;
  state.counters["vertices/s"] = benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MorphKernel)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_MorphScalarReference(benchmark::State& state) {
  const auto targets = static_cast<std::uint32_t>(state.range(0));
  MorphSet set(targets);
  for (auto _ : state) {
    for (std::uint32_t v = 0; v < kVertices; ++v) {
      float sum[3] = {0, 0, 0};
      for (std::uint32_t t = 0; t < targets; ++t) {
        const float w = set.m_kWeights[t];
        if (!(w >= 0.001f || w <= -0.001f)) continue;
        for (int c = 0; c < 3; ++c) sum[c] += w * set.m_kTargets[t][v * 3 + c];
      }
      std::memcpy(&set.m_kOutput[v * 3], sum, 12);
    }
    benchmark::DoNotOptimize(set.m_kOutput.data());
  }
  state.counters["vertices/s"] = benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MorphScalarReference)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// Culling: 10,000 instances on a line, half of them inside one plane.
struct CullSet {
  std::vector<float> m_kRecords, m_kScales, m_kDestination, m_kGather;
  float m_afBound[4] = {0, 0, 0, 1};
  float m_afPlanes[24] = {};
  std::uint32_t m_uiCounter = 0;
  CullSet()
      : m_kRecords(kVertices * 12),
        m_kScales(kVertices, 1.0f),
        m_kDestination(kVertices * 12),
        m_kGather(kVertices * 12) {
    for (std::uint32_t k = 0; k < kVertices; ++k) {
      NiPlacement p;
      p.MakeIdentity();
      p.m_Translate = NiPoint3(static_cast<float>(k), 0, 0);
      NiInstancingUtilities::TransformToRows(p, &m_kRecords[k * 12]);
    }
    for (int j = 0; j < 6; ++j) {
      m_afPlanes[4 * j + 1] = 1.0f;
      m_afPlanes[4 * j + 3] = -1e9f;
    }
    m_afPlanes[0] = -1.0f;
    m_afPlanes[1] = 0.0f;
    m_afPlanes[3] = -static_cast<float>(kVertices / 2);
  }
};

// Arg: workers.
void BM_CullKernel(benchmark::State& state) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  if (manager == nullptr) {
    state.SkipWithError("the task system is not started");
    return;
  }
  const std::uint32_t workers = manager->GetWorkerCount();
  const std::uint64_t limit = manager->GetInlineWorkLimit();
  manager->SetWorkerCount(static_cast<std::uint32_t>(state.range(0)));
  manager->SetInlineWorkLimit(0);
  CullSet set;
  NiFloodgateStream records(set.m_kRecords.data(), 48, kVertices);
  NiFloodgateStream bound(set.m_afBound, 16, 1, true);
  NiFloodgateStream planes(set.m_afPlanes, 16, 6, true);
  NiFloodgateStream counter(&set.m_uiCounter, 4, 1, true);
  NiFloodgateStream scales(set.m_kScales.data(), 4, kVertices);
  NiFloodgateStream destination(set.m_kDestination.data(), 48, kVertices);
  NiFloodgateStream gather(set.m_kGather.data(), 48, kVertices);
  NiInstanceCullingKernel kernel;
  NiFloodgateTaskPtr task = manager->AcquireTask(5, 2);
  for (NiFloodgateStream* s : {&records, &bound, &planes, &counter, &scales}) task->AddInput(s);
  task->AddOutput(&destination);
  task->AddOutput(&gather);
  task->SetKernel(&kernel);
  task->SetBlockSize(1024);
  NiFloodgateWorkflowPtr workflow = manager->AcquireWorkflow();
  workflow->Add(task);
  for (auto _ : state) {
    set.m_uiCounter = 0;
    manager->Submit(workflow, 1);
    manager->Wait(workflow);
  }
  // x = 0 .. 5000 lie inside x <= 5000 + the radius.
  if (set.m_uiCounter != kVertices / 2 + 1) state.SkipWithError("wrong visible count");
  workflow = nullptr;
  task = nullptr;
  manager->SetWorkerCount(workers);
  manager->SetInlineWorkLimit(limit);
  state.counters["instances/s"] =
      benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CullKernel)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CullScalarReference(benchmark::State& state) {
  CullSet set;
  for (auto _ : state) {
    std::uint32_t visible = 0;
    for (std::uint32_t k = 0; k < kVertices; ++k) {
      const float* m = &set.m_kRecords[k * 12];
      const float c[3] = {m[3], m[7], m[11]};
      bool culled = false;
      for (int j = 0; j < 6 && !culled; ++j) {
        const float* plane = &set.m_afPlanes[4 * j];
        culled = plane[0] * c[0] + plane[1] * c[1] + plane[2] * c[2] - plane[3] <= -set.m_afBound[3];
      }
      if (!culled) std::memcpy(&set.m_kDestination[12 * visible++], m, 48);
    }
    benchmark::DoNotOptimize(visible);
  }
  state.counters["instances/s"] =
      benchmark::Counter(kVertices, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CullScalarReference)->Unit(benchmark::kMicrosecond);

}  // namespace
