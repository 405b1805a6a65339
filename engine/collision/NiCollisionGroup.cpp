#include "engine/collision/NiCollisionGroup.h"

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiCollision.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiTriangleCollision.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/mesh/NiMesh.h"

namespace {

// Meshes with fewer vertices get no box volume for the pre-test.
constexpr std::uint32_t kBoxVolumeVertices = 26;

NiCollisionData* DataOf(const NiAVObject* object) {
  return object != nullptr ? NiDynamicCast<NiCollisionData>(object->GetCollisionObject()) : nullptr;
}

NiNode* NodeOf(NiAVObject* object) {
  if (object == nullptr || (object->GetFlags() & NiAVObject::IS_NODE_MASK) == 0) return nullptr;
  return NiDynamicCast<NiNode>(object);
}

// Calls `visit` with each child of the object (only the active one of a
// switch node when `switchRule` is set) until it answers 1.
template <typename Visit>
int ForEachChild(NiAVObject* object, bool switchRule, Visit&& visit) {
  NiNode* node = NodeOf(object);
  if (node == nullptr) return 0;
  if (switchRule) {
    if (auto* switchNode = NiDynamicCast<NiSwitchNode>(node)) {
      const std::int32_t index = switchNode->GetIndex();
      if (index < 0 || static_cast<std::uint32_t>(index) >= switchNode->GetArrayCount()) return 0;
      NiAVObject* child = switchNode->GetAt(static_cast<std::uint32_t>(index));
      return child != nullptr && visit(child) == 1 ? 1 : 0;
    }
  }
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    NiAVObject* child = node->GetAt(i);
    if (child != nullptr && visit(child) == 1) return 1;
  }
  return 0;
}

std::uint32_t ModeCode(const NiCollisionData& a, const NiCollisionData& b) {
  if (a.GetCollisionMode() == 0 || b.GetCollisionMode() == 0) return 0;
  return a.GetCollisionMode() | b.GetCollisionMode();
}

// The object's own volume for the pre-test, made for a large enough mesh
// that has none; false when it has none.
bool HasPretestVolume(NiAVObject* object, NiCollisionData& data) {
  const std::uint32_t mode = data.GetCollisionMode();
  if (mode == NiCollisionData::USE_OBB || mode == NiCollisionData::USE_TRI) {
    if (data.GetModelSpaceABV() == nullptr) {
      auto* mesh = NiDynamicCast<NiMesh>(object);
      if (mesh != nullptr && mesh->GetVertexCount() >= kBoxVolumeVertices) {
        data.SetModelSpaceABV(NiCollision::CallNewBoxFromMeshHook(mesh));
      }
    }
    return data.GetModelSpaceABV() != nullptr;
  }
  return mode == NiCollisionData::USE_ABV && data.GetModelSpaceABV() != nullptr;
}

// The world volume of the side, refreshed from its model volume.
NiBoundingVolume* WorldVolume(NiAVObject* object, NiCollisionData& data) {
  NiBoundingVolume* model = data.GetModelSpaceABV();
  NiBoundingVolume* world = data.GetWorldSpaceABV();
  if (model == nullptr || world == nullptr) return nullptr;
  world->UpdateWorldData(*model, object->GetWorldTransform());
  return world;
}

}  // namespace

NiCollisionGroup::~NiCollisionGroup() { RemoveAll(); }

void NiCollisionGroup::Add(std::vector<Record*>& list, NiAVObject* object, bool createData,
                           std::int32_t depthBudget, std::int32_t treeParameter) {
  if (createData) CreateMeshCollisionData(object, NiCollisionData::USE_OBB);
  auto* record = new Record;
  if (record == nullptr) return;
  record->m_pkRoot = object;
  record->m_pkObject = object;
  record->m_iDepthBudget = depthBudget;
  record->m_iTreeParameter = treeParameter;
  list.push_back(record);
}

void NiCollisionGroup::AddCollider(NiAVObject* object, bool createData, std::int32_t depthBudget,
                                   std::int32_t treeParameter) {
  Add(m_kColliders, object, createData, depthBudget, treeParameter);
}

void NiCollisionGroup::AddCollidee(NiAVObject* object, bool createData, std::int32_t depthBudget,
                                   std::int32_t treeParameter) {
  Add(m_kCollidees, object, createData, depthBudget, treeParameter);
}

bool NiCollisionGroup::RemoveFrom(std::vector<Record*>& list, NiAVObject* object) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->m_pkObject != object) continue;
    delete list[i];
    list[i] = list.back();
    list.pop_back();
    return true;
  }
  return false;
}

