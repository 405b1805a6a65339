// Skin instances: binding skinning data to the bones of a scene, the
// model-space bound computed from the bones, copies, and the scene-file
// form in the current and the older layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "SkinTestFixtures.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

void ExpectNear(const NiPoint3& a, const NiPoint3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// A skeleton of three bones below a root, and an instance binding them.
struct Skeleton {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr bones[3] = {SceneBuilder::MakeNode("bone0"), SceneBuilder::MakeNode("bone1"),
                        SceneBuilder::MakeNode("bone2")};
  NiSkinInstancePtr instance;

  Skeleton() {
    for (const NiNodePtr& bone : bones) root->AttachChild(bone);
    NiAVObject* list[] = {bones[0], bones[1], bones[2]};
    instance = new NiSkinInstance(MakeSkinData(), root, list);
    instance->SetSkinPartition(MakeSkinPartition());
  }
};

class SkinInstances : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

TEST_F(SkinInstances, ANewInstanceHasNothing) {
  NiSkinInstancePtr instance = new NiSkinInstance;
  EXPECT_EQ(instance->GetSkinData(), nullptr);
  EXPECT_EQ(instance->GetSkinPartition(), nullptr);
  EXPECT_EQ(instance->GetRootParent(), nullptr);
  EXPECT_EQ(instance->GetBones(), nullptr);
  EXPECT_EQ(instance->GetBoneCount(), 0u);
  EXPECT_FALSE(instance->SetBone(0, nullptr));
  // Without skinning data the bound is left as it was.
  NiSphereBound bound(NiPoint3(1, 2, 3), 4.0f);
  instance->UpdateModelBound(bound);
  EXPECT_EQ(bound, NiSphereBound(NiPoint3(1, 2, 3), 4.0f));
}

TEST_F(SkinInstances, InstancesBindOneObjectPerBone) {
  Skeleton s;
  ASSERT_EQ(s.instance->GetBoneCount(), 3u);
  EXPECT_EQ(s.instance->GetBones()[1], s.bones[1]);
  EXPECT_EQ(s.instance->GetBone(3), nullptr);
  EXPECT_TRUE(s.instance->SetBone(2, s.root));
  EXPECT_EQ(s.instance->GetBone(2), s.root);
  EXPECT_FALSE(s.instance->SetBone(3, s.root));
}

TEST_F(SkinInstances, TheModelBoundComesFromTheBones) {
  // Bone bounds from the fixture: bone i at (0, i, 0) with radius 1 + i.
  Skeleton s;
  s.root->SetTranslate(NiPoint3(5, 0, 0));
  s.bones[0]->SetTranslate(NiPoint3(5, 0, 0));    // world (10, 0, 0)
  s.bones[1]->SetTranslate(NiPoint3(15, -1, 0));  // world (20, -1, 0): sphere at (20, 0, 0), r 2
  s.bones[2]->SetTranslate(NiPoint3(95, 0, 0));   // far away, but not selectively updated
  s.root->Update(0.0f);
  s.bones[1]->SetFlags(
      static_cast<std::uint16_t>(s.bones[1]->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK));
  s.bones[2]->SetFlags(
      static_cast<std::uint16_t>(s.bones[2]->GetFlags() & ~NiAVObject::SELECTIVE_UPDATE_MASK));

  // World spheres (10, 0, 0) r 1 and (20, 0, 0) r 2 merge into (15.5, 0, 0)
  // r 6.5 (from 9 to 22); the root's inverse moves it by -5 in x, the skin
  // transform by +2 in z.
  NiSphereBound bound;
  s.instance->UpdateModelBound(bound);
  ExpectNear(bound.m_kCenter, NiPoint3(10.5f, 0, 2));
  EXPECT_NEAR(bound.m_fRadius, 6.5f, 1e-5f);

  // Bone 1 without the flag: bone 0 alone, which always counts.
  s.bones[1]->SetFlags(
      static_cast<std::uint16_t>(s.bones[1]->GetFlags() & ~NiAVObject::SELECTIVE_UPDATE_MASK));
  s.instance->UpdateModelBound(bound);
  ExpectNear(bound.m_kCenter, NiPoint3(5, 0, 2));
  EXPECT_NEAR(bound.m_fRadius, 1.0f, 1e-6f);

  // A scaled root shrinks the bound into its space; the skin transform's
  // scale grows it again.
  s.root->SetScale(2.0f);
  s.root->Update(0.0f);  // bone 0 now at world (15, 0, 0), scale 2: sphere r 2
  NiPlacement skin;
  skin.m_fScale = 3.0f;
  s.instance->GetSkinData()->SetSkinTransform(skin);
  s.instance->UpdateModelBound(bound);
  // (15, 0, 0) r 2 -> root space (5, 0, 0) r 1 -> skin (15, 0, 0) r 3.
  ExpectNear(bound.m_kCenter, NiPoint3(15, 0, 0));
  EXPECT_NEAR(bound.m_fRadius, 3.0f, 1e-5f);

  // Without bone 0 the bound is left alone.
  s.instance->SetBone(0, nullptr);
  NiSphereBound kept(NiPoint3(7, 7, 7), 7.0f);
  s.instance->UpdateModelBound(kept);
  EXPECT_EQ(kept, NiSphereBound(NiPoint3(7, 7, 7), 7.0f));
}

TEST_F(SkinInstances, InstancesRoundTripWithTheirSkeleton) {
  Skeleton s;
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({s.root, s.instance}));
  ASSERT_EQ(loaded.size(), 2u);
  auto* root = NiDynamicCast<NiNode>(loaded[0].Get());
  auto* instance = NiDynamicCast<NiSkinInstance>(loaded[1].Get());
  ASSERT_NE(root, nullptr);
  ASSERT_NE(instance, nullptr);
  EXPECT_TRUE(instance->IsEqualTo(s.instance));
  EXPECT_TRUE(s.instance->IsEqualTo(instance));
  EXPECT_EQ(instance->GetRootParent(), root);
  ASSERT_EQ(instance->GetBoneCount(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(instance->GetBone(i), root->GetAt(i));
  ASSERT_NE(instance->GetSkinPartition(), nullptr);
  EXPECT_EQ(instance->GetSkinPartition()->GetPartitionCount(), 2u);
  EXPECT_EQ(instance->GetSkinData()->GetBoneCount(), 3u);

  // Saved alone, the instance brings its data, partition, root and bones
  // into the file. The instance does not hold its root and bones, and
  // nothing else of that file does: loaded, it refers to none of them
  // rather than to objects the load let go.
  const Bytes file = SceneBuilder::Save({s.instance});
  for (const char* name : {"root", "bone0", "bone1", "bone2"}) {
    EXPECT_NE(std::search(file.begin(), file.end(), name, name + std::strlen(name)), file.end()) << name;
  }
  std::vector<NiObjectPtr> alone = SceneBuilder::Load(file);
  ASSERT_EQ(alone.size(), 1u);
  auto* single = NiDynamicCast<NiSkinInstance>(alone[0].Get());
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->GetRootParent(), nullptr);
  ASSERT_EQ(single->GetBoneCount(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(single->GetBone(i), nullptr);
  EXPECT_TRUE(alone[0]->IsEqualTo(s.instance));
  NiSphereBound untouched(NiPoint3(1, 2, 3), 4.0f);
  single->UpdateModelBound(untouched);
  EXPECT_EQ(untouched, NiSphereBound(NiPoint3(1, 2, 3), 4.0f));
}

TEST_F(SkinInstances, ComparisonLooksAtDataAndPartitionOnly) {
  Skeleton a;
  Skeleton b;
  b.instance->SetRootParent(nullptr);  // root and bones are not compared
  b.instance->SetBone(0, nullptr);
  EXPECT_TRUE(a.instance->IsEqualTo(b.instance));
  b.instance->GetSkinData()->GetBoneData()[0].m_kBound.m_fRadius = 50.0f;
  EXPECT_FALSE(a.instance->IsEqualTo(b.instance));

  Skeleton c;
  c.instance->SetSkinPartition(nullptr);
  EXPECT_FALSE(a.instance->IsEqualTo(c.instance));
  EXPECT_FALSE(c.instance->IsEqualTo(a.instance));
  Skeleton d;
  d.instance->GetSkinPartition()->GetPartitions()[0].m_pusBones[0] = 9;
  EXPECT_FALSE(a.instance->IsEqualTo(d.instance));
  EXPECT_FALSE(a.instance->IsEqualTo(NiSkinInstancePtr(new NiSkinInstance)));
}

TEST_F(SkinInstances, CopiesReferToCopiedBonesWhereThereAreAny) {
  Skeleton s;
  // Copied together with the skeleton: the copied root and bones.
  NiCloneContext context;
  NiObjectPtr rootCopy = s.root->CreateCopy(context);
  NiObjectPtr copied = s.instance->CreateCopy(context);
  auto* copy = NiDynamicCast<NiSkinInstance>(copied.Get());
  ASSERT_NE(copy, nullptr);
  NiObject* recorded = nullptr;
  ASSERT_TRUE(context.m_kCopies.GetAt(s.instance, recorded));
  EXPECT_EQ(recorded, copy);
  EXPECT_EQ(copy->GetRootParent(), rootCopy);
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(copy->GetBone(i), static_cast<NiNode*>(rootCopy.Get())->GetAt(i));
  }
  EXPECT_EQ(copy->GetSkinData(), s.instance->GetSkinData());  // shared
  EXPECT_EQ(copy->GetSkinPartition(), s.instance->GetSkinPartition());
  EXPECT_TRUE(copy->IsEqualTo(s.instance));

  // Copied alone: the same bones and root.
  NiCloneContext alone;
  NiObjectPtr single = s.instance->CreateCopy(alone);
  auto* lonely = NiDynamicCast<NiSkinInstance>(single.Get());
  ASSERT_NE(lonely, nullptr);
  EXPECT_EQ(lonely->GetRootParent(), s.root);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(lonely->GetBone(i), s.bones[i]);
}

// An instance record of the current layout: data, partition, root and the
// bone links.
Bytes InstanceFile(const std::vector<std::int32_t>& boneLinks, std::int32_t dataLink = 1,
                   std::uint32_t dataBones = 2) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t instanceClass = writer.AddClass("NiSkinInstance");
  const std::uint16_t dataClass = writer.AddClass("NiSkinData");
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  Bytes instance;
  writer.I32(instance, dataLink);
  writer.I32(instance, -1);
  writer.I32(instance, 2);
  writer.U32(instance, static_cast<std::uint32_t>(boneLinks.size()));
  for (std::int32_t link : boneLinks) writer.I32(instance, link);
  writer.AddTopLevel(writer.AddObject(instanceClass, instance));
  Bytes data;
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}) {
    writer.F32(data, f);
  }
  writer.U32(data, dataBones);
  writer.U8(data, 0);
  for (std::uint32_t b = 0; b < dataBones; ++b) {
    for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                    0.0f, 1.0f}) {
      writer.F32(data, f);
    }
    writer.U16(data, 0);
  }
  writer.AddObject(dataClass, data);
  for (const char* name : {"root", "bone"}) {
    Bytes node;
    writer.ObjectNET(node, name);
    writer.AVObject(node, 0);
    writer.Node(node, {});
    // Top-level too: the instance does not hold its root and bones.
    writer.AddTopLevel(writer.AddObject(nodeClass, node));
  }
  return writer.Build();
}

