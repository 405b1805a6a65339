// The extra-data members: values, streaming, copies with their owners,
// comparison and debug strings; and the additional geometry data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "TextureTestSupport.h"
#include "engine/main/geometry/NiAdditionalGeometryData.h"
#include "engine/main/object/NiBooleanExtraData.h"
#include "engine/main/object/NiColorExtraData.h"
#include "engine/main/object/NiExtraData.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiFloatsExtraData.h"
#include "engine/main/object/NiIntegerExtraData.h"
#include "engine/main/object/NiIntegersExtraData.h"
#include "engine/main/object/NiSCMExtraData.h"
#include "engine/main/object/NiSwitchStringExtraData.h"
#include "engine/main/object/NiVectorExtraData.h"
#include "engine/main/object/NiVertWeightsExtraData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

std::vector<std::string> Lines(const NiObject& object) {
  NiDebugStringList list;
  object.AddDebugStrings(&list);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < list.GetSize(); ++i) lines.emplace_back(list.GetAt(i));
  return lines;
}

bool HasLine(const NiObject& object, const std::string& line) {
  for (const std::string& l : Lines(object)) {
    if (l == line) return true;
  }
  return false;
}

// A subclass, never equal to the class it derives from.
class SpecialIntegerExtraData : public NiIntegerExtraData {
  NiDeclareType
};
NiImplementType(SpecialIntegerExtraData, NiIntegerExtraData);

class ExtraDataTest : public TextureClassesTest {};

TEST_F(ExtraDataTest, BaseNameAndDebugStrings) {
  NiPointer<NiExtraData> unnamed = new NiExtraData;
  EXPECT_EQ(Lines(*unnamed), (std::vector<std::string>{"--- NiExtraData ---", "m_pcName = NULL"}));
  unnamed->SetName(NiFixedString("tag"));
  EXPECT_TRUE(HasLine(*unnamed, "m_pcName = tag"));
  NiPointer<NiIntegerExtraData> number = new NiIntegerExtraData(-12);
  EXPECT_TRUE(HasLine(*number, "m_iValue = -12"));
  EXPECT_TRUE(unnamed->IsStreamable());
  EXPECT_TRUE(unnamed->IsCloneable());
}

TEST_F(ExtraDataTest, NamesInlineBeforeTwentyOneAndIndexedAfter) {
  for (std::uint32_t version : {0x14000005u, 0x14010001u}) {
    RawNifWriter writer(version);
    Bytes record;
    writer.Name(record, "Depth");
    writer.I32(record, 42);
    writer.AddTopLevel(writer.AddObject(writer.AddClass("NiIntegerExtraData"), record));
    NiObjectPtr loaded = LoadRaw(writer);
    auto* number = NiDynamicCast<NiIntegerExtraData>(loaded.Get());
    ASSERT_NE(number, nullptr) << std::hex << version;
    EXPECT_STREQ(number->GetName(), "Depth");
    EXPECT_EQ(number->GetValue(), 42);
  }
}

