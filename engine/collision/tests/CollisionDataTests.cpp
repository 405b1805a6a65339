// Collision data: modes and their older numbering in files, streaming with
// every volume kind, copies, equality, world data, triangles for the box
// tree and the collide callbacks.
#include <gtest/gtest.h>

#include <string>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

using collisiontest::MakeMesh;
using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

namespace {

// A file of one node carrying collision data with the stored mode, in the
// given version.
Bytes NodeWithCollisionMode(std::uint32_t version, std::uint32_t mode) {
  RawNifWriter writer(version);
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  const std::uint16_t dataClass = writer.AddClass("NiCollisionData");
  Bytes node;
  writer.ObjectNET(node, "Holder");
  writer.AVObject(node, 0x0010, NiPoint3::ZERO, {}, 1);
  writer.Node(node, {});
  Bytes data;
  writer.I32(data, 0);  // the scene object
  writer.U32(data, NiCollisionData::PROPAGATE_NEVER);
  writer.U32(data, mode);
  writer.U8(data, 1);
  writer.U32(data, 0);  // a sphere volume
  for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) writer.F32(data, v);
  writer.AddTopLevel(writer.AddObject(nodeClass, node));
  writer.AddObject(dataClass, data);
  return writer.Build();
}

NiCollisionData* DataOf(NiObject* object) {
  auto* scene = NiDynamicCast<NiAVObject>(object);
  return scene != nullptr ? NiDynamicCast<NiCollisionData>(scene->GetCollisionObject()) : nullptr;
}

std::vector<std::string> DebugLines(const NiObject& object) {
  NiDebugStringList strings;
  object.AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines) {
    if (l == line) return true;
  }
  return false;
}

}  // namespace

TEST(CollisionData, OlderFilesNumberTheModesDifferently) {
  struct Case {
    std::uint32_t version;
    std::uint32_t stored;
    std::uint32_t loaded;
  } cases[] = {
      {0x14030004, 0, NiCollisionData::USE_OBB},
      {0x14030004, 1, NiCollisionData::USE_TRI},
      {0x14030004, 2, NiCollisionData::USE_ABV},
      {0x14030004, 3, NiCollisionData::NOTEST},
      {0x14030004, 4, NiCollisionData::USE_NIBOUND},
      {0x14030004, 9, NiCollisionData::NOTEST},
      {0x14030005, 3, 3},
      {0x14030005, 4, NiCollisionData::USE_ABV},
  };
  for (const auto& c : cases) {
    std::uint32_t error = 0;
    auto objects = SceneBuilder::Load(NodeWithCollisionMode(c.version, c.stored), &error);
    ASSERT_EQ(objects.size(), 1u) << error;
    NiCollisionData* data = DataOf(objects[0]);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetCollisionMode(), c.loaded) << std::hex << c.version << " " << c.stored;
    EXPECT_EQ(data->GetPropagationMode(), NiCollisionData::PROPAGATE_NEVER);
    EXPECT_EQ(data->GetSceneObject(), objects[0].Get());
    ASSERT_NE(data->GetModelSpaceABV(), nullptr);
    EXPECT_EQ(static_cast<NiSphereBV*>(data->GetModelSpaceABV())->GetRadius(), 4.0f);
  }
  auto objects = SceneBuilder::Load(NodeWithCollisionMode(0x14030005, 3));
  ASSERT_EQ(objects.size(), 1u);
  const auto lines = DebugLines(*DataOf(objects[0]));
  EXPECT_TRUE(HasLine(lines, "m_eCollisionMode = UNKNOWN!!!"));
  EXPECT_TRUE(HasLine(lines, "m_ePropagationMode = PROPAGATE_NEVER"));
  EXPECT_TRUE(HasLine(lines, "m_pkModelABV->Type = SPHERE_BV"));
}

