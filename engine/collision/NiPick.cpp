#include "engine/collision/NiPick.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiMeshTriangleIterator.h"
#include "engine/collision/NiRayTests.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"

NiPointer<NiPick::PickObjectPolicy> NiPick::ms_spDefault;

// --- Records and results ------------------------------------------------------------

void NiPick::Record::Reset(NiAVObject* object) {
  m_spObject = object;
  m_spSecondObject = nullptr;
  m_iTriangleIndex = -1;
  m_aiVertexIndex[0] = m_aiVertexIndex[1] = m_aiVertexIndex[2] = -1;
  m_iSubmeshIndex = -1;
}

NiPick::Results::~Results() {
  for (Record* record : m_kRecords) delete record;
}

NiPick::Record* NiPick::Results::Add(NiAVObject* object) {
  if (m_uiValid < m_kRecords.size()) {
    Record* record = m_kRecords[m_uiValid++];
    record->Reset(object);
    return record;
  }
  auto* record = new Record(object);
  if (record == nullptr) return nullptr;
  m_kRecords.push_back(record);
  ++m_uiValid;
  return record;
}

// --- The picker -------------------------------------------------------------------------

NiPick::NiPick(std::uint32_t initialCapacity, std::uint32_t) : m_spPolicy(ms_spDefault) {}

NiPick::~NiPick() = default;

void NiPick::InstallDefaultPolicy() {
  auto* policy = new PickObjectPolicy;
  if (policy != nullptr) ms_spDefault = policy;
}

void NiPick::ReleaseDefaultPolicy() { ms_spDefault = nullptr; }

bool NiPick::PickObjects(const NiPoint3& origin, const NiPoint3& direction, bool append) {
  if (!append) m_kResults.Clear();
  if (!PickNode(origin, direction, *this, m_spTarget)) return false;
  const std::uint32_t count = m_kResults.GetSize();
  if (count == 0) return false;
  if (count == 1) return true;
  if (m_ePickType == FIND_ALL && m_eSortType == SORT) {
    SortResults();
  } else if (m_ePickType == FIND_CLOSEST) {
    KeepClosest();
  }
  return true;
}

void NiPick::SortResults() {
  const std::uint32_t count = m_kResults.GetSize();
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    for (std::uint32_t j = i + 1; j < count; ++j) {
      if (m_kResults.GetAt(j)->m_fDistance < m_kResults.GetAt(i)->m_fDistance) m_kResults.Swap(i, j);
    }
  }
}

void NiPick::KeepClosest() {
  const std::uint32_t count = m_kResults.GetSize();
  if (count == 0) return;
  std::uint32_t closest = 0;
  for (std::uint32_t i = 1; i < count; ++i) {
    if (m_kResults.GetAt(i)->m_fDistance < m_kResults.GetAt(closest)->m_fDistance) closest = i;
  }
  m_kResults.Swap(0, closest);
  m_kResults.SetValidCount(1);
}

bool NiPick::PickObjectPolicy::PickObject(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                                          NiAVObject* object) {
  auto* mesh = NiDynamicCast<NiMesh>(object);
  return mesh != nullptr && PickMesh(origin, direction, pick, mesh);
}

// --- The walk ---------------------------------------------------------------------------

bool NiPick::PickNode(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick, NiAVObject* object) {
  if (object == nullptr || (pick.m_bObserveAppCull && object->GetAppCulled())) return false;
  bool result = false;
  bool descend = true;
  switch (pick.m_eIntersectType) {
    case BOUND_INTERSECT:
      if (object->GetWorldBound().TestRay(origin, direction)) {
        if (!(pick.m_ePickType == FIND_ALL && NiDynamicCast<NiNode>(object) != nullptr)) {
          if (Record* record = pick.m_kResults.Add(object)) {
            record->m_kIntersect = object->GetWorldBound().m_kCenter;
            record->m_fDistance = (object->GetWorldBound().m_kCenter - origin).Length();
          }
        }
        result = true;
        if (pick.m_ePickType == FIND_FIRST) return true;
      }
      break;
    case TRIANGLE_INTERSECT:
      if (NiDynamicCast<NiRenderObject>(object) != nullptr) {
        result = PickTriangles(origin, direction, pick, object);
        if (result && pick.m_ePickType == FIND_FIRST) return true;
      }
      break;
    case COLLISION_DATA_INTERSECT:
      result = PickCollisionData(origin, direction, pick, object, descend);
      if (result && pick.m_ePickType == FIND_FIRST) return true;
      if (!descend) return result;
      break;
    default:
      break;
  }
  auto* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return result;
  if (auto* switchNode = NiDynamicCast<NiSwitchNode>(node)) {
    const std::int32_t index = switchNode->GetIndex();
    if (index >= 0 && static_cast<std::uint32_t>(index) < node->GetArrayCount()) {
      if (PickNode(origin, direction, pick, node->GetAt(static_cast<std::uint32_t>(index)))) result = true;
    }
    return result;
  }
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    if (pick.m_ePickType == FIND_FIRST && pick.m_kResults.GetSize() > 0) break;
    if (PickNode(origin, direction, pick, node->GetAt(i))) result = true;
  }
  return result;
}