TEST_F(ExtraDataTest, NumberComparisons) {
  NiPointer<NiIntegerExtraData> a = new NiIntegerExtraData(5);
  NiPointer<NiIntegerExtraData> b = new NiIntegerExtraData(5);
  a->SetName(NiFixedString("a"));
  b->SetName(NiFixedString("b"));
  EXPECT_TRUE(a->IsEqualTo(b));
  NiPointer<NiFloatExtraData> f = new NiFloatExtraData(5.0f);
  EXPECT_FALSE(a->IsEqualTo(f));
  EXPECT_FALSE(f->IsEqualTo(a));
  NiPointer<SpecialIntegerExtraData> special = new SpecialIntegerExtraData;
  special->SetValue(5);
  EXPECT_FALSE(a->IsEqualTo(special));
  EXPECT_FALSE(a->IsEqualTo(nullptr));

  NiPointer<NiFloatExtraData> zero = new NiFloatExtraData(0.0f);
  NiPointer<NiFloatExtraData> minusZero = new NiFloatExtraData(-0.0f);
  EXPECT_TRUE(zero->IsEqualTo(minusZero));
  NiPointer<NiFloatExtraData> nan = new NiFloatExtraData(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(nan->IsEqualTo(nan));
}

TEST_F(ExtraDataTest, CopiesWithTheirOwner) {
  NiNodePtr owner = SceneBuilder::MakeNode("Owner");
  NiPointer<NiIntegerExtraData> number = new NiIntegerExtraData(7);
  NiPointer<NiExtraData> plain = new NiExtraData;
  ASSERT_TRUE(owner->AddNamedExtraData(NiFixedString("Count"), number));
  ASSERT_TRUE(owner->AddNamedExtraData(NiFixedString("Marker"), plain));

  NiCloneContext context;
  context.m_eNameMode = NiCloneContext::NAME_UNIQUE;
  NiObjectPtr copyObject = owner->CloneWith(context);
  auto* copy = NiDynamicCast<NiNode>(copyObject.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetName(), "Owner$");
  auto* copiedNumber = NiDynamicCast<NiIntegerExtraData>(copy->GetExtraData("Count"));
  ASSERT_NE(copiedNumber, nullptr);
  EXPECT_NE(copiedNumber, number.Get());
  EXPECT_EQ(copiedNumber->GetValue(), 7);
  EXPECT_STREQ(copiedNumber->GetName(), "Count");
  // A plain entry is shared.
  EXPECT_EQ(copy->GetExtraData("Marker"), plain.Get());
}

TEST_F(ExtraDataTest, EntriesThatAreNotStreamableAreNotSaved) {
  NiNodePtr owner = SceneBuilder::MakeNode("Owner");
  NiPointer<NiSCMExtraData> runtime = new NiSCMExtraData(NiFixedString("RuntimeOnlyName"), 2, 0, 1);
  EXPECT_NE(runtime->GetEntries(1), nullptr);
  EXPECT_EQ(runtime->GetEntries(2), nullptr);
  EXPECT_EQ(runtime->GetCapacity(3), 1u);
  ASSERT_TRUE(owner->AddExtraData(runtime));
  const Bytes file = SceneBuilder::Save({owner});
  const std::string text(file.begin(), file.end());
  EXPECT_EQ(text.find("RuntimeOnlyName"), std::string::npos);
  EXPECT_EQ(text.find("NiSCMExtraData"), std::string::npos);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(static_cast<NiNode*>(loaded[0].Get())->GetExtraDataSize(), 0u);
}

TEST_F(ExtraDataTest, EveryMemberRoundTrips) {
  const float floats[] = {1.5f, -2.0f, 0.25f};
  const std::int32_t ints[] = {3, -4};
  const char* texts[] = {"left", nullptr, "right"};
  NiPointer<NiSwitchStringExtraData> switchStrings = new NiSwitchStringExtraData;
  switchStrings->SetData(3, texts);
  switchStrings->SetIndex(2);
  const NiPointer<NiExtraData> all[] = {
      new NiIntegerExtraData(11),
      new NiFloatExtraData(0.5f),
      new NiBooleanExtraData(true),
      new NiColorExtraData(0.1f, 0.2f, 0.3f, 0.4f),
      new NiVectorExtraData(1, 2, 3),
      new NiFloatsExtraData(3, floats),
      new NiIntegersExtraData(2, ints),
      new NiFloatsExtraData(0, nullptr),
      switchStrings,
      new NiExtraData,
  };
  for (const NiPointer<NiExtraData>& entry : all) {
    const char* name = entry->GetTypeRecord()->GetName();
    entry->SetName(NiFixedString(name));
    NiObjectPtr loaded = RoundTrip(entry);
    ASSERT_NE(loaded, nullptr) << name;
    EXPECT_EQ(loaded->GetTypeRecord(), entry->GetTypeRecord()) << name;
    EXPECT_TRUE(loaded->IsEqualTo(entry)) << name;
    EXPECT_STREQ(static_cast<NiExtraData*>(loaded.Get())->GetName(), name);
    NiObjectPtr copy = entry->Clone();
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_TRUE(copy->IsEqualTo(entry)) << name;
  }
}

TEST_F(ExtraDataTest, BooleanBytes) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.Name(record, "flag");
  writer.U8(record, 7);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiBooleanExtraData"), record));
  NiObjectPtr loaded = LoadRaw(writer);
  auto* flag = NiDynamicCast<NiBooleanExtraData>(loaded.Get());
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(flag->GetValue());
  const Bytes saved = SceneBuilder::Save({flag});
  // The record ends with the byte, followed by the top-level list.
  ASSERT_GT(saved.size(), 9u);
  EXPECT_EQ(saved[saved.size() - 9], 1);
}

