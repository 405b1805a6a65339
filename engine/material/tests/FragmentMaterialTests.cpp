#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MaterialTestSupport.h"

namespace {

using materialtest::Descriptor;
using materialtest::RecordingShader;
using materialtest::TestMaterial;

class FragmentMaterialFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spLibrary = new NiFragmentLibrary(2);
    m_spMaterial = new TestMaterial(m_spLibrary);
    m_spVertexCache = new NiRecordingProgramCache(1, "vs_2_0");
    m_spPixelCache = new NiRecordingProgramCache(1, "ps_2_0");
    m_spMaterial->SetProgramCache(m_spVertexCache, 0);
    m_spMaterial->SetProgramCache(m_spPixelCache, 1);
  }

  static std::string Name(const NiMaterialDescriptor& descriptor) {
    char name[NiMaterialDescriptor::kNameBufferSize];
    descriptor.GetProgramName(name);
    return name;
  }

  NiFragmentLibraryPtr m_spLibrary;
  NiPointer<TestMaterial> m_spMaterial;
  NiRecordingProgramCachePtr m_spVertexCache;
  NiRecordingProgramCachePtr m_spPixelCache;
};

TEST(MaterialDescriptor, HashNameAndEquality) {
  const NiMaterialDescriptor a = Descriptor("Kind", 1, 2, 3, 0xABCDEF01u);
  EXPECT_EQ(a.Hash37(), ((((1u * 33u + 2u) * 33u + 3u) * 33u + 0xABCDEF01u) % 37u));
  char name[NiMaterialDescriptor::kNameBufferSize];
  a.GetProgramName(name);
  EXPECT_STREQ(name, "00000001-00000002-00000003-ABCDEF01");
  EXPECT_TRUE(a == Descriptor("Kind", 1, 2, 3, 0xABCDEF01u));
  EXPECT_FALSE(a == Descriptor("Other", 1, 2, 3, 0xABCDEF01u));
  EXPECT_FALSE(a == Descriptor("Kind", 1, 2, 3, 0));
  NiMaterialDescriptor cleared = a;
  cleared.Clear();
  EXPECT_TRUE(cleared == NiMaterialDescriptor());
}

TEST_F(FragmentMaterialFixture, AnEqualDescriptorGetsTheSameShaderWithoutPlanning) {
  NiShader* first = m_spMaterial->AcquireShader(Descriptor("D", 1, 2, 3, 4));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 1u);
  EXPECT_EQ(m_spMaterial->AcquireShader(Descriptor("D", 1, 2, 3, 4)), first);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 1u);
  EXPECT_TRUE(static_cast<RecordingShader*>(first)->IsInitialized());
  // The vertex and the pixel program were compiled once each, under their
  // program names.
  ASSERT_EQ(m_spVertexCache->GetCompileCount(), 1u);
  EXPECT_EQ(m_spVertexCache->GetCompiledName(0), "00000001-00000002-00000003-00000004");
  ASSERT_EQ(m_spPixelCache->GetCompileCount(), 1u);
  EXPECT_EQ(m_spPixelCache->GetCompiledName(0), "00000001-00000002-00000003-00000005");
  EXPECT_NE(m_spPixelCache->GetCompiledText(0).find("float4 g_MaterialDiffuse;\n"), std::string::npos);
  // The program's uniform went into the pass's constant map.
  auto* shader = static_cast<RecordingShader*>(first);
  ASSERT_NE(shader->m_aspMaps[1], nullptr);
  ASSERT_EQ(shader->m_aspMaps[1]->m_kEntries.size(), 1u);
  EXPECT_EQ(shader->m_aspMaps[1]->m_kEntries[0].kind, "defined");
  EXPECT_EQ(shader->m_aspMaps[1]->m_kEntries[0].key, "MaterialDiffuse");
}

TEST_F(FragmentMaterialFixture, DescriptorsDifferingOnlyInIdentifierNeverMatch) {
  NiShader* first = m_spMaterial->AcquireShader(Descriptor("One", 7, 7, 7, 7));
  NiShader* second = m_spMaterial->AcquireShader(Descriptor("Two", 7, 7, 7, 7));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 2u);
  EXPECT_EQ(m_spMaterial->HashDescriptor(Descriptor("One", 7, 7, 7, 7)),
            m_spMaterial->HashDescriptor(Descriptor("Two", 7, 7, 7, 7)));
  // Same program names: the caches answered the second time.
  EXPECT_EQ(m_spVertexCache->GetCompileCount(), 1u);
  EXPECT_EQ(m_spPixelCache->GetCompileCount(), 1u);
}

