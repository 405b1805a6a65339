#include <gtest/gtest.h>

#include <string>

#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/main/scene/NiNode.h"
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

TEST(ShaderConstants, DynamicEffectSelection) {
  // Lights in creation order (the state sorts them by effect index): a
  // point light, a switched-off point light, a shadow-casting point light
  // and a directional light.
  NiPointLightPtr point = new NiPointLight;
  NiPointLightPtr pointOff = new NiPointLight;
  pointOff->SetSwitch(false);
  NiPointLightPtr shadowPoint = new NiPointLight;
  NiNodePtr generator = new NiNode;
  shadowPoint->SetShadowGenerator(generator);
  ASSERT_EQ(shadowPoint->GetEffectType(), NiDynamicEffect::SHADOWPOINT_LIGHT);
  NiPointer<NiDirectionalLight> directional = new NiDirectionalLight;
  NiPointer<NiDynamicEffectState> state = new NiDynamicEffectState;
  for (NiDynamicEffect* light :
       {static_cast<NiDynamicEffect*>(point), static_cast<NiDynamicEffect*>(pointOff),
        static_cast<NiDynamicEffect*>(shadowPoint), static_cast<NiDynamicEffect*>(directional)}) {
    state->Add(light);
  }

  struct Case {
    std::uint32_t type;
    std::uint32_t index;
    const NiDynamicEffect* expected;
  };
  const Case cases[] = {
      {0, 0, nullptr},
      {12, 0, nullptr},
      // Switched-on lights of the kind first, then the shadow-casting ones.
      {Map::OT_EFFECT_POINTLIGHT, 0, point},
      {Map::OT_EFFECT_POINTLIGHT, 1, shadowPoint},
      {Map::OT_EFFECT_POINTLIGHT, 2, nullptr},
      {Map::OT_EFFECT_DIRECTIONALLIGHT, 0, directional},
      {Map::OT_EFFECT_DIRECTIONALLIGHT, 1, nullptr},
      {Map::OT_EFFECT_SPOTLIGHT, 0, nullptr},
      // Every switched-on light other than ambient, then every
      // shadow-casting light again.
      {Map::OT_EFFECT_GENERALLIGHT, 0, point},
      {Map::OT_EFFECT_GENERALLIGHT, 1, shadowPoint},
      {Map::OT_EFFECT_GENERALLIGHT, 2, directional},
      {Map::OT_EFFECT_GENERALLIGHT, 3, shadowPoint},
      {Map::OT_EFFECT_GENERALLIGHT, 4, nullptr},
      {Map::OT_EFFECT_SHADOWPOINTLIGHT, 0, shadowPoint},
      {Map::OT_EFFECT_SHADOWPOINTLIGHT, 1, nullptr},
      {Map::OT_EFFECT_SHADOWDIRECTIONALLIGHT, 0, nullptr},
      // No texture effects reach this state.
      {Map::OT_EFFECT_ENVIRONMENTMAP, 0, nullptr},
      {Map::OT_EFFECT_PROJECTEDSHADOWMAP, 0, nullptr},
      {Map::OT_EFFECT_PROJECTEDLIGHTMAP, 0, nullptr},
      {Map::OT_EFFECT_FOGMAP, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
    EXPECT_EQ(Map::SelectDynamicEffect(state, c.type, c.index), c.expected);
  }
  EXPECT_EQ(Map::SelectDynamicEffect(nullptr, Map::OT_EFFECT_POINTLIGHT, 0), nullptr);

  // A shadow-casting light switched off is still counted by the general
  // second pass, but never by its own kind.
  shadowPoint->SetSwitch(false, false);
  EXPECT_EQ(Map::SelectDynamicEffect(state, Map::OT_EFFECT_GENERALLIGHT, 2), shadowPoint);
  EXPECT_EQ(Map::SelectDynamicEffect(state, Map::OT_EFFECT_SHADOWPOINTLIGHT, 0), nullptr);
}

}  // namespace