TEST_F(ExtraDataTest, ArraysAndTheirAccessors) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.Name(record, "none");
  writer.U32(record, 0);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiFloatsExtraData"), record));
  NiObjectPtr loaded = LoadRaw(writer);
  auto* empty = NiDynamicCast<NiFloatsExtraData>(loaded.Get());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetArray(), nullptr);
  NiPointer<NiFloatsExtraData> fresh = new NiFloatsExtraData;
  EXPECT_TRUE(empty->IsEqualTo(fresh));

  const float values[] = {1.0f, 2.0f};
  NiPointer<NiFloatsExtraData> floats = new NiFloatsExtraData(2, values);
  EXPECT_EQ(floats->GetValue(5), 0.0f);
  EXPECT_FALSE(floats->SetValue(2, 9.0f));
  EXPECT_TRUE(floats->SetValue(1, 9.0f));
  EXPECT_EQ(floats->GetValue(1), 9.0f);
  EXPECT_TRUE(HasLine(*floats, "m_uiSize = 2"));
  EXPECT_TRUE(HasLine(*floats, "m_pfValue[i] = 9"));

  // A count the file cannot hold fails the load.
  RawNifWriter bad(NiObjectStream::kCurrentVersion);
  Bytes huge;
  bad.Name(huge, "huge");
  bad.U32(huge, 0x40000000);
  bad.AddTopLevel(bad.AddObject(bad.AddClass("NiIntegersExtraData"), huge));
  EXPECT_EQ(LoadRaw(bad), nullptr);
}

TEST_F(ExtraDataTest, ColourAndVector) {
  NiPointer<NiColorExtraData> color = new NiColorExtraData(1, 2, 3);
  EXPECT_EQ(color->GetAlpha(), 1.0f);
  NiPointer<NiColorExtraData> color4 = new NiColorExtraData(1, 2, 3, 4);
  NiPointer<NiVectorExtraData> vector = new NiVectorExtraData(1, 2, 3);
  EXPECT_EQ(vector->GetValue()[3], 0.0f);
  EXPECT_FALSE(color4->IsEqualTo(vector));
  EXPECT_TRUE(HasLine(*color4, "Color = (1.000,2.000,3.000,4.000)"));
  EXPECT_TRUE(HasLine(*vector, "Vector = (1.000,2.000,3.000,0.000)"));
}

TEST_F(ExtraDataTest, SwitchStrings) {
  const char* texts[] = {"a", "b", "c"};
  NiPointer<NiSwitchStringExtraData> source = new NiSwitchStringExtraData;
  source->SetData(3, texts);
  source->SetIndex(5);
  NiPointer<NiSwitchStringExtraData> copy = static_cast<NiSwitchStringExtraData*>(source->Clone());
  EXPECT_EQ(copy->GetIndex(), -1);
  EXPECT_EQ(copy->GetSize(), 3u);
  source->SetIndex(1);
  copy = static_cast<NiSwitchStringExtraData*>(source->Clone());
  EXPECT_EQ(copy->GetIndex(), 1);
  EXPECT_NE(copy->GetValue(0), source->GetValue(0));

  // A text of length 0 is a missing entry; missing entries compare equal.
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.Name(record, "switch");
  writer.U32(record, 2);
  writer.Text(record, "x");
  writer.U32(record, 0);
  writer.I32(record, 0);
  const std::uint16_t cls = writer.AddClass("NiSwitchStringExtraData");
  writer.AddTopLevel(writer.AddObject(cls, record));
  writer.AddTopLevel(writer.AddObject(cls, record));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 2u);
  auto* first = static_cast<NiSwitchStringExtraData*>(loaded[0].Get());
  EXPECT_STREQ(first->GetValue(0), "x");
  EXPECT_EQ(first->GetValue(1), nullptr);
  EXPECT_TRUE(loaded[0]->IsEqualTo(loaded[1]));
  EXPECT_TRUE(HasLine(*first, "m_iIndex = 0"));
}

