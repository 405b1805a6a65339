// Skinning data and skin partitions: their scene-file forms in every
// variant, comparison, and the refusal of damaged records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkinTestFixtures.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

template <typename T>
NiPointer<T> RoundTrip(T* object) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({object}));
  if (loaded.size() != 1) return nullptr;
  return NiDynamicCast<T>(loaded[0].Get());
}

// --- Skinning data --------------------------------------------------------------------

TEST(SkinData, RoundTripsWithItsWeights) {
  NiSkinDataPtr data = MakeSkinData();
  NiSkinDataPtr loaded = RoundTrip<NiSkinData>(data);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(data));
  EXPECT_TRUE(data->IsEqualTo(loaded));
  ASSERT_EQ(loaded->GetBoneCount(), 3u);
  EXPECT_EQ(loaded->GetSkinTransform().m_Translate, NiPoint3(0, 0, 2));
  const NiSkinData::BoneData& second = loaded->GetBoneData()[1];
  EXPECT_EQ(second.m_kSkinToBone.m_fScale, 1.5f);
  EXPECT_EQ(second.m_kBound, NiSphereBound(NiPoint3(0, 1, 0), 2.0f));
  ASSERT_EQ(second.m_usVerts, 3);
  ASSERT_NE(second.m_pkBoneVertData, nullptr);
  EXPECT_EQ(second.m_pkBoneVertData[2].m_usVert, 3);
  EXPECT_EQ(second.m_pkBoneVertData[2].m_fWeight, 0.25f);
  // A bone without vertices has no weight array.
  EXPECT_EQ(loaded->GetBoneData()[2].m_usVerts, 0);
  EXPECT_EQ(loaded->GetBoneData()[2].m_pkBoneVertData, nullptr);
  // Current files keep no partition in the skinning data.
  EXPECT_EQ(loaded->GetSkinPartition(), nullptr);
}

TEST(SkinData, DataSavedWithoutWeightsLoadsBonesWithoutArrays) {
  NiSkinDataPtr data = MakeSkinData(false);
  NiSkinDataPtr loaded = RoundTrip<NiSkinData>(data);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetBoneCount(), 3u);
  EXPECT_EQ(loaded->GetBoneData()[1].m_usVerts, 3);
  EXPECT_EQ(loaded->GetBoneData()[1].m_pkBoneVertData, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(data));
  // Data without bones round-trips as well.
  NiSkinDataPtr empty = new NiSkinData;
  NiSkinDataPtr loadedEmpty = RoundTrip<NiSkinData>(empty);
  ASSERT_NE(loadedEmpty, nullptr);
  EXPECT_EQ(loadedEmpty->GetBoneCount(), 0u);
  EXPECT_TRUE(loadedEmpty->IsEqualTo(empty));
}

TEST(SkinData, ComparisonSeesEveryStreamedMember) {
  const std::vector<std::pair<const char*, std::function<void(NiSkinData*)>>> changes = {
      {"skin transform",
       [](NiSkinData* d) {
         NiPlacement p;
         p.m_fScale = 3.0f;
         d->SetSkinTransform(p);
       }},
      {"bone transform", [](NiSkinData* d) { d->GetBoneData()[2].m_kSkinToBone.m_Translate.y = 1; }},
      {"bone bound", [](NiSkinData* d) { d->GetBoneData()[0].m_kBound.m_fRadius = 9; }},
      {"vertex index", [](NiSkinData* d) { d->GetBoneData()[1].m_pkBoneVertData[0].m_usVert = 7; }},
      {"weight", [](NiSkinData* d) { d->GetBoneData()[0].m_pkBoneVertData[1].m_fWeight = 0.1f; }},
      {"vertex count",
       [](NiSkinData* d) {
         const NiSkinData::BoneVertData one[] = {{0, 1.0f}};
         d->SetBoneVertData(0, 1, one);
       }},
      {"weights dropped", [](NiSkinData* d) { d->SetBoneVertData(0, 2, nullptr); }},
      {"bone count", [](NiSkinData* d) { d->SetBoneCount(2); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.first);
    NiSkinDataPtr a = MakeSkinData();
    NiSkinDataPtr b = MakeSkinData();
    EXPECT_TRUE(a->IsEqualTo(b));
    change.second(b);
    EXPECT_FALSE(a->IsEqualTo(b));
    EXPECT_FALSE(b->IsEqualTo(a));
  }
}

// The skin-data record: the skin transform (identity), the bone count, the
// partition link when `partitionLink` is given, the weights flag and the
// bones, each with identity transform, bound (0, 0, 0) 1 and the given
// vertex count with (v, 1.0) entries when weighted (at most `entryLimit`
// of them per bone when it is not negative).
Bytes SkinDataRecord(const RawNifWriter& w, std::uint32_t boneCount,
                     const std::vector<std::uint16_t>& vertexCounts, bool weights,
                     const std::int32_t* partitionLink = nullptr, int entryLimit = -1) {
  Bytes r;
  auto identity = [&] {
    for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}) w.F32(r, f);
    for (int i = 0; i < 3; ++i) w.F32(r, 0.0f);
    w.F32(r, 1.0f);
  };
  identity();
  w.U32(r, boneCount);
  if (partitionLink != nullptr) w.I32(r, *partitionLink);
  w.U8(r, weights ? 1 : 0);
  for (std::uint16_t count : vertexCounts) {
    identity();
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f}) w.F32(r, f);
    w.U16(r, count);
    if (!weights) continue;
    for (std::uint16_t v = 0; v < count && (entryLimit < 0 || v < entryLimit); ++v) {
      w.U16(r, v);
      w.F32(r, 1.0f);
    }
  }
  return r;
}

