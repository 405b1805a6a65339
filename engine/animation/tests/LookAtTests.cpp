#include <gtest/gtest.h>

#include <cmath>

#include "InterpTestSupport.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiConstPoint3Evaluator.h"
#include "engine/animation/NiFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiLookAtEvaluator.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"

using interptest::FixedInterpolator;
using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

namespace {

// q and -q are the same rotation.
void ExpectSameRotation(const NiQuaternion& a, const NiQuaternion& b) {
  const float sign = a.m_fW * b.m_fW + a.m_fX * b.m_fX + a.m_fY * b.m_fY + a.m_fZ * b.m_fZ < 0 ? -1.0f : 1.0f;
  EXPECT_NEAR(a.m_fW, sign * b.m_fW, 1e-5f);
  EXPECT_NEAR(a.m_fX, sign * b.m_fX, 1e-5f);
  EXPECT_NEAR(a.m_fY, sign * b.m_fY, 1e-5f);
  EXPECT_NEAR(a.m_fZ, sign * b.m_fZ, 1e-5f);
}

NiQuaternion FromColumns(const NiPoint3& c0, const NiPoint3& c1, const NiPoint3& c2) {
  NiQuaternion q;
  q.FromRotation(NiMatrix3::FromColumns(c0, c1, c2));
  return q;
}

// A driven node at the origin below a root, and a look-at node.
struct LookAtScene {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr driven = SceneBuilder::MakeNode("driven");
  NiNodePtr target = SceneBuilder::MakeNode("target");

  explicit LookAtScene(const NiPoint3& targetAt) {
    root->AttachChild(driven);
    root->AttachChild(target);
    target->SetTranslate(targetAt);
    root->Update(0.0f);
  }
};

TEST(LookAtInterpolator, ChosenAxisPointsAwayOrTowardsWithFlip) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  // Direction d = +x, up = +z: away from the target is -x.
  const NiPoint3 px(1, 0, 0), py(0, 1, 0), pz(0, 0, 1);
  struct Case {
    NiLookAtInterpolator::Axis axis;
    bool flip;
    NiQuaternion expected;
  };
  const Case cases[] = {
      {NiLookAtInterpolator::X, false, FromColumns(-px, pz, py)},
      {NiLookAtInterpolator::X, true, FromColumns(px, pz, -py)},
      {NiLookAtInterpolator::Y, false, FromColumns(-py, -px, -pz)},
      {NiLookAtInterpolator::Y, true, FromColumns(py, px, -pz)},
      {NiLookAtInterpolator::Z, false, FromColumns(-py, pz, -px)},
      {NiLookAtInterpolator::Z, true, FromColumns(py, pz, px)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " flip " << c.flip);
    NiPointer<NiLookAtInterpolator> look = new NiLookAtInterpolator(scene.target, c.axis, c.flip);
    NiQuatTransform value;
    ASSERT_TRUE(look->Update(0.5f, scene.driven, value));
    ExpectSameRotation(value.m_kRotate, c.expected);
    // Without translation and scale interpolators those parts stay invalid.
    EXPECT_FALSE(value.IsTranslateValid());
    EXPECT_FALSE(value.IsScaleValid());
    EXPECT_EQ(look->GetLastTime(), 0.5f);
  }
}

TEST(LookAtInterpolator, CoincidentTargetGivesTheIdentityWithoutRoll) {
  LookAtScene scene(NiPoint3(0.01f, 0.01f, 0.0f));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, false);
  NiPointer<FixedInterpolator> roll = FixedInterpolator::Float(1.0f);
  look->SetSubInterpolator(NiLookAtInterpolator::ROLL, roll);
  NiQuatTransform value;
  ASSERT_TRUE(look->Update(1.0f, scene.driven, value));
  ExpectSameRotation(value.m_kRotate, NiQuaternion::IDENTITY);
  EXPECT_TRUE(roll->m_kTimes.empty());
}

TEST(LookAtInterpolator, NearlyVerticalDirectionUsesYAsUp) {
  LookAtScene scene(NiPoint3(0, 0, 4));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::Z, true);
  NiQuatTransform value;
  ASSERT_TRUE(look->Update(0.0f, scene.driven, value));
  // d = +z, up = +y, e = up x d = +x: columns (e, up, d).
  ExpectSameRotation(value.m_kRotate, FromColumns(NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)));
}

