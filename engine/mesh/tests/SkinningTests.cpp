// Skinning: the selector word, the bone-matrix operations, every skinning
// routine against the scalar reference, the skinning modifier's
// attachment, passes and faults, and the per-vertex query.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MeshTestSupport.h"
#include "SkinningReference.h"
#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/math/NiMatrix3.h"
#include "engine/mesh/NiCalculateBoneMatricesKernel.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMeshRequirements.h"
#include "engine/mesh/NiSkinningKernelP.h"
#include "engine/mesh/NiSkinningKernelPN16.h"
#include "engine/mesh/NiSkinningKernelPN32.h"
#include "engine/mesh/NiSkinningKernelPNBT16.h"
#include "engine/mesh/NiSkinningKernelPNBT32.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/mesh/NiSkinningRoutines.h"
#include "engine/mesh/NiSkinningSelector.h"

namespace {

using Sem = NiCommonSemantics;
using DS = NiDataStream;

const NiFixedString& S(Sem::Semantic s) { return Sem::GetString(s); }

// Runs a kernel over a skin in two blocks (so that the second block's
// offsets are exercised); the outputs start as a pattern of 0xCD bytes.
struct KernelRun {
  std::vector<std::uint8_t> m_kPositions;
  std::vector<std::uint8_t> m_akFrames[3];

  void Run(NiFloodgateKernel& kernel, const skinref::Skin& skin, std::uint32_t word) {
    const skinref::Formats& f = skin.m_kFormats;
    const std::uint32_t v = skin.m_uiVertices;
    m_kPositions.assign(skin.m_kPositions.size(), 0xCD);
    for (std::uint32_t k = 0; k < skin.m_uiFrames; ++k) m_akFrames[k].assign(skin.m_akFrames[k].size(), 0xCD);
    std::uint32_t selector = word;
    auto size = [](std::uint32_t format) { return static_cast<std::uint16_t>(skinref::SizeOf(format)); };
    std::vector<std::unique_ptr<NiFloodgateStream>> streams;
    auto make = [&](const void* data, std::uint16_t elementSize, std::uint32_t count, bool uniform) {
      streams.push_back(
          std::make_unique<NiFloodgateStream>(const_cast<void*>(data), elementSize, count, uniform));
      return streams.back().get();
    };
    NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(8, 4);
    ASSERT_NE(task, nullptr);
    task->AddInput(make(&selector, 4, 1, true));
    task->AddInput(make(skin.m_kBones.data(), 48, static_cast<std::uint32_t>(skin.m_kBones.size()), true));
    task->AddInput(make(skin.m_kWeights.data(), size(f.m_uiWeights), v, false));
    task->AddInput(make(skin.m_kIndices.data(), size(f.m_uiIndices), v, false));
    task->AddInput(make(skin.m_kPositions.data(), size(f.m_uiPositions), v, false));
    for (std::uint32_t k = 0; k < skin.m_uiFrames; ++k) {
      task->AddInput(make(skin.m_akFrames[k].data(), size(f.m_uiNormals), v, false));
    }
    task->AddOutput(make(m_kPositions.data(), size(f.m_uiPositions), v, false));
    for (std::uint32_t k = 0; k < skin.m_uiFrames; ++k) {
      task->AddOutput(make(m_akFrames[k].data(), size(f.m_uiNormals), v, false));
    }
    NiFloodgateBlock block;
    const std::uint32_t split = v / 3;
    ASSERT_TRUE(block.Fill(*task, 0, split, false));
    kernel.Execute(block);
    ASSERT_TRUE(block.Fill(*task, split, v - split, false));
    kernel.Execute(block);
    task = nullptr;
  }
};

// Compares two output arrays of a vector format component by component.
void ExpectClose(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected,
                 std::uint32_t format, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size());
  const std::uint32_t step = skinref::SizeOf(format);
  for (std::size_t at = 0; at < actual.size(); at += step) {
    for (std::uint32_t c = 0; c < 3; ++c) {
      const float a = skinref::Component(actual.data() + at, format, c);
      const float e = skinref::Component(expected.data() + at, format, c);
      const float tolerance = format == DS::F_FLOAT16_4 ? std::fabs(e) / 256.0f + 1e-3f : 1e-4f;
      ASSERT_NEAR(a, e, tolerance) << what << " element " << at / step << " component " << c;
    }
    if (format == DS::F_FLOAT16_4) {
      // The fourth half of every output element keeps its value.
      ASSERT_EQ(actual[at + 6], 0xCD) << what;
      ASSERT_EQ(actual[at + 7], 0xCD) << what;
    }
  }
}

