#include <gtest/gtest.h>

#include "engine/material/NiShaderDeclaration.h"

namespace {

TEST(ShaderDeclaration, EntriesGetTheUsageOfTheirParameter) {
  NiShaderDeclarationPtr declaration = NiShaderDeclaration::Create(8, 1);
  ASSERT_NE(declaration, nullptr);
  ASSERT_TRUE(declaration->SetEntry(0, 0, 2, 0));
  const NiShaderDeclaration::Entry* entry = declaration->GetEntry(0, 0);
  EXPECT_EQ(entry->m_iParameter, 0);
  EXPECT_EQ(entry->m_uiDataType, 2u);
  EXPECT_STREQ(entry->m_kUsageName, "POSITION");
  EXPECT_EQ(entry->m_uiUsageIndex, 0u);
  EXPECT_EQ(declaration->GetEntryCount(0), 1u);

  struct Case {
    std::uint32_t parameter;
    bool accepted;
    const char* usage;
    std::uint32_t index;
  };
  const Case cases[] = {{7, true, "POSITION", 7},  {9, true, "BLENDINDICES", 0}, {10, true, "NORMAL", 0},
                        {11, true, "COLOR", 0},    {19, true, "TEXCOORD", 7},    {20, true, "TANGENT", 0},
                        {21, true, "BINORMAL", 0}, {25, true, "TEXCOORD", 1},    {22, false, "", 0},
                        {23, false, "", 0},        {27, false, "", 0},           {0x80000005u, false, "", 0}};
  for (const Case& c : cases) {
    declaration->ClearModified();
    EXPECT_EQ(declaration->SetEntry(1, c.parameter, 3, 0), c.accepted) << c.parameter;
    EXPECT_EQ(declaration->IsModified(), c.accepted) << c.parameter;
    if (c.accepted) {
      EXPECT_STREQ(declaration->GetEntry(0, 1)->m_kUsageName, c.usage) << c.parameter;
      EXPECT_EQ(declaration->GetEntry(0, 1)->m_uiUsageIndex, c.index) << c.parameter;
    }
  }
  // Blend weights are always three floats.
  ASSERT_TRUE(declaration->SetEntry(2, 8, 3, 0));
  EXPECT_EQ(declaration->GetEntry(0, 2)->m_uiDataType, 2u);
}

TEST(ShaderDeclaration, CountsBoundsAndUnchangedEntries) {
  NiShaderDeclarationPtr declaration = NiShaderDeclaration::Create(8, 2);
  ASSERT_TRUE(declaration->SetEntry(5, 10, 2, 1));
  ASSERT_TRUE(declaration->SetEntry(2, 12, 1, 1));
  EXPECT_EQ(declaration->GetEntryCount(1), 6u);
  ASSERT_TRUE(declaration->RemoveEntry(5, 1));
  EXPECT_EQ(declaration->GetEntryCount(1), 6u);
  EXPECT_EQ(declaration->GetEntry(1, 5)->m_iParameter, -1);
  EXPECT_EQ(declaration->GetEntry(1, 5)->m_uiDataType, 17u);
  EXPECT_STREQ(declaration->GetEntry(1, 5)->m_kUsageName, "NORMAL");

  declaration->ClearModified();
  ASSERT_TRUE(declaration->SetEntry(2, 12, 1, 1));
  EXPECT_FALSE(declaration->IsModified());

  EXPECT_FALSE(declaration->SetEntryFull(2, 0, 0, 2, NiFixedString("POSITION"), 0, 0));
  EXPECT_FALSE(declaration->SetEntry(8, 0, 2, 0));
  EXPECT_FALSE(declaration->RemoveEntry(0, 2));
  EXPECT_EQ(declaration->GetEntry(0, 3)->m_iParameter, -1);
  EXPECT_STREQ(declaration->GetEntry(0, 3)->m_kUsageName, "POSITION");
  EXPECT_EQ(NiShaderDeclaration::GetComponentCount(4), 4u);
  EXPECT_EQ(NiShaderDeclaration::GetComponentCount(13), 3u);
  EXPECT_EQ(NiShaderDeclaration::GetComponentCount(17), 0u);
}

}  // namespace
