// Normal recomputation and model bounds from positions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiComputeMeshModelBound.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiRecomputeMeshNormals.h"

namespace {

const NiFixedString& Index() { return NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX); }

// Positions (x, y, z triples), normals filled with `fill`, and indices
// when given.
NiMeshPtr MeshOf(const std::vector<float>& positions, const std::vector<std::uint16_t>& indices,
                 std::uint32_t type = NiMesh::PRIMITIVE_TRIANGLES, float fill = 9.0f) {
  NiMeshPtr mesh = new NiMesh;
  mesh->SetPrimitiveType(type);
  const auto count = static_cast<std::uint32_t>(positions.size() / 3);
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, count, 0x13, 1,
                     positions.data());
  std::vector<float> normals(positions.size(), fill);
  mesh->AddNewStream(NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT32_3, count, 0x15, 1,
                     normals.data());
  if (!indices.empty()) {
    mesh->AddNewStream(Index(), 0, NiDataStream::F_UINT16_1, static_cast<std::uint32_t>(indices.size()), 0x13,
                       0, indices.data());
  }
  return mesh;
}

std::vector<float> Normals(NiMesh* mesh) {
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::NORMAL(), 0, 0, 1);
  const auto* data = static_cast<const float*>(lock.GetData());
  return std::vector<float>(data, data + 3 * lock.GetDataStream()->GetCount());
}

bool Recompute(NiMesh* mesh) {
  NiRecomputeNormalsRequest request;
  request.m_pkMesh = mesh;
  request.m_kPositionSemantic = NiCommonSemantics::POSITION();
  request.m_kNormalSemantic = NiCommonSemantics::NORMAL();
  return NiRecomputeMeshNormals(request);
}

const std::vector<float> kQuad = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};

TEST(Normals, AFlatQuadFacesUp) {
  NiMeshPtr mesh = MeshOf(kQuad, {0, 1, 2, 0, 2, 3});
  ASSERT_TRUE(Recompute(mesh));
  EXPECT_EQ(Normals(mesh), (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
}

TEST(Normals, UnusedAndDegenerateVerticesEndAtZero) {
  // Vertex 4 is used by no triangle; the second triangle repeats a corner,
  // the third has coinciding corners.
  NiMeshPtr mesh = MeshOf({0, 0, 0, 1, 0, 0, 0, 1, 0, 5, 5, 5, 7, 7, 7, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                          {0, 1, 2, 3, 3, 1, 5, 6, 7});
  ASSERT_TRUE(Recompute(mesh));
  const std::vector<float> normals = Normals(mesh);
  EXPECT_EQ(normals[2], 1.0f);
  for (int v : {3, 4, 5, 6, 7}) {
    EXPECT_EQ(normals[3 * v] + normals[3 * v + 1] + normals[3 * v + 2], 0.0f) << v;
  }
}

TEST(Normals, StripsAlternateTheirWinding) {
  // Strip (a, b, c, d): the second triangle is (c, b, d), so both face +z.
  NiMeshPtr mesh = MeshOf({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, {0, 1, 2, 3}, NiMesh::PRIMITIVE_TRISTRIPS);
  ASSERT_TRUE(Recompute(mesh));
  EXPECT_EQ(Normals(mesh), (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
}

TEST(Normals, WithoutIndicesThePositionsAreWalked) {
  NiMeshPtr mesh = MeshOf({0, 0, 0, 0, 1, 0, 1, 0, 0}, {});
  ASSERT_TRUE(Recompute(mesh));
  EXPECT_EQ(Normals(mesh), (std::vector<float>{0, 0, -1, 0, 0, -1, 0, 0, -1}));
}

TEST(Normals, AFailureLeavesTheNormalsAsTheyWere) {
  struct Case {
    const char* what;
    NiMeshPtr mesh;
  };
  NiMeshPtr lines = MeshOf(kQuad, {0, 1, 2, 0, 2, 3}, NiMesh::PRIMITIVE_LINES);
  NiMeshPtr outside = MeshOf(kQuad, {0, 1, 2, 0, 2, 9});
  NiMeshPtr emptyRegion = MeshOf(kQuad, {0, 1, 2, 0, 2, 3});
  emptyRegion->FindStreamRef(Index(), 0)->SetRegionForSubmesh(0, {0, 0});
  NiMeshPtr badIndexFormat = MeshOf(kQuad, {});
  const float wide[6] = {0, 1, 2, 0, 2, 3};
  badIndexFormat->AddNewStream(Index(), 0, NiDataStream::F_FLOAT32_1, 6, 0x13, 0, wide);
  const Case cases[] = {{"lines", lines},
                        {"index past the positions", outside},
                        {"empty index region", emptyRegion},
                        {"float indices", badIndexFormat}};
  for (const Case& c : cases) {
    EXPECT_FALSE(Recompute(c.mesh)) << c.what;
    for (float value : Normals(c.mesh)) EXPECT_EQ(value, 9.0f) << c.what;
  }
  NiMeshPtr noNormals = new NiMesh;
  noNormals->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, 4, 0x13, 1,
                          kQuad.data());
  EXPECT_FALSE(Recompute(noNormals));
}

TEST(Normals, SharedNormalsReceiveTheCornersContributions) {
  // Vertex 3 shares vertex 0's normal: group offset 0 holds {1, 3}.
  NiMeshPtr mesh = MeshOf({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 1, 2});
  const std::uint32_t shareIndex[4] = {0, 2, 2, 2};
  const std::uint32_t shareGroup[4] = {1, 3, 0, 0};
  mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_NORMALSHAREINDEX), 0,
                     NiDataStream::F_UINT32_1, 4, 0x03, 3, shareIndex);
  mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_NORMALSHAREGROUP), 0,
                     NiDataStream::F_UINT32_1, 4, 0x03, 3, shareGroup);
  ASSERT_TRUE(Recompute(mesh));
  const std::vector<float> normals = Normals(mesh);
  EXPECT_EQ(normals[11], 1.0f);  // vertex 3 got vertex 0's normal
}

TEST(Normals, HalfNormalsDropTinyComponents) {
  NiMeshPtr mesh = new NiMesh;
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, 4, 0x13, 1, kQuad.data());
  const std::uint16_t halves[12] = {};
  mesh->AddNewStream(NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT16_3, 4, 0x15, 1, halves);
  mesh->AddNewStream(Index(), 0, NiDataStream::F_UINT16_1, 6, 0x13, 0,
                     std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}.data());
  ASSERT_TRUE(Recompute(mesh));
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::NORMAL(), 0, 0, 1);
  const auto* data = static_cast<const std::uint16_t*>(lock.GetData());
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(NiFloat16::ToFloat(data[2]), 1.0f);
}

