#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiMorphData.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTransformData.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

using namespace animtest;

namespace {

constexpr std::uint32_t kV10_1_0_103 = NiObjectStream::MakeVersion(10, 1, 0, 103);
constexpr std::uint32_t kCurrent = NiObjectStream::kCurrentVersion;

NiPointer<NiObject> RoundTrip(NiObject* object) {
  const auto file = scenetools::SceneBuilder::Save({object});
  auto loaded = scenetools::SceneBuilder::Load(file);
  return loaded.size() == 1 ? loaded[0] : nullptr;
}

TEST(KeyData, CountZeroReadsNoTypeAndBadKindsOrCountsFailTheLoad) {
  NiPointer<NiFloatData> data = new NiFloatData;
  Bytes record;
  U32(record, 0);
  U32(record, 0xDEAD);  // would be a type: left unread
  RecordStream stream(data, kCurrent);
  ASSERT_TRUE(stream.LoadFromMemory(record.data(), 4));
  EXPECT_EQ(data->GetNumKeys(), 0u);
  EXPECT_EQ(data->GetAnim(), nullptr);

  // A type without a kind, a base kind, a text kind, and a count larger
  // than the bytes left.
  for (std::uint32_t type : {6u, 0u, 4u}) {
    Bytes bad;
    U32(bad, 1);
    U32(bad, type);
    F32(bad, 0.0f);
    F32(bad, 1.0f);
    EXPECT_FALSE(LoadRecord(data, bad, kCurrent)) << type;
    EXPECT_EQ(data->GetNumKeys(), 0u);
  }
  Bytes huge;
  U32(huge, 0x10000000);
  U32(huge, INTERP_LINEAR);
  F32(huge, 0.0f);
  F32(huge, 1.0f);
  EXPECT_FALSE(LoadRecord(data, huge, kCurrent));
  EXPECT_EQ(data->GetNumKeys(), 0u);
}

TEST(KeyData, OldBoolDataLoadsStepKeysAndAByteSevenLoadsAsOne) {
  NiPointer<NiBoolData> data = new NiBoolData;
  Bytes record;
  U32(record, 2);
  F32(record, 0.0f);
  record.push_back(7);
  F32(record, 1.0f);
  record.push_back(0);
  ASSERT_TRUE(LoadRecord(data, record, kV10_1_0_103));
  ASSERT_EQ(data->GetNumKeys(), 2u);
  EXPECT_EQ(data->GetType(), INTERP_STEP);
  EXPECT_EQ(static_cast<NiKeyBoolStep*>(data->GetAnim())[0].m_ucValue, 1);
  EXPECT_EQ(static_cast<NiKeyBoolStep*>(data->GetAnim())[1].m_ucValue, 0);

  // The same bytes at the current version read a type first.
  EXPECT_FALSE(LoadRecord(data, record, kCurrent));

  auto copy = RoundTrip(data);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(data));
}

TEST(KeyData, ScaleOnlyTransformDataRoundTripsAndCopiesRanges) {
  NiPointer<NiTransformData> data = new NiTransformData;
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_LINEAR)](3);
  for (int i = 0; i < 3; ++i) {
    static_cast<NiKeyFloatLinear*>(keys)[i].m_fTime = static_cast<float>(i);
    static_cast<NiKeyFloatLinear*>(keys)[i].m_fValue = 1.0f + static_cast<float>(i);
  }
  data->ReplaceScaleKeys(keys, 3, INTERP_LINEAR);
  auto copy = RoundTrip(data);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(data));
  auto* loaded = NiDynamicCast<NiTransformData>(copy.Get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetNumRotKeys(), 0u);
  EXPECT_EQ(loaded->GetNumPosKeys(), 0u);
  EXPECT_EQ(loaded->GetNumScaleKeys(), 3u);

  NiPointer<NiTransformData> range = data->CopyRange(1.0f, 2.0f);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->GetNumScaleKeys(), 2u);
  EXPECT_EQ(range->GetScaleAnim()->m_fTime, 0.0f);
  NiPointer<NiTransformData> empty = data->CopyRange(5.0f, 6.0f);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetNumScaleKeys(), 0u);

  NiDebugStringList strings;
  data->AddDebugStrings(&strings);
  bool found = false;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i)
    found = found || std::string(strings.GetAt(i)) == "m_uiNumScaleKeys = 3";
  EXPECT_TRUE(found);
}

TEST(KeyData, EulerRotationDataRoundTripsAndReplacingFreesTheAxes) {
  NiPointer<NiRotData> data = new NiRotData;
  NiKey* keys = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_ROT, INTERP_EULER)](1);
  NiKey* x = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(KEY_FLOAT, INTERP_TCB)](2);
  static_cast<NiKeyFloatTCB*>(x)[1].m_fTime = 1.0f;
  static_cast<NiKeyFloatTCB*>(x)[1].m_fValue = 3.0f;
  NiKeyOps::SetEulerAxes(static_cast<NiKeyRotEuler*>(keys), x, 2, INTERP_TCB, nullptr, 0, INTERP_NONE,
                         nullptr, 0, INTERP_NONE);
  data->ReplaceKeys(keys, 1, INTERP_EULER);
  auto copy = RoundTrip(data);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(data));
  // Replacing frees the Euler key's axis curves too (leak-checked).
  data->ReplaceKeys(nullptr, 0, INTERP_NONE);
  EXPECT_EQ(data->GetNumKeys(), 0u);
}

