#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AnimationTestSupport.h"
#include "InterpTestSupport.h"
#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiConstBoolEvaluator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiFlipController.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiFloatsExtraDataController.h"
#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"
#include "engine/animation/NiLightColorController.h"
#include "engine/animation/NiMaterialColorController.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiVisController.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/tools/SceneBuilder.h"

using interptest::FixedInterpolator;
using scenetools::SceneBuilder;

namespace {

// A multi-target transform controller written in the layout of files of
// 20.5.0.0 and older: after the time controller fields, a target count and
// the target links.
class ListedTargetsController : public NiMultiTargetTransformController {
  NiDeclareType

      public : std::vector<NiAVObject*>
                   m_kTargets;

  bool RegisterForSave(NiObjectStream& stream) override {
    if (!NiMultiTargetTransformController::RegisterForSave(stream)) return false;
    for (NiAVObject* target : m_kTargets) target->RegisterForSave(stream);
    return true;
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiMultiTargetTransformController::SaveBinary(stream);
    stream.WriteValue(static_cast<std::uint16_t>(m_kTargets.size()));
    for (NiAVObject* target : m_kTargets) stream.WriteLinkID(target);
  }
};

}  // namespace

NiImplementNamedType(ListedTargetsController, "NiMultiTargetTransformController",
                     NiMultiTargetTransformController);