// One partition record with the given counts and arrays; absent arrays get
// a cleared present flag.
struct PartitionRecord {
  std::uint16_t vertices, triangles, bones, strips, bonesPerVertex;
  std::vector<std::uint16_t> boneList;
  std::vector<std::uint16_t> vertexMap;  // empty: absent
  std::vector<float> weights;            // empty: absent
  std::vector<std::uint16_t> stripLengths;
  std::vector<std::uint16_t> indexes;  // empty: absent
  std::vector<std::uint8_t> palette;   // empty: absent
};

void WritePartition(const RawNifWriter& w, Bytes& r, const PartitionRecord& p) {
  for (std::uint16_t v : {p.vertices, p.triangles, p.bones, p.strips, p.bonesPerVertex}) w.U16(r, v);
  for (std::uint16_t b : p.boneList) w.U16(r, b);
  w.U8(r, p.vertexMap.empty() ? 0 : 1);
  for (std::uint16_t v : p.vertexMap) w.U16(r, v);
  w.U8(r, p.weights.empty() ? 0 : 1);
  for (float f : p.weights) w.F32(r, f);
  for (std::uint16_t s : p.stripLengths) w.U16(r, s);
  w.U8(r, p.indexes.empty() ? 0 : 1);
  for (std::uint16_t i : p.indexes) w.U16(r, i);
  w.U8(r, p.palette.empty() ? 0 : 1);
  for (std::uint8_t b : p.palette) w.U8(r, b);
}

Bytes PartitionFile(const std::vector<PartitionRecord>& partitions, std::uint32_t announced) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t partitionClass = writer.AddClass("NiSkinPartition");
  Bytes r;
  writer.U32(r, announced);
  for (const PartitionRecord& p : partitions) WritePartition(writer, r, p);
  writer.AddTopLevel(writer.AddObject(partitionClass, r));
  return writer.Build();
}

Bytes SkinDataFile(std::uint32_t boneCount, const std::vector<std::uint16_t>& vertexCounts, bool weights,
                   int entryLimit = -1) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t dataClass = writer.AddClass("NiSkinData");
  writer.AddTopLevel(writer.AddObject(
      dataClass, SkinDataRecord(writer, boneCount, vertexCounts, weights, nullptr, entryLimit)));
  return writer.Build();
}

// A partition of `triangles` triangles over three vertices, one bone.
PartitionRecord TriangleList(std::uint16_t triangles) {
  PartitionRecord p{3, triangles, 1, 0, 1, {0}, {0, 1, 2}, {1, 1, 1}, {}, {}, {0, 0, 0}};
  for (std::uint16_t i = 0; i < triangles * 3; ++i) p.indexes.push_back(i % 3);
  return p;
}

TEST(SkinData, RecordsWrittenByHandLoad) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SkinDataFile(2, {2, 1}, true));
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = NiDynamicCast<NiSkinData>(loaded[0].Get());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetBoneCount(), 2u);
  EXPECT_EQ(data->GetBoneData()[0].m_usVerts, 2);
  ASSERT_NE(data->GetBoneData()[0].m_pkBoneVertData, nullptr);
  EXPECT_EQ(data->GetBoneData()[0].m_pkBoneVertData[1].m_usVert, 1);
  EXPECT_EQ(data->GetBoneData()[1].m_kBound.m_fRadius, 1.0f);
}

TEST(SkinData, DamagedSkinRecordsAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
  };
  PartitionRecord badPalette = TriangleList(1);
  badPalette.palette = {0, 1, 0};  // bone index 1 of a one-bone partition
  PartitionRecord badIndex = TriangleList(1);
  badIndex.indexes = {0, 1, 3};  // vertex 3 of three
  PartitionRecord longStrip{3, 1, 1, 1, 1, {0}, {}, {}, {60000}, {0, 1, 2}, {}};
  // Lengths 2 and 3 sum to the five indexes, but a strip of two makes no
  // triangle.
  PartitionRecord shortStrip{3, 1, 1, 2, 1, {0}, {}, {}, {2, 3}, {0, 1, 0, 1, 2}, {}};
  const std::vector<Case> cases = {
      {"bone count past the end", SkinDataFile(100000, {1}, true)},
      {"bone count with bones missing", SkinDataFile(3, {1}, true)},
      // 40000 weighted vertices announced, two present.
      {"weights past the end", SkinDataFile(1, {40000}, true, 2)},
      {"partition count past the end", PartitionFile({TriangleList(1)}, 50000)},
      {"partition missing", PartitionFile({TriangleList(1)}, 2)},
      {"bone index past the partition's bones", PartitionFile({badPalette}, 1)},
      {"triangle index past the partition's vertices", PartitionFile({badIndex}, 1)},
      {"strip lengths summing past the end", PartitionFile({longStrip}, 1)},
      {"a strip shorter than three", PartitionFile({shortStrip}, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t error = 0;
    EXPECT_TRUE(SceneBuilder::Load(c.file, &error).empty());
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
  }
}

// --- Skin partitions ------------------------------------------------------------------

TEST(SkinPartition, RoundTripsBothKindsOfPartition) {
  NiSkinPartitionPtr partition = MakeSkinPartition();
  NiSkinPartitionPtr loaded = RoundTrip<NiSkinPartition>(partition);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(partition));
  EXPECT_TRUE(partition->IsEqualTo(loaded));
  ASSERT_EQ(loaded->GetPartitionCount(), 2u);
  const NiSkinPartition::Partition& list = loaded->GetPartitions()[0];
  EXPECT_EQ(list.GetIndexCount(), 3u);
  EXPECT_EQ(list.m_pusTriList[0], 2);
  EXPECT_EQ(list.m_pusVertexMap[2], 12);
  EXPECT_EQ(list.m_pfWeights[4], 0.75f);
  EXPECT_EQ(list.m_pucBonePalette[4], 1);
  const NiSkinPartition::Partition& strip = loaded->GetPartitions()[1];
  EXPECT_EQ(strip.m_usStrips, 1);
  EXPECT_EQ(strip.m_pusStripLengths[0], 4);
  EXPECT_EQ(strip.GetIndexCount(), 4u);
  EXPECT_EQ(strip.m_pusTriList[3], 3);
  EXPECT_EQ(strip.m_pusBones[0], 2);
}

TEST(SkinPartition, ATriangleListOfTenReadsThirtyIndexes) {
  PartitionRecord ten = TriangleList(10);
  ten.palette.clear();  // bone indexes absent
  ten.vertexMap.clear();
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(PartitionFile({ten}, 1));
  ASSERT_EQ(loaded.size(), 1u);
  auto* partition = NiDynamicCast<NiSkinPartition>(loaded[0].Get());
  ASSERT_NE(partition, nullptr);
  const NiSkinPartition::Partition& p = partition->GetPartitions()[0];
  EXPECT_EQ(p.GetIndexCount(), 30u);
  EXPECT_EQ(p.m_pusTriList[29], 2);
  EXPECT_EQ(p.m_pucBonePalette, nullptr);
  EXPECT_EQ(p.m_pusVertexMap, nullptr);
  ASSERT_NE(p.m_pfWeights, nullptr);
  // Saved again, the absent arrays stay absent.
  NiSkinPartitionPtr again = RoundTrip<NiSkinPartition>(partition);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsEqualTo(partition));
  EXPECT_EQ(again->GetPartitions()[0].m_pucBonePalette, nullptr);
}