struct KernelCase {
  const char* m_pcName;
  std::unique_ptr<NiFloodgateKernel> (*m_pfnMake)();
  const std::uint32_t* m_puiWords;
  std::uint32_t m_uiFrames;
};

template <typename K>
std::unique_ptr<NiFloodgateKernel> Make() {
  return std::make_unique<K>();
}

const KernelCase kKernels[] = {
    {"NiSkinningKernelP", &Make<NiSkinningKernelP>, NiSkinningRoutines::kWordsP, 0},
    {"NiSkinningKernelPN16", &Make<NiSkinningKernelPN16>, NiSkinningRoutines::kWords16, 1},
    {"NiSkinningKernelPN32", &Make<NiSkinningKernelPN32>, NiSkinningRoutines::kWords32, 1},
    {"NiSkinningKernelPNBT16", &Make<NiSkinningKernelPNBT16>, NiSkinningRoutines::kWords16, 3},
    {"NiSkinningKernelPNBT32", &Make<NiSkinningKernelPNBT32>, NiSkinningRoutines::kWords32, 3},
};

}  // namespace

TEST(SkinningSelector, WordsOfTheTable) {
  struct Case {
    std::uint32_t a, b, c, d, e, word;
  };
  const Case cases[] = {
      {3, 4, 12, 12, 12, 0x925}, {2, 2, 8, 8, 4, 0xEA},     {4, 8, 16, 8, 8, 0x4AA},
      {4, 4, 8, 12, 8, 0x516},   {3, 4, 12, 12, 16, 0x165}, {4, 8, 8, 8, 12, 0x89A},
  };
  for (const Case& c : cases) {
    NiSkinningSelector selector;
    selector.Set(c.a, c.b, c.c, c.d, c.e);
    EXPECT_EQ(selector.Get(), c.word) << c.a << " " << c.b << " " << c.c << " " << c.d << " " << c.e;
  }
}

TEST(SkinningMatrix, ScaleAddTransformAndPlacement) {
  NiPlacement placement;
  placement.m_Rotate.MakeZRotation(0.5f);
  placement.m_Translate = NiPoint3(1.0f, -2.0f, 3.0f);
  placement.m_fScale = 2.0f;
  NiMatrix3x4 m;
  m.SetFromPlacement(placement);
  const NiPoint3 p(0.25f, 4.0f, -1.5f);
  NiPoint3 out;
  m.TransformPoint(out, p);
  const NiPoint3 expected = placement * p;
  EXPECT_NEAR(out.x, expected.x, 1e-5f);
  EXPECT_NEAR(out.y, expected.y, 1e-5f);
  EXPECT_NEAR(out.z, expected.z, 1e-5f);
  NiMatrix3x4 half;
  m.Scaled(half, 0.5f);
  half.Add(half);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(half.m_afRow[r][c], m.m_afRow[r][c]);
  }
}

TEST(SkinningKernels, EveryRoutineMatchesTheScalarReference) {
  for (const KernelCase& kc : kKernels) {
    std::unique_ptr<NiFloodgateKernel> kernel = kc.m_pfnMake();
    EXPECT_STREQ(kernel->GetName(), kc.m_pcName);
    for (std::uint32_t w = 0; w < 12; ++w) {
      const std::uint32_t word = kc.m_puiWords[w];
      skinref::Skin skin;
      skin.Fill(word, 97, kc.m_uiFrames, 40, word * 7 + kc.m_uiFrames);
      std::vector<std::uint8_t> positions(skin.m_kPositions.size(), 0xCD);
      std::vector<std::uint8_t> frames[3];
      for (std::uint32_t k = 0; k < kc.m_uiFrames; ++k) frames[k].assign(skin.m_akFrames[k].size(), 0xCD);
      skinref::Reference(skin, positions, frames);
      KernelRun run;
      run.Run(*kernel, skin, word);
      const std::string what = std::string(kc.m_pcName) + " word 0x" + std::to_string(word);
      ExpectClose(run.m_kPositions, positions, skin.m_kFormats.m_uiPositions, what + " positions");
      for (std::uint32_t k = 0; k < kc.m_uiFrames; ++k) {
        ExpectClose(run.m_akFrames[k], frames[k], skin.m_kFormats.m_uiNormals, what + " frame");
      }
    }
  }
}

