#include "engine/collision/NiSphereBV.h"

#include <cmath>

#include "engine/math/NiPlacement.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiValueStream.h"

void NiSphereBV::LoadBinary(NiValueStream& stream) {
  NiBoundingVolume::LoadBinary(stream);
  m_kSphere.m_kCenter.LoadBinary(stream);
  stream.ReadValue(m_kSphere.m_fRadius);
}

void NiSphereBV::SaveBinary(NiValueStream& stream) const {
  NiBoundingVolume::SaveBinary(stream);
  m_kSphere.m_kCenter.SaveBinary(stream);
  stream.WriteValue(m_kSphere.m_fRadius);
}

void NiSphereBV::UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) {
  if (model.Type() != SPHERE_BV) return;
  const auto& sphere = static_cast<const NiSphereBV&>(model);
  m_kSphere.m_kCenter =
      transform.m_Translate + (transform.m_Rotate * sphere.GetCenter()) * transform.m_fScale;
  m_kSphere.m_fRadius = transform.m_fScale * sphere.GetRadius();
}

void NiSphereBV::Copy(const NiBoundingVolume& other) {
  if (other.Type() != SPHERE_BV) return;
  m_kSphere = static_cast<const NiSphereBV&>(other).m_kSphere;
}

bool NiSphereBV::operator==(const NiBoundingVolume& other) const {
  if (other.Type() != SPHERE_BV) return false;
  const auto& sphere = static_cast<const NiSphereBV&>(other);
  return GetCenter() == sphere.GetCenter() && GetRadius() == sphere.GetRadius();
}

void NiSphereBV::AddViewerStrings(const char* prefix, NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  AddLine(strings, "%s = SPHERE_BV", prefix);
  strings->Add(GetCenter().GetViewerString("     center"));
  char line[64];
  const float shown = std::trunc(GetRadius() * 100.0f) / 100.0f;
  std::snprintf(line, sizeof(line), "     radius = %g", static_cast<double>(shown));
  AddLine(strings, "%s", line);
}

NiBoundingVolume* NiSphereBV::Load(NiValueStream& stream) {
  auto* sphere = new NiSphereBV;
  if (sphere != nullptr) sphere->LoadBinary(stream);
  return sphere;
}

NiBoundingVolume* NiSphereBV::LoadKind3(NiValueStream& stream) {
  NiPoint3 points[3];
  float values[3] = {0.0f, 0.0f, 0.0f};
  for (auto& point : points) point.LoadBinary(stream);
  stream.ReadFloats(values, 3);
  return new NiSphereBV(values[2], points[0]);
}
