// Morphing: the morph kernel's blend, weight threshold, 16-bit encoding
// and renormalisation, and the morph modifier's sync points, requirements,
// attachment and frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiMorphingKernel.h"

namespace {

using Sem = NiCommonSemantics;
using DS = NiDataStream;

// Runs the morph kernel once over `count` elements: targets of
// `targetStride` bytes, weights, the code; the output starts as `fill`.
struct MorphRun {
  std::vector<std::vector<std::uint8_t>> m_kTargets;
  std::uint32_t m_uiTargetStride = 12;
  std::vector<float> m_kWeights;
  std::uint32_t m_uiCode = 10;
  std::uint32_t m_uiOutputStride = 12;
  std::vector<std::uint8_t> m_kOutput;

  void Run(std::uint32_t count, std::uint8_t fill = 0xCD) {
    m_kOutput.assign(static_cast<std::size_t>(count) * m_uiOutputStride, fill);
    std::vector<std::unique_ptr<NiFloodgateStream>> streams;
    NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(static_cast<std::uint32_t>(m_kTargets.size()) + 2, 1);
    ASSERT_NE(task, nullptr);
    for (auto& target : m_kTargets) {
      streams.push_back(std::make_unique<NiFloodgateStream>(
          target.data(), static_cast<std::uint16_t>(m_uiTargetStride), count));
      task->AddInput(streams.back().get());
    }
    streams.push_back(std::make_unique<NiFloodgateStream>(
        m_kWeights.data(), 4, static_cast<std::uint32_t>(m_kWeights.size()), true));
    task->AddInput(streams.back().get());
    streams.push_back(std::make_unique<NiFloodgateStream>(&m_uiCode, 4, 1, true));
    task->AddInput(streams.back().get());
    streams.push_back(std::make_unique<NiFloodgateStream>(
        m_kOutput.data(), static_cast<std::uint16_t>(m_uiOutputStride), count));
    task->AddOutput(streams.back().get());
    NiFloodgateBlock block;
    ASSERT_TRUE(block.Fill(*task, 0, count, false));
    NiMorphingKernel kernel;
    kernel.Execute(block);
    task = nullptr;
  }
  void AddFloatTarget(std::vector<float> values) {
    std::vector<std::uint8_t> bytes(values.size() * 4);
    std::memcpy(bytes.data(), values.data(), bytes.size());
    m_kTargets.push_back(bytes);
  }
  float OutFloat(std::uint32_t element, std::uint32_t c) const {
    float v;
    std::memcpy(&v, m_kOutput.data() + element * m_uiOutputStride + 4 * c, 4);
    return v;
  }
  std::uint16_t OutHalf(std::uint32_t element, std::uint32_t c) const {
    std::uint16_t v;
    std::memcpy(&v, m_kOutput.data() + element * m_uiOutputStride + 2 * c, 2);
    return v;
  }
};

}  // namespace

TEST(MorphKernel, WeightedSumOverTheKeptTargets) {
  MorphRun run;
  run.AddFloatTarget({1, 2, 3});
  run.AddFloatTarget({2, 0, -2});
  run.AddFloatTarget({100, 100, 100});
  run.m_kWeights = {1.0f, 0.5f, 0.0009f};
  run.Run(1);
  EXPECT_EQ(run.OutFloat(0, 0), 2.0f);
  EXPECT_EQ(run.OutFloat(0, 1), 2.0f);
  EXPECT_EQ(run.OutFloat(0, 2), 2.0f);
}

TEST(MorphKernel, TheWeightThreshold) {
  struct Case {
    float m_fWeight;
    bool m_bCounts;
  };
  const Case cases[] = {{0.001f, true},      {-0.001f, true},
                        {0.0009999f, false}, {-0.0009999f, false},
                        {0.0f, false},       {std::numeric_limits<float>::quiet_NaN(), false},
                        {2.0f, true}};
  for (const Case& c : cases) {
    MorphRun run;
    run.AddFloatTarget({1000, 1000, 1000});
    run.m_kWeights = {c.m_fWeight};
    run.Run(1);
    EXPECT_EQ(run.OutFloat(0, 0) != 0.0f, c.m_bCounts) << c.m_fWeight;
  }
}