TEST(SkinningKernels, WordsOutsideTheTableWriteNothing) {
  struct Case {
    std::size_t m_uiKernel;
    std::uint32_t m_uiWord;
  };
  // Positions of the other width, the P kernel given 16-bit normals, a
  // position size outside both.
  const Case cases[] = {{1, 0x925}, {2, 0x8A5}, {3, 0x525}, {4, 0x4A5}, {0, 0x4A5}, {0, 0x865}};
  for (const Case& c : cases) {
    std::unique_ptr<NiFloodgateKernel> kernel = kKernels[c.m_uiKernel].m_pfnMake();
    skinref::Skin skin;
    skin.Fill(c.m_uiWord, 16, kKernels[c.m_uiKernel].m_uiFrames, 4, 3);
    KernelRun run;
    run.Run(*kernel, skin, c.m_uiWord);
    for (std::uint8_t byte : run.m_kPositions) ASSERT_EQ(byte, 0xCD) << kernel->GetName();
  }
}

TEST(SkinningKernels, TheFourthWeightIsDerived) {
  // Weights (0.5, 0.25, 0.25) and a stored fourth of 9: w3 = 0, so bone 3
  // (a huge translation) does not move the vertex.
  skinref::Skin skin;
  skin.Fill(0x926, 1, 0, 4, 1);
  for (std::uint32_t b = 0; b < 4; ++b) {
    NiPlacement p;
    p.MakeIdentity();
    p.m_Translate = NiPoint3(b == 3 ? 1000.0f : static_cast<float>(b), 0.0f, 0.0f);
    skin.m_kBones[b].SetFromPlacement(p);
  }
  const float weights[4] = {0.5f, 0.25f, 0.25f, 9.0f};
  std::memcpy(skin.m_kWeights.data(), weights, 16);
  const std::uint8_t indices[4] = {0, 1, 2, 3};
  std::memcpy(skin.m_kIndices.data(), indices, 4);
  const float position[3] = {1.0f, 1.0f, 1.0f};
  std::memcpy(skin.m_kPositions.data(), position, 12);
  NiSkinningKernelP kernel;
  KernelRun run;
  run.Run(kernel, skin, 0x926);
  float out[3];
  std::memcpy(out, run.m_kPositions.data(), 12);
  EXPECT_FLOAT_EQ(out[0], 1.0f + 0.25f * 1.0f + 0.25f * 2.0f);
  EXPECT_FLOAT_EQ(out[1], 1.0f);
  EXPECT_FLOAT_EQ(out[2], 1.0f);
}

TEST(SkinningKernels, BoneMatricesFoldTheCommonPlacement) {
  NiPlacement common, world, skinToBone;
  common.MakeIdentity();
  common.m_Translate = NiPoint3(0.0f, 0.0f, 5.0f);
  world.m_Rotate.MakeXRotation(0.3f);
  world.m_Translate = NiPoint3(1.0f, 2.0f, 3.0f);
  world.m_fScale = 1.5f;
  skinToBone.m_Rotate.MakeYRotation(-0.2f);
  skinToBone.m_Translate = NiPoint3(-1.0f, 0.0f, 0.5f);
  skinToBone.m_fScale = 0.5f;
  struct {
    NiPlacement m_kTransform;
    std::uint8_t m_ucSoftware;
  } parameters{common, 1};
  const NiPlacement* worlds[2] = {&world, &world};
  NiPlacement skins[2] = {skinToBone, skinToBone};
  NiMatrix3x4 out[2] = {};
  NiFloodgateStream p(&parameters, static_cast<std::uint16_t>(sizeof(parameters)), 1, true);
  NiFloodgateStream w(worlds, static_cast<std::uint16_t>(sizeof(void*)), 2);
  NiFloodgateStream s(skins, static_cast<std::uint16_t>(sizeof(NiPlacement)), 2);
  NiFloodgateStream o(out, 48, 2);
  NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(3, 1);
  task->AddInput(&p);
  task->AddInput(&w);
  task->AddInput(&s);
  task->AddOutput(&o);
  NiFloodgateBlock block;
  ASSERT_TRUE(block.Fill(*task, 1, 1, false));
  NiCalculateBoneMatricesKernel kernel;
  kernel.Execute(block);
  task = nullptr;
  NiMatrix3x4 expected;
  expected.SetFromPlacement((common * world) * skinToBone);
  EXPECT_EQ(std::memcmp(&out[1], &expected, sizeof(expected)), 0);
  const NiMatrix3x4 zero{};
  EXPECT_EQ(std::memcmp(&out[0], &zero, sizeof(zero)), 0);  // another block's bone
}

