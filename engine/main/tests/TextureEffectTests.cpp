// Texture effects: defaults, the world projection for each coordinate mode
// with worked values, the clipping plane, copies, the scene-file form of
// each version, refused records, the type names, the debug lines and the
// per-object effect sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiEffectSet.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderedTexture.h"
#include "engine/main/render/NiTextureEffect.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

void ExpectPoint(const NiPoint3& actual, const NiPoint3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
  EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

void ExpectMatrix(const NiMatrix3& actual, const NiMatrix3& expected) {
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    ExpectPoint(actual.GetRow(row), expected.GetRow(row));
  }
}

// 90 degrees about z: columns (0,1,0), (-1,0,0), (0,0,1); translation
// (1,2,3), scale 2; model matrix diag(1,2,1), model translation
// (0.5,0.5,0), model plane x = 4.
NiTextureEffectPtr PlacedEffect(NiTextureEffect::CoordGenType mode) {
  NiTextureEffectPtr effect = new NiTextureEffect;
  effect->SetRotate(NiMatrix3::FromColumns(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1)));
  effect->SetTranslate(NiPoint3(1, 2, 3));
  effect->SetScale(2.0f);
  NiMatrix3 model;
  model.MakeDiagonal(1.0f, 2.0f, 1.0f);
  effect->SetModelProjectionMatrix(model);
  effect->SetModelProjectionTranslation(NiPoint3(0.5f, 0.5f, 0.0f));
  effect->SetModelClippingPlane(NiPlane(NiPoint3(1, 0, 0), 4.0f));
  effect->SetTextureCoordGen(mode);
  return effect;
}

TEST(TextureEffect, ANewEffectHasTheDefaults) {
  NiTextureEffectPtr effect = new NiTextureEffect;
  EXPECT_EQ(effect->GetEffectType(), NiDynamicEffect::TEXTURE_EFFECT);
  EXPECT_EQ(effect->GetModelProjectionMatrix(), NiMatrix3());
  EXPECT_EQ(effect->GetModelProjectionTranslation(), NiPoint3(0, 0, 0));
  EXPECT_EQ(effect->GetTextureClamp(), 3u);
  EXPECT_EQ(effect->GetTextureFilter(), 0u);
  EXPECT_EQ(effect->GetTextureType(), NiTextureEffect::PROJECTED_LIGHT);
  EXPECT_EQ(effect->GetTextureCoordGen(), NiTextureEffect::WORLD_PARALLEL);
  EXPECT_FALSE(effect->GetClippingPlaneEnable());
  EXPECT_EQ(effect->GetMaxAnisotropy(), 1u);
  EXPECT_EQ(effect->GetEffectTexture(), nullptr);
  // At the identity the world projection is the model projection.
  effect->UpdateWorldData();
  EXPECT_EQ(effect->GetWorldProjectionMatrix(), NiMatrix3());
  EXPECT_EQ(effect->GetWorldProjectionTranslation(), NiPoint3(0, 0, 0));
}

TEST(TextureEffect, ParallelAndPerspectiveProjectionsFollowTheWorldTransform) {
  for (auto mode : {NiTextureEffect::WORLD_PARALLEL, NiTextureEffect::WORLD_PERSPECTIVE}) {
    SCOPED_TRACE(mode);
    NiTextureEffectPtr effect = PlacedEffect(mode);
    const std::uint32_t revision = effect->GetRevisionID();
    effect->UpdateWorldData();
    EXPECT_EQ(effect->GetRevisionID(), revision + 1);
    // model * transpose(R) / 2, and the model translation minus that
    // matrix times (1, 2, 3).
    ExpectMatrix(effect->GetWorldProjectionMatrix(),
                 NiMatrix3(NiPoint3(0, 0.5f, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 0.5f)));
    ExpectPoint(effect->GetWorldProjectionTranslation(), NiPoint3(-0.5f, 1.5f, -1.5f));
    // The plane x = 4 turned to y, moved and scaled: y = 2 + 4 * 2.
    ExpectPoint(effect->GetWorldClippingPlane().m_kNormal, NiPoint3(0, 1, 0));
    EXPECT_NEAR(effect->GetWorldClippingPlane().m_fConstant, 10.0f, 1e-6f);
  }
}

