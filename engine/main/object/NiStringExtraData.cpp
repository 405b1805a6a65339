#include "engine/main/object/NiStringExtraData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiStringExtraData, NiExtraData);

NiObject* NiStringExtraData::CreateObject(const char**, std::uint32_t) { return new NiStringExtraData; }

NiObject* NiStringExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiStringExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_kString = m_kString;
  return copy;
}

void NiStringExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.LoadFixedString(m_kString);
}

bool NiStringExtraData::RegisterForSave(NiObjectStream& stream) {
  if (!NiExtraData::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kString);
  return true;
}

void NiStringExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteString(m_kString);
}

bool NiStringExtraData::IsEqualTo(const NiObject* other) const {
  const auto* entry = NiDynamicCast<NiStringExtraData>(other);
  if (entry == nullptr || !NiObject::IsEqualTo(other)) return false;
  return entry->m_kString == m_kString;
}

void NiStringExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiStringExtraData"));
  strings->Add(NiDebugText("m_kString", m_kString.GetText()));
}