// --- The modifier --------------------------------------------------------------

namespace {

// A skinned mesh of `skin`'s data with bones placed as `placements`.
struct SkinnedMesh {
  NiMeshPtr m_spMesh = new NiMesh;
  NiPointer<NiNode> m_spRoot = new NiNode;
  std::vector<NiPointer<NiNode>> m_kBones;
  NiSkinningMeshModifierPtr m_spModifier;
  skinref::Skin m_kSkin;

  void Build(std::uint32_t word, std::uint32_t frames, std::uint32_t vertices, std::uint32_t bones,
             bool software, std::uint32_t seed = 5) {
    m_kSkin.Fill(word, vertices, frames, bones, seed);
    m_spRoot->SetWorldTransform([] {
      NiPlacement p;
      p.MakeIdentity();
      return p;
    }());
    m_spModifier = new NiSkinningMeshModifier(bones);
    m_spModifier->SetSoftwareSkinned(software);
    m_spModifier->SetRootBoneParent(m_spRoot);
    for (std::uint32_t b = 0; b < bones; ++b) {
      NiPointer<NiNode> bone = new NiNode;
      NiPlacement p;
      p.m_Rotate.MakeRotation(0.1f * static_cast<float>(b + 1),
                              NiPoint3(0.3f, 0.8f, 0.5f).UnitCross(NiPoint3::UNIT_X));
      p.m_Translate = NiPoint3(static_cast<float>(b), 1.0f, -static_cast<float>(b) * 0.5f);
      p.m_fScale = 1.0f + 0.05f * static_cast<float>(b);
      bone->SetWorldTransform(p);
      m_kSkin.m_kBones[b].SetFromPlacement(p);
      m_spModifier->SetBone(b, bone);
      m_kBones.push_back(bone);
    }
    const skinref::Formats& f = m_kSkin.m_kFormats;
    AddStream(Sem::E_BLENDWEIGHT, f.m_uiWeights, 0x13, m_kSkin.m_kWeights.data());
    AddStream(Sem::E_BLENDINDICES, f.m_uiIndices, 0x13, m_kSkin.m_kIndices.data());
    AddStream(Sem::E_POSITION_BP, f.m_uiPositions, 0x13, m_kSkin.m_kPositions.data());
    AddStream(Sem::E_POSITION, f.m_uiPositions, 0x14, nullptr);
    if (!software) AddStream(Sem::E_BONE_PALETTE, DS::F_UINT16_1, 0x13, nullptr);
    const Sem::Semantic bind[3] = {Sem::E_NORMAL_BP, Sem::E_BINORMAL_BP, Sem::E_TANGENT_BP};
    const Sem::Semantic skinned[3] = {Sem::E_NORMAL, Sem::E_BINORMAL, Sem::E_TANGENT};
    for (std::uint32_t k = 0; k < frames; ++k) {
      AddStream(bind[k], f.m_uiNormals, 0x13, m_kSkin.m_akFrames[k].data());
      AddStream(skinned[k], f.m_uiNormals, 0x14, nullptr);
    }
  }
  void AddStream(Sem::Semantic semantic, std::uint32_t format, std::uint8_t access, const void* data) {
    m_spMesh->AddNewStream(S(semantic), 0, format, m_kSkin.m_uiVertices, access, DS::USAGE_VERTEX, data, true,
                           true);
  }
  std::vector<std::uint8_t> Read(Sem::Semantic semantic) {
    NiDataStreamElementLock lock(m_spMesh, S(semantic), 0, 0, DS::LOCK_READ);
    const auto* data = static_cast<const std::uint8_t*>(lock.GetData());
    return std::vector<std::uint8_t>(data, data + lock.GetDataStream()->GetSize());
  }
  // One frame: update at `time`, found visible, drawn.
  void Frame(float time) {
    m_spMesh->Update(time);
    NiVisibleArray visible;
    NiMeshCullingProcess culler(&visible);
    m_spMesh->Cull(culler);
    m_spMesh->RenderImmediate(nullptr);
  }
};

}  // namespace