namespace {

// A key range wide enough that every test time maps to itself.
template <typename Controller>
Controller* Ranged(Controller* controller) {
  controller->SetBeginKeyTime(0.0f);
  controller->SetEndKeyTime(100.0f);
  return controller;
}

TEST(TransformController, WritesValidPartsOnlyAndTheScaleAbsolute) {
  NiNodePtr node = SceneBuilder::MakeNode("bone", NiPoint3(1, 2, 3), 1.5f);
  NiPointer<NiTransformController> controller = Ranged(new NiTransformController);
  controller->SetTarget(node);
  NiQuatTransform value;
  value.m_kTranslate = NiPoint3(7, 8, 9);
  value.m_fScale = -2.0f;
  controller->SetInterpolator(FixedInterpolator::Transform(value));
  controller->Update(1.0f);
  EXPECT_EQ(node->GetTranslate(), NiPoint3(7, 8, 9));
  EXPECT_EQ(node->GetScale(), 2.0f);
  EXPECT_EQ(node->GetRotate(), NiMatrix3());

  // Rotation only: translation and scale stay.
  NiQuatTransform turn;
  turn.m_kRotate = NiQuaternion(0.70710678f, 0, 0, 0.70710678f);
  controller->SetInterpolator(FixedInterpolator::Transform(turn));
  controller->Update(2.0f);
  EXPECT_EQ(node->GetTranslate(), NiPoint3(7, 8, 9));
  EXPECT_EQ(node->GetScale(), 2.0f);
  NiQuaternion back;
  back.FromRotation(node->GetRotate());
  EXPECT_NEAR(back.m_fW, 0.70710678f, 1e-5f);
  EXPECT_NEAR(back.m_fZ, 0.70710678f, 1e-5f);
  EXPECT_TRUE(controller->IsTransformController());
  EXPECT_FALSE(NiPointer<NiMultiTargetTransformController>(new NiMultiTargetTransformController)
                   ->IsTransformController());
}

TEST(InterpController, TheSameTimeTwiceDoesNothingUnlessForcedOrAlwaysUpdating) {
  NiNodePtr node = SceneBuilder::MakeNode("bone");
  NiPointer<NiTransformController> controller = Ranged(new NiTransformController);
  controller->SetTarget(node);
  NiPointer<FixedInterpolator> interpolator = FixedInterpolator::Transform(NiQuatTransform());
  interpolator->m_kTransform.m_fScale = 3.0f;
  controller->SetInterpolator(interpolator);
  controller->Update(1.0f);
  controller->Update(1.0f);
  EXPECT_EQ(interpolator->m_kTimes.size(), 1u);
  controller->SetForceUpdate(true);
  controller->Update(1.0f);
  EXPECT_EQ(interpolator->m_kTimes.size(), 2u);

  controller->SetManagerControlled(true);
  controller->Update(5.0f);
  EXPECT_EQ(interpolator->m_kTimes.size(), 2u);
  controller->SetBeginKeyTime(1.0f);
  controller->SetEndKeyTime(4.0f);
  controller->ResetTimeExtrema();
  EXPECT_EQ(controller->GetBeginKeyTime(), 1.0f);
  controller->SetManagerControlled(false);
  controller->SetInterpolator(nullptr);
  controller->ResetTimeExtrema();
  EXPECT_EQ(controller->GetBeginKeyTime(), 0.0f);
  EXPECT_EQ(controller->GetEndKeyTime(), 0.0f);
  controller->Update(9.0f);  // no interpolator: nothing happens
  EXPECT_EQ(controller->GetInterpolatorCount(), 1);
  EXPECT_EQ(controller->GetInterpolatorIndex("anything"), 0);
  EXPECT_EQ(controller->GetInterpolatorID(3), nullptr);
}

TEST(InterpController, PoseAndBlendInterpolatorsFollowTheValueKind) {
  NiNodePtr node = SceneBuilder::MakeNode("bone", NiPoint3(1, 2, 3), 2.0f);
  NiPointer<NiTransformController> transform = new NiTransformController;
  transform->SetTarget(node);
  NiPointer<NiInterpolator> pose = transform->CreatePoseInterpolator();
  NiQuatTransform value;
  ASSERT_TRUE(pose->Update(0.0f, node, value));
  EXPECT_EQ(value.m_kTranslate, NiPoint3(1, 2, 3));
  EXPECT_EQ(value.m_fScale, 2.0f);
  NiPointer<NiBlendInterpolator> blend = transform->CreateBlendInterpolator(0, true, 0.1f, 3);
  EXPECT_TRUE(blend->IsTransformValueSupported());
  EXPECT_TRUE(blend->GetManagerControlled());
  EXPECT_EQ(blend->GetArraySize(), 3);
  EXPECT_TRUE(transform->InterpolatorIsCorrectType(pose, 0));
  EXPECT_FALSE(
      transform->InterpolatorIsCorrectType(NiPointer<NiFloatInterpolator>(new NiFloatInterpolator), 0));

  NiPointer<NiVisController> vis = Ranged(new NiVisController);
  vis->SetTarget(node);
  NiPointer<NiEvaluator> evaluator = vis->CreatePoseEvaluator();
  float posed = 0.0f;
  ASSERT_TRUE(evaluator->GetChannelPosedValue(0, &posed));
  EXPECT_EQ(posed, 1.0f);
  vis->SetInterpolator(new NiBoolInterpolator(false));
  vis->Update(1.0f);
  EXPECT_TRUE(node->GetAppCulled());
  vis->UpdateValue(2.0f, true, 0);
  EXPECT_FALSE(node->GetAppCulled());
}

// A texturing property with a base map and a flip controller over four
// textures.
struct FlipFixture {
  FlipFixture() {
    delete property->SetMap(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map);
    flip->SetTarget(property);
    for (int i = 0; i < 4; ++i) {
      textures[i] = new NiSourceTexture;
      flip->AttachTexture(textures[i], static_cast<std::uint32_t>(i));
    }
  }
  NiPointer<NiTexturingProperty> property = new NiTexturingProperty;
  NiPointer<NiFlipController> flip = new NiFlipController;
  NiTexturePtr textures[4];
};

TEST(FlipController, ValuesPickTexturesClampedToTheLast) {
  FlipFixture fixture;
  NiPointer<NiTexturingProperty>& property = fixture.property;
  NiPointer<NiFlipController>& flip = fixture.flip;
  NiTexturePtr* textures = fixture.textures;
  struct Case {
    float value;
    std::uint32_t index;
  };
  for (const Case& c : {Case{2.995f, 3}, Case{7.0f, 3}, Case{0.98f, 0}, Case{-3.0f, 3}, Case{1.5f, 1}}) {
    SCOPED_TRACE(c.value);
    EXPECT_TRUE(flip->UpdateValue(0.0f, c.value, 0));
    EXPECT_EQ(flip->GetCurrentIndex(), c.index);
    EXPECT_EQ(property->GetMap(NiTexturingProperty::BASE_INDEX)->GetTexture(), textures[c.index].Get());
  }
  EXPECT_STREQ(flip->GetCtlrID(), "0");
  NiPointer<NiBlendInterpolator> blend = flip->CreateBlendInterpolator();
  EXPECT_TRUE(blend->GetOnlyUseHighestWeight());

  // Shader map 1 through affected map 1025; a flip without textures
  // changes nothing.
  property->SetShaderMap(1, new NiTexturingProperty::ShaderMap(5));
  flip->SetAffectedMapIndex(NiFlipController::kShaderMapBase + 1);
  EXPECT_STREQ(flip->GetCtlrID(), "1025");
  flip->UpdateValue(0.0f, 2.0f, 0);
  EXPECT_EQ(property->GetShaderMap(1)->GetTexture(), textures[2].Get());
  NiPointer<NiFlipController> empty = new NiFlipController;
  empty->SetTarget(property);
  EXPECT_TRUE(empty->UpdateValue(0.0f, 1.0f, 0));
  EXPECT_EQ(property->GetMap(NiTexturingProperty::BASE_INDEX)->GetTexture(), textures[1].Get());
}

TEST(FlipController, EvaluatorValuesPickTexturesAsFloatValuesDo) {
  FlipFixture fixture;
  NiPointer<NiTexturingProperty>& property = fixture.property;
  NiPointer<NiFlipController>& flip = fixture.flip;
  NiTexturePtr* textures = fixture.textures;
  NiInterpController* controller = flip;
  struct Case {
    float value;
    std::uint32_t index;
  };
  for (const Case& c : {Case{2.995f, 3}, Case{7.0f, 3}, Case{0.98f, 0}, Case{-3.0f, 3}}) {
    SCOPED_TRACE(c.value);
    NiPointer<NiEvaluator> evaluator = new NiConstFloatEvaluator(c.value);
    EXPECT_TRUE(controller->UpdateValue(0.0f, nullptr, evaluator, nullptr, 0));
    EXPECT_EQ(flip->GetCurrentIndex(), c.index);
    EXPECT_EQ(property->GetMap(NiTexturingProperty::BASE_INDEX)->GetTexture(), textures[c.index].Get());
  }
  // An evaluator without a float value leaves the texture as it is.
  NiPointer<NiEvaluator> boolean = new NiConstBoolEvaluator(1.0f);
  EXPECT_TRUE(controller->UpdateValue(0.0f, nullptr, boolean, nullptr, 0));
  EXPECT_TRUE(controller->UpdateValue(0.0f, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(flip->GetCurrentIndex(), 3u);
  EXPECT_EQ(property->GetMap(NiTexturingProperty::BASE_INDEX)->GetTexture(), textures[3].Get());
  // Controllers that take no evaluator values say so.
  NiPointer<NiAlphaController> alpha = new NiAlphaController;
  NiInterpController* alphaController = alpha;
  NiPointer<NiEvaluator> one = new NiConstFloatEvaluator(1.0f);
  EXPECT_FALSE(alphaController->UpdateValue(0.0f, nullptr, one, nullptr, 0));
}

TEST(ColorControllers, MaterialColoursClampAndNameTheirSelector) {
  NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
  NiPointer<NiMaterialColorController> controller = new NiMaterialColorController;
  controller->SetTarget(material);
  controller->SetType(NiMaterialColorController::SPEC);
  EXPECT_STREQ(controller->GetCtlrID(), "SPEC");
  const std::uint32_t revision = material->GetRevisionID();
  NiPoint3 value(1.5f, -0.2f, 0.5f);
  EXPECT_TRUE(controller->UpdateValue(0.0f, value, 0));
  EXPECT_EQ(material->GetSpecularColor(), NiColor(1.0f, 0.0f, 0.5f));
  EXPECT_GT(material->GetRevisionID(), revision);
  controller->SetType(5);
  EXPECT_EQ(controller->GetCtlrID(), nullptr);
  NiPoint3 read(9, 9, 9);
  controller->GetTargetPoint3Value(read);
  EXPECT_EQ(read, NiPoint3(0, 0, 0));

  NiPointer<NiPointLight> light = new NiPointLight;
  NiPointer<NiLightColorController> lightColor = new NiLightColorController;
  lightColor->SetTarget(light);
  lightColor->SetAmbient(true);
  EXPECT_STREQ(lightColor->GetCtlrID(), "Ambient");
  NiPoint3 color(0.25f, 0.5f, 2.0f);
  lightColor->UpdateValue(0.0f, color, 0);
  EXPECT_EQ(light->GetAmbientColor(), NiColor(0.25f, 0.5f, 1.0f));
  EXPECT_EQ(light->GetDiffuseColor(), NiColor(0, 0, 0));
  EXPECT_EQ(light->GetSpecularColor(), NiColor(0, 0, 0));
}

TEST(TextureTransformController, DefaultTransformAndOlderMapIndexes) {
  NiPointer<NiTexturingProperty> property = new NiTexturingProperty;
  delete property->SetMap(NiTexturingProperty::DETAIL_INDEX, new NiTexturingProperty::Map);
  NiPointer<NiTextureTransformController> controller =
      new NiTextureTransformController(property, property->GetMap(NiTexturingProperty::DETAIL_INDEX),
                                       NiTextureTransformController::TT_SCALE_V);
  controller->UpdateValue(0.0f, 3.0f, 0);
  const NiMapTransform* transform =
      property->GetMap(NiTexturingProperty::DETAIL_INDEX)->GetTextureTransform();
  ASSERT_NE(transform, nullptr);
  EXPECT_EQ(transform->GetScale().x, 1.0f);
  EXPECT_EQ(transform->GetScale().y, 3.0f);
  EXPECT_EQ(transform->GetCenter().x, 0.5f);
  char expected[50];
  std::snprintf(expected, sizeof(expected), "%d-%d-TT_SCALE_V", 0, 2);
  EXPECT_STREQ(controller->GetCtlrID(), expected);

  // Map index 6 of a 20.2.0.4 record loads as 8; 5 stays 5; newer files
  // keep 6.
  struct Case {
    std::uint32_t version;
    std::uint32_t stored;
    std::uint32_t loaded;
  };
  for (const Case& c : {Case{NiObjectStream::MakeVersion(20, 2, 0, 4), 6, 8},
                        Case{NiObjectStream::MakeVersion(20, 2, 0, 4), 5, 5},
                        Case{NiObjectStream::MakeVersion(20, 2, 0, 5), 6, 6}}) {
    SCOPED_TRACE(c.stored);
    animtest::Bytes record;
    animtest::U32(record, 0xFFFFFFFFu);  // next controller
    record.push_back(0x48);              // flags
    record.push_back(0);
    animtest::F32(record, 1.0f);  // frequency
    animtest::F32(record, 0.0f);  // phase
    animtest::F32(record, 0.0f);
    animtest::F32(record, 1.0f);
    animtest::U32(record, 0xFFFFFFFFu);  // target
    animtest::U32(record, 0xFFFFFFFFu);  // interpolator
    record.push_back(0);                 // standard map
    animtest::U32(record, c.stored);
    animtest::U32(record, NiTextureTransformController::TT_ROTATE);
    NiPointer<NiTextureTransformController> loaded = new NiTextureTransformController;
    ASSERT_TRUE(animtest::LoadRecord(loaded, record, c.version));
    EXPECT_EQ(loaded->GetMapIndex(), c.loaded);
    EXPECT_EQ(loaded->GetAffectedMember(), NiTextureTransformController::TT_ROTATE);
  }
}

TEST(ExtraDataControllers, ElementsOutsideTheArrayReadZeroAndIgnoreWrites) {
  NiNodePtr node = SceneBuilder::MakeNode("holder");
  const float values[] = {1, 2, 3, 4};
  auto* floats = new NiFloatsExtraData(4, values);
  floats->SetName(NiFixedString("Params"));
  node->AddExtraData(floats);

  NiPointer<NiFloatsExtraDataController> outside = new NiFloatsExtraDataController(NiFixedString("Params"));
  outside->SetFloatsExtraDataIndex(5);
  outside->SetTarget(node);
  float read = 9.0f;
  outside->GetTargetValue(read);
  EXPECT_EQ(read, 0.0f);
  outside->SetInterpolator(new NiFloatInterpolator(7.0f));
  outside->Update(1.0f);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(floats->GetValue(i), values[i]);
  char expected[32];
  std::snprintf(expected, sizeof(expected), "%s[%d]", "Params", 5);
  EXPECT_STREQ(outside->GetCtlrID(), expected);
  NiPointer<NiFloatsExtraDataController> unnamed = new NiFloatsExtraDataController;
  EXPECT_EQ(unnamed->GetCtlrID(), nullptr);
  EXPECT_FALSE(unnamed->InterpTargetIsCorrectType(node));

  NiPointer<NiFloatsExtraDataPoint3Controller> tail =
      new NiFloatsExtraDataPoint3Controller(NiFixedString("Params"));
  tail->SetFloatsExtraDataIndex(2);
  tail->SetTarget(node);
  NiPoint3 value(7, 8, 9);
  EXPECT_TRUE(tail->UpdateValue(0.0f, value, 0));
  EXPECT_EQ(floats->GetValue(2), 7.0f);
  EXPECT_EQ(floats->GetValue(3), 8.0f);
  EXPECT_EQ(floats->GetSize(), 4u);
}

TEST(ExtraDataControllers, AnEntryOfAnotherClassCountsAsMissing) {
  NiNodePtr node = SceneBuilder::MakeNode("holder");
  auto* single = new NiFloatExtraData;
  single->SetName(NiFixedString("Params"));
  single->SetValue(2.0f);
  node->AddExtraData(single);
  NiPointer<NiFloatsExtraDataController> controller =
      new NiFloatsExtraDataController(NiFixedString("Params"));
  controller->SetFloatsExtraDataIndex(0);
  controller->SetTarget(node);
  EXPECT_EQ(controller->GetExtraData(), nullptr);
  EXPECT_TRUE(controller->UpdateValue(0.0f, 5.0f, 0));
  EXPECT_EQ(single->GetValue(), 2.0f);
}

TEST(ControllerFiles, KeyframeControllerLoadsAsTransformController) {
  NiNodePtr node = SceneBuilder::MakeNode("root");
  NiPointer<NiTransformController> controller = new NiTransformController;
  controller->SetTarget(node);
  controller->SetInterpolator(
      new NiTransformInterpolator(NiQuatTransform(NiPoint3(1, 0, 0), NiQuaternion(), 1.0f)));
  auto file = SceneBuilder::Save({node});
  const char* name = "NiTransformController";
  const char* old = "NiKeyframeController";
  // The class table names the controller by its older name.
  animtest::Bytes prefix;
  animtest::Text(prefix, name);
  auto at = std::search(file.begin(), file.end(), prefix.begin(), prefix.end());
  ASSERT_NE(at, file.end());
  animtest::Bytes replacement;
  animtest::Text(replacement, old);
  const auto offset = at - file.begin();
  file.erase(file.begin() + offset, file.begin() + offset + static_cast<std::ptrdiff_t>(prefix.size()));
  file.insert(file.begin() + offset, replacement.begin(), replacement.end());
  auto loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* root = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(root, nullptr);
  auto* loadedController = NiDynamicCast<NiTransformController>(root->GetControllers());
  ASSERT_NE(loadedController, nullptr);
  EXPECT_TRUE(loadedController->IsExactKindOf(NiTransformController::ms_kTypeRecord));
  EXPECT_TRUE(loadedController->IsEqualTo(controller));
}

TEST(ControllerFiles, ClonedScenesGetTheirOwnControllersAndBlends) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr arm = SceneBuilder::MakeNode("arm");
  root->AttachChild(arm);
  NiPointer<NiTransformController> controller = Ranged(new NiTransformController);
  controller->SetTarget(arm);
  NiPointer<NiBlendInterpolator> blend = controller->CreateBlendInterpolator(0, false, 0.0f, 2);
  blend->AddInterpInfo(new NiTransformInterpolator(NiQuatTransform(NiPoint3(5, 0, 0), NiQuaternion(), 1.0f)),
                       1.0f);
  controller->SetInterpolator(blend);
  NiPointer<NiObject> clone = root->Clone();
  auto* rootCopy = NiDynamicCast<NiNode>(clone.Get());
  ASSERT_NE(rootCopy, nullptr);
  auto* armCopy = NiDynamicCast<NiNode>(rootCopy->GetAt(0));
  ASSERT_NE(armCopy, nullptr);
  auto* controllerCopy = NiDynamicCast<NiTransformController>(armCopy->GetControllers());
  ASSERT_NE(controllerCopy, nullptr);
  EXPECT_EQ(controllerCopy->GetTarget(), armCopy);
  auto* blendCopy = NiDynamicCast<NiBlendInterpolator>(controllerCopy->GetInterpolator());
  ASSERT_NE(blendCopy, nullptr);
  EXPECT_NE(blendCopy, blend.Get());
  EXPECT_EQ(blendCopy->GetSingleInterpolator(), blendCopy->GetInterpolator(0));
  EXPECT_NE(blendCopy->GetInterpolator(0), blend->GetInterpolator(0));
  EXPECT_TRUE(controllerCopy->IsEqualTo(controller));
  controllerCopy->Update(1.0f);
  EXPECT_EQ(armCopy->GetTranslate(), NiPoint3(5, 0, 0));
  EXPECT_EQ(arm->GetTranslate(), NiPoint3(0, 0, 0));
}

TEST(ControllerFiles, OlderMultiTargetControllersAreRemovedAfterLoading) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr child = SceneBuilder::MakeNode("child");
  root->AttachChild(child);
  NiPointer<ListedTargetsController> multi = new ListedTargetsController;
  multi->m_kTargets = {root, child, child};
  multi->SetTarget(child);
  NiPointer<NiTransformController> kept = new NiTransformController;
  kept->SetTarget(child);
  const auto file = SceneBuilder::Save({root});

  interptest::OlderVersionStream older(NiObjectStream::MakeVersion(20, 5, 0, 0));
  ASSERT_TRUE(older.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  auto* loadedRoot = NiDynamicCast<NiNode>(older.GetTopLevelObjectAt(0));
  ASSERT_NE(loadedRoot, nullptr);
  auto* loadedChild = NiDynamicCast<NiNode>(loadedRoot->GetAt(0));
  ASSERT_NE(loadedChild, nullptr);
  ASSERT_EQ(NiTimeController::ChainLength(loadedChild->GetControllers()), 1u);
  EXPECT_TRUE(loadedChild->GetControllers()->IsExactKindOf(NiTransformController::ms_kTypeRecord));

  // A newer file stores no target list and keeps the controller.
  NiNodePtr other = SceneBuilder::MakeNode("other");
  NiPointer<NiMultiTargetTransformController> plain = new NiMultiTargetTransformController;
  plain->SetTarget(other);
  auto loaded = SceneBuilder::Load(SceneBuilder::Save({other}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* newer = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(newer, nullptr);
  EXPECT_NE(NiDynamicCast<NiMultiTargetTransformController>(newer->GetControllers()), nullptr);
}

}  // namespace
