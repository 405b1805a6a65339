#include "engine/math/NiPlacement.h"

#include "engine/system/NiValueStream.h"

NiPlacement NiPlacement::operator*(const NiPlacement& other) const {
  NiPlacement result;
  result.m_Rotate = m_Rotate * other.m_Rotate;
  result.m_Translate = m_Rotate * other.m_Translate * m_fScale + m_Translate;
  result.m_fScale = m_fScale * other.m_fScale;
  return result;
}

void NiPlacement::Invert(NiPlacement& out) const {
  out.m_Rotate = m_Rotate.Transpose();
  out.m_fScale = 1.0f / m_fScale;
  out.m_Translate = out.m_Rotate * -m_Translate * out.m_fScale;
}

void NiPlacement::LoadBinary(NiValueStream& stream) {
  m_Rotate.LoadBinary(stream);
  m_Translate.LoadBinary(stream);
  stream.ReadValue(m_fScale);
}

void NiPlacement::SaveBinary(NiValueStream& stream) {
  m_Rotate.SaveBinary(stream);
  m_Translate.SaveBinary(stream);
  stream.WriteValue(m_fScale);
}
