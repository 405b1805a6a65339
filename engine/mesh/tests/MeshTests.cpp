// Meshes: stream references, primitive and vertex counts, scene files,
// equality, copies and element locks.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshIndexReader.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"

using meshtest::RecordingModifier;
using scenetools::MeshSceneBuilder;

namespace {

const NiFixedString& Index() { return NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX); }

NiMeshPtr MeshWithCounts(std::uint32_t type, std::uint32_t indices, std::uint32_t positions) {
  NiMeshPtr mesh = new NiMesh;
  mesh->SetPrimitiveType(type);
  std::vector<std::uint16_t> index(indices, 0);
  std::vector<float> points(positions * 3u, 0.0f);
  if (positions > 0) {
    mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, positions, 0x13, 1,
                       points.data());
  }
  if (indices > 0) mesh->AddNewStream(Index(), 0, NiDataStream::F_UINT16_1, indices, 0x13, 0, index.data());
  mesh->RecomputePrimitiveCount();
  return mesh;
}

TEST(MeshCounts, PrimitiveCountsFollowTheTypeAndTheStreams) {
  struct Case {
    std::uint32_t type, indices, positions;
    std::int32_t primitives;
  } cases[] = {
      {NiMesh::PRIMITIVE_TRIANGLES, 10, 4, 3},
      {NiMesh::PRIMITIVE_TRIANGLES, 0, 9, 3},
      {NiMesh::PRIMITIVE_TRIANGLES, 0, 0, 0},
      {NiMesh::PRIMITIVE_TRISTRIPS, 6, 4, 4},
      {NiMesh::PRIMITIVE_LINES, 7, 4, 3},
      {NiMesh::PRIMITIVE_LINESTRIPS, 5, 4, 4},
      {NiMesh::PRIMITIVE_QUADS, 9, 4, 2},
      {NiMesh::PRIMITIVE_POINTS, 0, 5, 5},
      {9, 6, 4, 0},
  };
  for (const Case& c : cases) {
    NiMeshPtr mesh = MeshWithCounts(c.type, c.indices, c.positions);
    EXPECT_EQ(mesh->GetCachedPrimitiveCount(), c.primitives)
        << c.type << " " << c.indices << " " << c.positions;
  }
  EXPECT_STREQ(NiPrimitiveTypeName(1), "PRIMITIVE_TRISTRIPS");
  EXPECT_STREQ(NiPrimitiveTypeName(6), "");
}

TEST(MeshCounts, SubmeshesSharingARegionCountItOnce) {
  NiMeshPtr mesh = MeshWithCounts(NiMesh::PRIMITIVE_TRIANGLES, 0, 6);
  mesh->SetSubmeshCount(2, 0);
  EXPECT_EQ(mesh->GetTotalVertexCount(), 6u);
  NiDataStreamRef* ref = mesh->FindStreamRef(NiCommonSemantics::POSITION(), 0);
  EXPECT_EQ(ref->SetRegionForSubmesh(1, {2, 3}), 1u);
  EXPECT_EQ(mesh->GetTotalVertexCount(), 9u);
  EXPECT_EQ(mesh->GetSubmeshVertexCount(1), 3u);
  // An equal region is reused; a sub-mesh past the map grows it with none.
  EXPECT_EQ(ref->SetRegionForSubmesh(4, {2, 3}), 1u);
  EXPECT_EQ(ref->GetSubmeshCount(), 5u);
  EXPECT_EQ(ref->GetRegionIndexForSubmesh(3), NiDataStreamRef::kNoRegion);
}

TEST(MeshStreams, FindStreamLooksAtEveryElement) {
  NiMeshPtr mesh = new NiMesh;
  NiDataStream::ElementSet set;
  set.AddElement(NiDataStream::F_FLOAT32_3);
  set.AddElement(NiDataStream::F_FLOAT32_2);
  NiDataStreamPtr stream = NiDataStream::CreateFromElementSet(set, 2, 0x13, 1);
  NiDataStreamRef* ref = mesh->AddStreamRef(stream, NiCommonSemantics::POSITION(), 0);
  ASSERT_TRUE(ref->SetElementSemantic(1, NiCommonSemantics::TEXCOORD(), 3));
  std::int32_t element = -1;
  EXPECT_EQ(mesh->FindStreamRef(NiCommonSemantics::TEXCOORD(), 3, 0, &element), ref);
  EXPECT_EQ(element, 1);
  EXPECT_EQ(mesh->FindStreamRef(NiCommonSemantics::TEXCOORD(), 3, NiDataStream::F_FLOAT32_3), nullptr);
  EXPECT_EQ(mesh->GetSemanticIndexCount(NiCommonSemantics::TEXCOORD()), 1u);
  EXPECT_EQ(ref->GetHighestSemanticIndex(NiCommonSemantics::TEXCOORD()), 3);
  EXPECT_EQ(ref->GetHighestSemanticIndex(NiCommonSemantics::NORMAL()), -1);
  EXPECT_TRUE(mesh->HasSemanticStream(NiCommonSemantics::POSITION(), 0));
  EXPECT_FALSE(mesh->HasSemanticStream(NiCommonSemantics::POSITION(), 1));
}

