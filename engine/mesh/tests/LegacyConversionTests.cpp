// Legacy geometry: the version gate, replacement in the scene graph,
// shared data, strips, lines, skin weights, colours, channel formats,
// skins with and without partitions, screen elements, collision objects
// and material entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiScreenElements.h"
#include "engine/main/geometry/NiScreenElementsData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCollisionObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/math/NiColorA.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshScreenElements.h"
#include "engine/mesh/NiSkinningMeshModifier.h"

// A controller that animates nothing: what the conversion does with a
// shape's controllers is all that is looked at.
class IdleController : public NiTimeController {
  NiDeclareType

      public : void
               Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};
NiImplementType(IdleController, NiTimeController);

// A controller class whose name is the morpher's written in capitals.
class NIGEOMMORPHERCONTROLLER : public NiTimeController {
  NiDeclareType

      public : void
               Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};
NiImplementType(NIGEOMMORPHERCONTROLLER, NiTimeController);

// A collision object that copies itself and counts its copies.
class CopyableCollision : public NiCollisionObject {
  NiDeclareType

      public : void
               UpdateWorldData() override {}
  void RecreateWorldData() override {}
  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new CopyableCollision;
    RegisterCopy(context, copy);
    ++ms_iCopies;
    return copy;
  }
  static inline int ms_iCopies = 0;
};
NiImplementType(CopyableCollision, NiCollisionObject);

namespace {

using LGC = NiLegacyGeometryConverter;
using Sem = NiCommonSemantics;
using DS = NiDataStream;

NiPointer<NiTriShapeData> Quad() {
  NiPointer<NiTriShapeData> data = new NiTriShapeData;
  const NiPoint3 points[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  const NiPoint3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  data->SetData(4, points, normals, nullptr, nullptr, 0, 0);
  const std::uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
  data->SetTriangles(2, triangles);
  return data;
}

// Runs the registered passes over the objects as a file of `version`;
// the top-level objects afterwards.
std::vector<NiObjectPtr> Convert(const std::vector<NiObject*>& objects, std::uint32_t version) {
  NiObjectStream stream;
  stream.SetFileVersion(version);
  for (NiObject* object : objects) stream.AddTopLevelObject(object);
  LGC::ConvertScene(stream, stream.GetTopLevelObjects());
  LGC::FinishScene(stream, stream.GetTopLevelObjects());
  std::vector<NiObjectPtr> out;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i)
    out.push_back(stream.GetTopLevelObjectAt(i));
  stream.RemoveAllTopLevelObjects();
  return out;
}

std::vector<std::uint32_t> Indices(NiMesh* mesh) {
  std::vector<std::uint32_t> out;
  NiDataStreamElementLock lock(mesh, Sem::GetString(Sem::E_INDEX), 0, DS::F_UINT16_1, DS::LOCK_READ);
  if (!lock.IsLocked()) return out;
  const auto* data = static_cast<const std::uint16_t*>(lock.GetData());
  for (std::uint32_t i = 0; i < lock.GetDataStream()->GetCount(); ++i) out.push_back(data[i]);
  return out;
}

}  // namespace

TEST(LegacyConversion, OnlyFilesUpTo20309AreConverted) {
  NiPointer<NiTriShape> shape = new NiTriShape;
  shape->SetModelData(Quad());
  shape->SetName("quad");
  auto converted = Convert({shape}, 0x14030009);
  ASSERT_EQ(converted.size(), 1u);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(converted[0]));
  ASSERT_NE(mesh, nullptr);
  EXPECT_STREQ(static_cast<const char*>(mesh->GetName()), "quad");
  EXPECT_EQ(Indices(mesh), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_NE(mesh->FindStreamRef(Sem::POSITION(), 0), nullptr);
  EXPECT_NE(mesh->FindStreamRef(Sem::NORMAL(), 0), nullptr);
  EXPECT_EQ(mesh->GetCachedPrimitiveCount(), 2);

  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiTriShape> child = new NiTriShape;
  child->SetModelData(Quad());
  root->AttachChild(child);
  auto kept = Convert({root}, 0x1403000A);
  EXPECT_EQ(root->GetAt(0), static_cast<NiAVObject*>(child));  // neither converted nor removed
}

