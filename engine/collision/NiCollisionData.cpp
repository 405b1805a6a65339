#include "engine/collision/NiCollisionData.h"

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiMeshTriangleIterator.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiCollisionData, NiCollisionObject);

namespace {

const char* const kPropagationNames[] = {"PROPAGATE_ON_SUCCESS", "PROPAGATE_ON_FAILURE", "PROPAGATE_ALWAYS",
                                         "PROPAGATE_NEVER"};
const char* const kCollisionNames[] = {"NOTEST", "USE_OBB", "USE_TRI", nullptr,      "USE_ABV",
                                       nullptr,  nullptr,   nullptr,   "USE_NIBOUND"};

const char* CollisionName(std::uint32_t mode) { return mode < 9 ? kCollisionNames[mode] : nullptr; }

char* ModeLine(const char* label, const char* name) {
  return NiDebugText(label, name != nullptr ? name : "UNKNOWN!!!");
}

}  // namespace

NiCollisionData::NiCollisionData(NiAVObject* sceneObject) : NiCollisionObject(sceneObject) {}

NiCollisionData::~NiCollisionData() {
  delete m_pkModelABV;
  delete m_pkWorldABV;
  delete m_pkOBBTree;
}

NiObject* NiCollisionData::CreateObject(const char**, std::uint32_t) { return new NiCollisionData(nullptr); }

void NiCollisionData::SetModelSpaceABV(NiBoundingVolume* volume) {
  if (volume == m_pkModelABV) return;
  delete m_pkModelABV;
  delete m_pkWorldABV;
  m_pkModelABV = volume;
  m_pkWorldABV = nullptr;
  if (volume == nullptr) return;
  m_pkWorldABV = volume->Create();
  if (m_pkWorldABV != nullptr && m_pkSceneObject != nullptr) {
    m_pkWorldABV->UpdateWorldData(*volume, m_pkSceneObject->GetWorldTransform());
  }
}

bool NiCollisionData::SetSceneObject(NiAVObject* sceneObject) {
  NiCollisionObject::SetSceneObject(sceneObject);
  if ((m_eCollisionMode != USE_OBB && m_eCollisionMode != USE_TRI) || sceneObject == nullptr) return true;
  auto* mesh = NiDynamicCast<NiMesh>(sceneObject);
  if (mesh == nullptr) return false;
  const std::uint32_t type = mesh->GetPrimitiveType();
  if (type != NiMesh::PRIMITIVE_TRIANGLES && type != NiMesh::PRIMITIVE_TRISTRIPS) return false;
  if (mesh->FindStreamRef(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3) == nullptr)
    return false;
  return mesh->GetSubmeshCount() == 1;
}

void NiCollisionData::UpdateWorldData() {
  if (m_pkModelABV != nullptr && m_pkWorldABV != nullptr && m_pkSceneObject != nullptr) {
    m_pkWorldABV->UpdateWorldData(*m_pkModelABV, m_pkSceneObject->GetWorldTransform());
  }
  m_bWorldVerticesStale = true;
}

void NiCollisionData::Convert(std::uint32_t, void* record) {
  if (record == nullptr) return;
  auto* convert = static_cast<ConvertRecord*>(record);
  SetSceneObject(convert->m_pkSceneObject);
  m_ePropagationMode = convert->m_uiPropagationMode;
  if (convert->m_bHasVolume && convert->m_pkStream != nullptr) {
    SetModelSpaceABV(NiBoundingVolume::CreateFromStream(*convert->m_pkStream));
  }
}

void NiCollisionData::CreateWorldVertices() {
  if (!m_kWorldVertices.empty()) return;
  auto* mesh = NiDynamicCast<NiMesh>(m_pkSceneObject);
  if (mesh == nullptr) return;
  const std::uint32_t count = mesh->GetVertexCount();
  if (count == 0) return;
  // Vertex and triangle counts are 16-bit.
  m_usVertexCount = static_cast<std::uint16_t>(count > 0xFFFF ? 0xFFFF : count);
  m_kWorldVertices.assign(m_usVertexCount, NiPoint3::ZERO);
  m_bWorldVerticesStale = true;
  const std::uint32_t type = mesh->GetPrimitiveType();
  const bool triangles = type == NiMesh::PRIMITIVE_TRIANGLES || type == NiMesh::PRIMITIVE_TRISTRIPS;
  const std::uint32_t primitives = triangles ? mesh->GetTotalPrimitiveCount() : 0;
  m_usTriangleCount = static_cast<std::uint16_t>(primitives > 0xFFFF ? 0xFFFF : primitives);
}