TEST(MeshStreams, ElementLocksGiveTheElementOfEachSubmesh) {
  NiMeshPtr mesh = new NiMesh;
  NiDataStream::ElementSet set;
  set.AddElement(NiDataStream::F_FLOAT32_1);
  set.AddElement(NiDataStream::F_FLOAT32_1);
  const float values[8] = {0, 10, 1, 11, 2, 12, 3, 13};
  NiDataStreamPtr stream = NiDataStream::CreateFromElementSet(set, 4, 0x13, 1);
  std::memcpy(stream->Lock(2), values, sizeof(values));
  stream->Unlock(2);
  NiDataStreamRef* ref = mesh->AddStreamRef(stream, NiCommonSemantics::POSITION(), 0);
  ref->SetElementSemantic(1, NiCommonSemantics::NORMAL(), 0);
  ref->SetRegionForSubmesh(0, {2, 2});
  {
    NiDataStreamElementLock lock(mesh, NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT32_1, 1);
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_EQ(lock.Count(0), 2u);
    float first = 0.0f;
    std::memcpy(&first, lock.Begin(0), 4);
    EXPECT_EQ(first, 12.0f);
  }
  NiDataStreamElementLock missing(mesh, NiCommonSemantics::TEXCOORD(), 0, 0, 1);
  EXPECT_FALSE(missing.IsLocked());
  EXPECT_FALSE(missing.DataStreamExists());
  NiDataStreamElementLock noMesh(nullptr, NiCommonSemantics::POSITION(), 0, 0, 1);
  EXPECT_FALSE(noMesh.IsLocked());
}

TEST(MeshFiles, AWrittenMeshReadsBackEqual) {
  NiMeshPtr mesh = MeshSceneBuilder::MakeSplitGridMesh("Split", 4, 4);
  auto loaded = meshtest::RoundTrip({mesh});
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiMesh>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsEqualTo(mesh));
  EXPECT_TRUE(mesh->IsEqualTo(back));
  EXPECT_EQ(back->GetSubmeshCount(), 2u);
  EXPECT_EQ(back->GetTotalPrimitiveCount(), 32u);
  EXPECT_EQ(back->GetCachedPrimitiveCount(), 16);
  EXPECT_EQ(back->GetModelBound(), mesh->GetModelBound());
  // A change of one value makes them differ.
  back->SetPrimitiveType(NiMesh::PRIMITIVE_TRISTRIPS);
  EXPECT_FALSE(back->IsEqualTo(mesh));
}

TEST(MeshFiles, SavingSkipsReferencesWithoutAStreamableStream) {
  NiMeshPtr mesh = MeshSceneBuilder::MakeGridMesh("Grid", 2, 2);
  mesh->FindStreamRef(NiCommonSemantics::NORMAL(), 0)->GetDataStream()->SetStreamable(false);
  mesh->AddStreamRef(nullptr, NiCommonSemantics::TEXCOORD(), 1);
  auto loaded = meshtest::RoundTrip({mesh});
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiMesh>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetStreamRefCount(), 3u);
  EXPECT_EQ(back->FindStreamRef(NiCommonSemantics::NORMAL(), 0), nullptr);
  EXPECT_NE(back->FindStreamRef(NiCommonSemantics::TEXCOORD(), 0), nullptr);
}

// The mesh record of a saved grid, changed by `edit` at byte offsets found
// from the end of the record.
scenetools::Bytes SavedGrid() {
  NiMeshPtr mesh = MeshSceneBuilder::MakeGridMesh("Grid", 1, 1);
  return scenetools::SceneBuilder::Save({mesh});
}

// The offset of the first region-map entry of the reference bound to the
// stream of `link` in a saved file, found by its surrounding bytes.
std::size_t FindReference(const scenetools::Bytes& file, std::int32_t link) {
  // link id, per-instance 0, map size 1, entry 0
  const std::uint8_t pattern[] = {static_cast<std::uint8_t>(link), 0, 0, 0, 0, 1, 0, 0, 0};
  for (std::size_t i = 0; i + sizeof(pattern) <= file.size(); ++i) {
    if (std::memcmp(file.data() + i, pattern, sizeof(pattern)) == 0) return i;
  }
  return 0;
}

