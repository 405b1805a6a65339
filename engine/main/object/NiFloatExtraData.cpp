#include "engine/main/object/NiFloatExtraData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiFloatExtraData, NiExtraData);

NiObject* NiFloatExtraData::CreateObject(const char**, std::uint32_t) { return new NiFloatExtraData; }

NiObject* NiFloatExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_fValue = m_fValue;
  return copy;
}

void NiFloatExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.ReadValue(m_fValue);
}

void NiFloatExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_fValue);
}

bool NiFloatExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  return static_cast<const NiFloatExtraData*>(other)->m_fValue == m_fValue;
}

void NiFloatExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatExtraData"));
  strings->Add(NiDebugFloat("m_fValue", m_fValue));
}