TEST(SkinningModifier, SoftwareFramesWriteWhatTheReferenceGives) {
  struct Case {
    std::uint32_t m_uiWord;
    std::uint32_t m_uiFrames;
    const char* m_pcKernel;
  };
  const Case cases[] = {{0x925, 0, "NiSkinningKernelP"},      {0x896, 0, "NiSkinningKernelP"},
                        {0x92A, 1, "NiSkinningKernelPN32"},   {0x4A5, 1, "NiSkinningKernelPN16"},
                        {0x526, 3, "NiSkinningKernelPNBT32"}, {0x89A, 3, "NiSkinningKernelPNBT16"}};
  for (const Case& c : cases) {
    SkinnedMesh sm;
    sm.Build(c.m_uiWord, c.m_uiFrames, 300, 40, true);
    ASSERT_TRUE(sm.m_spMesh->AddModifier(sm.m_spModifier)) << c.m_uiWord;
    ASSERT_TRUE(sm.m_spMesh->IsModifierAttached(0)) << c.m_uiWord;
    EXPECT_EQ(sm.m_spModifier->GetSelector(), c.m_uiWord);
    ASSERT_NE(sm.m_spModifier->GetSkinningKernel(), nullptr);
    EXPECT_STREQ(sm.m_spModifier->GetSkinningKernel()->GetName(), c.m_pcKernel);
    sm.Frame(1.0f);
    std::vector<std::uint8_t> positions(sm.m_kSkin.m_kPositions.size());
    std::vector<std::uint8_t> frames[3];
    for (std::uint32_t k = 0; k < c.m_uiFrames; ++k) frames[k].assign(sm.m_kSkin.m_akFrames[k].size(), 0);
    skinref::Reference(sm.m_kSkin, positions, frames);
    std::vector<std::uint8_t> actual = sm.Read(Sem::E_POSITION);
    // The fourth half of the output starts as 0 in a fresh stream.
    if (sm.m_kSkin.m_kFormats.m_uiPositions == DS::F_FLOAT16_4) {
      for (std::size_t at = 0; at < actual.size(); at += 8) actual[at + 6] = actual[at + 7] = 0xCD;
    }
    ExpectClose(actual, positions, sm.m_kSkin.m_kFormats.m_uiPositions, "positions");
  }
}

TEST(SkinningModifier, NormalsDecideBetweenPNAndPNBT) {
  // Normals alone give a PN kernel; all four tangent-frame streams PNBT;
  // NORMAL_BP without NORMAL leaves the P kernel.
  SkinnedMesh pn;
  pn.Build(0x925, 1, 8, 4, true);
  ASSERT_TRUE(pn.m_spModifier->Attach(pn.m_spMesh));
  EXPECT_STREQ(pn.m_spModifier->GetSkinningKernel()->GetName(), "NiSkinningKernelPN32");
  SkinnedMesh pnbt;
  pnbt.Build(0x925, 3, 8, 4, true);
  ASSERT_TRUE(pnbt.m_spModifier->Attach(pnbt.m_spMesh));
  EXPECT_STREQ(pnbt.m_spModifier->GetSkinningKernel()->GetName(), "NiSkinningKernelPNBT32");
  SkinnedMesh p;
  p.Build(0x925, 0, 8, 4, true);
  p.AddStream(Sem::E_NORMAL_BP, DS::F_FLOAT32_3, 0x03, nullptr);
  ASSERT_TRUE(p.m_spModifier->Attach(p.m_spMesh));
  EXPECT_STREQ(p.m_spModifier->GetSkinningKernel()->GetName(), "NiSkinningKernelP");
}