TEST(MorphKernel, HalfEncodingTruncatesAndSaturates) {
  struct Case {
    float m_fValue;
    std::uint16_t m_usHalf;
  };
  const Case cases[] = {{1.0f, 0x3C00},
                        {1.0009765625f, 0x3C01},
                        {1.0009f, 0x3C00},
                        {0.00006f, 0x0000},
                        {-0.00006f, 0x0000},
                        {-2.0f, 0xC000},
                        {65504.0f, 0x7BFF},
                        {65535.0f, 0x7BFF},
                        {65536.0f, 0x7BFF},
                        {-70000.0f, 0xFBFF},
                        {1e30f, 0x7BFF},
                        {std::numeric_limits<float>::infinity(), 0x7BFF},
                        {std::numeric_limits<float>::quiet_NaN(), 0x0000}};
  for (const Case& c : cases) EXPECT_EQ(NiMorphingKernel::EncodeHalf(c.m_fValue), c.m_usHalf) << c.m_fValue;
  // Through the kernel: float targets, 16-bit output (code 9).
  MorphRun run;
  run.AddFloatTarget({1.0f, 1.0009f, 40000.0f});
  run.m_kWeights = {2.0f};
  run.m_uiCode = 9;
  run.m_uiOutputStride = 8;
  run.Run(1);
  EXPECT_EQ(run.OutHalf(0, 0), 0x4000);
  EXPECT_EQ(run.OutHalf(0, 1), 0x4000);
  EXPECT_EQ(run.OutHalf(0, 2), 0x7BFF);  // 80000 saturates
  EXPECT_EQ(run.OutHalf(0, 3), 0xCDCD);  // the fourth half is left alone
}

TEST(MorphKernel, HalfTargetsDecodeWithoutSpecialCases) {
  // 0x8000 reads as -2^-15; a target in F_FLOAT16_4 (stride 8) has its
  // fourth half ignored.
  MorphRun run;
  run.m_uiTargetStride = 8;
  const std::uint16_t halves[4] = {0x8000, 0x3C00, 0x0000, 0x7C00};
  std::vector<std::uint8_t> bytes(8);
  std::memcpy(bytes.data(), halves, 8);
  run.m_kTargets.push_back(bytes);
  run.m_kWeights = {1.0f};
  run.m_uiCode = 6;  // 16-bit targets, 32-bit output
  run.Run(1);
  EXPECT_EQ(run.OutFloat(0, 0), -std::ldexp(1.0f, -15));
  EXPECT_EQ(run.OutFloat(0, 1), 1.0f);
  EXPECT_EQ(run.OutFloat(0, 2), 0.0f);
}

TEST(MorphKernel, CodesOutsideTheTableAndEmptyLists) {
  MorphRun outside;
  outside.AddFloatTarget({1, 1, 1});
  outside.m_kWeights = {1.0f};
  outside.m_uiCode = 7;
  outside.Run(1);
  for (std::uint8_t byte : outside.m_kOutput) EXPECT_EQ(byte, 0xCD);
  // Every weight negligible: zeros, which stay zero when renormalised.
  for (std::uint32_t code : {10u, 26u}) {
    MorphRun none;
    none.AddFloatTarget({1, 1, 1, 2, 2, 2});
    none.m_kWeights = {0.0001f};
    none.m_uiCode = code;
    none.Run(2);
    for (std::uint32_t c = 0; c < 3; ++c) EXPECT_EQ(none.OutFloat(1, c), 0.0f) << code;
  }
}

TEST(MorphKernel, Renormalisation) {
  // Code 26: fast, a length within [1, 1.0039]; code 25: exact on the
  // 16-bit results, a short vector becomes zero. Interleaved output
  // (stride 16): the fourth float is untouched by both passes.
  MorphRun fast;
  fast.AddFloatTarget({3, 4, 12});
  fast.m_kWeights = {1.0f};
  fast.m_uiCode = 26;
  fast.m_uiOutputStride = 16;
  fast.Run(1);
  const float length =
      std::sqrt(fast.OutFloat(0, 0) * fast.OutFloat(0, 0) + fast.OutFloat(0, 1) * fast.OutFloat(0, 1) +
                fast.OutFloat(0, 2) * fast.OutFloat(0, 2));
  EXPECT_GE(length, 1.0f - 1e-6f);
  EXPECT_LE(length, 1.0039f);
  std::uint32_t fourth;
  std::memcpy(&fourth, fast.m_kOutput.data() + 12, 4);
  EXPECT_EQ(fourth, 0xCDCDCDCDu);

  MorphRun exact;
  exact.AddFloatTarget({0, 3, 4, 1e-7f, 0, 0});
  exact.m_kWeights = {1.0f};
  exact.m_uiCode = 25;
  exact.m_uiOutputStride = 8;
  exact.Run(2);
  EXPECT_EQ(exact.OutHalf(0, 0), 0x0000);
  EXPECT_NEAR(NiFloat16::ToFloat(exact.OutHalf(0, 1)), 0.6f, 1e-3f);
  EXPECT_NEAR(NiFloat16::ToFloat(exact.OutHalf(0, 2)), 0.8f, 1e-3f);
  for (std::uint32_t c = 0; c < 3; ++c) EXPECT_EQ(exact.OutHalf(1, c), 0x0000);
}

