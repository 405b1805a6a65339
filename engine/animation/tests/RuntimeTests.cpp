#include <gtest/gtest.h>

#include <cmath>

#include "AnimationTestSupport.h"
#include "TestKeyedEvaluator.h"
#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiConstQuaternionEvaluator.h"
#include "engine/animation/NiConstTransformEvaluator.h"
#include "engine/animation/NiFlipController.h"
#include "engine/animation/NiPoseBinding.h"
#include "engine/animation/NiPoseBlender.h"
#include "engine/animation/NiPoseBuffer.h"
#include "engine/animation/NiScratchPad.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiSkinningLODController.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/tools/SceneBuilder.h"

using namespace animtest;

namespace {

TEST(IDTags, EmptyTextsHashToZeroAndNamesCompareByHandle) {
  const IDTag empty;
  EXPECT_EQ(empty.GetHashValue31(), 0);
  EXPECT_EQ(empty.GetHashValue127(), 0);
  const IDTag a{NiFixedString("Bip01"), NiFixedString(), NiFixedString("NiTransformController"),
                NiFixedString(), NiFixedString()};
  const std::uint16_t hash = IDTag::Hash("Bip01", nullptr, "NiTransformController", nullptr, nullptr);
  EXPECT_EQ(a.GetHashValue31(), hash % 31);
  EXPECT_EQ(a.GetHashValue127(), hash % 127);
  // "ab": 'a' * 33 + 'b'.
  EXPECT_EQ(IDTag::Hash("ab", "", nullptr, nullptr, nullptr), 97 * 33 + 98);
  EXPECT_TRUE((a == IDTag{NiFixedString("Bip01"), NiFixedString(), NiFixedString("NiTransformController"),
                          NiFixedString(), NiFixedString()}));
}

TEST(ConstEvaluators, InvalidRotationLeavesChannelOneEmpty) {
  NiQuatTransform value;
  value.m_kTranslate = NiPoint3(1, 2, 3);
  value.m_fScale = 2.0f;
  NiPointer<NiConstTransformEvaluator> e = new NiConstTransformEvaluator(value);
  EXPECT_EQ(e->GetRawEvalChannelType(0), 0x44);
  EXPECT_EQ(e->GetRawEvalChannelType(1), 0);
  EXPECT_EQ(e->GetRawEvalChannelType(2), 0x43);
  EXPECT_TRUE(e->IsTransformEvaluator());
  std::uint32_t fill = 0;
  bool shared = false;
  NiEvaluatorSPData::SegmentKind kind{};
  NiBSplineBasisData* basis = nullptr;
  EXPECT_FALSE(e->GetChannelScratchPadInfo(1, true, nullptr, fill, shared, kind, basis));
  EXPECT_FALSE(e->GetChannelScratchPadInfo(0, false, nullptr, fill, shared, kind, basis));
  EXPECT_TRUE(e->GetChannelScratchPadInfo(0, true, nullptr, fill, shared, kind, basis));
  EXPECT_EQ(kind, NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT);
  NiPoint3 t;
  EXPECT_TRUE(e->GetChannelPosedValue(0, &t));
  EXPECT_EQ(t, NiPoint3(1, 2, 3));
  NiQuaternion q;
  EXPECT_FALSE(e->GetChannelPosedValue(1, &q));
  // Stream round trip and clone.
  e->SetIDTag(IDTag{NiFixedString("Bip01"), NiFixedString(), NiFixedString("NiTransformController"),
                    NiFixedString(), NiFixedString()});
  auto loaded = scenetools::SceneBuilder::Load(scenetools::SceneBuilder::Save({e}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(loaded[0]->IsEqualTo(e));
  NiObjectPtr clone = e->Clone();
  EXPECT_TRUE(clone->IsEqualTo(e));
}

TEST(SequenceData, ScaleTimeMorphFramesAndTextKeyTimes) {
  NiSequenceDataPtr data = new NiSequenceData;
  data->SetDuration(2.0f);
  data->SetCycleType(NiSequenceData::CLAMP);
  EXPECT_EQ(data->ScaleTime(5.0f), 2.0f);
  EXPECT_EQ(data->ScaleTime(-1.0f), 0.0f);
  data->SetCycleType(NiSequenceData::LOOP);
  EXPECT_FLOAT_EQ(data->ScaleTime(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(data->ScaleTime(-0.5f), 1.5f);

  NiSequenceDataPtr other = new NiSequenceData;
  other->SetDuration(1.0f);
  other->SetTextKeys(TextKeys({{0.2f, "morph:a"}, {0.8f, "morph:b"}}));
  NiSequenceDataPtr mine = new NiSequenceData;
  mine->SetDuration(4.0f);
  mine->SetTextKeys(TextKeys({{1.0f, "morph:a"}, {3.0f, "morph:b"}, {3.5f, "end"}}));
  ASSERT_TRUE(mine->HasMatchingMorphKeys(other->GetTextKeys()));
  EXPECT_FLOAT_EQ(mine->MapMorphTime(other, 0.5f), 2.0f);
  EXPECT_EQ(mine->FindTextKeyTime("end"), 3.5f);
  EXPECT_EQ(mine->FindTextKeyTime("missing"), -3.4028235e38f);
  NiSequenceDataPtr third = new NiSequenceData;
  third->SetTextKeys(TextKeys({{0.1f, "morph:a"}}));
  EXPECT_FALSE(mine->HasMatchingMorphKeys(third->GetTextKeys()));
}

TEST(SequenceData, RoundTripsAndRefusesStreamsWithoutPalette) {
  NiSequenceDataPtr data = new NiSequenceData;
  data->SetName(NiFixedString("walk"));
  data->SetDuration(1.5f);
  data->SetAccumRootName(NiFixedString("Bip01"));
  data->SetAccumFlags(0x4001);
  NiPointer<NiConstFloatEvaluator> e = new NiConstFloatEvaluator(0.5f);
  e->SetIDTag(IDTag{NiFixedString("Bip01"), NiFixedString(), NiFixedString("NiFloatController"),
                    NiFixedString(), NiFixedString()});
  data->AddEvaluator(e);
  data->SetTextKeys(TextKeys({{0.0f, "start"}, {1.5f, "end"}}));
  auto loaded = scenetools::SceneBuilder::Load(scenetools::SceneBuilder::Save({data}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(loaded[0]->IsEqualTo(data));
  EXPECT_TRUE(data->GetTempData());

  NiSequenceDataPtr old = new NiSequenceData;
  Bytes record;
  Text(record, "walk");
  U32(record, 0);
  U32(record, 0);
  EXPECT_FALSE(LoadRecord(old, record, NiObjectStream::MakeVersion(10, 1, 0, 112)));
}

TEST(LODControllers, BoneLODsAndAppliedFlags) {
  NiSkinningLODControllerPtr lod = new NiSkinningLODController;
  std::vector<NiNodePtr> bones;
  std::vector<NiNode*> raw;
  for (int i = 0; i < 20; ++i) {
    bones.push_back(scenetools::SceneBuilder::MakeNode(("b" + std::to_string(i)).c_str()));
    raw.push_back(bones.back());
  }
  lod->SetBones(20, raw.data());
  lod->SetLODInfo(0, 20, 0);
  lod->SetLODInfo(1, 12, 0);
  lod->SetLODInfo(2, 5, 0);
  EXPECT_EQ(lod->GetBoneLOD(raw[7]), 1u);
  EXPECT_EQ(lod->GetBoneLOD(raw[3]), 2u);
  EXPECT_EQ(lod->GetBoneLOD(raw[15]), 0u);
  NiNodePtr stranger = scenetools::SceneBuilder::MakeNode("x");
  EXPECT_EQ(lod->GetBoneLOD(stranger), 2u);
  lod->ResetLOD();
  EXPECT_EQ(lod->GetCurrentLOD(), 0u);
  lod->SetRequestedLOD(1);
  lod->Update(0.0f);
  EXPECT_TRUE(raw[11]->GetSelectiveUpdate());
  EXPECT_FALSE(raw[12]->GetSelectiveUpdate());
  lod->SetRequestedLOD(3);  // beyond the LOD count: ignored
  lod->Update(0.0f);
  EXPECT_EQ(lod->GetCurrentLOD(), 1u);
}

TEST(LODControllers, BoneLODControllerConvertsToOrderedBoneList) {
  NiNodePtr root = scenetools::SceneBuilder::MakeNode("root");
  NiNodePtr a = scenetools::SceneBuilder::MakeNode("A");
  NiNodePtr b = scenetools::SceneBuilder::MakeNode("B");
  NiNodePtr c = scenetools::SceneBuilder::MakeNode("C");
  root->AttachChild(a);
  root->AttachChild(b);
  root->AttachChild(c);
  NiBoneLODControllerPtr old = new NiBoneLODController;
  old->SetTarget(root);
  old->SetBoneSets(3, {{a, b, c}, {a, b}, {a}}, {{}, {}, {}}, {});
  NiBoneLODController::ConvertTree(root);
  auto* fresh = NiDynamicCast<NiSkinningLODController>(root->GetControllers());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetNext(), nullptr);
  ASSERT_EQ(fresh->GetBoneCount(), 3u);
  EXPECT_EQ(fresh->GetBoneAt(0), a);
  EXPECT_EQ(fresh->GetBoneAt(1), b);
  EXPECT_EQ(fresh->GetBoneAt(2), c);
  ASSERT_EQ(fresh->GetNumberOfBoneLODs(), 3u);
  EXPECT_EQ(fresh->GetLODInfo(0)->m_uiNumBones, 3u);
  EXPECT_EQ(fresh->GetLODInfo(1)->m_uiNumBones, 2u);
  EXPECT_EQ(fresh->GetLODInfo(2)->m_uiNumBones, 1u);
  EXPECT_EQ(fresh->GetCurrentLOD(), 0u);
  EXPECT_EQ(NiSkinningLODController::FindSkinningLODController(root), fresh);
}

TEST(PoseBinding, AccumulationRootGetsSixSlotsOnOneRecord) {
  NiNodePtr root = scenetools::SceneBuilder::MakeNode("Bip01");
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, root);
  EXPECT_EQ(binding->GetNumTotalBindings(), 6);
  EXPECT_EQ(binding->GetNumBindInfos(), 1);
  EXPECT_EQ(binding->GetKindCount(2), 2);  // float
  EXPECT_EQ(binding->GetKindCount(3), 2);  // point3
  EXPECT_EQ(binding->GetKindCount(4), 2);  // rotation
  EXPECT_EQ(binding->GetNumAccumSlots(), 2);
  const NiPoseBinding::BindInfo* info =
      binding->FindBindInfo("Bip01", nullptr, "NiTransformController", nullptr, nullptr);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetHandle(8), NiPoseBinding::MakeHandle(8, 0));
  EXPECT_EQ(info->GetHandle(16), NiPoseBinding::MakeHandle(16, 0));
  EXPECT_EQ(info->GetHandle(4), NiPoseBinding::MakeHandle(4, 0));
  for (std::uint16_t slot = 0; slot < 6; ++slot) EXPECT_EQ(binding->GetBindInfoForSlot(slot), info);
}

NiSequenceDataPtr FloatData(std::uint32_t count, const char* prefix) {
  NiSequenceDataPtr data = new NiSequenceData;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto* e = new NiConstFloatEvaluator(static_cast<float>(i));
    e->SetIDTag(IDTag{NiFixedString((prefix + std::to_string(i)).c_str()), NiFixedString(),
                      NiFixedString("NiFloatController"), NiFixedString(), NiFixedString()});
    data->AddEvaluator(e);
  }
  return data;
}

TEST(PoseBinding, FortyEvaluatorsGrowTheTableAndSecondAddsNothing) {
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, nullptr);
  NiSequenceDataPtr small = FloatData(3, "s");
  binding->AddSequenceBindings(small, nullptr, nullptr);
  EXPECT_EQ(binding->GetHashTableSize(), 31);
  EXPECT_EQ(binding->GetNumTotalBindings(), 3);
  NiSequenceDataPtr data = FloatData(40, "n");
  binding->AddSequenceBindings(data, nullptr, nullptr);
  EXPECT_EQ(binding->GetHashTableSize(), 127);
  EXPECT_EQ(binding->GetNumTotalBindings(), 43);
  binding->AddSequenceBindings(data, nullptr, nullptr);
  EXPECT_EQ(binding->GetNumTotalBindings(), 43);
  binding->AddSequenceBindings(small, nullptr, nullptr);
  EXPECT_EQ(binding->GetHashTableSize(), 127);
  for (std::uint32_t i = 0; i < 40; ++i) {
    const auto* info = binding->FindBindInfo(data->GetEvaluatorAt(i)->GetIDTag());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(NiPoseBinding::HandleKind(info->m_uiHandle), 4);
  }
  std::uint32_t error = 0;
  auto loaded = scenetools::SceneBuilder::Load(scenetools::SceneBuilder::Save({binding}), &error);
  ASSERT_EQ(loaded.size(), 1u) << error;
  EXPECT_TRUE(loaded[0]->IsEqualTo(binding));
}

TEST(PoseBinding, StoredSlotCountAndHashSizeAreVerified) {
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, nullptr);
  binding->AddSequenceBindings(FloatData(2, "v"), nullptr, nullptr);
  const auto file = scenetools::SceneBuilder::Save({binding});
  ASSERT_FALSE(scenetools::SceneBuilder::Load(file).empty());
  // Find the record: slot count 2 follows the record count 2 after the six
  // kind counts (0, 0, 2, 0, 0, 0).
  const std::uint8_t pattern[] = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0};
  auto at = std::search(file.begin(), file.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(at, file.end());
  auto badSlots = file;
  badSlots[(at - file.begin()) + 14] = 3;
  EXPECT_TRUE(scenetools::SceneBuilder::Load(badSlots).empty());
  // The hash size (31) sits right before the 31 buckets at the record's end.
  auto badHash = file;
  bool changed = false;
  for (std::size_t i = 0; i + 2 + 62 <= badHash.size() && !changed; ++i) {
    if (badHash[i] == 31 && badHash[i + 1] == 0) {
      bool buckets = true;
      for (std::size_t b = 0; b < 31 && buckets; ++b) {
        const std::uint16_t v =
            static_cast<std::uint16_t>(badHash[i + 2 + 2 * b] | (badHash[i + 3 + 2 * b] << 8));
        buckets = v == 0xFFFF || v < 2;
      }
      if (buckets) {
        badHash[i] = 37;
        changed = true;
      }
    }
  }
  ASSERT_TRUE(changed);
  EXPECT_TRUE(scenetools::SceneBuilder::Load(badHash).empty());
}

TEST(PoseBlender, SamePriorityWeightsAndOppositeQuaternions) {
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, nullptr);
  NiSequenceDataPtr data = new NiSequenceData;
  auto* rot = new NiConstQuaternionEvaluator(NiQuaternion(1, 0, 0, 0));
  rot->SetIDTag(IDTag{NiFixedString("r"), NiFixedString(), NiFixedString("NiQuatController"), NiFixedString(),
                      NiFixedString()});
  data->AddEvaluator(rot);
  auto* f = new NiConstFloatEvaluator(1.0f);
  f->SetIDTag(IDTag{NiFixedString("f"), NiFixedString(), NiFixedString("NiFloatController"), NiFixedString(),
                    NiFixedString()});
  data->AddEvaluator(f);
  binding->AddSequenceBindings(data, nullptr, nullptr);
  NiPoseBufferPtr a = new NiPoseBuffer(binding);
  NiPoseBufferPtr b = new NiPoseBuffer(binding);
  const std::uint32_t rotHandle = binding->FindBindInfo(rot->GetIDTag())->GetHandle(16);
  const std::uint32_t floatHandle = binding->FindBindInfo(f->GetIDTag())->GetHandle(4);
  const float h = std::sqrt(0.5f);
  for (NiPoseBuffer* buffer : {a.Get(), b.Get()}) {
    buffer->SetValid(rotHandle, true);
    buffer->SetValid(floatHandle, true);
  }
  *static_cast<NiQuaternion*>(a->GetItem(rotHandle)) = NiQuaternion(h, h, 0, 0);
  *static_cast<NiQuaternion*>(b->GetItem(rotHandle)) = NiQuaternion(-h, -h, 0, 0);
  *static_cast<float*>(a->GetItem(floatHandle)) = 2.0f;
  *static_cast<float*>(b->GetItem(floatHandle)) = 6.0f;
  NiPoseBlenderPtr blender = new NiPoseBlender(binding);
  NiPoseBlender::Input inputs[2];
  inputs[0] = {a, 5, 1.0f, 1.0f, nullptr};
  inputs[1] = {b, 5, 3.0f, 1.0f, nullptr};
  NiPoseBuffer* out = nullptr;
  NiObject* sequence = nullptr;
  ASSERT_TRUE(blender->Blend(inputs, 2, 0, out, sequence));
  EXPECT_EQ(out, blender->GetOutputPoseBuffer());
  const std::uint16_t floatSlot = a->GetKindStart(2);
  EXPECT_EQ(a->GetFlagArray()[floatSlot] & NiPoseBuffer::WEIGHT_MASK, 0x400000u);
  EXPECT_EQ(b->GetFlagArray()[floatSlot] & NiPoseBuffer::WEIGHT_MASK, 0xC00000u);
  EXPECT_FLOAT_EQ(*static_cast<float*>(out->GetItem(floatHandle)), 0.25f * 2.0f + 0.75f * 6.0f);
  const auto* q = static_cast<NiQuaternion*>(out->GetItem(rotHandle));
  ASSERT_NE(q, nullptr);
  EXPECT_NEAR(q->m_fW, h, 1e-6f);
  EXPECT_NEAR(q->m_fX, h, 1e-6f);

