#include "engine/animation/NiKeyCurve.h"

#include "engine/main/object/NiObjectStream.h"

void NiKeyCurve::Free() {
  NiKeyOps::FreeArray(m_eContent, m_eType, m_pkKeys, m_uiNumKeys);
  m_pkKeys = nullptr;
  m_uiNumKeys = 0;
  m_eType = INTERP_NONE;
  m_ucKeySize = 0;
}

void NiKeyCurve::Set(NiKey* keys, std::uint32_t count, NiKeyType type) {
  if (keys == nullptr || count == 0 || !NiKeyOps::IsKnown(m_eContent, type)) {
    m_pkKeys = nullptr;
    m_uiNumKeys = 0;
    m_eType = INTERP_NONE;
    m_ucKeySize = 0;
    return;
  }
  m_pkKeys = keys;
  m_uiNumKeys = count;
  m_eType = type;
  m_ucKeySize = NiKeyOps::KeySize(m_eContent, type);
}

void NiKeyCurve::Replace(NiKey* keys, std::uint32_t count, NiKeyType type) {
  if (keys != m_pkKeys) Free();
  Set(keys, count, type);
}

bool NiKeyCurve::Load(NiObjectStream& stream, bool typeStored, NiKeyType assumedType) {
  Free();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return false;
  if (count == 0) return true;
  std::uint32_t type = assumedType;
  if (typeStored && !stream.ReadValue(type)) return false;
  if (!NiKeyOps::IsStorable(m_eContent, type)) {
    stream.MarkInvalid();
    return false;
  }
  const std::uint32_t index = NiKeyOps::Index(m_eContent, type);
  NiKey* keys = NiKeyOps::ms_apfnLoadArray[index](stream, count);
  if (keys == nullptr) {
    stream.MarkInvalid();
    return false;
  }
  Set(keys, count, static_cast<NiKeyType>(type));
  if (stream.IsInvalid()) return false;
  if (NiKeyOps::ms_apfnComputeDerived[index] != nullptr)
    NiKeyOps::ms_apfnComputeDerived[index](keys, count, m_ucKeySize);
  return true;
}

void NiKeyCurve::Save(NiObjectStream& stream) const {
  stream.WriteValue(m_uiNumKeys);
  if (m_uiNumKeys == 0) return;
  stream.WriteValue(static_cast<std::uint32_t>(m_eType));
  NiKeyOps::ms_apfnSaveArray[NiKeyOps::Index(m_eContent, m_eType)](stream, m_pkKeys, m_uiNumKeys);
}

bool NiKeyCurve::IsEqual(const NiKeyCurve& other) const {
  if (m_uiNumKeys != other.m_uiNumKeys || m_eType != other.m_eType || m_ucKeySize != other.m_ucKeySize ||
      m_eContent != other.m_eContent)
    return false;
  if (m_uiNumKeys == 0) return true;
  const auto equal = NiKeyOps::ms_apfnKeysEqual[NiKeyOps::Index(m_eContent, m_eType)];
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) {
    if (!equal(NiKeyAt(m_pkKeys, i, m_ucKeySize), NiKeyAt(other.m_pkKeys, i, m_ucKeySize))) return false;
  }
  return true;
}

void NiKeyCurve::CopyRangeFrom(const NiKeyCurve& source, float start, float end) {
  NiKey* keys = nullptr;
  std::uint32_t count = 0;
  NiKeyOps::CopyKeysInRange(source.m_eContent, source.m_eType, source.m_pkKeys, source.m_uiNumKeys, start,
                            end, keys, count);
  Replace(keys, count, source.m_eType);
}

void NiKeyCurve::EnsureKeysAtRange(float start, float end) {
  if (m_uiNumKeys == 0) return;
  NiKey* keys = m_pkKeys;
  std::uint32_t count = m_uiNumKeys;
  NiKeyOps::InsertRangeEnds(m_eContent, m_eType, keys, count, start, end);
  m_pkKeys = keys;
  m_uiNumKeys = count;
}