TEST(MeshFiles, RegionIndicesAndSemanticCountsAreCheckedAgainstTheStream) {
  const scenetools::Bytes file = SavedGrid();
  ASSERT_FALSE(scenetools::SceneBuilder::Load(file).empty());
  const std::size_t at = FindReference(file, 1);
  ASSERT_NE(at, 0u);
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  } cases[] = {
      {"region index past the stream's regions", at + 7, 1},
      {"semantic table larger than the element set", at + 9, 2},
      {"link to an object that is not a stream", at, 0},
  };
  for (const Case& c : cases) {
    scenetools::Bytes bad = file;
    bad[c.offset] = c.value;
    std::uint32_t error = 0;
    EXPECT_TRUE(scenetools::SceneBuilder::Load(bad, &error).empty()) << c.what;
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA) << c.what;
  }
}

TEST(MeshCopies, ACloneKeepsItsModifiersInOrderAndAttached) {
  std::vector<std::string> log;
  NiMeshPtr mesh = MeshSceneBuilder::MakeGridMesh("Grid", 1, 1);
  for (const char* tag : {"a", "b", "c"}) {
    auto* modifier = new RecordingModifier(&log, tag);
    modifier->AddSubmitSyncPoint(SyncUpdate);
    ASSERT_TRUE(mesh->AddModifier(modifier));
  }
  // Material entries: the clone lists the same materials with their extra
  // values and active entry, in entries of its own.
  NiMaterialPtr first = NiMaterial::FindOrCreate("CopiedMeshMaterialA", false);
  NiMaterialPtr second = NiMaterial::FindOrCreate("CopiedMeshMaterialB", false);
  ASSERT_TRUE(mesh->AddMaterial(first, 3));
  ASSERT_TRUE(mesh->ApplyMaterial(second, 5));
  NiCloneContext context;
  context.m_eNameMode = NiCloneContext::NAME_COPY;
  NiObjectPtr copy = mesh->CloneWith(context);
  auto* clone = NiDynamicCast<NiMesh>(static_cast<NiObject*>(copy));
  ASSERT_NE(clone, nullptr);
  ASSERT_EQ(clone->GetModifierCount(), 3u);
  const char* expected[] = {"a'", "b'", "c'"};
  for (std::uint32_t i = 0; i < 3; ++i) {
    auto* modifier = static_cast<RecordingModifier*>(clone->GetModifierAt(i));
    EXPECT_EQ(modifier->GetTag(), expected[i]);
    EXPECT_NE(modifier, mesh->GetModifierAt(i));
    EXPECT_TRUE(clone->IsModifierAttached(i));
    EXPECT_EQ(modifier->GetSubmitPoints(), std::vector<NiSyncPoint>{SyncUpdate});
  }
  ASSERT_EQ(clone->GetMaterialCount(), 2u);
  for (std::uint32_t i = 0; i < 2; ++i) {
    EXPECT_NE(clone->GetMaterialInstance(i), mesh->GetMaterialInstance(i));
    EXPECT_EQ(clone->GetMaterialInstance(i)->GetMaterial(), mesh->GetMaterialInstance(i)->GetMaterial());
    EXPECT_EQ(clone->GetMaterialInstance(i)->GetMaterialExtraData(),
              mesh->GetMaterialInstance(i)->GetMaterialExtraData());
  }
  EXPECT_EQ(clone->GetActiveMaterial(), second.Get());
  EXPECT_TRUE(clone->IsEqualTo(mesh));
  // Read-only static streams are shared by the clone.
  EXPECT_EQ(clone->GetStreamRefAt(0)->GetDataStream(), mesh->GetStreamRefAt(0)->GetDataStream());
}

TEST(MeshBounds, WorldBoundFollowsTheModelBoundUnlessInstanced) {
  NiMeshPtr mesh = MeshSceneBuilder::MakeGridMesh("Grid", 2, 2);
  mesh->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  mesh->Update(0.0f);
  EXPECT_FLOAT_EQ(mesh->GetWorldBound().GetCenter().x, 6.0f);
  mesh->SetInstanced(true);
  mesh->SetTranslate(NiPoint3(50.0f, 0.0f, 0.0f));
  mesh->Update(0.0f);
  EXPECT_FLOAT_EQ(mesh->GetWorldBound().GetCenter().x, 6.0f);
}

}  // namespace