  // A top sequence easing in at 0.25 over a lower priority: 0.25 and 0.75;
  // a third, still lower priority gets nothing.
  NiPoseBufferPtr c = new NiPoseBuffer(binding);
  c->SetValid(floatHandle, true);
  *static_cast<float*>(c->GetItem(floatHandle)) = 100.0f;
  NiPoseBlender::Input eased[3] = {
      {a, 9, 0.25f, 0.25f, nullptr}, {b, 5, 1.0f, 1.0f, nullptr}, {c, 1, 1.0f, 1.0f, nullptr}};
  ASSERT_TRUE(blender->Blend(eased, 3, 0, out, sequence));
  EXPECT_FLOAT_EQ(*static_cast<float*>(out->GetItem(floatHandle)), 0.25f * 2.0f + 0.75f * 6.0f);
  EXPECT_NE(c->GetFlagArray()[floatSlot] & NiPoseBuffer::EXCLUDED_FLAG, 0u);
}

TEST(BSpline, BasisWeightsAndCurves) {
  NiBSplineBasisDataPtr basis = new NiBSplineBasisData(7);
  std::int32_t min = 0, max = 0;
  const float* w = basis->ComputeWeights(0.5f, min, max);
  EXPECT_EQ(min, 2);
  EXPECT_EQ(max, 5);
  // u = 2.0 lies on the knot 2 of the interval [2, 3) of i = 5.
  EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0f, 1e-6f);
  const NiBSplineBasisData uniform(7);
  NiBSplineBasisDataPtr four = new NiBSplineBasisData(4);
  w = four->ComputeWeights(0.0f, min, max);
  EXPECT_EQ(min, 0);
  EXPECT_FLOAT_EQ(w[0], 1.0f);
  EXPECT_FLOAT_EQ(w[3], 0.0f);
  w = four->ComputeWeights(1.0f, min, max);
  EXPECT_EQ(max, 3);
  EXPECT_FLOAT_EQ(w[3], 1.0f);
  // A curve through control points 0..6 of a line reproduces the line.
  NiBSplineDataPtr data = new NiBSplineData;
  const float points[7] = {0, 1, 2, 3, 4, 5, 6};
  data->SetControlPoints(points, 7);
  float out = -1.0f;
  ASSERT_TRUE(data->EvaluateCurve(0.0f, &out, 1, basis, 0));
  EXPECT_FLOAT_EQ(out, 0.0f);
  ASSERT_TRUE(data->EvaluateCurve(1.0f, &out, 1, basis, 0));
  EXPECT_FLOAT_EQ(out, 6.0f);
  EXPECT_FALSE(data->EvaluateCurve(0.5f, &out, 1, basis, 5));  // past the array
  NiBSplineDataPtr other = new NiBSplineData;
  const float zeros[7] = {};
  other->SetControlPoints(zeros, 7);
  EXPECT_TRUE(other->IsEqualTo(data));
}