TEST_F(FragmentMaterialFixture, AFailedDescriptorIsRememberedUntilTheShadersAreDropped) {
  const NiMaterialDescriptor descriptor = Descriptor("D", 9, 0, 0, 0);
  NiMaterialDescriptor pixel = descriptor;
  pixel.SetWord(3, 1);
  m_spPixelCache->InjectFailure(Name(pixel).c_str());
  EXPECT_EQ(m_spMaterial->AcquireShader(descriptor), nullptr);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 1u);
  EXPECT_EQ(m_spMaterial->GetFailureCount(), 1u);
  // Known: null at once, nothing planned, nothing compiled again.
  EXPECT_EQ(m_spMaterial->AcquireShader(descriptor), nullptr);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 1u);
  EXPECT_EQ(m_spPixelCache->GetCompileCount(), 1u);

  // A changed device: the caches and the failures are dropped, and the
  // descriptor is tried again (and now compiles).
  m_spPixelCache = new NiRecordingProgramCache(1, "ps_2_0");
  m_spMaterial->SetProgramCache(m_spPixelCache, 1);
  m_spMaterial->DropCachedShaders();
  EXPECT_EQ(m_spMaterial->GetFailureCount(), 0u);
  EXPECT_NE(m_spMaterial->AcquireShader(descriptor), nullptr);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 2u);
}

TEST_F(FragmentMaterialFixture, WithoutFallbacksTheFirstFailingPassEndsTheBuild) {
  m_spMaterial->SetProgramCache(nullptr, 1);
  EXPECT_EQ(m_spMaterial->AcquireShader(Descriptor("D", 1)), nullptr);
  EXPECT_EQ(m_spMaterial->m_uiShadersMade, 1u);
  EXPECT_EQ(m_spMaterial->GetCachedShaderCount(), 0u);
}

// Fallback calls, recorded.
struct FallbackCall {
  int function;
  std::uint32_t code;
  std::uint32_t data;
};
std::vector<FallbackCall> g_calls;

bool KeepTrying(NiMaterialDescriptor*, std::uint32_t code, std::uint32_t,
                NiFragmentMaterial::RenderPassDescriptor*, std::uint32_t, std::uint32_t&,
                std::uint32_t& data) {
  g_calls.push_back({1, code, data});
  if (data == 0) {
    data = 41;
    return true;
  }
  return false;
}

bool FixPixelProgram(NiMaterialDescriptor*, std::uint32_t code, std::uint32_t,
                     NiFragmentMaterial::RenderPassDescriptor* passes, std::uint32_t, std::uint32_t&,
                     std::uint32_t& data) {
  g_calls.push_back({2, code, data});
  passes[0].m_kPixelDescriptor.SetWord(2, 0x77);
  return true;
}

TEST_F(FragmentMaterialFixture, AFallbackAnsweringTrueIsCalledAgainWithItsData) {
  g_calls.clear();
  m_spMaterial->AddFallback(nullptr);
  m_spMaterial->AddFallback(KeepTrying);
  m_spMaterial->AddFallback(FixPixelProgram);
  const NiMaterialDescriptor descriptor = Descriptor("D", 3);
  NiMaterialDescriptor pixel = descriptor;
  pixel.SetWord(3, 1);
  m_spPixelCache->InjectFailure(Name(pixel).c_str());

  NiShader* shader = m_spMaterial->AcquireShader(descriptor);
  ASSERT_NE(shader, nullptr);
  ASSERT_EQ(g_calls.size(), 3u);
  // The first fallback keeps its data between calls; when it gives up the
  // next one starts with data 0 on freshly planned passes.
  EXPECT_EQ(g_calls[0].function, 1);
  EXPECT_EQ(g_calls[0].code, NiFragmentMaterial::RC_PIXEL_PROGRAM_FAILED);
  EXPECT_EQ(g_calls[0].data, 0u);
  EXPECT_EQ(g_calls[1].function, 1);
  EXPECT_EQ(g_calls[1].data, 41u);
  EXPECT_EQ(g_calls[2].function, 2);
  EXPECT_EQ(g_calls[2].data, 0u);
  EXPECT_EQ(m_spMaterial->m_uiPlans, 2u);
  // The failed pixel program was compiled once and then known as failed.
  EXPECT_EQ(m_spPixelCache->GetCompileCount(), 2u);
}