TEST(SkinningModifier, MismatchedFormatsAndStrayIndicesAreRefused) {
  // POSITION F_FLOAT32_3 over POSITION_BP F_FLOAT16_4: refused, nothing
  // written. A blend index at the bone count: refused.
  SkinnedMesh mixed;
  mixed.Build(0x8A5, 0, 16, 4, true);
  mixed.m_spMesh->RemoveAllStreamRefs();
  const skinref::Formats& f = mixed.m_kSkin.m_kFormats;
  mixed.AddStream(Sem::E_BLENDWEIGHT, f.m_uiWeights, 0x03, mixed.m_kSkin.m_kWeights.data());
  mixed.AddStream(Sem::E_BLENDINDICES, f.m_uiIndices, 0x03, mixed.m_kSkin.m_kIndices.data());
  mixed.AddStream(Sem::E_POSITION_BP, DS::F_FLOAT16_4, 0x03, mixed.m_kSkin.m_kPositions.data());
  const std::vector<float> sentinel(16 * 3, 42.0f);
  mixed.AddStream(Sem::E_POSITION, DS::F_FLOAT32_3, 0x14, sentinel.data());
  EXPECT_FALSE(mixed.m_spModifier->Attach(mixed.m_spMesh));
  mixed.m_spMesh->AddModifier(mixed.m_spModifier);
  EXPECT_FALSE(mixed.m_spMesh->IsModifierAttached(0));
  mixed.Frame(1.0f);
  const std::vector<std::uint8_t> after = mixed.Read(Sem::E_POSITION);
  EXPECT_EQ(std::memcmp(after.data(), sentinel.data(), after.size()), 0);

  for (std::uint32_t word : {0x925u, 0x929u}) {
    SkinnedMesh stray;
    stray.Build(word, 0, 16, 4, true);
    {
      NiDataStreamElementLock lock(stray.m_spMesh, S(Sem::E_BLENDINDICES), 0, 0, DS::LOCK_WRITE);
      auto* data = static_cast<std::uint8_t*>(lock.GetData());
      data[lock.GetStride() * 9 + 2] = 4;  // bone count 4: no bone 4
    }
    EXPECT_FALSE(stray.m_spModifier->Attach(stray.m_spMesh)) << word;
  }
}

TEST(SkinningModifier, BoneMatricesOncePerTime) {
  for (bool software : {true, false}) {
    SkinnedMesh sm;
    sm.Build(0x925, 1, 32, 6, software);
    ASSERT_TRUE(sm.m_spMesh->AddModifier(sm.m_spModifier));
    sm.Frame(1.0f);
    EXPECT_EQ(sm.m_spModifier->GetBoneMatrixSubmissions(), 1u);
    sm.Frame(1.0f);
    EXPECT_EQ(sm.m_spModifier->GetBoneMatrixSubmissions(), 1u);
    sm.Frame(2.0f);
    EXPECT_EQ(sm.m_spModifier->GetBoneMatrixSubmissions(), 2u);
    EXPECT_FLOAT_EQ(sm.m_spModifier->GetLastUpdateTime(), 2.0f);
    // The computed matrices are the bones' placements (identity root,
    // identity skin-to-bone) in software mode.
    if (software) {
      const NiMatrix3x4* matrices = sm.m_spModifier->GetBoneMatrices();
      for (std::uint32_t b = 0; b < 6; ++b) {
        for (int r = 0; r < 3; ++r) {
          for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(matrices[b].m_afRow[r][c], sm.m_kSkin.m_kBones[b].m_afRow[r][c], 1e-6f);
          }
        }
      }
    }
    std::uint32_t value = 7;
    EXPECT_TRUE(sm.m_spModifier->GetMaterialOption(
        NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_SKINNED), value));
    EXPECT_EQ(value, software ? 0u : 1u);
    EXPECT_FALSE(sm.m_spModifier->GetMaterialOption(
        NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_MORPHING), value));
  }
}

TEST(SkinningModifier, SyncPointsAndAttachingTwice) {
  SkinnedMesh sm;
  sm.Build(0x925, 0, 8, 2, true);
  ASSERT_TRUE(sm.m_spModifier->Attach(sm.m_spMesh));
  ASSERT_TRUE(sm.m_spModifier->Attach(sm.m_spMesh));
  EXPECT_EQ(sm.m_spModifier->GetSubmitPoints(), (std::vector<NiSyncPoint>{SyncPostUpdate, SyncVisible}));
  EXPECT_EQ(sm.m_spModifier->GetCompletePoints(), (std::vector<NiSyncPoint>{SyncRender, SyncVisible}));
  EXPECT_TRUE(sm.m_spModifier->Detach(sm.m_spMesh));
  EXPECT_TRUE(sm.m_spModifier->GetSubmitPoints().empty());
  // A missing bone refuses.
  sm.m_spModifier->SetBone(1, nullptr);
  EXPECT_FALSE(sm.m_spModifier->Attach(sm.m_spMesh));
}