TEST(LegacyConversion, TheMeshTakesOverTheControllersInOrder) {
  NiPointer<NiTriShape> shape = new NiTriShape;
  shape->SetModelData(Quad());
  NiPointer<IdleController> first = new IdleController;
  NiPointer<IdleController> second = new IdleController;
  second->SetTarget(shape);
  first->SetTarget(shape);  // prepended: first, then second
  ASSERT_EQ(shape->GetControllers(), first.Get());
  auto converted = Convert({shape}, 0x14030009);
  ASSERT_EQ(converted.size(), 1u);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(converted[0]));
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->GetControllers(), first.Get());
  EXPECT_EQ(first->GetNext(), second.Get());
  EXPECT_EQ(second->GetNext(), nullptr);
  EXPECT_EQ(first->GetTarget(), mesh);
  EXPECT_EQ(second->GetTarget(), mesh);
  EXPECT_EQ(shape->GetControllers(), nullptr);

  EXPECT_FALSE(LGC::HasGeomMorpher(mesh));
  NiPointer<NIGEOMMORPHERCONTROLLER> morpher = new NIGEOMMORPHERCONTROLLER;
  morpher->SetTarget(mesh);
  EXPECT_TRUE(LGC::HasGeomMorpher(mesh));  // the class name in any letter case

  // A shape that is not converted keeps its controllers.
  NiPointer<NiTriShape> later = new NiTriShape;
  later->SetModelData(Quad());
  NiPointer<IdleController> kept = new IdleController;
  kept->SetTarget(later);
  Convert({later}, 0x1403000A);
  EXPECT_EQ(later->GetControllers(), kept.Get());
  EXPECT_EQ(kept->GetTarget(), later.Get());
}

TEST(LegacyConversion, ChildPlacesSharedDataAndLeftovers) {
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiTriShapeData> data = Quad();
  NiPointer<NiTriShape> a = new NiTriShape, b = new NiTriShape;
  a->SetModelData(data);
  b->SetModelData(data);
  NiPointer<NiTriShape> empty = new NiTriShape;  // no data: left, then removed
  root->AttachChild(a);
  root->AttachChild(empty);
  root->AttachChild(b);
  Convert({root}, 0x14030009);
  auto* first = NiDynamicCast<NiMesh>(root->GetAt(0));
  auto* second = NiDynamicCast<NiMesh>(root->GetAt(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(root->GetAt(1), nullptr);
  EXPECT_EQ(second->FindStreamRef(Sem::POSITION(), 0)->GetDataStream(),
            first->FindStreamRef(Sem::POSITION(), 0)->GetDataStream());
  EXPECT_EQ(second->GetCachedPrimitiveCount(), 2);
}

TEST(LegacyConversion, StripsAreStitched) {
  struct Case {
    std::vector<std::uint16_t> m_kLengths;
    std::vector<std::uint16_t> m_kSource;
    std::vector<std::uint32_t> m_kExpected;
  };
  const Case cases[] = {
      {{4, 4}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 7}},
      {{3, 4}, {0, 1, 2, 4, 5, 6, 7}, {0, 1, 2, 2, 4, 4, 4, 5, 6, 7}},
      {{5}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LGC::StitchStrips(c.m_kSource.data(), static_cast<std::uint32_t>(c.m_kSource.size()),
                                static_cast<std::uint16_t>(c.m_kLengths.size()), c.m_kLengths.data()),
              c.m_kExpected);
  }
  const std::uint16_t lengths[2] = {4, 9};
  const std::uint16_t source[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_TRUE(LGC::StitchStrips(source, 8, 2, lengths).empty());  // a strip past the list
  // Through a whole object.
  NiPointer<NiTriStripsData> data = new NiTriStripsData;
  const NiPoint3 points[8] = {};
  data->SetData(8, points, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t four[2] = {4, 4};
  data->SetStrips(2, four, source);
  NiPointer<NiTriStrips> strips = new NiTriStrips;
  strips->SetModelData(data);
  auto converted = Convert({strips}, 0x14030009);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(converted[0]));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetPrimitiveType(), NiMesh::PRIMITIVE_TRISTRIPS);
  EXPECT_EQ(Indices(mesh).size(), 11u);
}

TEST(LegacyConversion, LinesPairTheFlaggedVertices) {
  const std::uint8_t all[3] = {1, 1, 1};
  EXPECT_EQ(LGC::LineIndices(all, 3), (std::vector<std::uint32_t>{0, 1, 1, 2, 2, 0}));
  const std::uint8_t some[4] = {1, 0, 1, 0};
  EXPECT_EQ(LGC::LineIndices(some, 4), (std::vector<std::uint32_t>{0, 1, 2, 3}));
  NiPointer<NiLinesData> data = new NiLinesData;
  const NiPoint3 points[3] = {};
  data->SetData(3, points, nullptr, nullptr, nullptr, 0, 0);
  data->SetFlags(all);
  NiPointer<NiLines> lines = new NiLines;
  lines->SetModelData(data);
  auto converted = Convert({lines}, 0x14030009);
  auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(converted[0]));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetPrimitiveType(), NiMesh::PRIMITIVE_LINES);
  EXPECT_EQ(Indices(mesh), (std::vector<std::uint32_t>{0, 1, 1, 2, 2, 0}));
}

