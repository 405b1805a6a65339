#include <gtest/gtest.h>

#include <string>

#include "MaterialTestSupport.h"
#include "engine/material/NiMaterialResourceConsumerNode.h"
#include "engine/material/NiMaterialResourceProducerNode.h"

namespace {

using materialtest::Descriptor;
using materialtest::RecordingConstantMap;
using materialtest::RecordingShader;
using materialtest::TestMaterial;

class UniformFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spMaterial = new TestMaterial(nullptr);
    m_kTargets.Add(NiFixedString("ps_2_0"));
    m_kContext.m_spGraph = new NiMaterialGraph(NiFixedString("DX9"), NiFixedString("hlsl"), &m_kTargets);
    m_spMaterial->AddDefaultNodes(m_kContext, NiMaterialDescriptor(), 1);
    m_spShader = new RecordingShader(Descriptor("D", 1));
    m_spMap = new RecordingConstantMap(1);
  }

  bool Enter(const NiMaterialResource* resource, const NiFragmentMaterial::OffsetArray& offsets) {
    const NiMaterialDescriptor none;
    return m_spMaterial->AddResourceToConstantMap(m_spShader, m_spMap, resource, none, none, none, offsets, 0,
                                                  1);
  }

  NiPointer<TestMaterial> m_spMaterial;
  NiMaterialGraph::TargetArray m_kTargets{1};
  NiFragmentMaterial::TreeContext m_kContext;
  NiPointer<RecordingShader> m_spShader;
  NiPointer<RecordingConstantMap> m_spMap;
};

TEST_F(UniformFixture, TypeNamesAndCodes) {
  const char* names[] = {
      "",         "bool",   "",        "int", "float", "float2", "float3", "float4", "BONEMATRIX_TYPE",
      "float4x4", "float4", "sampler", "",    "",      ""};
  for (std::uint32_t code = 0; code < 15; ++code)
    EXPECT_STREQ(m_spMaterial->GetTypeName(code), names[code]) << code;
  struct Case {
    const char* name;
    std::uint32_t code;
  };
  const Case cases[] = {{"FLOAT4", 7},          {"uint", 3},     {"Int", 3},  {"float3x3", 8},
                        {"BONEMATRIX_TYPE", 0}, {"sampler", 11}, {"half", 0}, {"float4x4", 9}};
  for (const Case& c : cases) EXPECT_EQ(m_spMaterial->GetTypeCode(c.name), c.code) << c.name;
  EXPECT_STREQ(m_spMaterial->GetUVSetName(3), "UVSet3");
}

TEST_F(UniformFixture, DefaultNodesOfAPixelProgram) {
  const NiMaterialGraph& graph = *m_kContext.m_spGraph;
  ASSERT_EQ(graph.GetNodeCount(), 4u);
  const char* names[] = {"PixelIn", "Uniforms", "Statics", "PixelOut"};
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_STREQ(graph.GetNode(i)->GetName(), names[i]);
  EXPECT_EQ(graph.GetNode(0), m_kContext.m_spInput.Get());
  EXPECT_EQ(graph.GetNode(3), m_kContext.m_spOutput.Get());
  EXPECT_STREQ(static_cast<NiMaterialResourceProducerNode*>(m_kContext.m_spInput.Get())->GetStorage(),
               "Pixel");
  EXPECT_STREQ(static_cast<NiMaterialResourceProducerNode*>(m_kContext.m_spStatics.Get())->GetStorage(),
               "Static");
  EXPECT_NE(NiDynamicCast<NiMaterialResourceConsumerNode>(m_kContext.m_spOutput.Get()), nullptr);
}