TEST(LookAtInterpolator, SubInterpolatorsGiveTranslationRollAndScale) {
  LookAtScene scene(NiPoint3(5, 2, 0));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, true);
  look->SetSubInterpolator(NiLookAtInterpolator::TRANSLATION, new NiPoint3Interpolator(NiPoint3(0, 2, 0)));
  NiPointer<FixedInterpolator> roll = FixedInterpolator::Float(0.5f);
  look->SetSubInterpolator(NiLookAtInterpolator::ROLL, roll);
  look->SetSubInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(3.0f));
  NiQuatTransform value;
  ASSERT_TRUE(look->Update(0.25f, scene.driven, value));
  EXPECT_EQ(value.m_kTranslate, NiPoint3(0, 2, 0));
  EXPECT_EQ(value.m_fScale, 3.0f);
  // From (0, 2, 0) the target lies along +x; flip keeps x towards it, then
  // the roll turns about the object's own z.
  const float c = std::cos(0.5f), s = std::sin(0.5f);
  const NiMatrix3 base = NiMatrix3::FromColumns(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0));
  NiQuaternion expected;
  expected.FromRotation(base * NiMatrix3({c, -s, 0}, {s, c, 0}, {0, 0, 1}));
  ExpectSameRotation(value.m_kRotate, expected);
  ASSERT_EQ(roll->m_kTimes.size(), 1u);

  // A failing sub answers false and marks the result invalid.
  roll->m_bFails = true;
  EXPECT_FALSE(look->Update(0.5f, scene.driven, value));
  EXPECT_TRUE(look->GetResult().IsTransformInvalid());
}

TEST(LookAtInterpolator, ParentRotationIsTakenOut) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  NiMatrix3 turn;
  turn.MakeZRotation(0.7f);
  scene.root->SetRotate(turn);
  scene.root->Update(0.0f);
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, true);
  NiQuatTransform value;
  ASSERT_TRUE(look->Update(0.0f, scene.driven, value));
  // The world axes of the look rotation, carried into the parent's frame.
  const NiPoint3 d = scene.target->GetWorldTranslate() - scene.driven->GetWorldTranslate();
  NiPoint3 dir = d;
  dir.Unitize();
  const NiPoint3 up(0, 0, 1);
  const NiMatrix3 world = NiMatrix3::FromColumns(dir, up, -(up.Cross(dir)));
  NiQuaternion expected;
  expected.FromRotation(turn.TransposeTimes(world));
  ExpectSameRotation(value.m_kRotate, expected);
}

TEST(LookAtInterpolator, NoTargetOrAxisThreeAnswersFalse) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  NiQuatTransform value;
  value.m_kTranslate = NiPoint3(1, 1, 1);
  NiPointer<NiLookAtInterpolator> none = new NiLookAtInterpolator;
  EXPECT_FALSE(none->Update(0.0f, scene.driven, value));
  EXPECT_TRUE(value.IsTransformInvalid());

  // Axis bits 3 (only possible from stored data) name no axis.
  NiPointer<NiLookAtInterpolator> three =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, false);
  three->SetFlags(0x0006);
  value.m_kTranslate = NiPoint3(1, 1, 1);
  EXPECT_FALSE(three->Update(0.0f, scene.driven, value));
  EXPECT_TRUE(value.IsTransformInvalid());
  EXPECT_TRUE(three->GetResult().IsTransformInvalid());
}