TEST(LegacyConversion, RulesOfStreams) {
  // Access: static consistency without the keep bit gives static write.
  EXPECT_EQ(LGC::GetStreamAccess(0x00, 0x4000, 0x01), 0x02);
  EXPECT_EQ(LGC::GetStreamAccess(0x01, 0x4000, 0x01), 0x03);
  EXPECT_EQ(LGC::GetStreamAccess(0x00, 0x0000, 0x01), 0x05);
  EXPECT_EQ(LGC::GetStreamAccess(0x00, 0x8000, 0x01), 0x04);
  // Colours: rounded BGRA on platform 2, truncated RGBA on 3.
  const NiColorA color{1.0f, 0.5f, 0.0f, 1.0f};
  std::uint32_t packed = 0;
  EXPECT_EQ(LGC::PackColors(&packed, &color, 1, 2), DS::F_NORMUINT8_4_BGRA);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&packed);
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0, 128, 255, 255}));
  EXPECT_EQ(LGC::PackColors(&packed, &color, 1, 3), DS::F_NORMUINT8_4);
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{255, 127, 0, 255}));
  // Channel types.
  EXPECT_EQ(LGC::ChannelFormat(9), DS::F_UINT32_1);
  EXPECT_EQ(LGC::ChannelFormat(3), DS::F_FLOAT32_3);
  EXPECT_EQ(LGC::ChannelFormat(31), DS::F_FLOAT32_3);
  EXPECT_EQ(LGC::ChannelFormat(28), DS::F_UINT8_4);
}

