// Whole scenes of legacy geometry made by the scene builder: the sample
// installation's first geometry (textured cube, strip, lines, skinned mesh)
// and generated grids save and load equal, and damaged copies of them load
// only with every index inside its arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiParticles.h"
#include "engine/main/geometry/NiParticlesData.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/tests/GeometryTestSupport.h"
#include "engine/main/tests/SceneTestTypes.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::SceneBuilder;

NiAVObject* Child(NiAVObject* node, const char* name) {
  return node != nullptr ? node->GetObjectByName(NiFixedString(name)) : nullptr;
}

// Every index a loaded object keeps lies inside the arrays it indexes.
void ExpectIndexesInside(NiAVObject* object) {
  if (object == nullptr) return;
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) ExpectIndexesInside(node->GetAt(i));
    return;
  }
  auto* geometry = NiDynamicCast<NiGeometry>(object);
  if (geometry == nullptr) return;
  const std::int32_t active = geometry->GetActiveMaterialIndex();
  EXPECT_TRUE(active == -1 ||
              (active >= 0 && static_cast<std::uint32_t>(active) < geometry->GetMaterialCount()));
  NiGeometryData* data = geometry->GetModelData();
  if (data == nullptr) return;
  const std::uint16_t vertices = data->GetVertexCount();
  if (auto* shape = NiDynamicCast<NiTriShapeData>(data)) {
    for (std::uint16_t t = 0; t < shape->GetTriangleCount(); ++t) {
      std::uint16_t i0 = 0, i1 = 0, i2 = 0;
      if (!shape->GetTriangleIndices(t, i0, i1, i2)) continue;
      EXPECT_LT(i0, vertices);
      EXPECT_LT(i1, vertices);
      EXPECT_LT(i2, vertices);
    }
  }
  if (auto* strips = NiDynamicCast<NiTriStripsData>(data)) {
    std::uint32_t total = 0;
    for (std::uint16_t s = 0; s < strips->GetStripCount(); ++s) {
      EXPECT_GE(strips->GetStripLengths()[s], 3);
      total += strips->GetStripLengths()[s];
    }
    EXPECT_EQ(total, strips->GetTriangleCount() + 2u * strips->GetStripCount());
    for (std::uint32_t i = 0; strips->GetStripLists() != nullptr && i < total; ++i) {
      EXPECT_LT(strips->GetStripLists()[i], vertices);
    }
  }
  NiSkinInstance* skin = geometry->GetSkinInstance();
  if (skin == nullptr || skin->GetSkinData() == nullptr) return;
  EXPECT_EQ(skin->GetBoneCount(), skin->GetSkinData()->GetBoneCount());
  NiSkinPartition* partition = skin->GetSkinPartition();
  if (partition == nullptr) return;
  for (std::uint32_t p = 0; p < partition->GetPartitionCount(); ++p) {
    const NiSkinPartition::Partition& part = partition->GetPartitions()[p];
    for (std::uint32_t b = 0; part.m_pusBones != nullptr && b < part.m_usBones; ++b) {
      EXPECT_LT(part.m_pusBones[b], skin->GetBoneCount());
    }
    for (std::uint32_t v = 0; part.m_pusVertexMap != nullptr && v < part.m_usVertices; ++v) {
      EXPECT_LT(part.m_pusVertexMap[v], vertices);
    }
    const std::uint32_t slots = static_cast<std::uint32_t>(part.m_usVertices) * part.m_usBonesPerVertex;
    for (std::uint32_t s = 0; part.m_pucBonePalette != nullptr && s < slots; ++s) {
      EXPECT_LT(part.m_pucBonePalette[s], part.m_usBones);
    }
    for (std::uint32_t i = 0; part.m_pusTriList != nullptr && i < part.GetIndexCount(); ++i) {
      EXPECT_LT(part.m_pusTriList[i], part.m_usVertices);
    }
  }
}

class GeometryScenes : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