TEST(LookAtInterpolator, SequenceCopiesNameTheTargetAndResolveThroughNames) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::Y, false);
  NiPointer<NiFloatInterpolator> scale = new NiFloatInterpolator(2.0f);
  look->SetSubInterpolator(NiLookAtInterpolator::SCALE, scale);
  NiPointer<NiInterpolator> sequence = look->GetSequenceInterpolator(0.0f, 1.0f);
  auto* copy = NiDynamicCast<NiLookAtInterpolator>(sequence.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetLookAt(), nullptr);
  EXPECT_STREQ(copy->GetLookAtName().GetText(), "target");
  ASSERT_NE(copy->GetSubInterpolator(NiLookAtInterpolator::SCALE), nullptr);
  EXPECT_NE(copy->GetSubInterpolator(NiLookAtInterpolator::SCALE), scale.Get());
  NiQuatTransform value;
  EXPECT_FALSE(copy->Update(0.0f, scene.driven, value));
  EXPECT_FALSE(copy->ResolveLookAt(nullptr));

  // A plain clone keeps the same target.
  NiPointer<NiObject> clone = look->Clone();
  EXPECT_EQ(static_cast<NiLookAtInterpolator*>(clone.Get())->GetLookAt(), scene.target.Get());
  // Turning the pointer into a name needs a named object.
  EXPECT_TRUE(look->LookAtToName());
  EXPECT_EQ(look->GetLookAt(), nullptr);
  EXPECT_STREQ(look->GetLookAtName().GetText(), "target");
  EXPECT_FALSE(NiPointer<NiLookAtInterpolator>(new NiLookAtInterpolator)->LookAtToName());
}

// A look-at record of the current layout linking object `lookAt`, then a
// node named "target" that is top-level only when `topLevel` is set.
Bytes LookAtFile(bool topLevel, std::uint16_t flags = 0) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t lookClass = writer.AddClass("NiLookAtInterpolator");
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  Bytes look;
  writer.U16(look, flags);
  writer.I32(look, 1);
  writer.I32(look, writer.AddString("target"));
  for (int i = 0; i < 3; ++i) writer.I32(look, -1);
  writer.AddTopLevel(writer.AddObject(lookClass, look));
  Bytes node;
  writer.ObjectNET(node, "target");
  writer.AVObject(node, 0, NiPoint3(3, 0, 0));
  writer.Node(node, {});
  const std::int32_t id = writer.AddObject(nodeClass, node);
  if (topLevel) writer.AddTopLevel(id);
  return writer.Build();
}

TEST(LookAtInterpolator, ATargetTheFileDoesNotKeepAliveIsDropped) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  {
    std::vector<NiObjectPtr> kept = SceneBuilder::Load(LookAtFile(true));
    ASSERT_EQ(kept.size(), 2u);
    auto* look = NiDynamicCast<NiLookAtInterpolator>(kept[0].Get());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetLookAt(), kept[1].Get());
  }
  std::vector<NiObjectPtr> dropped = SceneBuilder::Load(LookAtFile(false, 0x0002));
  ASSERT_EQ(dropped.size(), 1u);
  auto* look = NiDynamicCast<NiLookAtInterpolator>(dropped[0].Get());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetLookAt(), nullptr);
  EXPECT_EQ(look->GetAxis(), NiLookAtInterpolator::Y);
  NiQuatTransform value;
  EXPECT_FALSE(look->Update(0.0f, scene.driven, value));
  // It can still be found again by name.
  EXPECT_STREQ(look->GetLookAtName().GetText(), "target");
}

TEST(LookAtInterpolator, NeverHoldsItselfDirectlyOrThroughABlend) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, false);
  EXPECT_FALSE(look->SetSubInterpolator(NiLookAtInterpolator::ROLL, look));
  NiPointer<NiBlendTransformInterpolator> blend = new NiBlendTransformInterpolator(false, 0.0f, 2);
  ASSERT_NE(blend->AddInterpInfo(look, 1.0f), NiBlendInterpolator::INVALID_INDEX);
  EXPECT_FALSE(look->SetSubInterpolator(NiLookAtInterpolator::SCALE, blend));
  EXPECT_EQ(look->GetSubInterpolator(NiLookAtInterpolator::SCALE), nullptr);
  NiPointer<NiLookAtInterpolator> outer =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::Y, false);
  EXPECT_TRUE(outer->SetSubInterpolator(NiLookAtInterpolator::SCALE, blend));
  EXPECT_EQ(blend->AddInterpInfo(outer, 1.0f), NiBlendInterpolator::INVALID_INDEX);
  // Unlink the blend from the look-at interpolator so both can go.
  blend->RemoveInterpInfo(0);
}

// A look-at record whose roll link names itself.
Bytes SelfHoldingLookAtFile() {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t lookClass = writer.AddClass("NiLookAtInterpolator");
  Bytes look;
  writer.U16(look, 0);
  writer.I32(look, -1);
  writer.I32(look, -1);
  writer.I32(look, -1);
  writer.I32(look, 0);  // roll: itself
  writer.I32(look, -1);
  writer.AddTopLevel(writer.AddObject(lookClass, look));
  return writer.Build();
}