bool NiPick::PickCollisionData(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                               NiAVObject* object, bool& descend) {
  auto* data = NiDynamicCast<NiCollisionData>(object->GetCollisionObject());
  if (data != nullptr && data->GetCollisionMode() != NiCollisionData::USE_TRI) {
    const NiBoundingVolume* volume = data->GetWorldSpaceABV();
    if (volume == nullptr) return false;
    Record hit;
    if (!RayVolume(origin, direction, *volume, hit)) return false;
    descend = data->GetPropagationMode() != NiCollisionData::PROPAGATE_NEVER;
    Record* record = pick.m_kResults.Add(object);
    if (record == nullptr) return true;
    record->m_fDistance = hit.m_fDistance;
    record->m_bInside = hit.m_bInside;
    if (pick.m_eCoordinateType == WORLD_COORDINATES) {
      record->m_kIntersect = hit.m_kIntersect;
      record->m_kNormal = hit.m_kNormal;
    } else {
      NiPlacement inverse;
      object->GetWorldTransform().Invert(inverse);
      record->m_kIntersect = inverse * hit.m_kIntersect;
      record->m_kNormal = inverse.m_Rotate * hit.m_kNormal;
    }
    return true;
  }
  if (data != nullptr) {
    NiAVObject* scene = data->GetSceneObject();
    if (NiDynamicCast<NiRenderObject>(scene) == nullptr) return false;
    return PickTriangles(origin, direction, pick, scene);
  }
  switch (pick.m_eFallbackType) {
    case BOUND_INTERSECT:
      if (!object->GetWorldBound().TestRay(origin, direction)) return false;
      if (pick.m_ePickType != FIND_ALL) pick.m_kResults.Add(object);
      return true;
    case TRIANGLE_INTERSECT:
      // The bound first: most objects a ray passes are missed by it.
      if (!object->GetWorldBound().TestRay(origin, direction)) return false;
      if (NiDynamicCast<NiRenderObject>(object) == nullptr) return false;
      return PickTriangles(origin, direction, pick, object);
    default:
      return false;
  }
}

bool NiPick::PickTriangles(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                           NiAVObject* object) {
  if (!object->GetWorldBound().TestRay(origin, direction)) return false;
  PickObjectPolicy* policy = pick.m_spPolicy;
  return policy != nullptr && policy->PickObject(origin, direction, pick, object);
}

namespace {

// The per-triangle test of a mesh pick, in the mesh's model space.
class PickVisitor {
 public:
  PickVisitor(NiPick& pick, NiMesh* mesh, const NiPoint3& origin, const NiPoint3& direction)
      : m_kPick(pick),
        m_pkMesh(mesh),
        m_kOrigin(origin),
        m_kDirection(direction),
        m_kPositions(mesh, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, kRead),
        m_kNormals(mesh, NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT32_3, kRead),
        m_kColors(mesh, NiCommonSemantics::GetString(NiCommonSemantics::E_COLOR), 0,
                  NiDataStream::F_FLOAT32_4, kRead),
        m_kTexture(mesh, NiCommonSemantics::TEXCOORD(), 0, NiDataStream::F_FLOAT32_2, kRead) {}

  bool HasPositions() const { return m_kPositions.IsLocked(); }
  bool Hit() const { return m_bHit; }

