#include "engine/animation/NiTransformData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiTransformData, NiObject);

NiObject* NiTransformData::CreateObject(const char**, std::uint32_t) { return new NiTransformData; }

NiTransformData* NiTransformData::CopyRange(float start, float end) const {
  auto* copy = static_cast<NiTransformData*>(const_cast<NiTransformData*>(this)->CopyThroughStream());
  if (copy == nullptr) return nullptr;
  if (m_kRot.GetNumKeys() != 0) copy->m_kRot.CopyRangeFrom(m_kRot, start, end);
  if (m_kPos.GetNumKeys() != 0) copy->m_kPos.CopyRangeFrom(m_kPos, start, end);
  if (m_kScale.GetNumKeys() != 0) copy->m_kScale.CopyRangeFrom(m_kScale, start, end);
  return copy;
}

void NiTransformData::EnsureKeysAtRange(float start, float end) {
  m_kRot.EnsureKeysAtRange(start, end);
  m_kPos.EnsureKeysAtRange(start, end);
  m_kScale.EnsureKeysAtRange(start, end);
}

void NiTransformData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  if (!m_kRot.Load(stream)) return;
  if (!m_kPos.Load(stream)) return;
  m_kScale.Load(stream);
}

void NiTransformData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  m_kRot.Save(stream);
  m_kPos.Save(stream);
  m_kScale.Save(stream);
}

bool NiTransformData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = static_cast<const NiTransformData*>(other);
  return m_kRot.IsEqual(data->m_kRot) && m_kPos.IsEqual(data->m_kPos) && m_kScale.IsEqual(data->m_kScale);
}

void NiTransformData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTransformData"));
  strings->Add(NiDebugUInt("m_uiNumRotKeys", m_kRot.GetNumKeys()));
  strings->Add(NiDebugUInt("m_uiNumPosKeys", m_kPos.GetNumKeys()));
  strings->Add(NiDebugUInt("m_uiNumScaleKeys", m_kScale.GetNumKeys()));
}
