#include "engine/main/object/NiIntegerExtraData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiIntegerExtraData, NiExtraData);

NiObject* NiIntegerExtraData::CreateObject(const char**, std::uint32_t) { return new NiIntegerExtraData; }

NiObject* NiIntegerExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiIntegerExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_iValue = m_iValue;
  return copy;
}

void NiIntegerExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.ReadValue(m_iValue);
}

void NiIntegerExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_iValue);
}

bool NiIntegerExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  return static_cast<const NiIntegerExtraData*>(other)->m_iValue == m_iValue;
}

void NiIntegerExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiIntegerExtraData"));
  strings->Add(NiDebugInt("m_iValue", m_iValue));
}
