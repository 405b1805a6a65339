#include <gtest/gtest.h>

#include <string>

#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/material/NiShaderConstantMap.h"

namespace {

using Map = NiShaderConstantMap;

TEST(ShaderConstants, DefinedNamesAndSuffixes) {
  struct Case {
    const char* name;
    bool found;
    std::uint32_t id;
    std::uint32_t registers;  // after the look-up, starting from 99
  };
  const Case cases[] = {
      {"projection", true, 1, 99},
      {"PROJ", true, 1, 99},
      {"Proj", true, 1, 99},
      {"WorldViewProj_3", true, 11, 3},
      {"WorldViewProj", true, 11, 99},
      {"TexSizeBase_1", true, 106, 1},
      {"WorldViewProj_12", false, 0, 99},
      {"My_Name_3", false, 0, 99},
      {"Name_x", false, 0, 99},
      {"_3", false, 0, 99},
      {"TexTransformParallax", true, 92, 99},
      {"TexTransformNormal", true, 88, 99},
  };
  for (const Case& c : cases) {
    std::uint32_t id = 0;
    std::uint32_t registers = 99;
    EXPECT_EQ(Map::FindDefinedMapping(c.name, id, registers), c.found) << c.name;
    EXPECT_EQ(id, c.id) << c.name;
    EXPECT_EQ(registers, c.registers) << c.name;
  }
  NiFixedString name;
  ASSERT_TRUE(Map::GetDefinedMappingName(1, name));
  EXPECT_STREQ(name, "Proj");
  ASSERT_TRUE(Map::GetDefinedMappingName(9, name));
  EXPECT_STREQ(name, "ViewProj");
  NiFixedString untouched("kept");
  EXPECT_FALSE(Map::GetDefinedMappingName(119, untouched));
  EXPECT_STREQ(untouched, "kept");
}

TEST(ShaderConstants, DefinedTypes) {
  EXPECT_EQ(Map::GetDefinedMappingType(11, 3), 8u);
  EXPECT_EQ(Map::GetDefinedMappingType(11, 4), 9u);
  EXPECT_EQ(Map::GetDefinedMappingType(106, 1), 5u);
  EXPECT_EQ(Map::GetDefinedMappingType(35, 4), 8u);
  EXPECT_EQ(Map::GetDefinedMappingType(116, 0), 6u);
  EXPECT_EQ(Map::GetDefinedMappingType(117, 0), 4u);
  EXPECT_EQ(Map::GetDefinedMappingType(33, 0), 0u);
  EXPECT_EQ(Map::GetDefinedMappingType(200, 0), 0u);
  EXPECT_EQ(Map::GetDefinedMappingTypeByName("WorldViewProj_3"), 8u);
  EXPECT_EQ(Map::GetDefinedMappingTypeByName("WorldViewProj"), 9u);
  EXPECT_EQ(Map::GetDefinedMappingTypeByName("Invalid"), 0u);
  EXPECT_EQ(Map::GetDefinedMappingTypeByName("Nothing"), 0u);
}

TEST(ShaderConstants, ObjectNamesValuesAndValidity) {
  std::uint32_t id = 0;
  ASSERT_TRUE(Map::FindObjectMapping("LightColor", id));
  EXPECT_EQ(id, 6u);
  NiFixedString name;
  ASSERT_TRUE(Map::GetObjectMappingName(6, name));
  EXPECT_STREQ(name, "Diffuse");
  ASSERT_TRUE(Map::GetObjectMappingName(16, name));
  EXPECT_STREQ(name, "WorldProjectionMatrix");
  EXPECT_EQ(Map::GetObjectValues(0).m_uiFloatCount, 4u);
  EXPECT_EQ(Map::GetObjectValues(0).m_uiRegisterCount, 1u);
  EXPECT_EQ(Map::GetObjectValues(0).m_uiType, 0u);
  EXPECT_EQ(Map::GetObjectValues(16).m_uiType, 13u);

  ASSERT_TRUE(Map::FindObjectMapping("ShadowMap", id));
  for (std::uint32_t type = 0; type <= 12; ++type) EXPECT_FALSE(Map::IsObjectMappingValidForType(id, type));
  EXPECT_TRUE(Map::IsObjectMappingValidForType(8, Map::OT_EFFECT_FOGMAP));
  EXPECT_FALSE(Map::IsObjectMappingValidForType(1, Map::OT_EFFECT_ENVIRONMENTMAP));
  EXPECT_TRUE(Map::IsObjectMappingValidForType(16, Map::OT_EFFECT_PROJECTEDLIGHTMAP));
  EXPECT_FALSE(Map::IsObjectMappingValidForType(0, 1));
  EXPECT_FALSE(Map::IsObjectMappingValidForType(30, 1));
}

TEST(ShaderConstants, NamesLongerThanTheBufferAreNotFound) {
  // "Proj" followed by enough spaces runs past 260 bytes: never copied
  // past the buffer, and never found.
  const std::string longName = "Proj" + std::string(400, 'x');
  std::uint32_t id = 77;
  std::uint32_t registers = 5;
  EXPECT_FALSE(Map::FindDefinedMapping(longName.c_str(), id, registers));
  EXPECT_FALSE(Map::FindObjectMapping(longName.c_str(), id));
  EXPECT_EQ(id, 77u);
  char buffer[Map::kNameBufferSize];
  EXPECT_FALSE(Map::SplitRegisterSuffix(longName.c_str(), buffer, sizeof(buffer), registers));
  EXPECT_EQ(std::string(buffer).size(), Map::kNameBufferSize - 1);
  char small[100];
  EXPECT_FALSE(Map::SplitRegisterSuffix("Proj", small, sizeof(small), registers));
  // A name of exactly 259 characters still fits.
  EXPECT_TRUE(Map::SplitRegisterSuffix(std::string(259, 'a').c_str(), buffer, sizeof(buffer), registers));
}

TEST(ShaderConstants, TheBaseMapSupportsNoEntries) {
  NiPointer<Map> map = new Map(1);
  EXPECT_EQ(map->GetProgramType(), 1u);
  EXPECT_EQ(map->AddDefinedEntry("Proj", 0, 0, "g_Proj"), Map::kNotSupported);
  EXPECT_EQ(map->AddObjectEntry("Diffuse", 0, "g_Diffuse", 0, 2), Map::kNotSupported);
}

}  // namespace