void NiCollisionGroup::Remove(NiAVObject* object) {
  if (!RemoveFrom(m_kColliders, object)) RemoveFrom(m_kCollidees, object);
}

void NiCollisionGroup::RemoveCollider(NiAVObject* object) { RemoveFrom(m_kColliders, object); }

void NiCollisionGroup::RemoveCollidee(NiAVObject* object) { RemoveFrom(m_kCollidees, object); }

void NiCollisionGroup::RemoveAll() {
  for (Record* record : m_kColliders) delete record;
  for (Record* record : m_kCollidees) delete record;
  m_kColliders.clear();
  m_kCollidees.clear();
}

bool NiCollisionGroup::IsCollider(NiAVObject* object) const {
  for (const Record* record : m_kColliders) {
    if (record->m_pkObject == object) return true;
  }
  return false;
}

bool NiCollisionGroup::IsCollidee(NiAVObject* object) const {
  for (const Record* record : m_kCollidees) {
    if (record->m_pkObject == object) return true;
  }
  return false;
}

bool NiCollisionGroup::TakesPart(const Record& record) {
  const NiCollisionData* data = DataOf(record.m_pkObject);
  return data == nullptr || data->GetCollisionMode() != NiCollisionData::NOTEST ||
         data->GetPropagationMode() == NiCollisionData::PROPAGATE_ALWAYS;
}

bool NiCollisionGroup::TestCollisions(float time) {
  for (std::size_t i = 0; i < m_kColliders.size(); ++i) {
    Record& a = *m_kColliders[i];
    if (!TakesPart(a)) continue;
    for (std::size_t j = i + 1; j < m_kColliders.size(); ++j) {
      if (TakesPart(*m_kColliders[j]) && TestPair(time, a, *m_kColliders[j])) return true;
    }
    for (Record* collidee : m_kCollidees) {
      if (TakesPart(*collidee) && TestPair(time, a, *collidee)) return true;
    }
  }
  return false;
}

void NiCollisionGroup::FindCollisions(float time) {
  for (std::size_t i = 0; i < m_kColliders.size(); ++i) {
    Record& a = *m_kColliders[i];
    if (!TakesPart(a)) continue;
    for (std::size_t j = i + 1; j < m_kColliders.size(); ++j) {
      if (TakesPart(*m_kColliders[j])) FindPair(time, a, *m_kColliders[j]);
    }
    for (Record* collidee : m_kCollidees) {
      if (TakesPart(*collidee)) FindPair(time, a, *collidee);
    }
  }
}

bool NiCollisionGroup::TestPair(float time, Record& a, Record& b) {
  bool collided = false;
  TestRecords(time, a, b, collided);
  return collided;
}

int NiCollisionGroup::FindPair(float time, Record& a, Record& b) {
  return FindRecords(time, a, b) == 1 ? 1 : 0;
}

void NiCollisionGroup::CreateMeshCollisionData(NiAVObject* object, std::uint32_t collisionMode) {
  if (object == nullptr) return;
  if (auto* mesh = NiDynamicCast<NiMesh>(object)) {
    if (mesh->GetCollisionObject() != nullptr) return;
    auto* data = new NiCollisionData(nullptr);
    if (data == nullptr) return;
    data->SetCollisionMode(collisionMode);
    data->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
    mesh->SetCollisionObject(data);
    data->SetSceneObject(mesh);
    return;
  }
  ForEachChild(object, false, [collisionMode](NiAVObject* child) {
    CreateMeshCollisionData(child, collisionMode);
    return 0;
  });
}

bool NiCollisionGroup::AllowsPropagation(std::uint32_t propagationMode, bool collided) {
  switch (propagationMode) {
    case NiCollisionData::PROPAGATE_ON_SUCCESS:
      return collided;
    case NiCollisionData::PROPAGATE_ON_FAILURE:
      return !collided;
    case NiCollisionData::PROPAGATE_ALWAYS:
      return true;
    default:
      return false;
  }
}

int NiCollisionGroup::VisitChildren(float time, Record& a, Record& b, bool find, bool& collided) {
  auto run = [&](Record& x, Record& y) {
    return find ? FindRecords(time, x, y) : TestRecords(time, x, y, collided);
  };
  if (DataOf(a.m_pkObject) == nullptr && NodeOf(a.m_pkObject) != nullptr) {
    return ForEachChild(a.m_pkObject, true, [&](NiAVObject* child) {
      Record record = a.ChildRecord(child);
      return run(record, b);
    });
  }
  if (DataOf(b.m_pkObject) == nullptr && NodeOf(b.m_pkObject) != nullptr) {
    return ForEachChild(b.m_pkObject, true, [&](NiAVObject* child) {
      Record record = b.ChildRecord(child);
      return run(a, record);
    });
  }
  return 0;
}

