// Instancing: the culling kernel, batch regions and counts, index
// duplication and restoration, the instancing modifier with instance
// nodes and per-instance culling, and the instance nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiInstanceCullingKernel.h"
#include "engine/mesh/NiInstancingMeshModifier.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMeshHWInstance.h"

namespace {

using Sem = NiCommonSemantics;
using DS = NiDataStream;
using IU = NiInstancingUtilities;

// Records of instances placed at x = 10 k along the x axis (scale 1).
std::vector<float> Records(std::uint32_t count) {
  std::vector<float> records(static_cast<std::size_t>(count) * 12, 0.0f);
  for (std::uint32_t k = 0; k < count; ++k) {
    NiPlacement p;
    p.MakeIdentity();
    p.m_Translate = NiPoint3(10.0f * static_cast<float>(k), 0.0f, 0.0f);
    IU::TransformToRows(p, records.data() + 12 * k);
  }
  return records;
}

// Runs the culling kernel over `count` instances in blocks of `blockSize`,
// the blocks in the given order.
struct CullRun {
  std::vector<float> m_kRecords;
  float m_afBound[4] = {0, 0, 0, 1};
  float m_afPlanes[24] = {};
  std::uint32_t m_uiCounter = 0;
  std::vector<float> m_kScales;
  std::vector<float> m_kDestination;
  std::vector<float> m_kGather;

  void Run(std::uint32_t count, std::uint32_t blockSize, bool reversed) {
    m_kScales.resize(count, 1.0f);
    m_kDestination.assign(static_cast<std::size_t>(count) * 12, -1.0f);
    m_kGather.assign(static_cast<std::size_t>(count) * 12, 0.0f);
    NiFloodgateStream records(m_kRecords.data(), 48, count);
    NiFloodgateStream bound(m_afBound, 16, 1, true);
    NiFloodgateStream planes(m_afPlanes, 16, 6, true);
    NiFloodgateStream counter(&m_uiCounter, 4, 1, true);
    NiFloodgateStream scales(m_kScales.data(), 4, count);
    NiFloodgateStream destination(m_kDestination.data(), 48, count);
    NiFloodgateStream gather(m_kGather.data(), 48, count);
    NiFloodgateTaskPtr task = NiFloodgateTask::Acquire(5, 2);
    for (NiFloodgateStream* s : {&records, &bound, &planes, &counter, &scales}) task->AddInput(s);
    task->AddOutput(&destination);
    task->AddOutput(&gather);
    std::vector<std::uint32_t> starts;
    for (std::uint32_t start = 0; start < count; start += blockSize) starts.push_back(start);
    if (reversed) std::reverse(starts.begin(), starts.end());
    NiInstanceCullingKernel kernel;
    for (std::uint32_t start : starts) {
      NiFloodgateBlock block;
      ASSERT_TRUE(block.Fill(*task, start, std::min(blockSize, count - start), false));
      kernel.Execute(block);
    }
    task = nullptr;
  }
  // A plane keeping x <= limit (normal -x, constant -limit); the other
  // five keep everything.
  void KeepBelow(float limit) {
    for (int j = 0; j < 6; ++j) {
      m_afPlanes[4 * j + 0] = 0.0f;
      m_afPlanes[4 * j + 3] = -1e6f;
      m_afPlanes[4 * j + 1] = 1.0f;
    }
    m_afPlanes[0] = -1.0f;
    m_afPlanes[1] = 0.0f;
    m_afPlanes[3] = -limit;
  }
  float DestinationX(std::uint32_t slot) const {
    return m_kDestination[static_cast<std::size_t>(slot) * 12 + 3];
  }
};

}  // namespace

TEST(InstanceCulling, TwoBlocksInEitherOrderLeaveTheUnion) {
  // 8 instances at x = 0..70; keep x <= 45 (radius 1: 0..40 and 50 is
  // out); blocks of 4: the first block keeps 4, the second 1 (x = 40).
  for (bool reversed : {false, true}) {
    CullRun run;
    run.m_kRecords = Records(8);
    run.KeepBelow(45.0f);
    run.Run(8, 4, reversed);
    ASSERT_EQ(run.m_uiCounter, 5u);
    std::vector<float> xs;
    for (std::uint32_t s = 0; s < 5; ++s) xs.push_back(run.DestinationX(s));
    const std::vector<float> first = {0, 10, 20, 30};
    if (!reversed) {
      EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 40}));
    } else {
      EXPECT_EQ(xs, (std::vector<float>{40, 0, 10, 20, 30}));
    }
    EXPECT_EQ(run.DestinationX(5), -1.0f);  // nothing past the reserved slots
  }
}