TEST(SkinningModifier, RecomputedBoundAndABonelessModifier) {
  SkinnedMesh sm;
  sm.Build(0x925, 0, 8, 2, false);
  sm.m_spModifier->EnableRecomputeBounds();
  sm.m_spModifier->SetBoneBound(0, NiSphereBound(NiPoint3(0, 0, 0), 1.0f));
  sm.m_spModifier->SetBoneBound(1, NiSphereBound(NiPoint3(0, 0, 0), 1.0f));
  sm.m_spModifier->RecomputeModelBound(sm.m_spMesh);
  EXPECT_GT(sm.m_spMesh->GetModelBound().GetRadius(), 1.0f);

  NiMeshPtr mesh = new NiMesh;
  const NiSphereBound kept(NiPoint3(1, 2, 3), 4.0f);
  mesh->SetModelBound(kept);
  NiSkinningMeshModifierPtr boneless = new NiSkinningMeshModifier(0);
  boneless->EnableRecomputeBounds();
  boneless->RecomputeModelBound(mesh);
  EXPECT_EQ(mesh->GetModelBound(), kept);
}

TEST(SkinningQuery, FollowsTheBonesAndRefusesWhatItCannotAnswer) {
  // Software (indices are bone numbers) and hardware with a palette that
  // maps every local index to bone 2.
  for (bool software : {true, false}) {
    SkinnedMesh sm;
    sm.Build(0x925, 1, 8, 3, software);
    NiPoint3 position(-7, -7, -7), normal(-7, -7, -7);
    // Not attached: nothing written.
    EXPECT_FALSE(sm.m_spModifier->SkinVertex(position, normal, sm.m_spMesh, 0, 0));
    EXPECT_EQ(position, NiPoint3(-7, -7, -7));
    ASSERT_TRUE(sm.m_spModifier->Attach(sm.m_spMesh));
    {
      NiDataStreamElementLock weights(sm.m_spMesh, S(Sem::E_BLENDWEIGHT), 0, 0, DS::LOCK_WRITE);
      const float one[3] = {1.0f, 0.0f, 0.0f};
      std::memcpy(weights.GetData(), one, 12);
    }
    if (!software) {
      NiDataStreamElementLock palette(sm.m_spMesh, S(Sem::E_BONE_PALETTE), 0, 0, DS::LOCK_WRITE);
      auto* entries = static_cast<std::uint16_t*>(palette.GetData());
      for (std::uint32_t i = 0; i < 8; ++i) entries[i] = 2;
    }
    ASSERT_TRUE(sm.m_spModifier->SkinVertex(position, normal, sm.m_spMesh, 0, 0));
    const std::uint32_t bone = software ? sm.m_kSkin.m_kIndices[0] : 2u;
    float bp[3];
    std::memcpy(bp, sm.m_kSkin.m_kPositions.data(), 12);
    const NiPoint3 expected = sm.m_kBones[bone]->GetWorldTransform() * NiPoint3(bp[0], bp[1], bp[2]);
    EXPECT_NEAR(position.x, expected.x, 1e-4f);
    EXPECT_NEAR(position.y, expected.y, 1e-4f);
    EXPECT_NEAR(position.z, expected.z, 1e-4f);
    EXPECT_NEAR(normal.Length(), 1.0f, 1e-5f);
    // A vertex outside the sub-mesh, and a bone number past the count.
    EXPECT_FALSE(sm.m_spModifier->SkinVertex(position, normal, sm.m_spMesh, 0, 8));
    {
      NiDataStreamElementLock indices(sm.m_spMesh, S(Sem::E_BLENDINDICES), 0, 0, DS::LOCK_WRITE);
      static_cast<std::uint8_t*>(indices.GetData())[4] = 200;
    }
    position = NiPoint3(-7, -7, -7);
    EXPECT_FALSE(sm.m_spModifier->SkinVertex(position, normal, sm.m_spMesh, 0, 1));
    EXPECT_EQ(position, NiPoint3(-7, -7, -7));
  }
}