TEST_F(UniformFixture, UniformNamesByKind) {
  NiMaterialResource* base = m_spMaterial->AddTextureSampler(m_kContext, "Base", 0, 0, 0);
  EXPECT_STREQ(base->GetVariable(), "Base");
  EXPECT_STREQ(base->GetType(), "sampler2D");
  NiMaterialResource* decal = m_spMaterial->AddTextureSampler(m_kContext, "Decal", 1, 2, 0);
  EXPECT_STREQ(decal->GetVariable(), "Decal2");
  EXPECT_STREQ(decal->GetType(), "samplerCUBE");
  EXPECT_EQ(decal->GetExtraData(), 2u);
  EXPECT_EQ(m_spMaterial->AddTextureSampler(m_kContext, "Base", 0, 0, 0), base);

  NiMaterialNode* uniforms = m_kContext.m_spUniforms;
  const char* expected[] = {"g_ShadowPointWorldPosition0", "g_ShadowPointWorldPosition",
                            "g_ShadowPointWorldPosition2"};
  for (std::uint32_t index = 0; index < 3; ++index) {
    NiMaterialResource* r = m_spMaterial->AddObjectUniform(uniforms, 8, 5, index, "ShadowPoint", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->GetVariable(), expected[index]);
    EXPECT_STREQ(r->GetType(), "float4");
    EXPECT_EQ(r->GetSource(), NiFragmentMaterial::SOURCE_OBJECT);
  }
  EXPECT_EQ(m_spMaterial->AddObjectUniform(uniforms, 30, 5, 0, nullptr, 1), nullptr);

  NiMaterialResource* wvp = m_spMaterial->AddDefinedUniform(uniforms, 11, 3, 1, 0);
  EXPECT_STREQ(wvp->GetVariable(), "g_WorldViewProj");
  EXPECT_STREQ(wvp->GetType(), "BONEMATRIX_TYPE");
  EXPECT_STREQ(wvp->GetSemantic(), "WorldViewProj");
}

TEST_F(UniformFixture, ConstantMapEntriesByKind) {
  NiFragmentMaterial::OffsetArray offsets{1};
  offsets.Add({1, 2, 4});
  offsets.Add({0, 2, 9});

  NiMaterialResource* defined = m_spMaterial->AddDefinedUniform(m_kContext.m_spUniforms, 73, 0, 3, 2);
  ASSERT_TRUE(Enter(defined, offsets));
  ASSERT_EQ(m_spMap->m_kEntries.size(), 1u);
  EXPECT_EQ(m_spMap->m_kEntries[0].kind, "defined");
  EXPECT_EQ(m_spMap->m_kEntries[0].extra, 3u * 65536u + 2u);

  NiMaterialResource* object = m_spMaterial->AddObjectUniform(m_kContext.m_spUniforms, 6, 2, 2, "Point", 3);
  ASSERT_TRUE(Enter(object, offsets));
  EXPECT_EQ(m_spMap->m_kEntries[1].kind, "object");
  EXPECT_EQ(m_spMap->m_kEntries[1].extra, 2u + 4u);
  EXPECT_EQ(m_spMap->m_kEntries[1].type, 2u);

  NiMaterialResource* global = m_spMaterial->AddGlobalUniform(m_kContext.m_spUniforms, "g_Wind", 7, 2);
  ASSERT_TRUE(Enter(global, offsets));
  EXPECT_EQ(m_spMap->m_kEntries[2].kind, "global");
  EXPECT_EQ(m_spMap->m_kEntries[2].type, 14u);
  EXPECT_EQ(m_spMap->m_uiLastSize, 32u);

  NiMaterialResource* constant = m_spMaterial->AddConstantUniform(m_kContext.m_spUniforms, "c_Tint", 7, 1);
  ASSERT_TRUE(Enter(constant, offsets));
  EXPECT_EQ(m_spMap->m_kEntries[3].type, 7u);
  EXPECT_EQ(m_spMap->m_uiLastSize, 16u);

  NiMaterialResource* sampler = m_spMaterial->AddTextureSampler(m_kContext, "ProjLight", 0, 1, 2);
  ASSERT_TRUE(Enter(sampler, offsets));
  ASSERT_EQ(m_spShader->m_kSamplers.size(), 1u);
  EXPECT_EQ(m_spShader->m_kSamplers[0], "ProjLight:5");

  // Refused: samplers of the global kind, literals, and a map that fails.
  NiMaterialResource* globalSampler = m_spMaterial->AddGlobalUniform(m_kContext.m_spUniforms, "g_S", 11, 1);
  EXPECT_FALSE(Enter(globalSampler, offsets));
  NiMaterialResource* literal =
      m_kContext.m_spStatics->AddOutputConstant(NiFixedString("float"), NiFixedString("(1.0)"));
  EXPECT_FALSE(Enter(literal, offsets));
  m_spMap->m_uiAnswer = NiShaderConstantMap::kEntryExists;
  EXPECT_FALSE(Enter(defined, offsets));
}

}  // namespace