TEST(LegacyConversion, FiveBonesKeepTheFourLargest) {
  float weights[4] = {0, 0, 0, 0};
  std::int16_t bones[4] = {0, 0, 0, 0};
  const float given[5] = {0.1f, 0.4f, 0.05f, 0.3f, 0.15f};
  for (std::int16_t b = 0; b < 5; ++b) LGC::InsertWeight(weights, bones, b, given[b]);
  EXPECT_EQ(std::vector<std::int16_t>(bones, bones + 4), (std::vector<std::int16_t>{1, 3, 4, 0}));
  EXPECT_FLOAT_EQ(weights[3], 0.1f);

  // Through a skinned shape: the weights are scaled to sum 1; the
  // modifier is software-marked (no partition) and attached.
  NiPointer<NiNode> root = new NiNode;
  std::vector<NiAVObject*> boneNodes;
  std::vector<NiPointer<NiNode>> keep;
  for (int i = 0; i < 5; ++i) {
    keep.push_back(new NiNode);
    root->AttachChild(keep.back());
    boneNodes.push_back(keep.back());
  }
  NiPointer<NiSkinData> skinData = new NiSkinData;
  skinData->SetBoneCount(5);
  for (std::uint32_t b = 0; b < 5; ++b) {
    const NiSkinData::BoneVertData pair{0, given[b]};
    skinData->SetBoneVertData(b, 1, &pair);
  }
  NiPointer<NiTriShape> shape = new NiTriShape;
  shape->SetModelData(Quad());
  shape->SetSkinInstance(new NiSkinInstance(skinData, root, boneNodes.data()));
  root->AttachChild(shape);
  Convert({root}, 0x14030009);
  auto* mesh = NiDynamicCast<NiMesh>(root->GetAt(5));
  ASSERT_NE(mesh, nullptr);
  NiDataStreamElementLock lock(mesh, Sem::GetString(Sem::E_BLENDWEIGHT), 0, DS::F_FLOAT32_4, DS::LOCK_READ);
  ASSERT_TRUE(lock.IsLocked());
  const auto* w = static_cast<const float*>(lock.GetData());
  EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1.0f, 1e-6f);
  EXPECT_NEAR(w[0], 0.4f / 0.95f, 1e-6f);
  EXPECT_EQ(w[4], 1.0f);  // vertex 1 has no weights: bone 0
  auto* skin = NiDynamicCast<NiSkinningMeshModifier>(mesh->GetModifierAt(mesh->GetModifierCount() - 1));
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->GetSoftwareSkinned());
  EXPECT_TRUE(skin->GetRecomputeBounds());
  EXPECT_EQ(skin->GetBoneCount(), 5u);
}

namespace {

// Legacy screen elements over a quad of four vertices and two triangles,
// with `capacity` polygon records; the counters in their stored order
// (polygon step, polygon count, vertex capacity, vertex step, index
// capacity, index step).
NiPointer<NiScreenElements> LegacyScreen(std::uint16_t capacity, const std::vector<std::uint16_t>& records,
                                         const std::vector<std::uint16_t>& handles,
                                         const std::vector<std::uint16_t>& counters) {
  NiPointer<NiScreenElementsData> data = new NiScreenElementsData;
  const NiPoint3 points[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  const NiPoint3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  data->SetData(4, points, normals, nullptr, nullptr, 0, 0);
  const std::uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
  data->SetTriangles(2, triangles);
  EXPECT_TRUE(data->SetPolygonCapacity(capacity));
  for (std::size_t r = 0; r < records.size() / 4; ++r)
    std::memcpy(data->GetPolygonRecord(static_cast<std::uint16_t>(r)), &records[r * 4], 8);
  std::copy(handles.begin(), handles.end(), data->GetPolygonIndices());
  for (std::uint32_t c = 0; c < counters.size(); ++c) data->SetCounter(c, counters[c]);
  NiPointer<NiScreenElements> screen = new NiScreenElements;
  screen->SetModelData(data);
  return screen;
}

}  // namespace

TEST(LegacyConversion, ScreenElementsKeepTheirPolygonsHandlesAndSteps) {
  NiPointer<NiNode> root = new NiNode;
  root->AttachChild(LegacyScreen(2, {4, 0, 2, 0}, {0xFFFF, 0}, {0, 1, 4, 0, 18, 4}));
  Convert({root}, 0x14030009);
  auto* screen = NiDynamicCast<NiMeshScreenElements>(root->GetAt(0));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetMaxPQuantity(), 2);
  EXPECT_EQ(screen->GetNumPolygons(), 1);
  EXPECT_EQ(screen->GetMaxVQuantity(), 4);
  EXPECT_EQ(screen->GetMaxIQuantity(), 6);  // the legacy index capacity 18 divided by 3
  EXPECT_TRUE(screen->HasNormals());
  EXPECT_FALSE(screen->IsValid(0));
  ASSERT_TRUE(screen->IsValid(1));
  const NiMeshScreenElements::Polygon* polygon = screen->GetPolygon(1);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->m_usNumVertices, 4);
  EXPECT_EQ(polygon->m_usNumTriangles, 2);
  std::uint16_t indices[6] = {};
  ASSERT_TRUE(screen->GetIndices(1, indices, 6));
  EXPECT_EQ(std::vector<std::uint16_t>(indices, indices + 6), (std::vector<std::uint16_t>{0, 1, 2, 2, 1, 3}));
  // A polygon step of 0 grows by one polygon: a second polygon takes the
  // free handle 0 within the capacity, a third grows it to 3.
  EXPECT_EQ(screen->Insert(3), 0);
  EXPECT_EQ(screen->GetNumPolygons(), 2);
  EXPECT_EQ(screen->GetMaxPQuantity(), 2);
  EXPECT_GE(screen->GetMaxVQuantity(), 7);
  EXPECT_GE(screen->GetMaxIQuantity(), 9);
  ASSERT_TRUE(screen->GetIndices(0, indices, 3));
  EXPECT_EQ(std::vector<std::uint16_t>(indices, indices + 3), (std::vector<std::uint16_t>{4, 5, 6}));
  EXPECT_EQ(screen->Insert(3), 2);
  EXPECT_EQ(screen->GetMaxPQuantity(), 3);
}