void NiCollisionData::UpdateWorldVertices() {
  if (m_kWorldVertices.empty() || !m_bWorldVerticesStale) return;
  auto* mesh = NiDynamicCast<NiMesh>(m_pkSceneObject);
  if (mesh == nullptr) return;
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                               NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  if (!lock.IsLocked()) return;
  const NiPlacement& world = mesh->GetWorldTransform();
  const auto* positions = static_cast<const NiPoint3*>(lock.GetData());
  const std::uint32_t available = lock.GetDataStreamRef()->GetDataStream()->GetCount();
  for (std::size_t i = 0; i < m_kWorldVertices.size() && i < available; ++i) {
    m_kWorldVertices[i] = world * positions[i];
  }
  m_bWorldVerticesStale = false;
}

bool NiCollisionData::CollectTriangles(NiMesh* mesh, std::vector<std::uint16_t>& triangles) {
  triangles.clear();
  if (mesh == nullptr || mesh->GetTotalPrimitiveCount() == 0) return false;
  const std::uint32_t type = mesh->GetPrimitiveType();
  if (type != NiMesh::PRIMITIVE_TRIANGLES && type != NiMesh::PRIMITIVE_TRISTRIPS) return false;
  auto take = [&triangles](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t,
                           std::uint16_t submesh) {
    if (submesh != 0) return false;
    if (i0 != i1 && i1 != i2 && i0 != i2) {
      triangles.push_back(static_cast<std::uint16_t>(i0));
      triangles.push_back(static_cast<std::uint16_t>(i1));
      triangles.push_back(static_cast<std::uint16_t>(i2));
    }
    return true;
  };
  NiMeshTriangleIterator::Iterate(mesh, take, true);
  return true;
}

void NiCollisionData::CreateOBB(std::int32_t binSize) {
  if (m_pkOBBTree != nullptr) return;
  auto* mesh = NiDynamicCast<NiMesh>(m_pkSceneObject);
  if (mesh == nullptr) return;
  CreateWorldVertices();
  UpdateWorldVertices();
  if (m_kWorldVertices.empty()) return;
  std::vector<std::uint16_t> triangles;
  if (!CollectTriangles(mesh, triangles)) return;
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                               NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  if (!lock.IsLocked()) return;
  const auto* positions = static_cast<const NiPoint3*>(lock.GetData());
  const std::size_t available = lock.GetDataStreamRef()->GetDataStream()->GetCount();
  const std::size_t usable = available < m_kWorldVertices.size() ? available : m_kWorldVertices.size();
  std::vector<std::uint16_t> kept;
  kept.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size() && kept.size() < 3u * 0xFFFF; i += 3) {
    if (triangles[i] >= usable || triangles[i + 1] >= usable || triangles[i + 2] >= usable) continue;
    kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                triangles.begin() + static_cast<std::ptrdiff_t>(i) + 3);
  }
  m_pkOBBTree = new NiBoxTree(static_cast<std::uint16_t>(kept.size() / 3), kept.data(), positions,
                              m_kWorldVertices.data(), binSize);
}

namespace {

void PrepareTree(NiBoxTree* tree, float time, const NiCollisionData& data) {
  tree->SetTime(time);
  tree->SetVelocity(data.GetWorldVelocity());
  if (data.GetSceneObject() != nullptr) tree->SetWorldPlacement(data.GetSceneObject()->GetWorldTransform());
}

}  // namespace

bool NiCollisionData::TestOBBCollisions(float time, NiCollisionData* other, NiAVObject* objectA,
                                        NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB) {
  if (other == nullptr || m_pkOBBTree == nullptr || other->m_pkOBBTree == nullptr) return false;
  PrepareTree(m_pkOBBTree, time, *this);
  PrepareTree(other->m_pkOBBTree, time, *other);
  return m_pkOBBTree->Test(other->m_pkOBBTree, objectA, objectB, budgetA, budgetB);
}

int NiCollisionData::FindOBBCollisions(float time, NiCollisionData* other, NiAVObject* rootA,
                                       NiAVObject* rootB, NiAVObject* objectA, NiAVObject* objectB,
                                       std::int32_t budgetA, std::int32_t budgetB, bool& collided) {
  if (other == nullptr || m_pkOBBTree == nullptr || other->m_pkOBBTree == nullptr) return 0;
  PrepareTree(m_pkOBBTree, time, *this);
  PrepareTree(other->m_pkOBBTree, time, *other);
  return m_pkOBBTree->Find(other->m_pkOBBTree, rootA, rootB, objectA, objectB, budgetA, budgetB, collided);
}