  bool operator()(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, std::uint32_t triangle,
                  std::uint16_t submesh) {
    if (i0 == i1 || i1 == i2 || i0 == i2) return true;
    const NiPoint3* p0 = Element<NiPoint3>(m_kPositions, submesh, i0);
    const NiPoint3* p1 = Element<NiPoint3>(m_kPositions, submesh, i1);
    const NiPoint3* p2 = Element<NiPoint3>(m_kPositions, submesh, i2);
    if (p0 == nullptr || p1 == nullptr || p2 == nullptr) return true;
    NiPoint3 point;
    float t = 0.0f;
    float w1 = 0.0f;
    float w2 = 0.0f;
    if (!IntersectRayTriangle(m_kOrigin, m_kDirection, *p0, *p1, *p2, m_kPick.GetFrontOnly(), point, t, w1,
                              w2)) {
      return true;
    }
    const float w0 = 1.0f - (w1 + w2);
    m_bHit = true;
    NiPick::Record* record = m_kPick.GetResults().Add(m_pkMesh);
    if (record == nullptr) return m_kPick.GetPickType() != NiPick::FIND_FIRST;
    const NiPlacement& world = m_pkMesh->GetWorldTransform();
    const bool worldResults = m_kPick.GetCoordinateType() == NiPick::WORLD_COORDINATES;
    record->m_kIntersect = worldResults ? world * point : point;
    record->m_fDistance = t * world.m_fScale;
    record->m_iTriangleIndex = static_cast<std::int32_t>(triangle);
    record->m_aiVertexIndex[0] = static_cast<std::int32_t>(i0);
    record->m_aiVertexIndex[1] = static_cast<std::int32_t>(i1);
    record->m_aiVertexIndex[2] = static_cast<std::int32_t>(i2);
    record->m_iSubmeshIndex = submesh;

    record->m_kTexture = NiPoint2();
    if (m_kPick.GetReturnTexture() && m_kTexture.IsLocked()) {
      const NiPoint2* t0 = Element<NiPoint2>(m_kTexture, submesh, i0);
      const NiPoint2* t1 = Element<NiPoint2>(m_kTexture, submesh, i1);
      const NiPoint2* t2 = Element<NiPoint2>(m_kTexture, submesh, i2);
      if (t0 != nullptr && t1 != nullptr && t2 != nullptr) {
        record->m_kTexture.x = w0 * t0->x + w1 * t1->x + w2 * t2->x;
        record->m_kTexture.y = w0 * t0->y + w1 * t1->y + w2 * t2->y;
      }
    }

    record->m_kNormal = NiPoint3::ZERO;
    if (m_kPick.GetReturnNormal()) {
      NiPoint3 normal = (*p1 - *p0).Cross(*p2 - *p0);
      if (m_kPick.GetReturnSmoothNormal() && m_kNormals.IsLocked()) {
        const NiPoint3* n0 = Element<NiPoint3>(m_kNormals, submesh, i0);
        const NiPoint3* n1 = Element<NiPoint3>(m_kNormals, submesh, i1);
        const NiPoint3* n2 = Element<NiPoint3>(m_kNormals, submesh, i2);
        if (n0 != nullptr && n1 != nullptr && n2 != nullptr) normal = *n0 * w0 + *n1 * w1 + *n2 * w2;
      }
      normal.Unitize();
      record->m_kNormal = worldResults ? world.m_Rotate * normal : normal;
    }

    record->m_kColor = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    if (m_kPick.GetReturnColor() && m_kColors.IsLocked()) {
      const NiColorA* c0 = Element<NiColorA>(m_kColors, submesh, i0);
      const NiColorA* c1 = Element<NiColorA>(m_kColors, submesh, i1);
      const NiColorA* c2 = Element<NiColorA>(m_kColors, submesh, i2);
      if (c0 != nullptr && c1 != nullptr && c2 != nullptr) {
        record->m_kColor =
            NiColorA(w0 * c0->r + w1 * c1->r + w2 * c2->r, w0 * c0->g + w1 * c1->g + w2 * c2->g,
                     w0 * c0->b + w1 * c1->b + w2 * c2->b, w0 * c0->a + w1 * c1->a + w2 * c2->a);
      }
    }
    return m_kPick.GetPickType() != NiPick::FIND_FIRST;
  }

 private:
  static constexpr std::uint8_t kRead = NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ;

  // Vertex `index` of a sub-mesh's region, null outside it.
  template <typename T>
  static const T* Element(const NiDataStreamElementLock& lock, std::uint16_t submesh, std::uint32_t index) {
    const std::uint8_t* begin = lock.Begin(submesh);
    if (begin == nullptr || index >= lock.Count(submesh)) return nullptr;
    return reinterpret_cast<const T*>(begin + static_cast<std::size_t>(index) * lock.GetStride());
  }

  NiPick& m_kPick;
  NiMesh* m_pkMesh;
  NiPoint3 m_kOrigin;
  NiPoint3 m_kDirection;
  NiDataStreamElementLock m_kPositions;
  NiDataStreamElementLock m_kNormals;
  NiDataStreamElementLock m_kColors;
  NiDataStreamElementLock m_kTexture;
  bool m_bHit = false;
};

}  // namespace

bool NiPick::PickMesh(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick, NiMesh* mesh) {
  if (mesh == nullptr) return false;
  const std::uint32_t type = mesh->GetPrimitiveType();
  if (type != NiMesh::PRIMITIVE_TRIANGLES && type != NiMesh::PRIMITIVE_TRISTRIPS) return false;
  NiPoint3 modelOrigin;
  NiPoint3 modelDirection;
  mesh->GetWorldTransform().TransformRayToModel(origin, direction, modelOrigin, modelDirection);
  PickVisitor visitor(pick, mesh, modelOrigin, modelDirection);
  if (!visitor.HasPositions()) return false;
  NiMeshTriangleIterator::Iterate(mesh, visitor, true);
  return visitor.Hit();
}