TEST(MorphKernel, ThirtyTwoTargetsAllContribute) {
  MorphRun run;
  for (int t = 0; t < 32; ++t) {
    run.AddFloatTarget({1, static_cast<float>(t), 0});
    run.m_kWeights.push_back(1.0f);
  }
  run.Run(1);
  EXPECT_EQ(run.OutFloat(0, 0), 32.0f);
  EXPECT_EQ(run.OutFloat(0, 1), 496.0f);
}

// --- The modifier --------------------------------------------------------------

namespace {

struct MorphedMesh {
  NiMeshPtr m_spMesh = new NiMesh;
  NiMorphMeshModifierPtr m_spModifier;
  std::uint32_t m_uiVertices = 4;

  // POSITION over `outFormat`, `targets` position targets of
  // `targetFormat` (target t holds t+1 in every component), weights.
  void Build(std::uint16_t targets, std::uint32_t outFormat = DS::F_FLOAT32_3,
             std::uint32_t targetFormat = DS::F_FLOAT32_3) {
    m_spModifier = new NiMorphMeshModifier(targets);
    m_spModifier->AddMorphedElement(Sem::POSITION(), 0);
    m_spMesh->AddNewStream(Sem::POSITION(), 0, outFormat, m_uiVertices, 0x14, DS::USAGE_VERTEX, nullptr, true,
                           true);
    const NiFixedString name("MORPH_POSITION");
    for (std::uint16_t t = 0; t < targets; ++t) {
      std::vector<std::uint8_t> data(m_uiVertices * DS::GetFormatSize(targetFormat));
      for (std::uint32_t v = 0; v < m_uiVertices * NiDataStreamFormatInfo::GetComponentCount(targetFormat);
           ++v) {
        if (targetFormat == DS::F_FLOAT32_3) {
          const float value = static_cast<float>(t + 1);
          std::memcpy(data.data() + 4 * v, &value, 4);
        } else {
          const std::uint16_t value = NiFloat16::FromFloat(static_cast<float>(t + 1));
          std::memcpy(data.data() + 2 * v, &value, 2);
        }
      }
      m_spMesh->AddNewStream(name, t, targetFormat, m_uiVertices, 0x13, DS::USAGE_VERTEX, data.data(), true,
                             true);
    }
    std::vector<float> weights(targets > 0 ? targets : 1, 0.0f);
    m_spMesh->AddNewStream(Sem::GetString(Sem::E_MORPHWEIGHTS), 0, DS::F_FLOAT32_1,
                           static_cast<std::uint32_t>(weights.size()), 0x05, DS::USAGE_USER, weights.data(),
                           true, true);
  }
  void SetWeights(const std::vector<float>& weights) {
    NiDataStreamElementLock lock(m_spMesh, Sem::GetString(Sem::E_MORPHWEIGHTS), 0, 0, DS::LOCK_WRITE);
    std::memcpy(lock.GetData(), weights.data(), weights.size() * 4);
    m_spModifier->SetNeedsUpdate();
  }
  float Position(std::uint32_t v, std::uint32_t c) {
    NiDataStreamElementLock lock(m_spMesh, Sem::POSITION(), 0, DS::F_FLOAT32_3, DS::LOCK_READ);
    float value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(lock.GetData()) + v * 12 + c * 4, 4);
    return value;
  }
  void Frame(float time) {
    m_spMesh->Update(time);
    NiVisibleArray visible;
    NiMeshCullingProcess culler(&visible);
    m_spMesh->Cull(culler);
    m_spMesh->RenderImmediate(nullptr);
  }
};

}  // namespace