TEST(MeshIndexReader, ReadsTrianglesOfEachSubmeshWhileHoldingTheLock) {
  struct Case {
    std::uint32_t format;
    std::uint32_t type;
  } cases[] = {{NiDataStream::F_UINT16_1, NiMesh::PRIMITIVE_TRIANGLES},
               {NiDataStream::F_UINT32_1, NiMesh::PRIMITIVE_TRIANGLES},
               {NiDataStream::F_UINT16_1, NiMesh::PRIMITIVE_TRISTRIPS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    NiMeshPtr mesh = new NiMesh;
    mesh->SetPrimitiveType(c.type);
    mesh->SetSubmeshCount(2, 0);
    NiPointer<meshtest::CheckedStream> stream =
        new meshtest::CheckedStream(0x13, c.format, 8, NiDataStream::USAGE_VERTEX_INDEX);
    const std::size_t size = c.format == NiDataStream::F_UINT16_1 ? 2 : 4;
    for (std::uint32_t i = 0; i < 8; ++i) {
      const std::uint32_t v = 7 + i;
      std::memcpy(stream->Data().data() + i * size, &v, size);
    }
    NiDataStreamRef* ref = mesh->AddStreamRef(stream, Index(), 0);
    ref->SetRegionForSubmesh(0, {0, 3});
    ref->SetRegionForSubmesh(1, {3, 5});
    {
      NiMeshIndexReader reader(mesh, NiDataStream::LOCK_READ);
      ASSERT_TRUE(reader.HasIndex());
      EXPECT_TRUE(stream->IsLocked());
      EXPECT_EQ(reader.GetStreamRef(), ref);
      EXPECT_EQ(reader.GetSubmeshCount(), 2u);
      std::array<std::uint32_t, 3> tri{};
      if (c.type == NiMesh::PRIMITIVE_TRIANGLES) {
        EXPECT_EQ(reader.GetTriangleCount(0), 1u);
        EXPECT_EQ(reader.GetTriangleCount(1), 1u);  // five entries hold one whole triangle
        ASSERT_TRUE(reader.GetTriangle(1, 0, tri));
        EXPECT_EQ(tri, (std::array<std::uint32_t, 3>{10, 11, 12}));
        EXPECT_FALSE(reader.GetTriangle(1, 1, tri));
      } else {
        EXPECT_EQ(reader.GetTriangleCount(1), 3u);
        ASSERT_TRUE(reader.GetTriangle(1, 1, tri));  // odd strip triangles swap the first two
        EXPECT_EQ(tri, (std::array<std::uint32_t, 3>{12, 11, 13}));
      }
      EXPECT_EQ(reader.GetTriangleCount(2), 0u);
      EXPECT_FALSE(reader.GetTriangle(2, 0, tri));
    }
    EXPECT_FALSE(stream->IsLocked());
  }
}

TEST(MeshIndexReader, WithoutAnIndexStreamVerticesAreTakenInOrder) {
  NiMeshPtr mesh = MeshWithCounts(NiMesh::PRIMITIVE_TRIANGLES, 0, 6);
  NiMeshIndexReader reader(mesh, NiDataStream::LOCK_READ);
  EXPECT_FALSE(reader.HasIndex());
  EXPECT_EQ(reader.GetIndexPointer(), nullptr);
  EXPECT_EQ(reader.GetStreamRef(), mesh->FindStreamRef(NiCommonSemantics::POSITION(), 0));
  std::array<std::uint32_t, 3> tri{};
  ASSERT_EQ(reader.GetTriangleCount(0), 2u);
  ASSERT_TRUE(reader.GetTriangle(0, 1, tri));
  EXPECT_EQ(tri, (std::array<std::uint32_t, 3>{3, 4, 5}));

  // Lines have no triangles; a refused lock reads nothing.
  NiMeshPtr lines = MeshWithCounts(NiMesh::PRIMITIVE_LINES, 6, 4);
  EXPECT_EQ(NiMeshIndexReader(lines, NiDataStream::LOCK_READ).GetTriangleCount(0), 0u);
  NiMeshPtr refused = new NiMesh;
  NiPointer<meshtest::CheckedStream> writeOnly =
      new meshtest::CheckedStream(0x12, NiDataStream::F_UINT16_1, 6, NiDataStream::USAGE_VERTEX_INDEX);
  refused->AddStreamRef(writeOnly, Index(), 0);
  NiMeshIndexReader reader2(refused, NiDataStream::LOCK_READ);
  EXPECT_TRUE(reader2.HasIndex());
  EXPECT_EQ(reader2.GetIndexPointer(), nullptr);
  EXPECT_EQ(reader2.GetTriangleCount(0), 0u);
  EXPECT_FALSE(writeOnly->IsLocked());
}