TEST(KeyData, MorphDataOldTargetsAreNamedByIndexAndNewOnesRoundTrip) {
  NiPointer<NiMorphData> data = new NiMorphData;
  Bytes record;
  U32(record, 2);  // targets
  U32(record, 1);  // vertices per target
  record.push_back(1);
  for (int t = 0; t < 2; ++t) {
    U32(record, t == 0 ? 1 : 0);  // weight keys
    if (t == 0) {
      U32(record, INTERP_LINEAR);
      F32(record, 0.0f);
      F32(record, 0.5f);
    }
    F32(record, 1.0f);
    F32(record, 2.0f);
    F32(record, 3.0f);
  }
  ASSERT_TRUE(LoadRecord(data, record, kV10_1_0_103));
  ASSERT_EQ(data->GetNumTargets(), 2u);
  EXPECT_STREQ(data->GetTargetName(0)->GetText(), "MT 0");
  EXPECT_STREQ(data->GetTargetName(1)->GetText(), "MT 1");
  EXPECT_NE(data->GetTarget(0)->m_spLegacyKeys, nullptr);
  EXPECT_EQ(data->GetTarget(1)->m_spLegacyKeys, nullptr);
  EXPECT_EQ(data->GetTargetVerts(1)[0].z, 3.0f);
  EXPECT_TRUE(data->GetRelativeTargets());

  data->SetTargetName(0, "smile");
  auto copy = RoundTrip(data);
  ASSERT_NE(copy, nullptr);
  auto* loaded = NiDynamicCast<NiMorphData>(copy.Get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_STREQ(loaded->GetTargetName(0)->GetText(), "smile");
  EXPECT_EQ(loaded->GetTargetVerts(0)[0].y, 2.0f);
  EXPECT_EQ(loaded->GetTarget(0)->m_spLegacyKeys, nullptr);
  // Equality looks at the counts and the flag only.
  loaded->GetTargetVerts(0)[0].x = 99.0f;
  EXPECT_TRUE(loaded->IsEqualTo(data));
}

TEST(TextKeys, RoundTripCopyEqualityAndDebugLine) {
  NiPointer<NiTextKeyExtraData> keys = new NiTextKeyExtraData;
  NiTextKey* k = keys->SetNumKeys(2);
  k[0].m_fTime = 1.5f;
  k[0].m_kText = "start";
  k[1].m_fTime = 3.0f;
  auto copy = RoundTrip(keys);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(keys));
  NiPointer<NiObject> clone = keys->Clone();
  EXPECT_TRUE(clone->IsEqualTo(keys));
  static_cast<NiTextKeyExtraData*>(clone.Get())->GetKeys()[1].m_fTime = 3.5f;
  EXPECT_FALSE(clone->IsEqualTo(keys));
  NiDebugStringList strings;
  keys->AddDebugStrings(&strings);
  bool found = false, null = false;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) {
    const std::string line = strings.GetAt(i);
    found = found || line == "TextKey = Time = 1.5 : Text = start";
    null = null || line == "TextKey = Time = 3 : Text = NULL";
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(null);

  // A count the file cannot hold fails the load.
  NiPointer<NiTextKeyExtraData> bad = new NiTextKeyExtraData;
  Bytes record;
  U32(record, 0xFFFFFFFF);  // name: none
  U32(record, 1000);
  EXPECT_FALSE(LoadRecord(bad, record, kCurrent));
  EXPECT_EQ(bad->GetNumKeys(), 0u);
}

TEST(StringPalette, SavedTrimmedToTheUsedPartAndComparedByLengths) {
  NiPointer<NiStringPalette> palette = new NiStringPalette;
  char text[40] = "Bip01\0Bip01 Head";
  palette->SetBuffer(text, 40, 100);
  auto copy = RoundTrip(palette);
  ASSERT_NE(copy, nullptr);
  auto* loaded = NiDynamicCast<NiStringPalette>(copy.Get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAllocatedSize(), 40u);
  EXPECT_EQ(loaded->GetEndOfBuffer(), 40u);
  EXPECT_STREQ(loaded->GetText(6), "Bip01 Head");
  EXPECT_FALSE(loaded->IsEqualTo(palette));
  EXPECT_EQ(loaded->GetText(40), nullptr);

  // A used length past the stored bytes fails the load.
  Bytes record;
  U32(record, 2);
  record.push_back('a');
  record.push_back(0);
  U32(record, 3);
  NiPointer<NiStringPalette> bad = new NiStringPalette;
  EXPECT_FALSE(LoadRecord(bad, record, kCurrent));
}

}  // namespace