TEST(CollisionData, ScenesWithEveryVolumeKindSaveAndLoadEqual) {
  NiNodePtr root = SceneBuilder::MakeNode("Root", NiPoint3(1, 2, 3), 2.0f);
  NiBoundingVolume* volumes[] = {
      new NiSphereBV(2.0f, NiPoint3(1, 0, 0)),
      new NiBoxBV(NiPoint3(1, 2, 3), NiPoint3::ZERO, NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z),
      new NiCapsuleBV(0.5f, 2.0f, NiPoint3::ZERO, NiPoint3::UNIT_Y),
      new NiHalfSpaceBV(NiPoint3(0, 1, 0), NiPoint3::UNIT_Y),
      nullptr,
  };
  auto* unionVolume = new NiUnionBV;
  unionVolume->AddBoundingVolume(new NiSphereBV);
  unionVolume->AddBoundingVolume(new NiHalfSpaceBV);
  volumes[4] = unionVolume;
  std::uint32_t mode = 0;
  for (NiBoundingVolume* volume : volumes) {
    NiNodePtr child = SceneBuilder::MakeNode("Child", NiPoint3(0, 0, 1));
    auto* data = new NiCollisionData(child);
    data->SetCollisionMode(NiCollisionData::USE_ABV);
    data->SetPropagationMode(mode++ % 4);
    data->SetModelSpaceABV(volume);
    root->AttachChild(child);
  }
  NiNodePtr bare = SceneBuilder::MakeNode("NoVolume");
  new NiCollisionData(bare);
  root->AttachChild(bare);

  const Bytes file = SceneBuilder::Save({root});
  ASSERT_FALSE(file.empty());
  auto loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(root->IsEqualTo(loaded[0]));
  auto* loadedRoot = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(loadedRoot, nullptr);
  loadedRoot->Update(0.0f);
  for (std::uint32_t i = 0; i < 5; ++i) {
    NiCollisionData* data = DataOf(loadedRoot->GetAt(i));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(*data->GetModelSpaceABV() == *volumes[i]) << i;
    EXPECT_EQ(data->GetPropagationMode(), i % 4);
    ASSERT_NE(data->GetWorldSpaceABV(), nullptr);
    EXPECT_EQ(data->GetWorldSpaceABV()->Type(), volumes[i]->Type());
  }
  // The world sphere follows the child's world transform (scale 2, the
  // child one unit up in z, the root at (1, 2, 3)).
  auto* worldSphere = static_cast<NiSphereBV*>(DataOf(loadedRoot->GetAt(0))->GetWorldSpaceABV());
  EXPECT_EQ(worldSphere->GetRadius(), 4.0f);
  EXPECT_EQ(worldSphere->GetCenter(), NiPoint3(3, 2, 5));
  EXPECT_EQ(DataOf(loadedRoot->GetAt(5))->GetModelSpaceABV(), nullptr);

  // A copy of the graph takes the modes and the volumes.
  NiObjectPtr copy = root->Clone();
  NiCollisionData* copied = DataOf(static_cast<NiNode*>(copy.Get())->GetAt(2));
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsEqualTo(DataOf(root->GetAt(2))));
  EXPECT_EQ(copied->GetSceneObject(), static_cast<NiNode*>(copy.Get())->GetAt(2));
  EXPECT_TRUE(*copied->GetModelSpaceABV() == *volumes[2]);
  EXPECT_NE(copied->GetModelSpaceABV(), volumes[2]);
}

TEST(CollisionData, EqualityComparesModesAndVolumeKindsOnly) {
  NiCollisionDataPtr a = new NiCollisionData;
  NiCollisionDataPtr b = new NiCollisionData;
  a->SetModelSpaceABV(new NiSphereBV(1.0f, NiPoint3::ZERO));
  b->SetModelSpaceABV(new NiSphereBV(5.0f, NiPoint3(1, 1, 1)));
  EXPECT_TRUE(a->IsEqualTo(b));
  b->SetModelSpaceABV(new NiBoxBV);
  EXPECT_FALSE(a->IsEqualTo(b));
  b->SetModelSpaceABV(nullptr);
  EXPECT_FALSE(a->IsEqualTo(b));
  a->SetModelSpaceABV(nullptr);
  EXPECT_TRUE(a->IsEqualTo(b));
  b->SetCollisionMode(NiCollisionData::USE_TRI);
  EXPECT_FALSE(a->IsEqualTo(b));
}

