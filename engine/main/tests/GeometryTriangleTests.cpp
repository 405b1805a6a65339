// Legacy triangle, strip, line and particle geometry: the data classes'
// stream forms and comparisons, triangle queries, shared-normal groups,
// dynamic counts, and the refusal of files whose counts or indices do not
// fit the data.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiParticles.h"
#include "engine/main/geometry/NiParticlesData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiObjectGroup.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tests/GeometryTestSupport.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

const NiPoint3 kQuad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

template <typename T>
NiPointer<T> RoundTrip(T* object) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({object}));
  if (loaded.size() != 1) return nullptr;
  return NiDynamicCast<T>(loaded[0].Get());
}

// --- Triangle lists ------------------------------------------------------------------------

TEST(GeometryTriShape, DataSavesLoadsAndAnswersTriangleQueries) {
  NiTriShapeDataPtr data = new NiTriShapeData;
  data->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t list[6] = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(data->SetTriangles(2, list));
  const std::uint16_t sizes[3] = {2, 0, 1};
  const std::uint16_t groupIndices[3] = {1, 3, 2};
  ASSERT_TRUE(data->SetSharedNormals(3, sizes, groupIndices));

  NiPointer<NiTriShapeData> copy = RoundTrip(data.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_EQ(copy->GetTriangleCount(), 2);
  EXPECT_EQ(copy->GetActiveTriangleCount(), 2);
  EXPECT_EQ(copy->GetTriListLength(), 6u);
  ASSERT_EQ(copy->GetSharedNormalGroupCount(), 3);
  EXPECT_EQ(copy->GetSharedNormalGroup(0)->m_usCount, 2);
  EXPECT_EQ(copy->GetSharedNormalGroup(0)->m_pusIndices[1], 3);
  EXPECT_EQ(copy->GetSharedNormalGroup(1)->m_pusIndices, nullptr);
  EXPECT_EQ(copy->GetSharedNormalGroup(2)->m_pusIndices[0], 2);

  std::uint16_t i0 = 9, i1 = 9, i2 = 9;
  EXPECT_TRUE(copy->GetTriangleIndices(1, i0, i1, i2));
  EXPECT_EQ(i0, 0);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 3);
  EXPECT_FALSE(copy->GetTriangleIndices(2, i0, i1, i2));

  // The shape hands out addresses into the data's vertex array.
  NiTriShapePtr shape = new NiTriShape;
  shape->SetModelData(copy);
  const NiPoint3* p0 = nullptr;
  const NiPoint3* p1 = nullptr;
  const NiPoint3* p2 = nullptr;
  ASSERT_TRUE(shape->GetTriangleVertices(1, p0, p1, p2));
  const auto* base = reinterpret_cast<const std::uint8_t*>(copy->GetVertices());
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(p1), base + 2 * 12);
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(p2), base + 3 * 12);
  EXPECT_EQ(*p2, NiPoint3(0, 1, 0));
  EXPECT_FALSE(shape->GetTriangleVertices(2, p0, p1, p2));
  EXPECT_EQ(p0, nullptr);

  // A different index makes the lists differ.
  NiTriShapeDataPtr other = new NiTriShapeData;
  other->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t changed[6] = {0, 1, 2, 0, 2, 1};
  other->SetTriangles(2, changed);
  EXPECT_FALSE(data->IsEqualTo(other));
  EXPECT_FALSE(data->SetTriangles(1, std::vector<std::uint16_t>{0, 1, 4}.data()));  // no vertex 4
}

TEST(GeometryTriShape, SharedNormalGroupsDoNotTakePartInEquality) {
  NiTriShapeDataPtr a = new NiTriShapeData;
  NiTriShapeDataPtr b = new NiTriShapeData;
  const std::uint16_t list[3] = {0, 1, 2};
  for (NiTriShapeData* data : {a.Get(), b.Get()}) {
    data->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
    data->SetTriangles(1, list);
  }
  const std::uint16_t size = 2;
  const std::uint16_t indices[2] = {0, 3};
  b->SetSharedNormals(1, &size, indices);
  EXPECT_TRUE(a->IsEqualTo(b));
  EXPECT_TRUE(b->IsEqualTo(a));
}