TEST(InstanceCulling, TouchingIsCulledCrossingIsKept) {
  // Plane x <= 10: an instance at x = 11 with radius 1 touches it from
  // outside (e = -r) and is culled; at x = 10.5 it crosses and stays.
  struct Case {
    float m_fX;
    float m_fScale;
    std::uint32_t m_uiKept;
  };
  const Case cases[] = {{11.0f, 1.0f, 0}, {10.5f, 1.0f, 1}, {9.0f, 1.0f, 1},
                        {9.5f, 0.0f, 1},  {10.0f, 0.0f, 0}, {10.5f, 0.0f, 0}};
  for (const Case& c : cases) {
    CullRun run;
    run.m_kRecords.assign(12, 0.0f);
    NiPlacement p;
    p.MakeIdentity();
    p.m_Translate = NiPoint3(c.m_fX, 0, 0);
    p.m_fScale = c.m_fScale;
    IU::TransformToRows(p, run.m_kRecords.data());
    run.m_kScales = {c.m_fScale};
    run.KeepBelow(10.0f);
    run.Run(1, 1, false);
    EXPECT_EQ(run.m_uiCounter, c.m_uiKept) << c.m_fX << " scale " << c.m_fScale;
  }
}

// --- Utilities -------------------------------------------------------------------