TEST(CollisionData, TriangleModesNeedATriangleMeshWithOneSubmesh) {
  NiMeshPtr strip = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {}, NiMesh::PRIMITIVE_TRISTRIPS);
  NiMeshPtr lines = MakeMesh({{0, 0, 0}, {1, 0, 0}}, {}, NiMesh::PRIMITIVE_LINES);
  NiNodePtr node = SceneBuilder::MakeNode("Node");
  NiCollisionDataPtr data = new NiCollisionData;
  data->SetCollisionMode(NiCollisionData::USE_TRI);
  EXPECT_TRUE(data->SetSceneObject(strip));
  EXPECT_FALSE(data->SetSceneObject(lines));
  EXPECT_FALSE(data->SetSceneObject(node));
  EXPECT_TRUE(data->SetSceneObject(nullptr));
  strip->SetSubmeshCount(2);
  EXPECT_FALSE(data->SetSceneObject(strip));
  data->SetCollisionMode(NiCollisionData::USE_ABV);
  EXPECT_TRUE(data->SetSceneObject(node));
}

TEST(CollisionData, WorldVerticesFollowTheMesh) {
  NiMeshPtr mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3});
  auto* data = new NiCollisionData(mesh);
  mesh->SetTranslate(NiPoint3(0, 0, 5));
  mesh->SetScale(2.0f);
  mesh->Update(0.0f);
  data->CreateWorldVertices();
  ASSERT_EQ(data->GetVertexCount(), 4u);
  EXPECT_EQ(data->GetTriangleCount(), 2u);
  EXPECT_TRUE(data->GetWorldVerticesNeedUpdate());
  data->UpdateWorldVertices();
  EXPECT_FALSE(data->GetWorldVerticesNeedUpdate());
  EXPECT_EQ(data->GetWorldVertices()[3], NiPoint3(2, 2, 5));
  mesh->SetTranslate(NiPoint3::ZERO);
  mesh->Update(0.0f);
  EXPECT_TRUE(data->GetWorldVerticesNeedUpdate());
  data->UpdateWorldVertices();
  EXPECT_EQ(data->GetWorldVertices()[3], NiPoint3(2, 2, 0));
}

TEST(CollisionData, StripTrianglesTurnAndSkipRepeatedIndices) {
  struct Case {
    std::vector<std::uint16_t> indices;
    std::uint32_t type;
    std::vector<std::uint16_t> triangles;
  } cases[] = {
      {{0, 1, 2, 3}, NiMesh::PRIMITIVE_TRISTRIPS, {0, 1, 2, 2, 1, 3}},
      {{0, 1, 2, 2, 3, 4, 5}, NiMesh::PRIMITIVE_TRISTRIPS, {0, 1, 2, 3, 2, 4, 3, 4, 5}},
      {{0, 1, 2, 3}, NiMesh::PRIMITIVE_TRIANGLES, {0, 1, 2}},
      {{0, 1, 1, 2, 3, 4}, NiMesh::PRIMITIVE_TRIANGLES, {2, 3, 4}},
  };
  std::vector<NiPoint3> positions(6, NiPoint3::ZERO);
  for (const auto& c : cases) {
    NiMeshPtr mesh = MakeMesh(positions, c.indices, c.type);
    std::vector<std::uint16_t> triangles;
    EXPECT_TRUE(NiCollisionData::CollectTriangles(mesh, triangles));
    EXPECT_EQ(triangles, c.triangles);
  }
  NiMeshPtr lines = MakeMesh(positions, {0, 1, 2, 3}, NiMesh::PRIMITIVE_LINES);
  std::vector<std::uint16_t> triangles;
  EXPECT_FALSE(NiCollisionData::CollectTriangles(lines, triangles));
}