TEST(TextureEffect, CubeAndSphereMapsIgnoreTranslationAndScale) {
  for (auto mode : {NiTextureEffect::SPECULAR_CUBE_MAP, NiTextureEffect::DIFFUSE_CUBE_MAP}) {
    SCOPED_TRACE(mode);
    NiTextureEffectPtr effect = PlacedEffect(mode);
    effect->UpdateWorldData();
    ExpectMatrix(effect->GetWorldProjectionMatrix(),
                 NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(-2, 0, 0), NiPoint3(0, 0, 1)));
    ExpectPoint(effect->GetWorldProjectionTranslation(), NiPoint3(0, 0, 0));
    EXPECT_NEAR(effect->GetWorldClippingPlane().m_fConstant, 10.0f, 1e-6f);
  }
  NiTextureEffectPtr sphere = PlacedEffect(NiTextureEffect::SPHERE_MAP);
  sphere->UpdateWorldData();
  // Row 0 = 0.5 x column 2 of R, row 1 = -0.5 x column 1, row 2 = 0.
  ExpectMatrix(sphere->GetWorldProjectionMatrix(),
               NiMatrix3(NiPoint3(0, 0, 0.5f), NiPoint3(0.5f, 0, 0), NiPoint3(0, 0, 0)));
  ExpectPoint(sphere->GetWorldProjectionTranslation(), NiPoint3(0.5f, 0.5f, 0));
}

TEST(TextureEffect, CopiesShareTheTexture) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiTexturePtr texture = NiRenderedTexture::Create(16, 16, renderer);
  ASSERT_NE(texture, nullptr);
  NiTextureEffectPtr effect = PlacedEffect(NiTextureEffect::WORLD_PERSPECTIVE);
  effect->SetEffectTexture(texture);
  effect->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
  effect->SetTextureFilter(2);
  effect->SetTextureClamp(1);
  effect->SetMaxAnisotropy(8);
  effect->SetClippingPlaneEnable(true);
  effect->UpdateWorldData();
  NiCloneContext context;
  NiPointer<NiTextureEffect> copy = NiDynamicCast<NiTextureEffect>(effect->CreateCopy(context));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetEffectTexture(), texture);
  EXPECT_TRUE(copy->IsEqualTo(effect));
  EXPECT_EQ(copy->GetWorldProjectionMatrix(), effect->GetWorldProjectionMatrix());
  EXPECT_EQ(copy->GetWorldClippingPlane(), effect->GetWorldClippingPlane());
  EXPECT_EQ(copy->GetMaxAnisotropy(), 8u);
  // The texture is not compared; every streamed member is.
  copy->SetEffectTexture(nullptr);
  EXPECT_TRUE(copy->IsEqualTo(effect));
  copy->SetMaxAnisotropy(4);
  EXPECT_FALSE(copy->IsEqualTo(effect));
  // A renderer still present hears about the effect going away.
  const std::uint32_t purged = renderer->GetPurgedEffectCount();
  copy = nullptr;
  EXPECT_EQ(renderer->GetPurgedEffectCount(), purged + 1);
}

TEST(TextureEffect, SavedEffectsLoadEqual) {
  NiTextureEffectPtr effect = PlacedEffect(NiTextureEffect::SPHERE_MAP);
  effect->SetTextureType(NiTextureEffect::FOG_MAP);
  effect->SetTextureFilter(6);
  effect->SetTextureClamp(0);
  effect->SetMaxAnisotropy(16);
  effect->SetClippingPlaneEnable(true);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({effect}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<NiTextureEffect>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(effect));
  EXPECT_TRUE(effect->IsEqualTo(copy));
  EXPECT_EQ(copy->GetTextureType(), NiTextureEffect::FOG_MAP);
  EXPECT_EQ(copy->GetTextureCoordGen(), NiTextureEffect::SPHERE_MAP);
  EXPECT_EQ(copy->GetMaxAnisotropy(), 16u);
  EXPECT_EQ(copy->GetModelClippingPlane(), NiPlane(NiPoint3(1, 0, 0), 4.0f));
  EXPECT_EQ(copy->GetEffectType(), NiDynamicEffect::TEXTURE_EFFECT);

  NiTextureEffectPtr other = new NiTextureEffect;
  EXPECT_FALSE(other->IsEqualTo(effect));
}

struct EffectFields {
  std::uint32_t filter = 1, anisotropy = 4, clamp = 2, type = 2, coord = 1;
};

// One texture effect record of the version with the given fields.
Bytes EffectFile(std::uint32_t version, const EffectFields& fields) {
  RawNifWriter writer(version);
  const std::uint16_t effectClass = writer.AddClass("NiTextureEffect");
  Bytes record;
  writer.ObjectNET(record, "effect");
  writer.AVObject(record, 0);
  writer.U8(record, 1);   // switch
  writer.U32(record, 0);  // excluded nodes
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 3.0f}) writer.F32(record, f);
  for (float f : {0.25f, 0.5f, 0.75f}) writer.F32(record, f);
  writer.U32(record, fields.filter);
  if (version > NiObjectStream::MakeVersion(20, 5, 0, 3)) {
    writer.U16(record, static_cast<std::uint16_t>(fields.anisotropy));
  }
  writer.U32(record, fields.clamp);
  writer.U32(record, fields.type);
  writer.U32(record, fields.coord);
  writer.I32(record, -1);  // no texture
  writer.U8(record, 1);    // plane enabled
  for (float f : {0.0f, 0.0f, 1.0f, -2.0f}) writer.F32(record, f);
  if (version <= NiObjectStream::MakeVersion(10, 3, 0, 3)) {
    writer.U16(record, 0xBEEF);
    writer.U16(record, 0xF00D);
  }
  writer.AddTopLevel(writer.AddObject(effectClass, record));
  return writer.Build();
}