TEST(MorphModifier, SyncPointsByFlags) {
  struct Case {
    std::uint8_t m_ucFlags;
    NiSyncPoint m_usSubmit, m_usComplete;
  };
  const Case cases[] = {
      {NiMorphMeshModifier::ALWAYS_UPDATE, SyncUpdate, SyncRender},
      {NiMorphMeshModifier::ALWAYS_UPDATE | NiMorphMeshModifier::EARLY, SyncUpdate, SyncVisible},
      {NiMorphMeshModifier::EARLY, SyncPostUpdate, SyncVisible},
      {0, SyncVisible, SyncRender}};
  for (const Case& c : cases) {
    NiMorphMeshModifierPtr modifier = new NiMorphMeshModifier(1);
    modifier->AddSubmitSyncPoint(SyncReflections);
    modifier->SetFlags(c.m_ucFlags);
    EXPECT_TRUE(modifier->SelectSyncPoints());
    EXPECT_EQ(modifier->GetSubmitPoints(), std::vector<NiSyncPoint>{c.m_usSubmit}) << int(c.m_ucFlags);
    EXPECT_EQ(modifier->GetCompletePoints(), std::vector<NiSyncPoint>{c.m_usComplete}) << int(c.m_ucFlags);
  }
}

TEST(MorphModifier, RequirementsByPlatform) {
  // 21 targets: too many on platform 5, fine on 2.
  MorphedMesh many;
  many.Build(21);
  EXPECT_FALSE(many.m_spModifier->MeetsRequirements(many.m_spMesh, 5));
  EXPECT_TRUE(many.m_spModifier->MeetsRequirements(many.m_spMesh, 2));
  // The highest target index must be the target count - 1.
  MorphedMesh fewer;
  fewer.Build(4);
  NiMorphMeshModifierPtr five = new NiMorphMeshModifier(5);
  five->AddMorphedElement(Sem::POSITION(), 0);
  EXPECT_FALSE(five->MeetsRequirements(fewer.m_spMesh, 2));
  // F_FLOAT16_3 targets only on platforms 1 and 5.
  MorphedMesh halves;
  halves.Build(2, DS::F_FLOAT32_3, DS::F_FLOAT16_3);
  EXPECT_TRUE(halves.m_spModifier->MeetsRequirements(halves.m_spMesh, 5));
  EXPECT_FALSE(halves.m_spModifier->MeetsRequirements(halves.m_spMesh, 2));
  // 33 elements cannot be added.
  NiMorphMeshModifierPtr full = new NiMorphMeshModifier(1);
  for (std::uint32_t i = 0; i < 32; ++i)
    EXPECT_EQ(full->AddMorphedElement(Sem::POSITION(), i), std::int32_t(i));
  EXPECT_EQ(full->AddMorphedElement(Sem::POSITION(), 32), -1);
}

TEST(MorphModifier, ParameterWordsAtAttach) {
  MorphedMesh mixed;
  mixed.Build(2, DS::F_FLOAT32_3, DS::F_FLOAT16_4);
  ASSERT_TRUE(mixed.m_spModifier->Attach(mixed.m_spMesh));
  EXPECT_EQ(mixed.m_spModifier->GetElementCode(0), 6u);

  NiMeshPtr mesh = new NiMesh;
  NiMorphMeshModifierPtr normals = new NiMorphMeshModifier(1);
  normals->AddMorphedElement(Sem::NORMAL(), 0);
  EXPECT_TRUE(normals->GetElementNormalize(0));
  mesh->AddNewStream(Sem::NORMAL(), 0, DS::F_FLOAT16_4, 2, 0x14, DS::USAGE_VERTEX, nullptr, true, true);
  mesh->AddNewStream(NiFixedString("MORPH_NORMAL"), 0, DS::F_FLOAT16_4, 2, 0x13, DS::USAGE_VERTEX, nullptr,
                     true, true);
  const float weight = 1.0f;
  mesh->AddNewStream(Sem::GetString(Sem::E_MORPHWEIGHTS), 0, DS::F_FLOAT32_1, 1, 0x05, DS::USAGE_USER,
                     &weight, true, true);
  ASSERT_TRUE(normals->Attach(mesh));
  EXPECT_EQ(normals->GetElementCode(0), 21u);
}