namespace {

// An instanced mesh: 4 positions, `indices` 16-bit indices (0, 1, 2, ...
// modulo 4), TRANSFORMS 0..2 (when culling) and INSTANCETRANSFORMS 0..2
// for `maximum` instances.
NiMeshPtr InstancedMesh(std::uint32_t maximum, bool culling, std::uint32_t indices = 6,
                        std::uint32_t primitive = NiMesh::PRIMITIVE_TRIANGLES) {
  NiMeshPtr mesh = new NiMesh;
  mesh->SetInstanced(true);
  mesh->SetPrimitiveType(primitive);
  const float positions[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  mesh->AddNewStream(Sem::POSITION(), 0, DS::F_FLOAT32_3, 4, 0x13, DS::USAGE_VERTEX, positions, true, true);
  std::vector<std::uint16_t> index(indices);
  for (std::uint32_t i = 0; i < indices; ++i) index[i] = static_cast<std::uint16_t>(i % 4);
  mesh->AddNewStream(Sem::GetString(Sem::E_INDEX), 0, DS::F_UINT16_1, indices, 0x13, DS::USAGE_VERTEX_INDEX,
                     index.data(), true, true);
  auto transforms = [&](Sem::Semantic semantic, std::uint8_t access, std::uint32_t usage) {
    DS::ElementSet elements;
    for (int i = 0; i < 3; ++i) elements.AddElement(DS::F_FLOAT32_4);
    NiDataStream* stream = DS::CreateFromElementSet(elements, maximum, access, usage, true);
    stream->AddRegion({0, maximum});
    NiDataStreamRef* ref = mesh->AddStreamRef(stream, Sem::GetString(semantic), 0, true);
    for (std::uint32_t i = 1; i < 3; ++i) ref->SetElementSemantic(i, Sem::GetString(semantic), i);
    const std::vector<float> records = Records(maximum);
    std::memcpy(stream->Lock(DS::LOCK_WRITE), records.data(), records.size() * 4);
    stream->Unlock(DS::LOCK_WRITE);
  };
  if (culling) transforms(Sem::E_TRANSFORMS, 0x05, DS::USAGE_USER);
  transforms(Sem::E_INSTANCETRANSFORMS, culling ? 0x18 : 0x14, DS::USAGE_VERTEX);
  return mesh;
}

std::vector<std::uint32_t> Indices(NiMesh* mesh) {
  NiDataStreamRef* ref = mesh->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  NiDataStream* stream = ref->GetDataStream();
  const auto* data = static_cast<const std::uint8_t*>(stream->Lock(DS::LOCK_READ));
  std::vector<std::uint32_t> out;
  for (std::uint32_t i = 0; i < stream->GetCount(); ++i) {
    if (stream->GetFormat() == DS::F_UINT16_1) {
      std::uint16_t v;
      std::memcpy(&v, data + 2 * i, 2);
      out.push_back(v);
    } else {
      std::uint32_t v;
      std::memcpy(&v, data + 4 * i, 4);
      out.push_back(v);
    }
  }
  stream->Unlock(DS::LOCK_READ);
  return out;
}

}  // namespace

TEST(InstancingUtilities, BatchRegionsAndCounts) {
  NiMeshPtr mesh = InstancedMesh(10, false);
  mesh->SetSubmeshCount(3);
  NiInstancingMeshModifierPtr modifier = new NiInstancingMeshModifier;
  ASSERT_TRUE(mesh->AddModifier(modifier));
  const NiFixedString& name = Sem::GetString(Sem::E_INSTANCETRANSFORMS);
  IU::SetBatchRegions(mesh, name, 3, 4, 10);
  NiDataStreamRef* ref = mesh->GetTransformsRef();
  ASSERT_NE(ref, nullptr);
  const std::uint32_t expected[3][2] = {{0, 4}, {4, 4}, {8, 2}};
  for (std::uint16_t s = 0; s < 3; ++s) {
    const NiDataStream::Region* region = ref->GetRegionForSubmesh(s);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->m_uiStartIndex, expected[s][0]);
    EXPECT_EQ(region->m_uiRange, expected[s][1]);
  }
  EXPECT_EQ(IU::GetMaxInstanceCount(mesh), 10u);
  EXPECT_EQ(IU::GetInstancesPerBatch(mesh), 4u);
  EXPECT_EQ(IU::GetActiveInstanceCount(mesh), 10u);
  // Counts fill the first batches: 5 = 4 + 1 + 0; above the maximum every
  // batch is full; 0 empties them.
  IU::SetActiveInstanceCount(mesh, 5);
  EXPECT_EQ(IU::GetActiveInstanceCount(mesh), 5u);
  EXPECT_EQ(IU::GetVisibleBatchCount(mesh), 2u);
  IU::SetActiveInstanceCount(mesh, 50);
  EXPECT_EQ(IU::GetActiveInstanceCount(mesh), 12u);
  IU::SetActiveInstanceCount(mesh, 0);
  EXPECT_EQ(IU::GetActiveInstanceCount(mesh), 0u);
  NiMeshPtr plain = new NiMesh;
  EXPECT_EQ(IU::GetMaxInstanceCount(plain), 0u);
  EXPECT_EQ(IU::SetActiveInstanceCount(plain, 3), 0u);
}

TEST(InstancingUtilities, DuplicationWidensStripsJoinAndRegionsFollow) {
  // 300 16-bit indices per instance, 400 per batch: 120000 > 65535 gives
  // 32-bit indices.
  NiMeshPtr big = InstancedMesh(400, false, 300);
  NiDataStreamRef* bigRef = big->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  ASSERT_TRUE(IU::BuildDuplicatedIndexBuffer(big, bigRef, 300, 400, 400, nullptr, DS::F_UINT16_1));
  EXPECT_EQ(bigRef->GetDataStream()->GetFormat(), DS::F_UINT32_1);
  EXPECT_EQ(bigRef->GetDataStream()->GetCount(), 120000u);
  EXPECT_EQ(Indices(big)[119999], 3u + 399u * 300u);  // index 299 % 4 = 3

  // A strip (a, b, c, d) with I = 6 for two instances.
  NiMeshPtr strip = InstancedMesh(2, false, 4, NiMesh::PRIMITIVE_TRISTRIPS);
  NiDataStreamRef* stripRef = strip->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  ASSERT_TRUE(IU::BuildDuplicatedIndexBuffer(strip, stripRef, 6, 2, 2, nullptr, DS::F_UINT32_1));
  EXPECT_EQ(Indices(strip), (std::vector<std::uint32_t>{0, 1, 2, 3, 3, 6, 6, 7, 8, 9, 9, 9}));

  // Maximum 10 in batches of 4: index regions (0, 4I), (0, 2I), (0, 0).
  NiMeshPtr batches = InstancedMesh(10, false, 6);
  NiDataStreamRef* batchRef = batches->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  ASSERT_TRUE(IU::BuildDuplicatedIndexBuffer(batches, batchRef, 6, 4, 10, nullptr, DS::F_UINT16_1));
  const NiDataStream* stream = batchRef->GetDataStream();
  ASSERT_EQ(stream->GetRegionCount(), 3u);
  EXPECT_EQ(stream->GetRegion(0)->m_uiRange, 24u);
  EXPECT_EQ(stream->GetRegion(1)->m_uiRange, 12u);
  EXPECT_EQ(stream->GetRegion(2)->m_uiRange, 0u);
}