int NiCollisionGroup::TestRecords(float time, Record& a, Record& b, bool& collided) {
  NiCollisionData* dataA = DataOf(a.m_pkObject);
  NiCollisionData* dataB = DataOf(b.m_pkObject);
  if (dataA == nullptr || dataB == nullptr) return VisitChildren(time, a, b, false, collided);
  collided = false;
  if (dataA->GetCollisionMode() != 0 && dataB->GetCollisionMode() != 0) {
    if (TestObjects(time, a, b, collided) == 1) return 1;
  } else {
    // An untested object counts as a success for propagation.
    collided = true;
  }
  return Propagate(time, a, b, collided, false, collided);
}

int NiCollisionGroup::FindRecords(float time, Record& a, Record& b) {
  NiCollisionData* dataA = DataOf(a.m_pkObject);
  NiCollisionData* dataB = DataOf(b.m_pkObject);
  bool unused = false;
  if (dataA == nullptr || dataB == nullptr) return VisitChildren(time, a, b, true, unused);
  auto passThrough = [](const NiCollisionData& data) {
    return data.GetPropagationMode() == NiCollisionData::PROPAGATE_ALWAYS &&
           data.GetCollisionMode() == NiCollisionData::NOTEST;
  };
  if (passThrough(*dataA) && NodeOf(a.m_pkObject) != nullptr) {
    return ForEachChild(a.m_pkObject, true, [&](NiAVObject* child) {
      Record record = a.ChildRecord(child);
      return FindRecords(time, record, b);
    });
  }
  if (passThrough(*dataB) && NodeOf(b.m_pkObject) != nullptr) {
    return ForEachChild(b.m_pkObject, true, [&](NiAVObject* child) {
      Record record = b.ChildRecord(child);
      return FindRecords(time, a, record);
    });
  }
  if (dataA->GetPropagationMode() != NiCollisionData::PROPAGATE_ON_FAILURE &&
      dataB->GetPropagationMode() == NiCollisionData::PROPAGATE_ON_FAILURE) {
    return FindRecords(time, b, a);
  }
  bool collided = false;
  if (dataA->GetCollisionMode() != 0 && dataB->GetCollisionMode() != 0) {
    NiContactRecord report;
    report.m_pkRoot0 = a.m_pkRoot;
    report.m_pkRoot1 = b.m_pkRoot;
    report.m_pkObject0 = a.m_pkObject;
    report.m_pkObject1 = b.m_pkObject;
    if (FindObjects(time, a, b, report, collided) == 1) return 1;
  } else {
    collided = true;
  }
  return Propagate(time, a, b, collided, true, unused);
}

int NiCollisionGroup::Propagate(float time, Record& a, Record& b, bool collided, bool find, bool& shared) {
  auto run = [&](Record& x, Record& y) {
    return find ? FindRecords(time, x, y) : TestRecords(time, x, y, shared);
  };
  auto descends = [collided](const NiCollisionData& data) {
    return (data.GetCollisionMode() != 0 && AllowsPropagation(data.GetPropagationMode(), collided)) ||
           (data.GetCollisionMode() == 0 && data.GetPropagationMode() == NiCollisionData::PROPAGATE_ALWAYS);
  };
  NiCollisionData* dataA = DataOf(a.m_pkObject);
  if (a.m_bMarker) {
    // A is held fixed: B's children, when B lets the walk go on.
    NiCollisionData* dataB = DataOf(b.m_pkObject);
    if (dataB == nullptr || !descends(*dataB)) return 0;
    return ForEachChild(b.m_pkObject, false, [&](NiAVObject* child) {
      Record record = b.ChildRecord(child);
      return run(a, record);
    });
  }
  if (dataA != nullptr &&
      ((dataA->GetPropagationMode() == NiCollisionData::PROPAGATE_ON_SUCCESS && collided) ||
       (dataA->GetPropagationMode() == NiCollisionData::PROPAGATE_ON_FAILURE && !collided))) {
    return ForEachChild(a.m_pkObject, false, [&](NiAVObject* child) {
      Record record = a.ChildRecord(child);
      return run(record, b);
    });
  }
  a.m_bMarker = true;
  const int result = Propagate(time, a, b, collided, find, shared);
  a.m_bMarker = false;
  if (result == 1) return 1;
  if (NodeOf(a.m_pkObject) != nullptr && (dataA == nullptr || descends(*dataA))) {
    return ForEachChild(a.m_pkObject, false, [&](NiAVObject* child) {
      Record record = a.ChildRecord(child);
      return run(record, b);
    });
  }
  return 0;
}

