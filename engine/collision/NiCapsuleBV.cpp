#include "engine/collision/NiCapsuleBV.h"

#include "engine/math/NiPlacement.h"
#include "engine/system/NiValueStream.h"

NiCapsuleBV::NiCapsuleBV() {
  m_kCapsule.m_fRadius = 1.0f;
  UpdateSegment();
}

NiCapsuleBV::NiCapsuleBV(float radius, float extent, const NiPoint3& center, const NiPoint3& axis) {
  Set(radius, extent, center, axis);
}

void NiCapsuleBV::Set(float radius, float extent, const NiPoint3& center, const NiPoint3& axis) {
  m_kCenter = center;
  m_kAxis = axis;
  m_fExtent = extent;
  m_kCapsule.m_fRadius = radius;
  UpdateSegment();
}

void NiCapsuleBV::UpdateSegment() {
  const float half = m_fExtent - m_kCapsule.m_fRadius;
  m_kCapsule.m_kSegment.m_kOrigin = m_kCenter - m_kAxis * half;
  m_kCapsule.m_kSegment.m_kDirection = m_kAxis * (2.0f * half);
}

void NiCapsuleBV::LoadBinary(NiValueStream& stream) {
  NiBoundingVolume::LoadBinary(stream);
  m_kCenter.LoadBinary(stream);
  m_kAxis.LoadBinary(stream);
  stream.ReadValue(m_fExtent);
  stream.ReadValue(m_kCapsule.m_fRadius);
  UpdateSegment();
}

void NiCapsuleBV::SaveBinary(NiValueStream& stream) const {
  NiBoundingVolume::SaveBinary(stream);
  m_kCenter.SaveBinary(stream);
  m_kAxis.SaveBinary(stream);
  stream.WriteValue(m_fExtent);
  stream.WriteValue(m_kCapsule.m_fRadius);
}

void NiCapsuleBV::UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) {
  if (model.Type() != CAPSULE_BV) return;
  const auto& capsule = static_cast<const NiCapsuleBV&>(model);
  m_kCenter = transform.m_Translate + (transform.m_Rotate * capsule.m_kCenter) * transform.m_fScale;
  m_kAxis = transform.m_Rotate * capsule.m_kAxis;
  m_fExtent = transform.m_fScale * capsule.m_fExtent;
  m_kCapsule.m_fRadius = transform.m_fScale * capsule.GetRadius();
  UpdateSegment();
}

NiBoundingVolume* NiCapsuleBV::Clone() const {
  return new NiCapsuleBV(GetRadius(), m_fExtent, m_kCenter, m_kAxis);
}

void NiCapsuleBV::Copy(const NiBoundingVolume& other) {
  if (other.Type() != CAPSULE_BV) return;
  const auto& capsule = static_cast<const NiCapsuleBV&>(other);
  Set(capsule.GetRadius(), capsule.m_fExtent, capsule.m_kCenter, capsule.m_kAxis);
}

bool NiCapsuleBV::operator==(const NiBoundingVolume& other) const {
  return other.Type() == CAPSULE_BV && m_kCapsule == static_cast<const NiCapsuleBV&>(other).m_kCapsule;
}

void NiCapsuleBV::AddViewerStrings(const char* prefix, NiDebugStringList* strings) const {
  AddLine(strings, "%s = CAPSULE_BV", prefix);
}

NiBoundingVolume* NiCapsuleBV::Load(NiValueStream& stream) {
  auto* capsule = new NiCapsuleBV;
  if (capsule != nullptr) capsule->LoadBinary(stream);
  return capsule;
}