TEST(MorphModifier, FramesBlendOnlyAfterNewWeights) {
  MorphedMesh mm;
  mm.Build(3);
  mm.m_spModifier->SetFlags(NiMorphMeshModifier::NEEDS_UPDATE | NiMorphMeshModifier::WORK_PENDING);
  ASSERT_TRUE(mm.m_spMesh->AddModifier(mm.m_spModifier));
  ASSERT_TRUE(mm.m_spMesh->IsModifierAttached(0));
  // Attach cleared the flags a file may carry: nothing to do yet.
  EXPECT_EQ(mm.m_spModifier->GetFlags() & 0x14, 0);
  mm.Frame(1.0f);
  EXPECT_EQ(mm.Position(0, 0), 0.0f);
  mm.SetWeights({1.0f, 0.5f, 0.25f});  // 1 + 1 + 0.75
  mm.Frame(2.0f);
  EXPECT_EQ(mm.Position(3, 2), 2.75f);
  // Unchanged weights: no work, the blend stays.
  NiFloodgateBatchMap table;
  EXPECT_FALSE(mm.m_spModifier->SubmitWork(mm.m_spMesh, {SyncVisible, SyncAny}, &table));
  mm.SetWeights({0.0f, 0.0f, 1.0f});
  EXPECT_TRUE(mm.m_spModifier->SubmitWork(mm.m_spMesh, {SyncVisible, SyncAny}, &table));
  EXPECT_FALSE(mm.m_spModifier->SubmitWork(mm.m_spMesh, {SyncVisible, SyncAny}, &table));
  table.SubmitAll(static_cast<std::uint32_t>(SyncVisible) << 16 | SyncRender);
  mm.m_spModifier->CompleteWork(mm.m_spMesh, {SyncVisible, SyncRender});
  EXPECT_EQ(mm.Position(1, 1), 3.0f);
}

TEST(MorphModifier, SceneFileRoundTrip) {
  MorphedMesh mm;
  mm.Build(2);
  mm.m_spModifier->SetFlags(NiMorphMeshModifier::RELATIVE_TARGETS | NiMorphMeshModifier::ALWAYS_UPDATE);
  mm.m_spModifier->AddMorphedElement(Sem::NORMAL(), 1);
  mm.m_spMesh->AddModifier(mm.m_spModifier, false);
  const auto loaded = meshtest::RoundTrip({mm.m_spMesh});
  ASSERT_EQ(loaded.size(), 1u);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(mesh, nullptr);
  auto* morph = NiDynamicCast<NiMorphMeshModifier>(mesh->GetModifierAt(0));
  ASSERT_NE(morph, nullptr);
  EXPECT_EQ(morph->GetTargetCount(), 2u);
  ASSERT_EQ(morph->GetElementCount(), 2u);
  EXPECT_EQ(morph->GetElementSemantic(1), Sem::NORMAL());
  EXPECT_EQ(morph->GetElementSemanticIndex(1), 1u);
  EXPECT_TRUE(morph->GetElementNormalize(1));
  EXPECT_EQ(morph->GetFlags() & 0x0F,
            NiMorphMeshModifier::RELATIVE_TARGETS | NiMorphMeshModifier::ALWAYS_UPDATE);
  NiPointer<NiObject> copy = mm.m_spModifier->Clone();
  EXPECT_TRUE(copy->IsEqualTo(mm.m_spModifier));
}

TEST(MorphModifier, MorphedBoundCoversEveryTarget) {
  // Targets hold 1 and 2 in every component: absolute targets span the
  // two corners, relative ones reach 1 + 2 = 3.
  for (bool relative : {false, true}) {
    MorphedMesh mm;
    mm.Build(2);
    mm.m_spModifier->SetFlags(relative ? NiMorphMeshModifier::RELATIVE_TARGETS : 0);
    ASSERT_TRUE(mm.m_spModifier->ComputeMorphedBound(mm.m_spMesh));
    const NiSphereBound& bound = mm.m_spMesh->GetModelBound();
    const float reach = relative ? 3.0f : 2.0f;
    const NiPoint3 corner(reach, reach, reach);
    EXPECT_LE((corner - bound.GetCenter()).Length(), bound.GetRadius() + 1e-4f) << relative;
    EXPECT_LE((NiPoint3(1, 1, 1) - bound.GetCenter()).Length(), bound.GetRadius() + 1e-4f) << relative;
  }
  NiMeshPtr empty = new NiMesh;
  NiMorphMeshModifierPtr normals = new NiMorphMeshModifier(1);
  normals->AddMorphedElement(Sem::NORMAL(), 0);
  EXPECT_FALSE(normals->ComputeMorphedBound(empty));
}