bool NiCollisionGroup::PrepareVolumes(float time, NiAVObject* a, NiAVObject* b, std::uint32_t code) {
  NiCollisionData* dataA = DataOf(a);
  NiCollisionData* dataB = DataOf(b);
  if (dataA == nullptr || dataB == nullptr) return false;
  if (code == (NiCollisionData::USE_NIBOUND | NiCollisionData::USE_TRI)) {
    // The bound sphere, in the object's model space, becomes its volume.
    const bool boundIsA = dataA->GetCollisionMode() == NiCollisionData::USE_NIBOUND;
    NiAVObject* object = boundIsA ? a : b;
    NiCollisionData* data = boundIsA ? dataA : dataB;
    NiPlacement inverse;
    object->GetWorldTransform().Invert(inverse);
    const NiSphereBound& bound = object->GetWorldBound();
    const NiSphereBound model(inverse * bound.m_kCenter, bound.m_fRadius * inverse.m_fScale);
    auto* sphere = static_cast<NiSphereBV*>(data->GetModelSpaceABV());
    if (sphere != nullptr && sphere->Type() == NiBoundingVolume::SPHERE_BV) {
      sphere->SetCenter(model.m_kCenter);
      sphere->SetRadius(model.m_fRadius);
    } else {
      data->SetModelSpaceABV(NiCollision::CallNewSphereHook(model));
    }
  }
  if (code > 12) return true;
  switch (code) {
    case 0:
      return false;
    case 4:
    case 7:
    case 11:
      return true;
    default:
      break;
  }
  const bool volumeA = HasPretestVolume(a, *dataA);
  const bool volumeB = HasPretestVolume(b, *dataB);
  if (volumeA && volumeB) return TestVolumes(time, a, b);
  return true;
}

bool NiCollisionGroup::TestVolumes(float time, NiAVObject* a, NiAVObject* b) {
  NiCollisionData* dataA = DataOf(a);
  NiCollisionData* dataB = DataOf(b);
  if (dataA == nullptr || dataB == nullptr) return false;
  NiBoundingVolume* volumeA = WorldVolume(a, *dataA);
  NiBoundingVolume* volumeB = WorldVolume(b, *dataB);
  const NiPoint3& velocityA = dataA->GetWorldVelocity();
  const NiPoint3& velocityB = dataB->GetWorldVelocity();
  if (volumeA == nullptr && volumeB == nullptr) {
    return NiSphereBound::TestIntersect(time, a->GetWorldBound(), velocityA, b->GetWorldBound(), velocityB);
  }
  if (volumeA == nullptr) volumeA = NiCollision::CallTransientSphereHook(a->GetWorldBound());
  if (volumeB == nullptr) volumeB = NiCollision::CallTransientSphereHook(b->GetWorldBound());
  if (volumeA == nullptr || volumeB == nullptr) return false;
  return NiBoundingVolume::TestIntersect(time, *volumeA, velocityA, *volumeB, velocityB);
}

bool NiCollisionGroup::FindVolumes(float time, NiAVObject* a, NiAVObject* b, bool wantNormals,
                                   float& contactTime, NiPoint3& point, NiPoint3& normalA,
                                   NiPoint3& normalB) {
  NiCollisionData* dataA = DataOf(a);
  NiCollisionData* dataB = DataOf(b);
  if (dataA == nullptr || dataB == nullptr) return false;
  NiBoundingVolume* volumeA = WorldVolume(a, *dataA);
  NiBoundingVolume* volumeB = WorldVolume(b, *dataB);
  const NiPoint3& velocityA = dataA->GetWorldVelocity();
  const NiPoint3& velocityB = dataB->GetWorldVelocity();
  if (volumeA == nullptr && volumeB == nullptr) {
    return NiSphereBound::FindIntersect(time, a->GetWorldBound(), velocityA, b->GetWorldBound(), velocityB,
                                        contactTime, point, wantNormals, normalA, normalB);
  }
  if (volumeA == nullptr) volumeA = NiCollision::CallTransientSphereHook(a->GetWorldBound());
  if (volumeB == nullptr) volumeB = NiCollision::CallTransientSphereHook(b->GetWorldBound());
  if (volumeA == nullptr || volumeB == nullptr) return false;
  return NiBoundingVolume::FindIntersect(time, *volumeA, velocityA, *volumeB, velocityB, contactTime, point,
                                         wantNormals, normalA, normalB);
}