TEST(TextureEffect, EveryFileVersionReadsItsOwnFields) {
  struct Case {
    std::uint32_t version;
    std::uint16_t anisotropy;
  };
  const Case cases[] = {
      {NiObjectStream::MakeVersion(10, 2, 0, 0), 1}, {NiObjectStream::MakeVersion(10, 3, 0, 3), 1},
      {NiObjectStream::MakeVersion(20, 5, 0, 3), 1}, {NiObjectStream::MakeVersion(20, 5, 0, 4), 4},
      {NiObjectStream::MakeVersion(20, 6, 0, 0), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(EffectFile(c.version, EffectFields()));
    ASSERT_EQ(loaded.size(), 1u);
    auto* effect = NiDynamicCast<NiTextureEffect>(loaded[0].Get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetMaxAnisotropy(), c.anisotropy);
    EXPECT_EQ(effect->GetTextureFilter(), 1u);
    EXPECT_EQ(effect->GetTextureClamp(), 2u);
    EXPECT_EQ(effect->GetTextureType(), NiTextureEffect::ENVIRONMENT_MAP);
    EXPECT_EQ(effect->GetTextureCoordGen(), NiTextureEffect::WORLD_PERSPECTIVE);
    EXPECT_EQ(effect->GetModelProjectionMatrix().GetEntry(2, 2), 3.0f);
    EXPECT_EQ(effect->GetModelProjectionTranslation(), NiPoint3(0.25f, 0.5f, 0.75f));
    EXPECT_TRUE(effect->GetClippingPlaneEnable());
    EXPECT_EQ(effect->GetModelClippingPlane(), NiPlane(NiPoint3(0, 0, 1), -2.0f));
  }
}

TEST(TextureEffect, RecordsWithUnknownModesAreRefused) {
  const std::uint32_t version = NiObjectStream::MakeVersion(20, 6, 0, 0);
  struct Case {
    const char* what;
    EffectFields fields;
  };
  std::vector<Case> cases(4);
  cases[0] = {"filter", {}};
  cases[0].fields.filter = 7;
  cases[1] = {"clamp", {}};
  cases[1].fields.clamp = 4;
  cases[2] = {"type", {}};
  cases[2].fields.type = 4;
  cases[3] = {"coordinates", {}};
  cases[3].fields.coord = 0xFFFFFFFFu;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t error = 0;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(EffectFile(version, c.fields), &error);
    EXPECT_TRUE(loaded.empty());
    EXPECT_NE(error, 0u);
  }
  Bytes cut = EffectFile(version, EffectFields());
  cut.resize(cut.size() - 20);
  std::uint32_t error = 0;
  EXPECT_TRUE(SceneBuilder::Load(cut, &error).empty());
}

TEST(TextureEffect, TypeNamesMatchWithoutRegardToCase) {
  const char* const names[] = {"ProjectedLight", "ProjectedShadow", "EnvironmentMap", "FogMap"};
  for (std::uint32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(names[i]);
    const NiFixedString& handle = NiTextureEffect::TypeName(i);
    ASSERT_TRUE(handle.Exists());
    EXPECT_TRUE(handle.Equals(names[i]));
    std::uint32_t type = 99;
    ASSERT_TRUE(NiTextureEffect::TypeFromName(handle, type));
    EXPECT_EQ(type, i);
    std::string upper(names[i]);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    type = 99;
    ASSERT_TRUE(NiTextureEffect::TypeFromName(upper.c_str(), type));
    EXPECT_EQ(type, i);
  }
  std::uint32_t type = 7;
  EXPECT_FALSE(NiTextureEffect::TypeFromName("Projected", type));
  EXPECT_FALSE(NiTextureEffect::TypeFromName(nullptr, type));
  EXPECT_EQ(type, 7u);
  EXPECT_FALSE(NiTextureEffect::TypeName(4).Exists());
}