TEST_F(GeometryScenes, TheSampleGeometryHoldsEachKindAndRoundTrips) {
  NiNodePtr root = SceneBuilder::MakeSampleGeometry("Sample.tga");
  ASSERT_NE(root, nullptr);
  auto* cube = NiDynamicCast<NiTriShape>(Child(root, "Cube"));
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(NiDynamicCast<NiTriShapeData>(cube->GetModelData())->GetTriangleCount(), 12);
  EXPECT_EQ(cube->GetModelData()->GetVertexCount(), 24);
  auto* strip = NiDynamicCast<NiTriStrips>(Child(root, "Strip"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(NiDynamicCast<NiTriStripsData>(strip->GetModelData())->GetTriangleCount(), 12);
  auto* lines = NiDynamicCast<NiLines>(Child(root, "Lines"));
  ASSERT_NE(lines, nullptr);
  const std::uint8_t* joined = NiDynamicCast<NiLinesData>(lines->GetModelData())->GetFlags();
  EXPECT_EQ(joined[0], 1);
  EXPECT_EQ(joined[15], 0);
  auto* skinned = NiDynamicCast<NiTriShape>(Child(root, "SkinnedMesh"));
  ASSERT_NE(skinned, nullptr);
  ASSERT_NE(skinned->GetSkinInstance(), nullptr);
  EXPECT_EQ(skinned->GetSkinInstance()->GetBoneCount(), 3u);
  EXPECT_EQ(skinned->GetSkinInstance()->GetBone(2), Child(root, "SkinnedMesh Bone2"));

  // The other classes of legacy geometry join the scene for the round trip.
  NiTriShapePtr dynamic = new NiTriShape;
  NiPointer<NiTriShapeDynamicData> dynamicData = new NiTriShapeDynamicData;
  const NiPoint3 quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
  dynamicData->SetData(4, quad, nullptr, nullptr, nullptr, 0, 0);
  ASSERT_TRUE(dynamicData->SetTriangles(2, triangles));
  dynamicData->SetActiveTriangleCount(1);
  dynamic->SetName("Dynamic");
  dynamic->SetModelData(dynamicData);
  root->AttachChild(dynamic);
  NiPointer<NiParticles> particles = new NiParticles;
  NiPointer<NiParticlesData> particlesData = new NiParticlesData;
  particlesData->SetData(4, quad, nullptr, nullptr, nullptr, 0, 0);
  // Particle data read without radii or sizes gets ones: the scene gives
  // them, so that the copy equals it.
  const float radii[4] = {1.0f, 2.0f, 3.0f, 4.0f};
  particlesData->SetParticleData(radii, radii, nullptr, nullptr);
  particles->SetModelData(particlesData);
  root->AttachChild(particles);

  const Bytes file = SceneBuilder::Save({root});
  ASSERT_FALSE(file.empty());
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(root->IsEqualTo(copy));
  EXPECT_TRUE(copy->IsEqualTo(root));

  // The copy's skin binds its own bones, its cube its texture, and the
  // skinned bound follows the bones.
  auto* skinnedCopy = NiDynamicCast<NiTriShape>(Child(copy, "SkinnedMesh"));
  ASSERT_NE(skinnedCopy, nullptr);
  EXPECT_EQ(skinnedCopy->GetSkinInstance()->GetBone(0), Child(copy, "SkinnedMesh Bone0"));
  auto* texturing = NiDynamicCast<NiTexturingProperty>(
      NiDynamicCast<NiAVObject>(Child(copy, "Cube"))->GetProperty(NiProperty::TEXTURING));
  ASSERT_NE(texturing, nullptr);
  EXPECT_NE(texturing->GetBaseTexture(), nullptr);
  copy->Update(0.0f);
  EXPECT_GT(skinnedCopy->GetWorldBound().m_fRadius, 0.0f);
  ExpectIndexesInside(copy);
}

TEST_F(GeometryScenes, GeneratedGeometryRoundTrips) {
  NiNodePtr root = SceneBuilder::MakeGeneratedGeometry(10, 64, 3);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetChildCount(), 10u);
  auto* first = NiDynamicCast<NiTriShape>(Child(root, "Shape_00000"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NiDynamicCast<NiTriShapeData>(first->GetModelData())->GetTriangleCount(), 64);
  EXPECT_NE(first->GetSkinInstance(), nullptr);
  EXPECT_EQ(NiDynamicCast<NiTriShape>(Child(root, "Shape_00003"))->GetSkinInstance(), nullptr);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({root}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(root->IsEqualTo(loaded[0]));
}

TEST_F(GeometryScenes, DamagedSampleFilesLoadOnlyWithIndexesInside) {
  NiNodePtr root = SceneBuilder::MakeSampleGeometry(nullptr);
  ASSERT_NE(root, nullptr);
  const Bytes file = SceneBuilder::Save({root});
  ASSERT_FALSE(file.empty());
  std::uint32_t refused = 0;
  for (std::size_t at = 0; at < file.size(); ++at) {
    for (std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0x07}}) {
      Bytes damaged = file;
      if (damaged[at] == value) continue;
      damaged[at] = value;
      std::vector<NiObjectPtr> loaded = SceneBuilder::Load(damaged);
      if (loaded.empty()) {
        ++refused;
        continue;
      }
      for (const NiObjectPtr& object : loaded) {
        SCOPED_TRACE(at);
        ExpectIndexesInside(NiDynamicCast<NiAVObject>(object.Get()));
      }
    }
  }
  EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace enginetest