// A keyed float evaluator over keys (i s, step * i) for i = 0, 1, 2.
TestKeyedEvaluator* LinearFloatEvaluator(const char* name, float step) {
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_LINEAR)](3);
  for (int i = 0; i < 3; ++i) {
    static_cast<NiKeyFloatLinear*>(keys)[i].m_fTime = static_cast<float>(i);
    static_cast<NiKeyFloatLinear*>(keys)[i].m_fValue = step * static_cast<float>(i);
  }
  return new TestKeyedEvaluator(name, KEY_FLOAT, keys, 3, INTERP_LINEAR);
}

// A two-second sequence's data bound into a pose buffer and a scratch pad.
struct BoundPad {
  NiPoseBindingPtr binding = new NiPoseBinding(nullptr, nullptr, nullptr);
  NiPoseBufferPtr pose;
  NiScratchPadPtr pad = new NiScratchPad;
  NiScratchPad::Setup setup;

  explicit BoundPad(NiSequenceData* data) {
    data->SetDuration(2.0f);
    binding->AddSequenceBindings(data, nullptr, nullptr);
    pose = new NiPoseBuffer(binding);
    setup.m_pkData = data;
    setup.m_pkBinding = binding;
    setup.m_pkPoseBuffer = pose;
  }
};

TEST(ScratchPad, PosedChannelsGetNoRecordsAndKeyedChannelsRefillSpans) {
  NiSequenceDataPtr data = FloatData(3, "c");
  data->AddEvaluator(LinearFloatEvaluator("keyed", 10.0f));
  BoundPad bound(data);
  NiPoseBinding* binding = bound.binding;
  NiPoseBuffer* pose = bound.pose;
  NiScratchPad* pad = bound.pad;
  const NiScratchPad::Setup& setup = bound.setup;
  ASSERT_TRUE(pad->Init(setup));
  EXPECT_EQ(pad->GetItemCount(NiEvaluatorSPData::SPBEVALUATORSPDATA), 1u);
  const std::uint32_t c1 = binding->FindBindInfo(data->GetEvaluatorAt(1)->GetIDTag())->GetHandle(4);
  EXPECT_EQ(*static_cast<float*>(pose->GetItem(c1)), 1.0f);
  const std::uint32_t keyed = binding->FindBindInfo(data->GetEvaluatorAt(3)->GetIDTag())->GetHandle(4);
  const std::uint32_t capacity = pad->GetBufferCapacity();
  for (float t : {0.5f, 1.25f, 1.75f, 0.25f}) {
    pad->Update(t, t, 0, pose);
    EXPECT_FLOAT_EQ(*static_cast<float*>(pose->GetItem(keyed)), 10.0f * t) << t;
  }
  const NiEvaluatorSPData* record = pad->GetRecord(0);
  EXPECT_EQ(record->m_fSegmentStart, 0.0f);
  EXPECT_EQ(record->m_fSegmentEnd, 1.0f);
  ASSERT_TRUE(pad->Reinit(setup));
  EXPECT_EQ(pad->GetBufferCapacity(), capacity);
}