void NiCollisionGroup::PrepareTrees(Record& a, Record& b, bool trees) {
  for (Record* side : {&a, &b}) {
    NiCollisionData* data = DataOf(side->m_pkObject);
    if (data == nullptr) continue;
    data->CreateWorldVertices();
    data->UpdateWorldVertices();
    if (trees) data->CreateOBB(side->m_iTreeParameter);
  }
}

int NiCollisionGroup::TestObjects(float time, Record& a, Record& b, bool& collided) {
  NiCollisionData* dataA = DataOf(a.m_pkObject);
  NiCollisionData* dataB = DataOf(b.m_pkObject);
  const std::uint32_t code = ModeCode(*dataA, *dataB);
  if (!PrepareVolumes(time, a.m_pkObject, b.m_pkObject, code)) return 0;
  switch (code) {
    case 1:
    case 3:
      // A box-tree pair ends the whole pair walk, hit or miss.
      PrepareTrees(a, b, true);
      if (dataA->TestOBBCollisions(time, dataB, a.m_pkObject, b.m_pkObject, a.m_iDepthBudget,
                                   b.m_iDepthBudget)) {
        collided = true;
      }
      return 1;
    case 2:
      PrepareTrees(a, b, false);
      return NiTriangleCollision::TestTrianglesTriangles(time, a.m_pkObject, b.m_pkObject, collided);
    case 4:
    case 8:
    case 9:
    case 12:
      if (!TestVolumes(time, a.m_pkObject, b.m_pkObject)) return 0;
      collided = true;
      return NiCollisionData::WantsCallbacks(dataA->GetPropagationMode(), dataB->GetPropagationMode()) ? 1
                                                                                                       : 0;
    case 5:
      if (dataA->GetWorldVertices() != nullptr && dataB->GetWorldVertices() != nullptr) {
        PrepareTrees(a, b, true);
        const bool hit = dataA->TestOBBCollisions(time, dataB, a.m_pkObject, b.m_pkObject, a.m_iDepthBudget,
                                                  b.m_iDepthBudget);
        if (hit) collided = true;
        return hit ? 1 : 0;
      }
      return NiTriangleCollision::TestTrianglesVolume(time, a.m_pkObject, b.m_pkObject, collided);
    case 6:
    case 10:
      return NiTriangleCollision::TestTrianglesVolume(time, a.m_pkObject, b.m_pkObject, collided);
    default:
      return 0;
  }
}

int NiCollisionGroup::FindObjects(float time, Record& a, Record& b, NiContactRecord& report, bool& collided) {
  collided = false;
  report.m_pkRoot0 = a.m_pkRoot;
  report.m_pkRoot1 = b.m_pkRoot;
  report.m_pkObject0 = a.m_pkObject;
  report.m_pkObject1 = b.m_pkObject;
  NiCollisionData* dataA = DataOf(a.m_pkObject);
  NiCollisionData* dataB = DataOf(b.m_pkObject);
  const std::uint32_t code = ModeCode(*dataA, *dataB);
  if (!PrepareVolumes(time, a.m_pkObject, b.m_pkObject, code)) return 0;
  auto treeFind = [&]() {
    PrepareTrees(a, b, true);
    return dataA->FindOBBCollisions(time, dataB, a.m_pkRoot, b.m_pkRoot, a.m_pkObject, b.m_pkObject,
                                    a.m_iDepthBudget, b.m_iDepthBudget, collided);
  };
  switch (code) {
    case 1:
    case 3:
      return treeFind();
    case 2:
      PrepareTrees(a, b, false);
      return NiTriangleCollision::FindTrianglesTriangles(time, a.m_pkObject, b.m_pkObject, true, report,
                                                         collided);
    case 4:
    case 8:
    case 9:
    case 12:
      if (!FindVolumes(time, a.m_pkObject, b.m_pkObject, true, report.m_fTime, report.m_kPoint,
                       report.m_kNormal0, report.m_kNormal1)) {
        return 0;
      }
      collided = true;
      return NiCollisionData::RunCollideCallbacks(report, dataA->GetPropagationMode(),
                                                  dataB->GetPropagationMode());
    case 5:
      if (dataA->GetWorldVertices() != nullptr && dataB->GetWorldVertices() != nullptr) return treeFind();
      return NiTriangleCollision::FindTrianglesVolume(time, a.m_pkObject, b.m_pkObject, true, report,
                                                      collided);
    case 6:
    case 10:
      return NiTriangleCollision::FindTrianglesVolume(time, a.m_pkObject, b.m_pkObject, true, report,
                                                      collided);
    default:
      return 0;
  }
}