TEST(LookAtInterpolator, AFileWhoseLookAtHoldsItselfIsRefused) {
  EXPECT_TRUE(SceneBuilder::Load(SelfHoldingLookAtFile()).empty());
}

TEST(LookAtInterpolator, StoredFormRoundTrips) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  NiPointer<NiLookAtInterpolator> look =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::Z, true);
  look->SetSubInterpolator(NiLookAtInterpolator::ROLL, new NiFloatInterpolator(0.25f));
  // The loaded root keeps the target alive.
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({look, scene.root}));
  ASSERT_EQ(loaded.size(), 2u);
  auto* read = NiDynamicCast<NiLookAtInterpolator>(loaded[0].Get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetFlags(), look->GetFlags());
  ASSERT_NE(read->GetLookAt(), nullptr);
  EXPECT_STREQ(read->GetLookAt()->GetName().GetText(), "target");
  ASSERT_NE(read->GetSubInterpolator(NiLookAtInterpolator::ROLL), nullptr);
  EXPECT_TRUE(read->GetSubInterpolator(NiLookAtInterpolator::ROLL)
                  ->IsEqualTo(look->GetSubInterpolator(NiLookAtInterpolator::ROLL)));
  float begin = 1.0f, end = 1.0f;
  read->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 0.0f);
}

// The three channels of a look-at evaluator through records that share one
// fill block, as the scratch pad sets them up.
struct LookAtRig {
  NiLookAtEvaluator& m_kEvaluator;
  NiAVObjectPalette* m_pkPalette;
  alignas(16) unsigned char m_aucBlock[sizeof(NiLookAtEvaluator::FillBlock)];
  alignas(16) unsigned char m_aucSegments[3][64] = {};
  NiEvaluatorSPData m_akRecords[3];
  bool m_abReady[3] = {false, false, false};

  LookAtRig(NiLookAtEvaluator& evaluator, NiAVObjectPalette* palette)
      : m_kEvaluator(evaluator), m_pkPalette(palette) {
    bool first = true;
    for (std::uint32_t c = 0; c < 3; ++c) {
      std::uint32_t fillSize = 0;
      bool shared = false;
      NiEvaluatorSPData::SegmentKind kind{};
      NiBSplineBasisData* basis = nullptr;
      if (!evaluator.GetChannelScratchPadInfo(c, false, palette, fillSize, shared, kind, basis)) continue;
      EXPECT_TRUE(shared);
      EXPECT_EQ(fillSize, sizeof(m_aucBlock));
      m_akRecords[c].m_pkEvaluator = &evaluator;
      m_akRecords[c].m_ucChannel = static_cast<std::uint8_t>(c);
      m_akRecords[c].m_pvFillData = m_aucBlock;
      m_akRecords[c].m_pvSegment = m_aucSegments[c];
      m_abReady[c] =
          evaluator.InitChannelScratchPadData(c, &m_akRecords[c], nullptr, first, palette, (c + 1) << 16);
      first = first && !m_abReady[c];
    }
  }
  ~LookAtRig() {
    for (std::uint32_t c = 0; c < 3; ++c) {
      if (m_abReady[c]) m_kEvaluator.ShutdownChannelScratchPadData(c, &m_akRecords[c]);
    }
  }
};