TEST_F(ExtraDataTest, VertexWeightsStreamNothingAndAreRemoved) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t node = writer.AddClass("NiNode");
  const std::uint16_t weights = writer.AddClass("NiVertWeightsExtraData");
  Bytes n;
  writer.ObjectNET(n, "Owner", {1});
  writer.AVObject(n, 0);
  writer.Node(n, {});
  writer.AddTopLevel(writer.AddObject(node, n));
  writer.AddObject(weights, {});
  NiObjectPtr loaded = LoadRaw(writer);
  auto* owner = NiDynamicCast<NiNode>(loaded.Get());
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->GetExtraDataSize(), 0u);
  NiPointer<NiVertWeightsExtraData> entry = new NiVertWeightsExtraData;
  EXPECT_EQ(Lines(*entry), (std::vector<std::string>{"--- NiVertWeightsExtraData ---"}));
}

// --- Additional geometry data ---------------------------------------------------------

TEST_F(ExtraDataTest, AdditionalGeometryStreamsAndBlocks) {
  NiPointer<NiAdditionalGeometryData> data = new NiAdditionalGeometryData(2);
  ASSERT_TRUE(data->SetDataStreamCount(2));
  NiAdditionalGeometryData::DataStream position;
  position.m_uiType = 3;  // FLOAT3
  position.m_uiUnitSize = 12;
  position.m_uiTotalSize = 24;
  position.m_uiStride = 16;
  NiAdditionalGeometryData::DataStream weight = position;
  weight.m_uiType = 15;  // SHORT3
  weight.m_uiUnitSize = 6;
  weight.m_uiTotalSize = 12;
  weight.m_uiBlockOffset = 24;
  weight.m_ucFlags = NiAdditionalGeometryData::AGD_KEEP | NiAdditionalGeometryData::AGD_VOLATILE;
  ASSERT_TRUE(data->SetDataStream(0, position));
  ASSERT_TRUE(data->SetDataStream(1, weight));
  ASSERT_TRUE(data->SetDataBlockCount(2));
  std::uint8_t bytes[36];
  for (int i = 0; i < 36; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  ASSERT_TRUE(data->SetDataBlock(0, bytes, sizeof(bytes)));

  EXPECT_EQ(data->GetNumberOfTypedStreams(), 2u);
  EXPECT_TRUE(data->GetKeep(1));
  EXPECT_EQ(data->GetConsistency(0), NiAdditionalGeometryData::MUTABLE);
  EXPECT_EQ(data->GetConsistency(1), NiAdditionalGeometryData::VOLATILE);
  EXPECT_EQ(NiAdditionalGeometryData::ComponentSize(15), 2u);
  EXPECT_EQ(NiAdditionalGeometryData::ComponentCount(15), 3u);

  NiObjectPtr loaded = RoundTrip(data);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(data));

  void* address = nullptr;
  std::uint32_t type = 0, total = 0, unit = 0, stride = 0;
  std::uint16_t vertices = 0;
  ASSERT_TRUE(data->GetDataStream(1, address, type, vertices, total, unit, stride));
  EXPECT_EQ(static_cast<std::uint8_t*>(address)[0], 24);
  data->RemoveDataBlock(0, true);
  EXPECT_FALSE(data->GetDataStream(1, address, type, vertices, total, unit, stride));
  EXPECT_EQ(data->GetNumberOfTypedStreams(), 0u);
  EXPECT_TRUE(data->GetKeep(1));
  EXPECT_TRUE(HasLine(*data, "        Consistency = VOLATILE"));
  EXPECT_TRUE(HasLine(*data, "        m_uiType = AGD_NITYPE_INVALID"));
}