// The NiTriShapeData part after the geometry data of 4 vertices.
Bytes ShapeDataRecord(RawNifWriter& w, std::uint16_t triangles, std::uint32_t listLength, bool hasList,
                      const std::vector<std::uint16_t>& list,
                      const std::vector<std::vector<std::uint16_t>>& groups) {
  Bytes r;
  WriteGeometryDataPart(w, r, 4);
  w.U16(r, triangles);
  w.U32(r, listLength);
  w.U8(r, hasList ? 1 : 0);
  for (std::uint16_t index : list) w.U16(r, index);
  w.U16(r, static_cast<std::uint16_t>(groups.size()));
  for (const auto& group : groups) {
    w.U16(r, static_cast<std::uint16_t>(group.size()));
    for (std::uint16_t index : group) w.U16(r, index);
  }
  return r;
}

TEST(GeometryTriShape, ALengthWithoutAListLoadsAndSavesWithoutOne) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  std::vector<NiObjectPtr> loaded =
      LoadSingleRecord(w, "NiTriShapeData", ShapeDataRecord(w, 4, 12, false, {}, {{}, {2}}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = NiDynamicCast<NiTriShapeData>(loaded[0].Get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTriList(), nullptr);
  EXPECT_EQ(data->GetTriListLength(), 12u);
  std::uint16_t i0, i1, i2;
  EXPECT_FALSE(data->GetTriangleIndices(0, i0, i1, i2));
  // The empty group read no indices; the next group read its own.
  ASSERT_EQ(data->GetSharedNormalGroupCount(), 2);
  EXPECT_EQ(data->GetSharedNormalGroup(0)->m_usCount, 0);
  EXPECT_EQ(data->GetSharedNormalGroup(1)->m_pusIndices[0], 2);

  // Saved: length 12, flag 0, the empty group as a single 16-bit zero.
  const Bytes saved = SceneBuilder::Save({data});
  const std::uint8_t tail[] = {12, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 2, 0};
  bool found = false;
  for (std::size_t i = 0; i + sizeof(tail) <= saved.size(); ++i) {
    if (std::memcmp(saved.data() + i, tail, sizeof(tail)) == 0) found = true;
  }
  EXPECT_TRUE(found);
  NiPointer<NiTriShapeData> again = RoundTrip(data);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(data->IsEqualTo(again));
  EXPECT_EQ(again->GetTriList(), nullptr);
}

TEST(GeometryTriShape, FiftyGroupsOfFourGetSeparatePlacesInGrowingBlocks) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  std::vector<std::vector<std::uint16_t>> groups;
  for (std::uint16_t g = 0; g < 50; ++g) {
    groups.push_back({static_cast<std::uint16_t>(g % 4), 3, 2, static_cast<std::uint16_t>((g / 4) % 4)});
  }
  std::vector<NiObjectPtr> loaded =
      LoadSingleRecord(w, "NiTriShapeData", ShapeDataRecord(w, 0, 0, false, {}, groups));
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = static_cast<NiTriShapeData*>(loaded[0].Get());
  ASSERT_EQ(data->GetSharedNormalGroupCount(), 50);
  // 50 places first (12 groups), then 100 (25 groups), then 200.
  ASSERT_EQ(data->GetIndexPoolBlockCount(), 3u);
  EXPECT_EQ(data->GetIndexPoolBlockCapacity(0), 200u);
  EXPECT_EQ(data->GetIndexPoolBlockCapacity(1), 100u);
  EXPECT_EQ(data->GetIndexPoolBlockCapacity(2), 50u);
  for (std::uint16_t g = 0; g < 50; ++g) {
    const NiTriShapeData::SharedNormalGroup* group = data->GetSharedNormalGroup(g);
    ASSERT_EQ(group->m_usCount, 4);
    EXPECT_EQ(group->m_pusIndices[0], g % 4);
    EXPECT_EQ(group->m_pusIndices[3], (g / 4) % 4);
    for (std::uint16_t h = 0; h < g; ++h) {
      const std::uint16_t* a = group->m_pusIndices;
      const std::uint16_t* b = data->GetSharedNormalGroup(h)->m_pusIndices;
      EXPECT_TRUE(a + 4 <= b || b + 4 <= a) << "groups " << g << " and " << h << " overlap";
    }
  }
}