TEST_F(FragmentMaterialFixture, ARefusedPassIsSkippedAndTheRestSetUp) {
  m_spMaterial->m_uiPassCount = 3;
  m_spMaterial->m_uiRefusePass = 1;
  auto* shader = static_cast<RecordingShader*>(m_spMaterial->AcquireShader(Descriptor("D", 5)));
  ASSERT_NE(shader, nullptr);
  EXPECT_EQ(shader->m_uiPasses, 2u);
  EXPECT_EQ(shader->m_uiPrograms, 4u);
}

TEST_F(FragmentMaterialFixture, CheckProgramsAndProgramVersions) {
  // Without caches neither program exists.
  NiPointer<TestMaterial> bare = new TestMaterial(m_spLibrary, "Bare");
  NiPointer<RecordingShader> shader = new RecordingShader(Descriptor("D", 1));
  const NiFragmentMaterial::OffsetArray offsets{1};
  const NiMaterialDescriptor d = Descriptor("D", 1);
  EXPECT_EQ(bare->SetupPassPrograms(d, d, d, offsets, shader, 0), 5u);
  bare->SetProgramCache(m_spPixelCache, 1);
  EXPECT_EQ(bare->SetupPassPrograms(d, d, d, offsets, shader, 0), 4u);
  bare->SetProgramCache(nullptr, 1);
  bare->SetProgramCache(m_spVertexCache, 0);
  EXPECT_EQ(bare->SetupPassPrograms(d, d, d, offsets, shader, 0), 1u);

  EXPECT_EQ(m_spMaterial->GetProgramVersion(1), 31u * 65536u + 2u);
  EXPECT_EQ(m_spMaterial->GetProgramVersion(0), 26u * 65536u + 2u);
  EXPECT_EQ(m_spMaterial->GetProgramVersion(2), 2u);
  EXPECT_EQ(m_spMaterial->GetProgramVersion(7), 2u);
  m_spMaterial->AddLibrary(new NiFragmentLibrary(5));
  EXPECT_EQ(m_spMaterial->GetProgramVersion(1), 31u * 65536u + 7u);
}

TEST(FragmentMaterial, PreviousObjectOffsetsLookBackToTheNearestRestart) {
  NiFragmentMaterial::RenderPassDescriptor passes[4];
  passes[0].m_kObjectOffsets.Add({1, 2, 9});
  passes[1].m_kObjectOffsets.Add({0, 2, 4});
  passes[1].m_kObjectOffsets.Add({1, 3, 12});
  passes[1].m_bRestartsOffsets = true;
  passes[2].m_kObjectOffsets.Add({1, 2, 6});
  passes[3].m_kObjectOffsets.Add({1, 2, 50});
  EXPECT_EQ(NiFragmentMaterial::GetPreviousObjectOffset(2, passes, 3), 6u);
  EXPECT_EQ(NiFragmentMaterial::GetPreviousObjectOffset(2, passes, 2), 4u);
  EXPECT_EQ(NiFragmentMaterial::GetPreviousObjectOffset(2, passes, 1), 9u);
  EXPECT_EQ(NiFragmentMaterial::GetPreviousObjectOffset(3, passes, 0), 0u);
  NiFragmentMaterial::RenderPassDescriptor copy = passes[1];
  EXPECT_EQ(copy.m_kObjectOffsets.GetSize(), 2u);
  EXPECT_EQ(copy.m_uiSourceBlend, 6u);
  EXPECT_EQ(copy.m_uiDestinationBlend, 7u);
}

TEST_F(FragmentMaterialFixture, FragmentsAreFoundAsClonesAcrossLibraries) {
  NiPointer<NiMaterialFragmentNode> fragment = new NiMaterialFragmentNode;
  fragment->SetName(NiFixedString("Lighting"));
  NiFragmentLibraryPtr second = new NiFragmentLibrary(1);
  second->AddFragment(fragment);
  m_spMaterial->AddLibrary(second);
  NiPointer<NiMaterialFragmentNode> found = m_spMaterial->FindFragment(NiFixedString("Lighting"));
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found.Get(), fragment.Get());
  EXPECT_EQ(m_spMaterial->FindFragment(NiFixedString("Fog")), nullptr);
}

}  // namespace
