#include "engine/collision/NiBoxBV.h"

#include <cmath>

#include "engine/math/NiPlacement.h"
#include "engine/system/NiValueStream.h"

NiBoxBV::NiBoxBV(const NiPoint3& extents, const NiPoint3& center, const NiPoint3& axis0,
                 const NiPoint3& axis1, const NiPoint3& axis2) {
  m_kBox.m_kCenter = center;
  m_kBox.m_akAxis[0] = axis0;
  m_kBox.m_akAxis[1] = axis1;
  m_kBox.m_akAxis[2] = axis2;
  for (int i = 0; i < 3; ++i) m_kBox.m_afExtent[i] = extents[i];
}

void NiBoxBV::LoadBinary(NiValueStream& stream) {
  NiBoundingVolume::LoadBinary(stream);
  m_kBox.LoadBinary(stream);
}

void NiBoxBV::SaveBinary(NiValueStream& stream) const {
  NiBoundingVolume::SaveBinary(stream);
  m_kBox.SaveBinary(stream);
}

void NiBoxBV::UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) {
  if (model.Type() != BOX_BV) return;
  const NiOrientedBox& box = static_cast<const NiBoxBV&>(model).m_kBox;
  m_kBox.m_kCenter = transform.m_Translate + (transform.m_Rotate * box.m_kCenter) * transform.m_fScale;
  for (int i = 0; i < 3; ++i) {
    m_kBox.m_akAxis[i] = transform.m_Rotate * box.m_akAxis[i];
    m_kBox.m_afExtent[i] = transform.m_fScale * box.m_afExtent[i];
  }
}

NiBoundingVolume* NiBoxBV::Clone() const {
  auto* box = new NiBoxBV;
  if (box != nullptr) box->m_kBox = m_kBox;
  return box;
}

void NiBoxBV::Copy(const NiBoundingVolume& other) {
  if (other.Type() == BOX_BV) m_kBox = static_cast<const NiBoxBV&>(other).m_kBox;
}

bool NiBoxBV::operator==(const NiBoundingVolume& other) const {
  return other.Type() == BOX_BV && m_kBox == static_cast<const NiBoxBV&>(other).m_kBox;
}

void NiBoxBV::AddViewerStrings(const char* prefix, NiDebugStringList* strings) const {
  AddLine(strings, "%s = BOX_BV", prefix);
}

NiPoint3 NiBoxBV::GetFeatureNormal(int sign0, int sign1, int sign2, const NiPoint3& direction) const {
  const int signs[3] = {sign0, sign1, sign2};
  const bool anyDirection = direction == NiPoint3::ZERO;
  NiPoint3 sum;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    if (signs[i] != 1 && signs[i] != -1) continue;
    if (!anyDirection && !(std::fabs(direction * m_kBox.m_akAxis[i]) > 1.1920929e-7f)) continue;
    sum += m_kBox.m_akAxis[i] * static_cast<float>(signs[i]);
    ++count;
  }
  if (count != 1) sum.Unitize();
  return sum;
}

NiBoundingVolume* NiBoxBV::Load(NiValueStream& stream) {
  auto* box = new NiBoxBV;
  if (box != nullptr) box->LoadBinary(stream);
  return box;
}
