#include "engine/collision/NiBoxTreeLeaf.h"

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiContactRecord.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiRayTests.h"
#include "engine/collision/NiTriangleContact.h"

namespace {
constexpr float kThird = 0.33333334f;
}  // namespace

NiBoxTreeLeaf::NiBoxTreeLeaf(NiBoxTree* owner, const std::uint16_t* indices, const NiPoint3* modelVertices,
                             const NiPoint3* worldVertices, std::uint32_t triangle) {
  const std::uint16_t* corner = indices + 3 * triangle;
  for (int k = 0; k < 3; ++k)
    m_apkTriangle[k] = worldVertices != nullptr ? worldVertices + corner[k] : nullptr;
  const NiPoint3& a = modelVertices[corner[0]];
  const NiPoint3& b = modelVertices[corner[1]];
  const NiPoint3& c = modelVertices[corner[2]];
  const NiPoint3 g = (a + b + c) * kThird;
  NiOrientedBox& box = m_kBox.m_kModel;
  NiPoint3 axis0 = b - a;
  axis0.Unitize();
  const NiPoint3 side = c - a;
  NiPoint3 axis1 = side - (side * axis0) * axis0;
  axis1.Unitize();
  box.m_akAxis[0] = axis0;
  box.m_akAxis[1] = axis1;
  box.m_akAxis[2] = axis0.Cross(axis1);
  const NiPoint3 offsets[3] = {a - g, b - g, c - g};
  float minimum[3];
  float maximum[3];
  for (int i = 0; i < 3; ++i) minimum[i] = maximum[i] = box.m_akAxis[i] * offsets[0];
  for (int k = 1; k < 3; ++k) {
    for (int i = 0; i < 3; ++i) {
      const float projection = box.m_akAxis[i] * offsets[k];
      if (projection < minimum[i]) minimum[i] = projection;
      if (projection > maximum[i]) maximum[i] = projection;
    }
  }
  NiPoint3 center = g;
  for (int i = 0; i < 3; ++i) {
    box.m_afExtent[i] = (maximum[i] - minimum[i]) * 0.5f;
    center += box.m_akAxis[i] * ((maximum[i] + minimum[i]) * 0.5f);
  }
  box.m_kCenter = center;
  NiPlacement identity;
  identity.MakeIdentity();
  m_kBox.UpdateWorld(identity);
  m_kBox.m_pkOwner = owner;
}

bool NiBoxTreeLeaf::Test(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t,
                         std::int32_t budgetB, std::uint32_t counterA, std::uint32_t counterB) {
  if (other == nullptr) return false;
  if (!Overlaps(other, objectA, objectB, counterA, counterB)) return false;
  // Two overlapping leaf boxes count as a touch.
  if (other->IsLeaf() || budgetB == 0 || !other->HasChild()) return true;
  return Test(other->GetLeft(), objectA, objectB, 0, budgetB - 1, counterA, counterB) ||
         Test(other->GetRight(), objectA, objectB, 0, budgetB - 1, counterA, counterB);
}

int NiBoxTreeLeaf::Find(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                        NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB,
                        std::uint32_t counterA, std::uint32_t counterB, bool& contact) {
  if (other == nullptr) return 0;
  if (!Overlaps(other, objectA, objectB, counterA, counterB)) return 0;
  if (other->IsLeaf()) {
    if (budgetA < 0 && budgetB < 0) {
      return FindTriangleContact(static_cast<NiBoxTreeLeaf*>(other), rootA, rootB, objectA, objectB, contact);
    }
    return FindBoxContact(other, rootA, rootB, objectA, objectB, contact);
  }
  if (budgetB == 0 || !other->HasChild())
    return FindBoxContact(other, rootA, rootB, objectA, objectB, contact);
  int result = Find(other->GetLeft(), rootA, rootB, objectA, objectB, budgetA, budgetB - 1, counterA,
                    counterB, contact);
  if (result >= 1) return result;
  result = Find(other->GetRight(), rootA, rootB, objectA, objectB, budgetA, budgetB - 1, counterA, counterB,
                contact);
  return result >= 1 ? result : 0;
}

int NiBoxTreeLeaf::FindTriangleContact(NiBoxTreeLeaf* other, NiAVObject* rootA, NiAVObject* rootB,
                                       NiAVObject* objectA, NiAVObject* objectB, bool& contact) {
  NiContactRecord report;
  report.m_pkRoot0 = rootA;
  report.m_pkRoot1 = rootB;
  report.m_pkObject0 = objectA;
  report.m_pkObject1 = objectB;
  if (!FindMovingTriangleContact(*this, *other, report.m_fTime, report.m_kPoint)) return 0;
  contact = true;
  report.m_ppkTriangle0 = m_apkTriangle;
  report.m_ppkTriangle1 = other->m_apkTriangle;
  m_kBox.NormalAt(report.m_kPoint, report.m_kNormal0);
  other->GetBox().NormalAt(report.m_kPoint, report.m_kNormal1);
  return ReportContact(report);
}

int NiBoxTreeLeaf::TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
                           NiAVObject* object, std::uint32_t counter) {
  UpdateWorldOnDemand(object, counter);
  if (m_apkTriangle[0] == nullptr) return 0;
  const NiPoint3& w0 = *m_apkTriangle[0];
  const NiPoint3& w1 = *m_apkTriangle[1];
  const NiPoint3& w2 = *m_apkTriangle[2];
  NiPoint3 point;
  float t = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  if (!IntersectRayTriangle(origin, direction, w0, w1, w2, picker.GetFrontOnly(), point, t, u, v)) return 0;
  hit = true;
  NiPick::Record* record = picker.GetResults().Add(object);
  if (record == nullptr) return 0;
  record->m_kIntersect = point;
  record->m_fDistance = t;
  if (picker.GetReturnNormal()) {
    NiPoint3 normal = (w1 - w0).Cross(w2 - w0);
    normal.Unitize();
    record->m_kNormal = normal;
  }
  return 0;
}