TEST(InstancingUtilities, ASourceOfSeveralRegionsFitsItsBuffer) {
  // Three source regions: three passes, written into a buffer sized for
  // all of them (ASan watches the writes); the stream keeps one batch.
  NiMeshPtr mesh = InstancedMesh(8, false, 6);
  NiDataStreamRef* ref = mesh->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  ref->GetDataStream()->AddRegion({0, 3});
  ref->GetDataStream()->AddRegion({3, 3});
  ASSERT_EQ(ref->GetDataStream()->GetRegionCount(), 3u);
  ASSERT_TRUE(IU::BuildDuplicatedIndexBuffer(mesh, ref, 6, 4, 8, nullptr, DS::F_UINT16_1));
  const std::vector<std::uint32_t> indices = Indices(mesh);
  ASSERT_EQ(indices.size(), 24u);
  EXPECT_EQ(indices[23], 1u + 18u);
  std::vector<std::uint16_t> target(24);
  const std::uint16_t source[6] = {0, 1, 2, 3, 0, 1};
  // A buffer too small for every pass is refused rather than overrun.
  EXPECT_FALSE(IU::DuplicateIndices(source, target.data(), 24, ref->GetDataStream(), DS::F_UINT16_1,
                                    DS::F_UINT16_1, 6, 4, NiMesh::PRIMITIVE_TRIANGLES) &&
               ref->GetDataStream()->GetRegionCount() > 1);
}