namespace {

struct CallbackLog {
  int answerA = 0;
  int answerB = 0;
  std::vector<NiAVObject*> objects;
  std::vector<NiPoint3> normals;
};
CallbackLog g_log;

int AnswerA(NiContactRecord& report) {
  g_log.objects.push_back(report.m_pkObject0);
  g_log.normals.push_back(report.m_kNormal0);
  return g_log.answerA;
}
int AnswerB(NiContactRecord& report) {
  g_log.objects.push_back(report.m_pkObject0);
  g_log.normals.push_back(report.m_kNormal0);
  return g_log.answerB;
}

}  // namespace

TEST(CollisionData, CollideCallbacksCombineTheirAnswers) {
  NiNodePtr rootA = SceneBuilder::MakeNode("RootA");
  NiNodePtr objectA = SceneBuilder::MakeNode("A");
  NiNodePtr objectB = SceneBuilder::MakeNode("B");
  auto* rootData = new NiCollisionData(rootA);
  auto* dataA = new NiCollisionData(objectA);
  auto* dataB = new NiCollisionData(objectB);
  dataA->SetCollideCallback(AnswerA);
  dataB->SetCollideCallback(AnswerB);
  NiContactRecord report;
  report.m_pkRoot0 = rootA;
  report.m_pkObject0 = objectA;
  report.m_pkObject1 = objectB;
  report.m_kNormal0 = NiPoint3(1, 0, 0);
  report.m_kNormal1 = NiPoint3(0, 1, 0);
  const std::uint32_t never = NiCollisionData::PROPAGATE_NEVER;
  struct Case {
    int a;
    int b;
    int result;
  } cases[] = {{2, 0, 2}, {0, 2, 2}, {2, 1, 1}, {1, 0, 1}, {0, 0, 0}, {2, 2, 2}};
  for (const auto& c : cases) {
    g_log = {};
    g_log.answerA = c.a;
    g_log.answerB = c.b;
    EXPECT_EQ(NiCollisionData::RunCollideCallbacks(report, never, never), c.result) << c.a << " " << c.b;
    ASSERT_EQ(g_log.objects.size(), 2u);
    // Side B sees itself first; the report comes back unchanged.
    EXPECT_EQ(g_log.objects[1], objectB.Get());
    EXPECT_EQ(g_log.normals[1], NiPoint3(0, 1, 0));
    EXPECT_EQ(report.m_pkObject0, objectA.Get());
  }
  g_log = {};
  EXPECT_EQ(NiCollisionData::RunCollideCallbacks(report, never, NiCollisionData::PROPAGATE_ON_SUCCESS), 0);
  EXPECT_TRUE(g_log.objects.empty());

  // Without a callback of its own, object A's root answers.
  dataA->SetCollideCallback(nullptr);
  rootData->SetCollideCallback(AnswerA);
  g_log = {};
  g_log.answerA = 1;
  EXPECT_EQ(NiCollisionData::RunCollideCallbacks(report, never, never), 1);
  EXPECT_EQ(g_log.objects.size(), 2u);
}

TEST(CollisionData, AFileLinkToAnotherObjectEndsAtTheHolder) {
  // Node A holds the collision data; the data's own link names node B.
  RawNifWriter writer(0x14060000);
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  const std::uint16_t dataClass = writer.AddClass("NiCollisionData");
  Bytes holder;
  writer.ObjectNET(holder, "Holder");
  writer.AVObject(holder, 0x0010, NiPoint3::ZERO, {}, 2);
  writer.Node(holder, {});
  Bytes other;
  writer.ObjectNET(other, "Other");
  writer.AVObject(other, 0x0010);
  writer.Node(other, {});
  Bytes data;
  writer.I32(data, 1);
  writer.U32(data, NiCollisionData::PROPAGATE_ALWAYS);
  writer.U32(data, NiCollisionData::USE_ABV);
  writer.U8(data, 0);
  writer.AddTopLevel(writer.AddObject(nodeClass, holder));
  writer.AddObject(nodeClass, other);
  writer.AddObject(dataClass, data);
  auto objects = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(objects.size(), 1u);
  NiCollisionData* loaded = DataOf(objects[0]);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetSceneObject(), objects[0].Get());
  // The other node is gone; saving the holder touches nothing stale.
  EXPECT_FALSE(SceneBuilder::Save({objects[0]}).empty());
}