TEST(SkinningRequirements, SoftwareAndHardwareChecks) {
  SkinnedMesh sw;
  sw.Build(0x925, 0, 4, 2, true);
  EXPECT_TRUE(sw.m_spModifier->MeetsRequirements(sw.m_spMesh, 2));
  // POSITION without mutable or volatile write fails.
  SkinnedMesh locked;
  locked.Build(0x925, 0, 4, 2, true);
  locked.m_spMesh->RemoveAllStreamRefs();
  const skinref::Formats& f = locked.m_kSkin.m_kFormats;
  locked.AddStream(Sem::E_BLENDWEIGHT, f.m_uiWeights, 0x03, nullptr);
  locked.AddStream(Sem::E_BLENDINDICES, f.m_uiIndices, 0x03, nullptr);
  locked.AddStream(Sem::E_POSITION_BP, f.m_uiPositions, 0x03, nullptr);
  locked.AddStream(Sem::E_POSITION, f.m_uiPositions, 0x13, nullptr);
  EXPECT_FALSE(locked.m_spModifier->MeetsRequirements(locked.m_spMesh, 2));
  // Hardware needs a CPU-readable BONE_PALETTE of F_UINT16_1.
  SkinnedMesh hw;
  hw.Build(0x925, 0, 4, 2, false);
  hw.m_spMesh->RemoveAllStreamRefs();
  hw.AddStream(Sem::E_BLENDWEIGHT, f.m_uiWeights, 0x13, nullptr);
  hw.AddStream(Sem::E_BLENDINDICES, f.m_uiIndices, 0x13, nullptr);
  hw.AddStream(Sem::E_POSITION_BP, f.m_uiPositions, 0x13, nullptr);
  EXPECT_FALSE(hw.m_spModifier->MeetsRequirements(hw.m_spMesh, 2));
  hw.AddStream(Sem::E_BONE_PALETTE, DS::F_UINT16_1, 0x13, nullptr);
  EXPECT_TRUE(hw.m_spModifier->MeetsRequirements(hw.m_spMesh, 2));

  NiMeshRequirements collection(2);
  sw.m_spModifier->CollectRequirements(collection);
  ASSERT_EQ(collection.GetSetCount(), 3u);
  EXPECT_EQ(collection.GetSet(0)->size(), 10u);  // A: everything
  EXPECT_EQ(collection.GetSet(1)->size(), 6u);   // B: no binormals, tangents
  EXPECT_EQ(collection.GetSet(2)->size(), 4u);   // C: no normals
  EXPECT_EQ(collection.AddRequirement(7, S(Sem::E_POSITION), 0, 0, 0, 1, 1, DS::F_FLOAT32_3), -1);
}

TEST(SkinningModifier, SceneFileRoundTripAndCopies) {
  SkinnedMesh sm;
  sm.Build(0x925, 0, 4, 2, true);
  sm.m_spModifier->EnableRecomputeBounds();
  sm.m_spModifier->SetBoneBound(1, NiSphereBound(NiPoint3(1, 2, 3), 4.0f));
  sm.m_spRoot->AttachChild(sm.m_kBones[0]);
  sm.m_spRoot->AttachChild(sm.m_kBones[1]);
  ASSERT_TRUE(sm.m_spMesh->AddModifier(sm.m_spModifier));
  const auto loaded = meshtest::RoundTrip({sm.m_spRoot, sm.m_spMesh});
  ASSERT_EQ(loaded.size(), 2u);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(loaded[1]));
  ASSERT_NE(mesh, nullptr);
  auto* modifier = NiDynamicCast<NiSkinningMeshModifier>(mesh->GetModifierAt(0));
  ASSERT_NE(modifier, nullptr);
  EXPECT_EQ(modifier->GetBoneCount(), 2u);
  EXPECT_TRUE(modifier->GetSoftwareSkinned());
  EXPECT_EQ(*modifier->GetBoneBound(1), NiSphereBound(NiPoint3(1, 2, 3), 4.0f));
  EXPECT_EQ(modifier->GetRootBoneParent(), static_cast<NiObject*>(loaded[0]));
  EXPECT_TRUE(modifier->IsEqualTo(sm.m_spModifier));
  NiPointer<NiObject> copy = sm.m_spModifier->Clone();
  auto* skinCopy = NiDynamicCast<NiSkinningMeshModifier>(static_cast<NiObject*>(copy));
  ASSERT_NE(skinCopy, nullptr);
  EXPECT_EQ(skinCopy->GetBone(0), sm.m_kBones[0]);  // bones not cloned stay shared
}