TEST(LookAtEvaluator, ChannelsFollowTheInterpolatorThroughThePalette) {
  LookAtScene scene(NiPoint3(5, 2, 0));
  scene.target->SetName(NiFixedString("target"));
  scene.driven->SetName(NiFixedString("driven"));
  NiPointer<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette(scene.root);
  palette->SetAVObject("target", scene.target);
  palette->SetAVObject("driven", scene.driven);

  NiPointer<NiLookAtEvaluator> evaluator = new NiLookAtEvaluator;
  EXPECT_NE(evaluator->GetFlags() & NiEvaluator::EVAL_NEEDS_SHUTDOWN, 0);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(1), NiEvaluator::EVALROTCHANNEL);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(2), 0);
  evaluator->SetLookAtFlags(NiLookAtInterpolator::FLIP_MASK | (NiLookAtInterpolator::X << 1));
  {
    // Without names nothing can be bound.
    LookAtRig unnamed(*evaluator, palette);
    EXPECT_FALSE(unnamed.m_abReady[1]);
  }
  evaluator->SetLookAtObjectName(NiFixedString("target"));
  evaluator->SetDrivenObjectName(NiFixedString("driven"));
  evaluator->SetSubEvaluator(NiLookAtEvaluator::TRANSLATION, new NiConstPoint3Evaluator(NiPoint3(0, 2, 0)));
  auto* rollKeys = new NiFloatData;
  rollKeys->ReplaceKeys(interptest::MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 1.0f}}),
                        2, INTERP_LINEAR);
  evaluator->SetSubEvaluator(NiLookAtEvaluator::ROLL, new NiFloatEvaluator(rollKeys));
  evaluator->SetSubEvaluator(NiLookAtEvaluator::SCALE, new NiConstFloatEvaluator(3.0f));
  EXPECT_EQ(evaluator->GetRawEvalChannelType(0), 0x44);
  EXPECT_EQ(evaluator->GetRawEvalChannelType(2), 0x43);

  NiPointer<NiLookAtInterpolator> interpolator =
      new NiLookAtInterpolator(scene.target, NiLookAtInterpolator::X, true);
  interpolator->SetSubInterpolator(NiLookAtInterpolator::TRANSLATION,
                                   new NiPoint3Interpolator(NiPoint3(0, 2, 0)));
  auto* rollData = new NiFloatData;
  rollData->ReplaceKeys(interptest::MakeKeys<float>(KEY_FLOAT, INTERP_LINEAR, {{0.0f, 0.0f}, {1.0f, 1.0f}}),
                        2, INTERP_LINEAR);
  interpolator->SetSubInterpolator(NiLookAtInterpolator::ROLL, new NiFloatInterpolator(rollData));

  LookAtRig rig(*evaluator, palette);
  ASSERT_TRUE(rig.m_abReady[0] && rig.m_abReady[1] && rig.m_abReady[2]);
  for (float time : {0.0f, 0.25f, 0.75f}) {
    SCOPED_TRACE(time);
    NiQuatTransform expected;
    ASSERT_TRUE(interpolator->Update(time, scene.driven, expected));
    NiQuaternion rotation;
    NiPoint3 translation;
    float scale = 0.0f;
    ASSERT_TRUE(evaluator->UpdateChannel(time, 1, &rig.m_akRecords[1], &rotation));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 0, &rig.m_akRecords[0], &translation));
    ASSERT_TRUE(evaluator->UpdateChannel(time, 2, &rig.m_akRecords[2], &scale));
    ExpectSameRotation(rotation, expected.m_kRotate);
    EXPECT_EQ(translation, NiPoint3(0, 2, 0));
    EXPECT_EQ(scale, 3.0f);
  }
  float begin = 0.0f, end = 0.0f;
  evaluator->GetActiveTimeRange(begin, end);
  EXPECT_EQ(begin, 0.0f);
  EXPECT_EQ(end, 1.0f);
  NiPointer<NiObject> loaded = interptest::RoundTrip(evaluator);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(evaluator));
}

TEST(LookAtEvaluator, MissingObjectsAndTheUndefinedAxisGiveNoRotation) {
  LookAtScene scene(NiPoint3(5, 0, 0));
  // A palette of the entries entered, without a scene to search.
  NiPointer<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette;
  palette->SetAVObject("driven", scene.driven);
  NiPointer<NiLookAtEvaluator> evaluator = new NiLookAtEvaluator;
  evaluator->SetLookAtObjectName(NiFixedString("target"));
  evaluator->SetDrivenObjectName(NiFixedString("driven"));
  {
    LookAtRig missing(*evaluator, palette);
    EXPECT_FALSE(missing.m_abReady[1]);
  }
  palette->SetAVObject("target", scene.target);
  evaluator->SetLookAtFlags(0x0006);
  LookAtRig rig(*evaluator, palette);
  ASSERT_TRUE(rig.m_abReady[1]);
  NiQuaternion rotation;
  EXPECT_FALSE(evaluator->UpdateChannel(0.5f, 1, &rig.m_akRecords[1], &rotation));
  // A second shutdown of the shared block does nothing.
  evaluator->ShutdownChannelScratchPadData(1, &rig.m_akRecords[1]);
}

}  // namespace
