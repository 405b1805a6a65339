// The scene-file forms of the value types: each is saved by an object of
// a test class and read back from the file.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/math/NiMapTransform.h"
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPlacement.h"
#include "engine/math/NiQuaternion.h"
#include "engine/math/NiRGBA.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

class ValueHolder : public NiObject {
  NiDeclareType

      public : void
               LoadBinary(NiObjectStream& stream) override {
    matrix.LoadBinary(stream);
    quaternion.LoadBinary(stream);
    colour.LoadBinary(stream);
    placement.LoadBinary(stream);
    map.LoadBinary(stream);
  }
  void SaveBinary(NiObjectStream& stream) override {
    matrix.SaveBinary(stream);
    quaternion.SaveBinary(stream);
    colour.SaveBinary(stream);
    placement.SaveBinary(stream);
    map.SaveBinary(stream);
  }
  static NiObject* Create(const char**, std::uint32_t) { return new ValueHolder; }

  NiMatrix3 matrix;
  NiQuaternion quaternion;
  NiRGBA colour;
  NiPlacement placement;
  NiMapTransform map;
};
NiImplementType(ValueHolder, NiObject);

class SceneValueStream : public ::testing::Test {
 protected:
  SceneValueStream() { NiObjectStream::RegisterLoader("ValueHolder", &ValueHolder::Create); }
  ~SceneValueStream() override { NiObjectStream::UnregisterLoader("ValueHolder"); }
};

TEST_F(SceneValueStream, ValuesSurviveASaveAndTinyOnesBecomeZero) {
  NiPointer<ValueHolder> holder = new ValueHolder;
  holder->matrix = NiMatrix3({1, -1e-9f, 0}, {2e-9f, 1, 0.5f}, {0, 0, 1});
  holder->quaternion = NiQuaternion(0.9f, 5e-9f, -0.1f, 0);
  holder->colour = NiRGBA(10, 20, 30, 40);
  holder->placement.m_Rotate.MakeXRotation(0.25f);
  holder->placement.m_Translate = NiPoint3(1, 2, 3);
  holder->placement.m_fScale = 4;
  holder->map = NiMapTransform(NiPoint2(0.1f, 0.2f), 0.3f, NiPoint2(2, 2), NiPoint2(0.5f, 0.5f), 1);
  const Bytes file = SceneBuilder::Save({holder});
  // Saving cleans the values themselves too.
  EXPECT_EQ(holder->matrix.GetEntry(0, 1), 0.0f);
  EXPECT_EQ(holder->matrix.GetEntry(1, 0), 0.0f);
  EXPECT_EQ(holder->quaternion.m_fX, 0.0f);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<ValueHolder>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->matrix, holder->matrix);
  EXPECT_EQ(copy->matrix.GetEntry(1, 2), 0.5f);
  EXPECT_EQ(copy->quaternion, holder->quaternion);
  EXPECT_EQ(copy->colour, NiRGBA(10, 20, 30, 40));
  EXPECT_EQ(copy->placement, holder->placement);
  EXPECT_EQ(copy->map, holder->map);
  EXPECT_TRUE(copy->map.IsDirty());  // a loaded transform rebuilds its matrix
}

TEST_F(SceneValueStream, OldByteColoursAreOneWordOfTheFilesByteOrder) {
  // A big-endian file of 20.4.0.10: the colour word's bytes arrive reversed.
  for (std::uint32_t version :
       {NiObjectStream::MakeVersion(20, 4, 0, 10), NiObjectStream::MakeVersion(20, 4, 0, 11)}) {
    RawNifWriter writer(version, 0);
    const std::uint16_t holder = writer.AddClass("ValueHolder");
    Bytes record;
    for (int i = 0; i < 9; ++i) writer.F32(record, i % 4 == 0 ? 1.0f : 0.0f);
    for (float q : {1.0f, 0.0f, 0.0f, 0.0f}) writer.F32(record, q);
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    record.insert(record.end(), bytes, bytes + 4);
    for (int i = 0; i < 9; ++i) writer.F32(record, i % 4 == 0 ? 1.0f : 0.0f);
    for (float t : {0.0f, 0.0f, 0.0f, 1.0f}) writer.F32(record, t);
    for (float m : {0.0f, 0.0f, 1.0f, 1.0f, 0.0f}) writer.F32(record, m);
    writer.U32(record, 0);
    writer.F32(record, 0.5f);
    writer.F32(record, 0.5f);
    writer.AddTopLevel(writer.AddObject(holder, record));
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = NiDynamicCast<ValueHolder>(loaded[0].Get());
    ASSERT_NE(copy, nullptr);
    if (version == NiObjectStream::MakeVersion(20, 4, 0, 10)) {
      EXPECT_EQ(copy->colour, NiRGBA(4, 3, 2, 1));
    } else {
      EXPECT_EQ(copy->colour, NiRGBA(1, 2, 3, 4));
    }
    EXPECT_EQ(copy->matrix, NiMatrix3::IDENTITY);
  }
}

}  // namespace
}  // namespace enginetest
