#include "engine/math/NiMapTransform.h"

#include <cmath>

#include "engine/system/NiValueStream.h"

NiMapTransform::NiMapTransform(const NiPoint2& translation, float rotation, const NiPoint2& scale,
                               const NiPoint2& center, std::uint32_t method)
    : m_kTranslation(translation),
      m_fRotation(rotation),
      m_kScale(scale),
      m_kCenter(center),
      m_eMethod(method) {
  UpdateMatrix();
}

bool NiMapTransform::operator==(const NiMapTransform& o) const {
  return m_fRotation == o.m_fRotation && m_kTranslation == o.m_kTranslation && m_kScale == o.m_kScale &&
         m_eMethod == o.m_eMethod && m_kCenter == o.m_kCenter;
}

void NiMapTransform::UpdateMatrix() {
  const float c = std::cos(m_fRotation);
  const float s = std::sin(m_fRotation);
  const float tu = m_kTranslation.x;
  const float tv = m_kTranslation.y;
  const float su = m_kScale.x;
  const float sv = m_kScale.y;
  const float cu = m_kCenter.x;
  const float cv = m_kCenter.y;
  float(&m)[3][3] = m_kMatrix.m_pEntry;
  switch (m_eMethod) {
    case MAYA_DEPRECATED_TRANSFORM:
      m[0][0] = c * su;
      m[1][0] = s * su;
      m[0][1] = -s * sv;
      m[1][1] = c * sv;
      m[0][2] = c * (tu - cu) - s * (tv - cv) + cu;
      m[1][2] = s * (tu - cu) + c * (tv - cv) + cv;
      break;
    case MAX_TRANSFORM:
      m[0][0] = c * su;
      m[1][0] = -s * sv;
      m[0][1] = s * su;
      m[1][1] = c * sv;
      m[0][2] = su * (c * (-tu - cu) + s * (tv - cv)) + cu;
      m[1][2] = cv + sv * (c * (tv - cv) - s * (-tu - cu));
      break;
    case MAYA_TRANSFORM: {
      m[0][0] = c * su;
      m[1][0] = -s * su;
      m[0][1] = -s * sv;
      m[1][1] = -c * sv;
      const float o = 1.0f - (tv + cv);
      m[0][2] = c * (tu - cu) + s * o + cu;
      m[1][2] = cv + s * (cu - tu) + c * o;
      break;
    }
    default:
      m_bDirty = false;
      return;
  }
  m[2][0] = 0.0f;
  m[2][1] = 0.0f;
  m[2][2] = 1.0f;
  m_bDirty = false;
}

void NiMapTransform::LoadBinary(NiValueStream& stream) {
  m_kTranslation.LoadBinary(stream);
  m_kScale.LoadBinary(stream);
  stream.ReadValue(m_fRotation);
  stream.ReadValue(m_eMethod);
  m_kCenter.LoadBinary(stream);
  m_bDirty = true;
}

void NiMapTransform::SaveBinary(NiValueStream& stream) const {
  m_kTranslation.SaveBinary(stream);
  m_kScale.SaveBinary(stream);
  stream.WriteValue(m_fRotation);
  stream.WriteValue(m_eMethod);
  m_kCenter.SaveBinary(stream);
}