TEST_F(ExtraDataTest, AdditionalGeometrySubBlocks) {
  // Streams at offsets 0 (12 bytes) and 12 share one sub-block; a stream
  // starting past the end of the first one begins a second sub-block.
  for (std::uint32_t secondOffset : {12u, 13u}) {
    NiPointer<NiAdditionalGeometryData> data = new NiAdditionalGeometryData(1);
    data->SetDataStreamCount(2);
    NiAdditionalGeometryData::DataStream a;
    a.m_uiType = 3;
    a.m_uiUnitSize = a.m_uiTotalSize = a.m_uiStride = 12;
    NiAdditionalGeometryData::DataStream b;
    b.m_uiType = 1;
    b.m_uiUnitSize = b.m_uiTotalSize = b.m_uiStride = 4;
    b.m_uiBlockOffset = secondOffset;
    data->SetDataStream(0, a);
    data->SetDataStream(1, b);
    data->SetDataBlockCount(1);
    std::uint8_t bytes[17] = {};
    for (int i = 0; i < 17; ++i) bytes[i] = static_cast<std::uint8_t>(100 + i);
    bytes[12] = 0;  // no stream covers it, so no file keeps it
    data->SetDataBlock(0, bytes, secondOffset + 4);
    const Bytes file = SceneBuilder::Save({data});
    // Record: vertex count, stream count, 2 * 25 description bytes, block
    // count, present byte, block size, then the sub-block count.
    const std::size_t subBlocksAt = 2 + 4 + 50 + 4 + 1 + 4;
    const std::size_t recordSize = secondOffset == 12 ? subBlocksAt + 4 + 4 + 4 + 16 + 16
                                                      : subBlocksAt + 4 + 8 + 4 + 12 + 12 + 4 + 4 + 4;
    ASSERT_GE(file.size(), recordSize + 8);
    const std::size_t record = file.size() - 8 - recordSize;
    EXPECT_EQ(file[record + subBlocksAt], secondOffset == 12 ? 1 : 2) << secondOffset;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0]->IsEqualTo(data)) << secondOffset;
  }
}

TEST_F(ExtraDataTest, AdditionalGeometrySwapsPerComponent) {
  // A big-endian file: one SHORT3 stream of one vertex.
  RawNifWriter writer(NiObjectStream::kCurrentVersion, 0);
  Bytes r;
  writer.U16(r, 1);
  writer.U32(r, 1);
  for (std::uint32_t v : {15u, 6u, 6u, 6u, 0u, 0u}) writer.U32(r, v);
  writer.U8(r, 2);
  writer.U32(r, 1);
  writer.U8(r, 1);
  writer.U32(r, 6);  // block size
  writer.U32(r, 1);  // one sub-block
  writer.U32(r, 0);  // at 0
  writer.U32(r, 3);  // three components
  for (int i = 0; i < 3; ++i) writer.U32(r, 2);
  for (std::uint8_t b : {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}) writer.U8(r, b);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiAdditionalGeometryData"), r));
  NiObjectPtr loaded = LoadRaw(writer);
  auto* data = NiDynamicCast<NiAdditionalGeometryData>(loaded.Get());
  ASSERT_NE(data, nullptr);
  std::uint32_t size = 0;
  const std::uint8_t* block = data->GetDataBlock(0, size);
  ASSERT_EQ(size, 6u);
  const std::uint8_t expected[] = {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A};
  EXPECT_EQ(std::memcmp(block, expected, 6), 0);

  // A sub-block that would pass its block's end fails the load.
  r[r.size() - 6 - 12 - 4 - 4 - 4 - 4 + 3] = 4;  // block size 4 < 6 bytes
  RawNifWriter bad(NiObjectStream::kCurrentVersion, 0);
  bad.AddTopLevel(bad.AddObject(bad.AddClass("NiAdditionalGeometryData"), r));
  EXPECT_EQ(LoadRaw(bad), nullptr);
}

}  // namespace
}  // namespace enginetest
