#include "engine/animation/NiQuatTransform.h"

#include <cmath>

#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiPoint3 NiQuatTransform::INVALID_POINT3{INVALID, INVALID, INVALID};
const NiQuaternion NiQuatTransform::INVALID_QUATERNION{INVALID, INVALID, INVALID, INVALID};
const NiColorA NiQuatTransform::INVALID_COLORA{INVALID, INVALID, INVALID, INVALID};

NiQuaternion NiQuatTransform::Normalized(const NiQuaternion& q) {
  const float length = std::sqrt(q.m_fW * q.m_fW + q.m_fX * q.m_fX + q.m_fY * q.m_fY + q.m_fZ * q.m_fZ);
  if (length == 0.0f) return q;
  const float inverse = 1.0f / length;
  return q * inverse;
}

NiQuatTransform NiQuatTransform::HatInverse() const {
  NiQuatTransform result;
  if (IsScaleValid()) result.m_fScale = 1.0f / m_fScale;
  if (IsRotateValid()) result.m_kRotate = m_kRotate.Conjugate();
  if (IsTranslateValid()) result.m_kTranslate = -m_kTranslate;
  return result;
}

NiQuatTransform NiQuatTransform::operator*(const NiQuatTransform& other) const {
  NiQuatTransform result;
  if (IsScaleValid() && other.IsScaleValid()) result.m_fScale = m_fScale * other.m_fScale;
  if (IsRotateValid() && other.IsRotateValid()) result.m_kRotate = Normalized(m_kRotate * other.m_kRotate);
  if (IsTranslateValid() && other.IsTranslateValid()) result.m_kTranslate = m_kTranslate + other.m_kTranslate;
  return result;
}

void NiQuatTransform::LoadBinary(NiValueStream& stream) {
  float values[8] = {};
  stream.ReadArray(values, 8, 4);
  m_kTranslate = NiPoint3(values[0], values[1], values[2]);
  m_kRotate = NiQuaternion(values[3], values[4], values[5], values[6]);
  m_fScale = values[7];
}

void NiQuatTransform::SaveBinary(NiValueStream& stream) const {
  const float values[8] = {m_kTranslate.x, m_kTranslate.y, m_kTranslate.z, m_kRotate.m_fW,
                           m_kRotate.m_fX, m_kRotate.m_fY, m_kRotate.m_fZ, m_fScale};
  stream.WriteArray(values, 8, 4);
}

void NiQuatTransform::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiQuatTransform"));
  char* translate = m_kTranslate.GetViewerString("m_kTranslate");
  strings->Add(translate);
  strings->Add(m_kRotate.GetViewerString("m_kRotate"));
  strings->Add(NiDebugFloat("m_fScale", m_fScale));
}
