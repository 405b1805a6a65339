#include "engine/collision/NiHalfSpaceBV.h"

#include "engine/math/NiPlacement.h"
#include "engine/system/NiValueStream.h"

NiHalfSpaceBV::NiHalfSpaceBV() : m_kPlane(NiPoint3::UNIT_Y, 0.0f) {}

NiHalfSpaceBV::NiHalfSpaceBV(const NiPoint3& point, const NiPoint3& normal)
    : m_kPlane(NiPoint3::UNIT_Y, 0.0f), m_kPoint(point) {
  SetPlane(NiPlane(normal, normal * point));
}

bool NiHalfSpaceBV::SetPlane(const NiPlane& plane) {
  NiPoint3 normal = plane.m_kNormal;
  const float length = normal.Unitize();
  if (!(length > 1e-6f)) return false;
  m_kPlane.m_kNormal = normal;
  m_kPlane.m_fConstant = plane.m_fConstant / length;
  return true;
}

void NiHalfSpaceBV::LoadBinary(NiValueStream& stream) {
  NiBoundingVolume::LoadBinary(stream);
  m_kPlane.LoadBinary(stream);
  m_kPoint.LoadBinary(stream);
}

void NiHalfSpaceBV::SaveBinary(NiValueStream& stream) const {
  NiBoundingVolume::SaveBinary(stream);
  m_kPlane.SaveBinary(stream);
  m_kPoint.SaveBinary(stream);
}

void NiHalfSpaceBV::UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) {
  if (model.Type() != HALFSPACE_BV) return;
  const NiPlane& plane = static_cast<const NiHalfSpaceBV&>(model).m_kPlane;
  m_kPlane.m_kNormal = transform.m_Rotate * plane.m_kNormal;
  m_kPlane.m_fConstant = transform.m_fScale * plane.m_fConstant + m_kPlane.m_kNormal * transform.m_Translate;
}

NiBoundingVolume* NiHalfSpaceBV::Clone() const {
  auto* copy = new NiHalfSpaceBV;
  if (copy == nullptr) return nullptr;
  copy->SetPlane(m_kPlane);
  copy->m_kPoint = m_kPoint;
  return copy;
}

void NiHalfSpaceBV::Copy(const NiBoundingVolume& other) {
  if (other.Type() == HALFSPACE_BV) SetPlane(static_cast<const NiHalfSpaceBV&>(other).m_kPlane);
}

bool NiHalfSpaceBV::operator==(const NiBoundingVolume& other) const {
  return other.Type() == HALFSPACE_BV && m_kPlane == static_cast<const NiHalfSpaceBV&>(other).m_kPlane;
}

void NiHalfSpaceBV::AddViewerStrings(const char* prefix, NiDebugStringList* strings) const {
  AddLine(strings, "%s = HALFSPACE_BV", prefix);
}

NiBoundingVolume* NiHalfSpaceBV::Load(NiValueStream& stream) {
  auto* halfSpace = new NiHalfSpaceBV;
  if (halfSpace != nullptr) halfSpace->LoadBinary(stream);
  return halfSpace;
}