TEST(GeometryTriShape, FilesWithIndicesOutsideTheDataAreRefused) {
  struct Case {
    const char* what;
    std::uint16_t triangles;
    std::uint32_t length;
    std::vector<std::uint16_t> list;
    std::vector<std::vector<std::uint16_t>> groups;
  };
  const Case cases[] = {
      {"a triangle names vertex 4 of 4", 1, 3, {0, 1, 4}, {}},
      {"the list is shorter than the triangles", 2, 3, {0, 1, 2}, {}},
      {"the list does not hold whole triangles", 1, 4, {0, 1, 2, 3}, {}},
      {"a shared-normal group names vertex 7", 1, 3, {0, 1, 2}, {{1, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    std::uint32_t error = 0;
    EXPECT_TRUE(LoadSingleRecord(w, "NiTriShapeData",
                                 ShapeDataRecord(w, c.triangles, c.length, true, c.list, c.groups), &error)
                    .empty());
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
  }
  // Counts larger than the file.
  {
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    Bytes r;
    WriteGeometryDataPart(w, r, 4);
    w.U16(r, 1);
    w.U32(r, 0x7FFFFFFF);
    w.U8(r, 1);
    w.U16(r, 0);
    EXPECT_TRUE(LoadSingleRecord(w, "NiTriShapeData", r).empty());
  }
  {
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    Bytes r;
    WriteGeometryDataPart(w, r, 4);
    w.U16(r, 0);
    w.U32(r, 0);
    w.U8(r, 0);
    w.U16(r, 3);
    w.U16(r, 0xFFFF);  // a group of 65535 indices in a short file
    EXPECT_TRUE(LoadSingleRecord(w, "NiTriShapeData", r).empty());
  }
}

TEST(GeometryTriShape, DynamicDataChangesEachCountAlone) {
  NiTriShapeDynamicDataPtr data = new NiTriShapeDynamicData;
  EXPECT_EQ(data->GetActiveVertexCount(), 0);
  EXPECT_EQ(data->GetActiveTriangleCount(), 0);
  data->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t list[6] = {0, 1, 2, 0, 2, 3};
  data->SetTriangles(2, list);
  data->SetActiveVertexCount(3);
  data->SetVertexCount(2);
  EXPECT_EQ(data->GetVertexCount(), 2);
  EXPECT_EQ(data->GetActiveVertexCount(), 3);  // left as it was
  data->SetVertexCount(9);                     // the arrays hold only 4
  EXPECT_EQ(data->GetVertexCount(), 2);
  data->SetVertexCount(4);
  data->SetActiveTriangleCount(1);
  data->SetTriangleCount(2);
  EXPECT_EQ(data->GetActiveTriangleCount(), 1);

  NiPointer<NiTriShapeDynamicData> copy = RoundTrip(data.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_EQ(copy->GetActiveVertexCount(), 3);
  EXPECT_EQ(copy->GetActiveTriangleCount(), 1);
  copy->SetActiveTriangleCount(2);
  EXPECT_FALSE(data->IsEqualTo(copy));

  // More in use than there are is refused.
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes r = ShapeDataRecord(w, 1, 3, true, {0, 1, 2}, {});
  w.U16(r, 5);
  w.U16(r, 1);
  EXPECT_TRUE(LoadSingleRecord(w, "NiTriShapeDynamicData", r).empty());

  // The plain data sets a count and its active count together.
  NiTriShapeDataPtr plain = new NiTriShapeData;
  plain->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  plain->SetVertexCount(3);
  EXPECT_EQ(plain->GetActiveVertexCount(), 3);
}

// --- Strips --------------------------------------------------------------------------------

TEST(GeometryTriStrips, StripsGiveTrianglesOfOneWinding) {
  NiTriStripsDataPtr data = new NiTriStripsData;
  data->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t lengths[2] = {4, 3};
  const std::uint16_t indices[7] = {0, 1, 2, 3, 3, 2, 1};
  ASSERT_TRUE(data->SetStrips(2, lengths, indices));
  EXPECT_EQ(data->GetTriangleCount(), 3);
  struct Case {
    std::uint16_t triangle;
    std::uint16_t i0, i1, i2;
  };
  const Case cases[] = {{0, 0, 1, 2}, {1, 2, 1, 3}, {2, 3, 2, 1}};
  for (const Case& c : cases) {
    std::uint16_t i0 = 0, i1 = 0, i2 = 0;
    ASSERT_TRUE(data->GetTriangleIndices(c.triangle, i0, i1, i2));
    EXPECT_EQ(i0, c.i0) << "triangle " << c.triangle;
    EXPECT_EQ(i1, c.i1) << "triangle " << c.triangle;
    EXPECT_EQ(i2, c.i2) << "triangle " << c.triangle;
  }
  std::uint16_t i0, i1, i2;
  EXPECT_FALSE(data->GetTriangleIndices(3, i0, i1, i2));
  EXPECT_EQ(data->GetMemorySize(), 4u * 12 + 2u * (2 + 7));
  // A strip of two makes no triangle and is not taken.
  const std::uint16_t shortLengths[2] = {5, 2};
  EXPECT_FALSE(data->SetStrips(2, shortLengths, indices));
  EXPECT_EQ(data->GetTriangleCount(), 3);

  NiTriStripsPtr strips = new NiTriStrips;
  strips->SetModelData(data);
  const NiPoint3* p0 = nullptr;
  const NiPoint3* p1 = nullptr;
  const NiPoint3* p2 = nullptr;
  ASSERT_TRUE(strips->GetTriangleVertices(1, p0, p1, p2));
  EXPECT_EQ(p0, data->GetVertices() + 2);
  EXPECT_EQ(p1, data->GetVertices() + 1);
  EXPECT_EQ(*p2, NiPoint3(0, 1, 0));

  NiPointer<NiTriStripsData> copy = RoundTrip(data.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_EQ(copy->GetStripListsLength(), 7u);
  const std::uint16_t otherIndices[7] = {0, 1, 2, 3, 3, 2, 0};
  NiTriStripsDataPtr other = new NiTriStripsData;
  other->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  other->SetStrips(2, lengths, otherIndices);
  EXPECT_FALSE(data->IsEqualTo(other));

  // Without indices the strips save and load without them.
  NiTriStripsDataPtr bare = new NiTriStripsData;
  bare->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  ASSERT_TRUE(bare->SetStrips(2, lengths, nullptr));
  NiPointer<NiTriStripsData> bareCopy = RoundTrip(bare.Get());
  ASSERT_NE(bareCopy, nullptr);
  EXPECT_EQ(bareCopy->GetStripLists(), nullptr);
  EXPECT_EQ(bareCopy->GetStripCount(), 2);
  EXPECT_TRUE(bare->IsEqualTo(bareCopy));
  EXPECT_FALSE(bare->IsEqualTo(data));
}

TEST(GeometryTriStrips, ShapesCopyAndDescribeThemselves) {
  NiTriStripsPtr strips = new NiTriStrips;
  NiTriStripsDataPtr data = new NiTriStripsData;
  strips->SetModelData(data);
  NiObjectPtr copy = strips->Clone();
  auto* copied = NiDynamicCast<NiTriStrips>(copy.Get());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, strips);
  EXPECT_EQ(copied->GetModelData(), data);  // shared, not copied
  NiDebugStringList lines;
  strips->AddDebugStrings(&lines);
  EXPECT_STREQ(lines.GetAt(lines.GetSize() - 1), "--- NiTriStrips ---");
  NiPointer<NiTriStrips> loaded = RoundTrip(strips.Get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(strips->IsEqualTo(loaded));
}

TEST(GeometryTriStrips, StripFilesThatDisagreeWithTheirCountsAreRefused) {
  struct Case {
    const char* what;
    std::uint16_t triangles;
    std::vector<std::uint16_t> lengths;
    std::vector<std::uint16_t> indices;
  };
  const Case cases[] = {
      {"lengths add up to more than the triangles", 1, {4}, {0, 1, 2, 3}},
      {"a strip of two", 2, {4, 2}, {0, 1, 2, 3, 0, 1}},
      {"a strip of one", 2, {5, 1}, {0, 1, 2, 3, 0, 1}},
      {"an index names vertex 4 of 4", 1, {3}, {0, 1, 4}},
      {"more strips than the file holds", 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    Bytes r;
    WriteGeometryDataPart(w, r, 4);
    w.U16(r, c.triangles);
    w.U16(r, static_cast<std::uint16_t>(c.lengths.size()));
    if (!c.indices.empty()) {
      for (std::uint16_t length : c.lengths) w.U16(r, length);
      w.U8(r, 1);
      for (std::uint16_t index : c.indices) w.U16(r, index);
    }
    EXPECT_TRUE(LoadSingleRecord(w, "NiTriStripsData", r).empty());
  }
}

TEST(GeometryTriStrips, ArraysAreCarvedFromTheFilesGroup) {
  NiTriStripsDataPtr data = new NiTriStripsData;
  data->SetData(4, kQuad, nullptr, nullptr, nullptr, 0, 0);
  // Two strips of four: both arrays keep the group's 4-byte alignment.
  const std::uint16_t lengths[2] = {4, 4};
  const std::uint16_t indices[8] = {0, 1, 2, 3, 3, 2, 1, 0};
  data->SetStrips(2, lengths, indices);
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  w.AddGroup(data->GetMemorySize());
  Bytes r;
  w.U32(r, 1);  // group 1
  w.U16(r, 4);
  w.U8(r, 0);
  w.U8(r, 0);
  w.U8(r, 1);
  for (const NiPoint3& p : kQuad) {
    w.F32(r, p.x);
    w.F32(r, p.y);
    w.F32(r, p.z);
  }
  w.U16(r, 0);
  w.U8(r, 0);
  for (int i = 0; i < 4; ++i) w.F32(r, 0);
  w.U8(r, 0);
  w.U16(r, 0);
  w.I32(r, -1);
  w.U16(r, 4);  // triangles
  w.U16(r, 2);
  w.U16(r, 4);
  w.U16(r, 4);
  w.U8(r, 1);
  for (std::uint16_t index : indices) w.U16(r, index);
  std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiTriStripsData", r);
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = static_cast<NiTriStripsData*>(loaded[0].Get());
  NiObjectGroup* group = copy->GetGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetFreeBytes(), 0u);
  const auto* block = static_cast<const std::uint8_t*>(group->GetBlock());
  const auto* lists = reinterpret_cast<const std::uint8_t*>(copy->GetStripLists());
  EXPECT_GE(lists, block);
  EXPECT_LT(lists, block + group->GetSize());
  EXPECT_TRUE(data->IsEqualTo(copy));
}

// --- Lines and particles ------------------------------------------------------------------

TEST(GeometryLines, EachVertexCarriesOneConnectionFlag) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes r;
  WriteGeometryDataPart(w, r, 4);
  for (std::uint8_t flag : {1, 1, 0, 1}) w.U8(r, flag);
  std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiLinesData", r);
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = NiDynamicCast<NiLinesData>(loaded[0].Get());
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->GetFlags(), nullptr);
  EXPECT_EQ(data->GetFlags()[2], 0);
  EXPECT_EQ(data->GetFlags()[3], 1);
  NiPointer<NiLinesData> copy = RoundTrip(data);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  const std::uint8_t changed[4] = {1, 1, 1, 1};
  copy->SetFlags(changed);
  EXPECT_FALSE(data->IsEqualTo(copy));
  // The flags limit how far the vertex count may grow.
  copy->SetVertexCount(3);
  copy->SetVertexCount(8);
  EXPECT_EQ(copy->GetVertexCount(), 3);

  // Three flags for four vertices: the file is short.
  RawNifWriter shortWriter(NiObjectStream::kCurrentVersion);
  Bytes shortRecord;
  WriteGeometryDataPart(shortWriter, shortRecord, 4);
  for (std::uint8_t flag : {1, 1, 0}) shortWriter.U8(shortRecord, flag);
  EXPECT_TRUE(LoadSingleRecord(shortWriter, "NiLinesData", shortRecord).empty());

  NiLinesPtr lines = new NiLines;
  lines->SetModelData(data);
  NiPointer<NiLines> linesCopy = RoundTrip(lines.Get());
  ASSERT_NE(linesCopy, nullptr);
  EXPECT_TRUE(lines->IsEqualTo(linesCopy));
  NiObjectPtr clone = lines->Clone();
  EXPECT_NE(clone.Get(), static_cast<NiObject*>(lines.Get()));
  EXPECT_NE(NiDynamicCast<NiLines>(clone.Get()), nullptr);
}

TEST(GeometryParticles, BothNamesMakeParticlesThatAreNotCopied) {
  for (const char* name : {"NiParticles", "NiAutoNormalParticles"}) {
    SCOPED_TRACE(name);
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    Bytes r;
    w.ObjectNET(r, "sparks");
    w.AVObject(r, 0);
    w.I32(r, -1);
    w.I32(r, -1);
    w.U32(r, 0);
    w.I32(r, -1);
    w.U8(r, 1);
    std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, name, r);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_NE(NiDynamicCast<NiParticles>(loaded[0].Get()), nullptr);
  }
  NiParticlesPtr particles = new NiParticles;
  particles->SetModelData(new NiParticlesData);
  NiPointer<NiParticles> copy = RoundTrip(particles.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(particles->IsEqualTo(copy));
  NiCloneContext context;
  EXPECT_EQ(particles->CreateCopy(context), particles);
}

}  // namespace
}  // namespace enginetest