TEST(LegacyConversion, ScreenElementCapacitiesAndSteps) {
  struct Case {
    std::uint16_t indexCapacity, indexStep, polygonStep, vertexStep;
    std::uint16_t maxIndices, indexGrowBy, polygonGrowBy, vertexGrowBy;
  };
  // Index values are counted from the legacy index capacity divided by 3;
  // the index step is a multiple of 3, at least 3; the other steps are at
  // least 1.
  const Case cases[] = {{30, 0, 0, 0, 10, 3, 1, 1}, {31, 2, 5, 0, 10, 3, 5, 1}, {18, 7, 0, 2, 6, 6, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indexCapacity);
    NiPointer<NiNode> root = new NiNode;
    root->AttachChild(LegacyScreen(1, {4, 0, 2, 0}, {0},
                                   {c.polygonStep, 1, 4, c.vertexStep, c.indexCapacity, c.indexStep}));
    Convert({root}, 0x14030009);
    auto* screen = NiDynamicCast<NiMeshScreenElements>(root->GetAt(0));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetMaxIQuantity(), c.maxIndices);
    EXPECT_EQ(screen->GetIGrowBy(), c.indexGrowBy);
    EXPECT_EQ(screen->GetPGrowBy(), c.polygonGrowBy);
    EXPECT_EQ(screen->GetVGrowBy(), c.vertexGrowBy);
  }
}