TEST(Bounds, BoxCentreAndFarthestPoint) {
  const float points[9] = {-1, 0, 0, 1, 0, 0, 0, 3, 0};
  const NiSphereBound sphere = NiComputeSphereFromStridedPoints(3, points, 12);
  EXPECT_EQ(sphere.GetCenter(), NiPoint3(0.0f, 1.5f, 0.0f));
  EXPECT_NEAR(sphere.GetRadius(), 1.803f, 1e-3f);
  const float one[3] = {2, 3, 4};
  const NiSphereBound single = NiComputeSphereFromStridedPoints(1, one, 12);
  EXPECT_EQ(single.GetCenter(), NiPoint3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(single.GetRadius(), 0.0f);
  EXPECT_EQ(NiComputeSphereFromStridedPoints(0, nullptr, 12).GetRadius(), 0.0f);
}

TEST(Bounds, MeshBoundMergesTheSubmeshesAndKeepsOtherFormats) {
  NiMeshPtr mesh = MeshOf({-1, 0, 0, 1, 0, 0, 0, 3, 0}, {});
  mesh->RecomputeModelBound();
  EXPECT_EQ(mesh->GetModelBound().GetCenter(), NiPoint3(0.0f, 1.5f, 0.0f));

  NiMeshPtr wide = new NiMesh;
  const float four[8] = {5, 5, 5, 1, 6, 6, 6, 1};
  wide->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_4, 2, 0x13, 1, four);
  const NiSphereBound before(NiPoint3(1.0f, 2.0f, 3.0f), 4.0f);
  wide->SetModelBound(before);
  wide->RecomputeModelBound();
  EXPECT_EQ(wide->GetModelBound(), before);

  NiMeshPtr halves = new NiMesh;
  const std::uint16_t half[6] = {0, 0, 0, NiFloat16::FromFloat(2.0f), 0, 0};
  halves->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT16_3, 2, 0x13, 1, half);
  halves->RecomputeModelBound();
  EXPECT_EQ(halves->GetModelBound().GetCenter(), NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(halves->GetModelBound().GetRadius(), 1.0f);

  NiMeshPtr two = MeshOf({0, 0, 0, 2, 0, 0, 10, 0, 0, 12, 0, 0}, {});
  two->SetSubmeshCount(2, 0);
  NiDataStreamRef* ref = two->FindStreamRef(NiCommonSemantics::POSITION(), 0);
  ref->SetRegionForSubmesh(0, {0, 2});
  ref->SetRegionForSubmesh(1, {2, 2});
  two->RecomputeModelBound();
  EXPECT_FLOAT_EQ(two->GetModelBound().GetCenter().x, 6.0f);
  EXPECT_FLOAT_EQ(two->GetModelBound().GetRadius(), 6.0f);
}

}  // namespace