TEST(InstancingUtilities, RestoreAndDisable) {
  NiMeshPtr mesh = InstancedMesh(10, false, 6);
  NiInstancingMeshModifierPtr modifier = new NiInstancingMeshModifier;
  ASSERT_TRUE(mesh->AddModifier(modifier));
  mesh->SetSubmeshCount(3);
  IU::SetBatchRegions(mesh, Sem::GetString(Sem::E_INSTANCETRANSFORMS), 3, 4, 10);
  NiDataStreamRef* ref = mesh->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0);
  ASSERT_TRUE(IU::BuildDuplicatedIndexBuffer(mesh, ref, 6, 4, 10, nullptr, DS::F_UINT16_1));
  IU::RestoreIndexBuffer(mesh, ref);
  EXPECT_EQ(Indices(mesh), (std::vector<std::uint32_t>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(mesh->GetSubmeshCount(), 1u);
  // Without a renderer that instances, the platform set-up turns the mesh
  // into a plain one.
  IU::ConfigureForPlatform(mesh);
  EXPECT_FALSE(mesh->GetInstanced());
  EXPECT_EQ(mesh->GetModifierCount(), 0u);
  EXPECT_EQ(mesh->FindStreamRef(Sem::GetString(Sem::E_INSTANCETRANSFORMS), 0), nullptr);
}

// --- Modifier and nodes -------------------------------------------------------------

namespace {

// A culling process whose six planes the test sets.
class PlaneCuller : public NiMeshCullingProcess {
 public:
  explicit PlaneCuller(NiVisibleArray* visible) : NiMeshCullingProcess(visible) {}
  void KeepBelow(float limit) {
    for (int j = 0; j < 6; ++j) m_akPlanes[j] = NiPlane(NiPoint3(0, 1, 0), -1e6f);
    m_akPlanes[0] = NiPlane(NiPoint3(-1, 0, 0), -limit);
  }
};

}  // namespace

TEST(InstancingModifier, PerInstanceCullingSetsTheDrawCount) {
  for (float limit : {35.0f, -100.0f}) {
    NiMeshPtr mesh = InstancedMesh(2000, true);
    mesh->SetModelBound(NiSphereBound(NiPoint3(0, 0, 0), 1.0f));
    NiInstancingMeshModifierPtr modifier = new NiInstancingMeshModifier;
    modifier->SetPerInstanceCulling(true);
    modifier->SetStaticBounds(true);
    ASSERT_TRUE(mesh->AddModifier(modifier));
    ASSERT_TRUE(mesh->IsModifierAttached(0));
    EXPECT_NE(mesh->GetTransformsRef(), mesh->GetDrawTransformsRef());
    NiVisibleArray visible;
    PlaneCuller culler(&visible);
    culler.KeepBelow(limit);
    mesh->Cull(culler);
    mesh->RenderImmediate(nullptr);
    // x = 0, 10, 20, 30 lie inside 35; nothing lies inside -100.
    EXPECT_EQ(IU::GetVisibleInstanceCount(mesh), limit > 0 ? 4u : 0u);
  }
}

TEST(InstancingModifier, InstanceNodesDriveTheRecords) {
  NiMeshPtr mesh = InstancedMesh(3, false);
  mesh->SetModelBound(NiSphereBound(NiPoint3(0, 0, 0), 1.0f));
  NiInstancingMeshModifierPtr modifier = new NiInstancingMeshModifier;
  ASSERT_TRUE(mesh->AddModifier(modifier));
  std::vector<NiPointer<NiMeshHWInstance>> nodes;
  for (int i = 0; i < 4; ++i) {
    nodes.push_back(new NiMeshHWInstance);
    EXPECT_TRUE(nodes.back()->GetAppCulled());
    NiPlacement p;
    p.MakeIdentity();
    p.m_Translate = NiPoint3(0, 5.0f * static_cast<float>(i), 0);
    nodes.back()->SetLocalTransform(p);
    nodes.back()->Update(0.0f);
  }
  IU::SetActiveInstanceCount(mesh, 0);
  for (auto& node : nodes) modifier->AddInstanceNode(node);
  EXPECT_EQ(modifier->GetInstanceNodeCount(), 3u);  // the fourth is past the maximum
  EXPECT_EQ(nodes[0]->GetMasterMesh(), static_cast<NiMesh*>(mesh));
  EXPECT_EQ(nodes[3]->GetMasterMesh(), nullptr);
  mesh->Update(1.0f);
  {
    NiDataStreamElementLock lock(mesh, Sem::GetString(Sem::E_INSTANCETRANSFORMS), 0, 0, DS::LOCK_READ);
    const auto* records = static_cast<const float*>(lock.GetData());
    EXPECT_EQ(records[12 * 2 + 7], 10.0f);  // node 2's y translation
  }
  EXPECT_NEAR(mesh->GetWorldBound().GetRadius(), 6.0f, 1e-4f);
  // A node updated marks the records; its world bound is the master's.
  nodes[1]->Update(2.0f);
  EXPECT_TRUE(modifier->GetTransformsDirty());
  EXPECT_EQ(nodes[1]->GetWorldBound().GetCenter(), NiPoint3(0, 5, 0));
  // A node without a master keeps its bound and marks nothing.
  const NiSphereBound before = nodes[3]->GetWorldBound();
  nodes[3]->Update(3.0f);
  EXPECT_EQ(nodes[3]->GetWorldBound(), before);
  // Removing every node turns the nodes off; a destroyed node leaves.
  nodes[0] = nullptr;
  EXPECT_EQ(modifier->GetInstanceNodeCount(), 2u);
  modifier->RemoveInstanceNode(nodes[1]);
  modifier->RemoveInstanceNode(nodes[2]);
  EXPECT_FALSE(modifier->GetUseInstanceNodes());
  EXPECT_EQ(IU::GetActiveInstanceCount(mesh), 0u);
}

TEST(InstancingModifier, StaticBoundsWithoutNodesNeedNoUpdate) {
  NiInstancingMeshModifierPtr modifier = new NiInstancingMeshModifier;
  modifier->SetStaticBounds(true);
  bool update = true, transforms = true, rigid = false;
  modifier->GetUpdateNeeds(update, transforms, rigid);
  EXPECT_FALSE(update);
  EXPECT_FALSE(transforms);
  EXPECT_TRUE(rigid);
  std::uint32_t value = 0;
  EXPECT_TRUE(modifier->GetMaterialOption(
      NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_INSTANCED), value));
  EXPECT_EQ(value, 1u);
}