TEST(LegacyConversion, ScreenElementsWhoseRecordsDoNotFitStayAndAreRemoved) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> records;
    std::vector<std::uint16_t> handles;
    std::vector<std::uint16_t> counters;
  };
  const Case cases[] = {
      {"more polygons than records", {4, 0, 2, 0}, {0, 0xFFFF}, {1, 3, 8, 1, 30, 3}},
      {"vertices past the streams", {5, 0, 2, 0}, {0, 0xFFFF}, {1, 1, 8, 1, 30, 3}},
      {"indices past the stream", {4, 0, 3, 0}, {0, 0xFFFF}, {1, 1, 8, 1, 30, 3}},
      {"a record not at the front", {4, 1, 2, 0}, {0, 0xFFFF}, {1, 1, 8, 1, 30, 3}},
      {"a handle past the polygons", {4, 0, 2, 0}, {1, 0xFFFF}, {1, 1, 8, 1, 30, 3}},
      {"one polygon under two handles", {4, 0, 2, 0}, {0, 0}, {1, 1, 8, 1, 30, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A second object over the same data finds nothing to share.
    NiPointer<NiNode> root = new NiNode;
    NiPointer<NiScreenElements> first = LegacyScreen(2, c.records, c.handles, c.counters);
    NiPointer<NiScreenElements> second = new NiScreenElements;
    second->SetModelData(first->GetModelData());
    root->AttachChild(first);
    root->AttachChild(second);
    Convert({root}, 0x14030009);
    EXPECT_EQ(root->GetAt(0), nullptr);
    EXPECT_EQ(root->GetAt(1), nullptr);
  }
}

TEST(LegacyConversion, TheMeshGetsACloneOfTheCollisionObject) {
  NiPointer<NiTriShapeData> data = Quad();
  NiPointer<NiTriShape> first = new NiTriShape;
  NiPointer<NiTriShape> second = new NiTriShape;
  first->SetModelData(data);
  second->SetModelData(data);
  NiPointer<CopyableCollision> collision = new CopyableCollision;
  NiPointer<CopyableCollision> sharedCollision = new CopyableCollision;
  first->SetCollisionObject(collision);
  second->SetCollisionObject(sharedCollision);
  const int copiesBefore = CopyableCollision::ms_iCopies;
  NiPointer<NiNode> root = new NiNode;
  root->AttachChild(first);
  root->AttachChild(second);
  Convert({root}, 0x14030009);
  auto* mesh = NiDynamicCast<NiMesh>(root->GetAt(0));
  ASSERT_NE(mesh, nullptr);
  NiCollisionObject* moved = mesh->GetCollisionObject();
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved, collision.Get());
  EXPECT_EQ(moved->GetSceneObject(), mesh);
  EXPECT_EQ(first->GetCollisionObject(), nullptr);
  EXPECT_EQ(collision->GetSceneObject(), nullptr);
  // The second shape shares the first one's streams: its collision object
  // is taken and not given to its mesh.
  auto* sharing = NiDynamicCast<NiMesh>(root->GetAt(1));
  ASSERT_NE(sharing, nullptr);
  EXPECT_EQ(sharing->GetCollisionObject(), nullptr);
  EXPECT_EQ(second->GetCollisionObject(), nullptr);
  EXPECT_EQ(CopyableCollision::ms_iCopies, copiesBefore + 1);
}

TEST(LegacyConversion, MaterialEntriesAreAddedInOrderWithTheActiveOne) {
  NiMaterialPtr skin = NiMaterial::FindOrCreate("LegacySkinMaterial", false);
  NiMaterialPtr plain = NiMaterial::FindOrCreate("LegacyPlainMaterial", false);
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(plain, nullptr);
  struct Case {
    bool activateSecond;
    std::int32_t active;
  };
  for (const Case c : {Case{true, 1}, Case{false, -1}}) {
    SCOPED_TRACE(c.active);
    NiPointer<NiTriShape> shape = new NiTriShape;
    shape->SetModelData(Quad());
    ASSERT_TRUE(shape->AddMaterial(skin, 7));
    ASSERT_TRUE(shape->AddMaterial(plain, 9));
    if (c.activateSecond) {
      ASSERT_TRUE(shape->ApplyMaterial(plain));
    }
    auto converted = Convert({shape}, 0x14030009);
    ASSERT_EQ(converted.size(), 1u);
    auto* mesh = NiDynamicCast<NiMesh>(static_cast<NiObject*>(converted[0]));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetMaterialCount(), 2u);
    EXPECT_EQ(mesh->GetMaterialInstance(0)->GetMaterial(), skin.Get());
    EXPECT_EQ(mesh->GetMaterialInstance(0)->GetMaterialExtraData(), 7u);
    EXPECT_EQ(mesh->GetMaterialInstance(1)->GetMaterial(), plain.Get());
    EXPECT_EQ(mesh->GetMaterialInstance(1)->GetMaterialExtraData(), 9u);
    EXPECT_EQ(mesh->GetActiveMaterialIndex(), c.active);
  }
}