TEST(ScratchPad, AFlipControllerReadsAKeyedEvaluatorThroughItsEntry) {
  // The value at t is 2 t.
  NiSequenceDataPtr data = new NiSequenceData;
  NiEvaluator* evaluator = LinearFloatEvaluator("flip", 2.0f);
  data->AddEvaluator(evaluator);
  BoundPad bound(data);
  ASSERT_TRUE(bound.pad->Init(bound.setup));
  NiEvaluatorSPData* entry = bound.pad->GetRecord(0);
  ASSERT_NE(entry, nullptr);

  NiPointer<NiTexturingProperty> property = new NiTexturingProperty;
  delete property->SetMap(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map);
  NiPointer<NiFlipController> flip = new NiFlipController;
  flip->SetTarget(property);
  NiTexturePtr textures[4];
  for (std::uint32_t i = 0; i < 4; ++i) {
    textures[i] = new NiSourceTexture;
    flip->AttachTexture(textures[i], i);
  }
  NiInterpController* controller = flip;
  struct Case {
    float time;
    std::uint32_t index;
  };
  for (const Case& c : {Case{0.75f, 1}, Case{1.5f, 3}, Case{0.25f, 0}, Case{1.2f, 2}}) {
    SCOPED_TRACE(c.time);
    EXPECT_TRUE(controller->UpdateValue(c.time, nullptr, evaluator, entry, 0));
    EXPECT_EQ(flip->GetCurrentIndex(), c.index);
    EXPECT_EQ(property->GetMap(NiTexturingProperty::BASE_INDEX)->GetTexture(), textures[c.index].Get());
  }
  // Without an entry the keyed evaluator gives nothing: the texture stays.
  EXPECT_TRUE(controller->UpdateValue(0.0f, nullptr, evaluator, nullptr, 0));
  EXPECT_EQ(flip->GetCurrentIndex(), 2u);
}

}  // namespace