TEST(SkinPartition, ComparisonSeesEveryArray) {
  using Partition = NiSkinPartition::Partition;
  const std::vector<std::pair<const char*, std::function<void(NiSkinPartition*)>>> changes = {
      {"bone", [](NiSkinPartition* p) { p->GetPartitions()[0].m_pusBones[1] = 5; }},
      {"weight", [](NiSkinPartition* p) { p->GetPartitions()[0].m_pfWeights[3] = 0.0f; }},
      {"vertex map", [](NiSkinPartition* p) { p->GetPartitions()[1].m_pusVertexMap[0] = 1; }},
      {"triangle index", [](NiSkinPartition* p) { p->GetPartitions()[0].m_pusTriList[2] = 1; }},
      {"strip index", [](NiSkinPartition* p) { p->GetPartitions()[1].m_pusTriList[3] = 0; }},
      {"strip length", [](NiSkinPartition* p) { p->GetPartitions()[1].m_pusStripLengths[0] = 3; }},
      {"bone index", [](NiSkinPartition* p) { p->GetPartitions()[0].m_pucBonePalette[0] = 1; }},
      {"bone indexes dropped",
       [](NiSkinPartition* p) {
         Partition& part = p->GetPartitions()[0];
         NiRawFree(part.m_pucBonePalette);
         part.m_pucBonePalette = nullptr;
       }},
      {"bones per vertex", [](NiSkinPartition* p) { p->GetPartitions()[1].m_usBonesPerVertex = 0; }},
      {"partition count", [](NiSkinPartition* p) { p->SetPartitionCount(1); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.first);
    NiSkinPartitionPtr a = MakeSkinPartition();
    NiSkinPartitionPtr b = MakeSkinPartition();
    EXPECT_TRUE(a->IsEqualTo(b));
    change.second(b);
    EXPECT_FALSE(a->IsEqualTo(b));
    EXPECT_FALSE(b->IsEqualTo(a));
  }
}

// --- Files of 10.1.0.100 and 10.1.0.101 ----------------------------------------------------

std::vector<NiObjectPtr> LoadAsVersion(const Bytes& file, std::uint32_t version) {
  OlderVersionStream stream(version);
  std::vector<NiObjectPtr> objects;
  if (!stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()))) return objects;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    objects.emplace_back(stream.GetTopLevelObjectAt(i));
  }
  return objects;
}

TEST(SkinData, OnlyFilesUpTo10_1_0_100CarryThePartitionLink) {
  const std::uint32_t headerVersion = NiObjectStream::kMinimumVersion;
  // 10.1.0.100: skin data with the partition link (link 1).
  {
    RawNifWriter writer(headerVersion);
    const std::uint16_t dataClass = writer.AddClass("NiSkinData");
    const std::uint16_t partitionClass = writer.AddClass("NiSkinPartition");
    const std::int32_t link = 1;
    writer.AddTopLevel(writer.AddObject(dataClass, SkinDataRecord(writer, 1, {1}, true, &link)));
    Bytes partition;
    writer.U32(partition, 1);
    WritePartition(writer, partition, TriangleList(1));
    writer.AddObject(partitionClass, partition);
    std::vector<NiObjectPtr> loaded =
        LoadAsVersion(writer.Build(), NiObjectStream::MakeVersion(10, 1, 0, 100));
    ASSERT_EQ(loaded.size(), 1u);
    auto* data = NiDynamicCast<NiSkinData>(loaded[0].Get());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetSkinPartition(), nullptr);
    EXPECT_EQ(data->GetSkinPartition()->GetPartitionCount(), 1u);
    EXPECT_EQ(data->GetBoneData()[0].m_usVerts, 1);
  }
  // 10.1.0.101: no link; the same bytes without it load.
  {
    RawNifWriter writer(headerVersion);
    const std::uint16_t dataClass = writer.AddClass("NiSkinData");
    writer.AddTopLevel(writer.AddObject(dataClass, SkinDataRecord(writer, 1, {1}, true)));
    std::vector<NiObjectPtr> loaded =
        LoadAsVersion(writer.Build(), NiObjectStream::MakeVersion(10, 1, 0, 101));
    ASSERT_EQ(loaded.size(), 1u);
    auto* data = NiDynamicCast<NiSkinData>(loaded[0].Get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetSkinPartition(), nullptr);
    EXPECT_EQ(data->GetBoneData()[0].m_usVerts, 1);
  }
}

}  // namespace
}  // namespace enginetest