TEST_F(SkinInstances, BoneListsMustMatchTheSkinningData) {
  std::vector<NiObjectPtr> good = SceneBuilder::Load(InstanceFile({3, -1}));
  ASSERT_EQ(good.size(), 3u);
  auto* instance = NiDynamicCast<NiSkinInstance>(good[0].Get());
  ASSERT_NE(instance, nullptr);
  ASSERT_EQ(instance->GetBoneCount(), 2u);
  EXPECT_STREQ(instance->GetBone(0)->GetName().GetText(), "bone");
  EXPECT_EQ(instance->GetBone(1), nullptr);
  EXPECT_EQ(instance->GetSkinPartition(), nullptr);

  struct Case {
    const char* what;
    Bytes file;
  };
  const std::vector<Case> cases = {
      {"fewer bones than the data", InstanceFile({3})},
      {"more bones than the data", InstanceFile({3, 3, 3})},
      {"bones without data", InstanceFile({3, 3}, -1)},
      {"a bone that is no scene object", InstanceFile({3, 1})},
      {"a bone link out of range", InstanceFile({3, 17})},
      {"data of the wrong class", InstanceFile({3, 3}, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t error = 0;
    EXPECT_TRUE(SceneBuilder::Load(c.file, &error).empty());
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
  }
}

TEST_F(SkinInstances, PartitionsMustFitTheSkinAndTheMesh) {
  // The fixture's partitions use bones 0 to 2 of three and mesh vertices up
  // to 23.
  struct Case {
    const char* what;
    std::uint16_t meshVertices;
    std::uint16_t partitionBone;
    bool loads;
  };
  const Case cases[] = {
      {"everything inside", 24, 2, true},
      {"a vertex map entry past the mesh", 23, 2, false},
      {"a partition bone past the skin's", 24, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Skeleton s;
    s.instance->GetSkinPartition()->GetPartitions()[1].m_pusBones[0] = c.partitionBone;
    NiTriShapePtr shape = new NiTriShape;
    NiTriShapeDataPtr data = new NiTriShapeData;
    const NiPoint3 vertices[24] = {};
    data->SetData(c.meshVertices, vertices, nullptr, nullptr, nullptr, 0, 0);
    shape->SetModelData(data);
    shape->SetSkinInstance(s.instance);
    s.root->AttachChild(shape);
    std::uint32_t error = 0;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({s.root}), &error);
    EXPECT_EQ(loaded.size(), c.loads ? 1u : 0u);
    if (!c.loads) {
      EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
    }
  }
}

TEST_F(SkinInstances, ASkinWithoutBonesHasNoBound) {
  NiSkinInstancePtr empty = new NiSkinInstance(new NiSkinData, nullptr, nullptr);
  EXPECT_EQ(empty->GetBoneCount(), 0u);
  NiSphereBound kept(NiPoint3(1, 2, 3), 4.0f);
  empty->UpdateModelBound(kept);
  EXPECT_EQ(kept, NiSphereBound(NiPoint3(1, 2, 3), 4.0f));
  // Skinned geometry of such a skin keeps its model data's bound.
  NiTriShapePtr shape = new NiTriShape;
  NiTriShapeDataPtr data = new NiTriShapeData;
  const NiPoint3 vertices[2] = {{-1, 0, 0}, {1, 0, 0}};
  data->SetData(2, vertices, nullptr, nullptr, nullptr, 0, 0);
  shape->SetModelData(data);
  shape->SetSkinInstance(empty);
  shape->SetTranslate(NiPoint3(10, 0, 0));
  shape->Update(0.0f);
  EXPECT_EQ(shape->GetWorldBound().m_kCenter, data->GetBound().m_kCenter + NiPoint3(10, 0, 0));
}

TEST_F(SkinInstances, OlderFilesMoveThePartitionToTheInstance) {
  // 10.1.0.100: the instance has no partition link; the skin data has one.
  RawNifWriter writer(NiObjectStream::kMinimumVersion);
  const std::uint16_t instanceClass = writer.AddClass("NiSkinInstance");
  const std::uint16_t dataClass = writer.AddClass("NiSkinData");
  const std::uint16_t partitionClass = writer.AddClass("NiSkinPartition");
  Bytes instance;
  writer.I32(instance, 1);   // data
  writer.I32(instance, -1);  // root
  writer.U32(instance, 1);
  writer.I32(instance, -1);
  writer.AddTopLevel(writer.AddObject(instanceClass, instance));
  Bytes data;
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}) {
    writer.F32(data, f);
  }
  writer.U32(data, 1);
  writer.I32(data, 2);  // the partition
  writer.U8(data, 0);
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                  0.0f, 1.0f}) {
    writer.F32(data, f);
  }
  writer.U16(data, 0);
  writer.AddObject(dataClass, data);
  Bytes partition;
  writer.U32(partition, 0);
  writer.AddObject(partitionClass, partition);

  OlderVersionStream stream(NiObjectStream::MakeVersion(10, 1, 0, 100));
  const Bytes file = writer.Build();
  ASSERT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  ASSERT_EQ(stream.GetTopLevelObjectCount(), 1u);
  NiSkinInstancePtr loaded = NiDynamicCast<NiSkinInstance>(stream.GetTopLevelObjectAt(0));
  stream.RemoveAllTopLevelObjects();
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->GetSkinData(), nullptr);
  EXPECT_NE(loaded->GetSkinPartition(), nullptr);
  EXPECT_EQ(loaded->GetSkinData()->GetSkinPartition(), nullptr);

  // Saved again in the current layout, the partition stays with the instance.
  std::vector<NiObjectPtr> again = SceneBuilder::Load(SceneBuilder::Save({loaded}));
  ASSERT_EQ(again.size(), 1u);
  auto* current = NiDynamicCast<NiSkinInstance>(again[0].Get());
  ASSERT_NE(current, nullptr);
  EXPECT_NE(current->GetSkinPartition(), nullptr);
  EXPECT_TRUE(current->IsEqualTo(loaded));
}

TEST_F(SkinInstances, EveryCutOrDamagedFormOfASkinnedSceneIsHandled) {
  Skeleton s;
  const Bytes file = SceneBuilder::Save({s.root, s.instance});
  ASSERT_FALSE(file.empty());
  // Every strict prefix is refused.
  for (std::size_t size = 0; size < file.size(); ++size) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_TRUE(SceneBuilder::Load(cut).empty()) << size;
  }
  // Every byte replaced by 0xFF loads or is refused without harm; what
  // loads is described, copied, compared and saved again.
  for (std::size_t at = 0; at < file.size(); ++at) {
    Bytes damaged = file;
    damaged[at] = 0xFF;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(damaged);
    if (loaded.size() != 2) continue;
    for (const NiObjectPtr& object : loaded) {
      NiObjectPtr copy = object->Clone();
      if (copy != nullptr) copy->IsEqualTo(object);
    }
    auto* instance = NiDynamicCast<NiSkinInstance>(loaded[1].Get());
    if (instance == nullptr) continue;
    NiSphereBound bound;
    instance->UpdateModelBound(bound);
    SceneBuilder::Save({loaded[0].Get(), loaded[1].Get()});
  }
}

}  // namespace
}  // namespace enginetest