TEST(TextureEffect, DebugLinesFollowTheMembers) {
  NiTextureEffectPtr effect = new NiTextureEffect;
  effect->SetTextureType(NiTextureEffect::ENVIRONMENT_MAP);
  effect->SetTextureCoordGen(NiTextureEffect::DIFFUSE_CUBE_MAP);
  NiDebugStringList strings;
  effect->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  bool seen = false;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) {
    const std::string line = strings.GetAt(i);
    if (line == "--- NiTextureEffect ---") {
      seen = true;
      continue;
    }
    if (seen) lines.push_back(line.substr(0, line.find(" = ")));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"m_kModelProjMat", "m_kModelProjTrans", "m_eTextureMode",
                                             "m_eFilter", "m_eClamp", "m_eTextureMode", "m_eCoordMode",
                                             "m_bPlaneEnable", "m_kModelPlane"}));
  std::vector<std::string> all;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) all.emplace_back(strings.GetAt(i));
  EXPECT_NE(std::find(all.begin(), all.end(), "m_eTextureMode = ENVIRONMENT_MAP"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "m_eCoordMode = DIFFUSE_CUBE_MAP"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "m_bPlaneEnable = false"), all.end());
}

std::vector<std::int32_t> Indices(const NiEffectSet::Node* node) {
  std::vector<std::int32_t> indices;
  for (; node != nullptr; node = node->m_pkNext) indices.push_back(node->m_pkEffect->GetIndex());
  return indices;
}

TEST(EffectSets, LightsAreSortedByIndexWithoutDuplicates) {
  NiPointLightPtr first = new NiPointLight;
  NiDirectionalLightPtr second = new NiDirectionalLight;
  NiPointLightPtr third = new NiPointLight;
  NiEffectSetPtr set = new NiEffectSet;
  set->Add(third);
  set->Add(first);
  set->Add(second);
  set->Add(first);
  set->Add(nullptr);
  EXPECT_EQ(Indices(set->GetLights()),
            (std::vector<std::int32_t>{first->GetIndex(), second->GetIndex(), third->GetIndex()}));
  EXPECT_FALSE(set->HasTextureEffects());

  NiTextureEffectPtr shadow = new NiTextureEffect;
  shadow->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
  set->Add(shadow);
  EXPECT_TRUE(set->HasTextureEffects());
  // Removing a light leaves the texture flag as it was.
  set->Remove(second);
  EXPECT_EQ(Indices(set->GetLights()), (std::vector<std::int32_t>{first->GetIndex(), third->GetIndex()}));
  EXPECT_TRUE(set->HasTextureEffects());
  set->Remove(shadow);
  EXPECT_FALSE(set->HasTextureEffects());
  EXPECT_EQ(set->GetProjectedShadows(), nullptr);
}

TEST(EffectSets, TextureEffectsGoToTheirKind) {
  auto make = [](NiTextureEffect::TextureType type) {
    NiTextureEffectPtr effect = new NiTextureEffect;
    effect->SetTextureType(type);
    return effect;
  };
  NiTextureEffectPtr lightA = make(NiTextureEffect::PROJECTED_LIGHT);
  NiTextureEffectPtr lightB = make(NiTextureEffect::PROJECTED_LIGHT);
  NiTextureEffectPtr env1 = make(NiTextureEffect::ENVIRONMENT_MAP);
  NiTextureEffectPtr env2 = make(NiTextureEffect::ENVIRONMENT_MAP);
  NiTextureEffectPtr fog = make(NiTextureEffect::FOG_MAP);
  NiEffectSetPtr set = new NiEffectSet;
  set->Add(lightB);
  set->Add(lightA);
  set->Add(env1);
  set->Add(env2);
  set->Add(fog);
  EXPECT_EQ(Indices(set->GetProjectedLights()),
            (std::vector<std::int32_t>{lightA->GetIndex(), lightB->GetIndex()}));
  EXPECT_EQ(set->GetEnvironmentMap(), env2);  // the second replaced the first
  EXPECT_EQ(set->GetFogMap(), fog);
  EXPECT_EQ(set->GetLights(), nullptr);

  NiEffectSetPtr copy = set->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Indices(copy->GetProjectedLights()), Indices(set->GetProjectedLights()));
  EXPECT_NE(copy->GetProjectedLights(), set->GetProjectedLights());
  EXPECT_EQ(copy->GetEnvironmentMap(), env2);
  EXPECT_TRUE(copy->HasTextureEffects());

  // A slot is cleared only by the effect it holds.
  set->Remove(env1);
  EXPECT_EQ(set->GetEnvironmentMap(), env2);
  set->Remove(env2);
  set->Remove(lightA);
  set->Remove(lightB);
  EXPECT_TRUE(set->HasTextureEffects());  // the fog map is left
  set->Remove(fog);
  EXPECT_FALSE(set->HasTextureEffects());
  // The copy kept its own lists.
  EXPECT_EQ(NiEffectSet::CountNodes(copy->GetProjectedLights()), 2u);
}

}  // namespace
}  // namespace enginetest