bool NiCollisionData::WantsCallbacks(std::uint32_t modeA, std::uint32_t modeB) {
  return modeA != PROPAGATE_ON_SUCCESS && modeA != PROPAGATE_ON_FAILURE && modeB != PROPAGATE_ON_SUCCESS &&
         modeB != PROPAGATE_ON_FAILURE;
}

namespace {

// The callback of the object's collision data, or of its root's when the
// object's has none; 0 when none runs.
int RunSide(NiContactRecord& report) {
  if (report.m_pkObject0 == nullptr) return 0;
  auto* data = NiDynamicCast<NiCollisionData>(report.m_pkObject0->GetCollisionObject());
  if (data == nullptr) return 0;
  NiCollisionData::CollideCallback callback = data->GetCollideCallback();
  if (callback == nullptr && report.m_pkRoot0 != nullptr) {
    auto* rootData = NiDynamicCast<NiCollisionData>(report.m_pkRoot0->GetCollisionObject());
    if (rootData != nullptr) callback = rootData->GetCollideCallback();
  }
  return callback != nullptr ? callback(report) : 0;
}

}  // namespace

int NiCollisionData::RunCollideCallbacks(NiContactRecord& report, std::uint32_t modeA, std::uint32_t modeB) {
  if (!WantsCallbacks(modeA, modeB)) return 0;
  const int resultA = RunSide(report);
  report.SwapSides();
  const int resultB = RunSide(report);
  report.SwapSides();
  if (resultA == 1 || resultB == 1) return 1;
  if (resultA == 0 && resultB == 0) return 0;
  return 2;
}

NiObject* NiCollisionData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiCollisionData(nullptr);
  if (copy == nullptr) return nullptr;
  RegisterCopy(context, copy);
  copy->m_ePropagationMode = m_ePropagationMode;
  copy->m_eCollisionMode = m_eCollisionMode;
  if (m_pkModelABV != nullptr) copy->SetModelSpaceABV(m_pkModelABV->Clone());
  return copy;
}

std::uint32_t NiCollisionData::ConvertLegacyCollisionMode(std::uint32_t mode) {
  switch (mode) {
    case 0:
      return USE_OBB;
    case 1:
      return USE_TRI;
    case 2:
      return USE_ABV;
    case 4:
      return USE_NIBOUND;
    default:
      return NOTEST;
  }
}

void NiCollisionData::LoadBinary(NiObjectStream& stream) {
  NiCollisionObject::LoadBinary(stream);
  stream.ReadValue(m_ePropagationMode);
  stream.ReadValue(m_eCollisionMode);
  if (stream.GetFileVersion() < NiValueStream::MakeVersion(20, 3, 0, 5)) {
    m_eCollisionMode = ConvertLegacyCollisionMode(m_eCollisionMode);
  }
  bool hasVolume = false;
  stream.ReadBool(hasVolume);
  if (hasVolume) SetModelSpaceABV(NiBoundingVolume::CreateFromStream(stream));
}

void NiCollisionData::SaveBinary(NiObjectStream& stream) {
  NiCollisionObject::SaveBinary(stream);
  stream.WriteValue(m_ePropagationMode);
  stream.WriteValue(m_eCollisionMode);
  stream.WriteBool(m_pkModelABV != nullptr);
  if (m_pkModelABV != nullptr) m_pkModelABV->SaveBinary(stream);
}

bool NiCollisionData::IsEqualTo(const NiObject* other) const {
  if (!NiCollisionObject::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiCollisionData>(other);
  if (data == nullptr || data->m_eCollisionMode != m_eCollisionMode ||
      data->m_ePropagationMode != m_ePropagationMode) {
    return false;
  }
  if ((m_pkModelABV == nullptr) != (data->m_pkModelABV == nullptr)) return false;
  return m_pkModelABV == nullptr || m_pkModelABV->Type() == data->m_pkModelABV->Type();
}

void NiCollisionData::AddOwnDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiCollisionObject::AddOwnDebugStrings(strings);
  strings->Add(NiDebugHeader("NiCollisionData"));
  strings->Add(ModeLine("m_ePropagationMode",
                        m_ePropagationMode < 4 ? kPropagationNames[m_ePropagationMode] : nullptr));
  strings->Add(ModeLine("m_eCollisionMode", CollisionName(m_eCollisionMode)));
  if (m_pkModelABV != nullptr) m_pkModelABV->AddViewerStrings("m_pkModelABV->Type", strings);
  strings->Add(m_kLocalVelocity.GetViewerString("m_kLocalVelocity"));
  strings->Add(m_kWorldVelocity.GetViewerString("m_kWorldVelocity"));
}
