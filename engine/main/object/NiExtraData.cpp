#include "engine/main/object/NiExtraData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiExtraData, NiObject);

NiObject* NiExtraData::CreateObject(const char**, std::uint32_t) { return new NiExtraData; }

void NiExtraData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.LoadFixedString(m_kName);
}

bool NiExtraData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  return stream.RegisterString(m_kName);
}

void NiExtraData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteString(m_kName);
}

bool NiExtraData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* entry = NiDynamicCast<NiExtraData>(other);
  return entry != nullptr && entry->m_kName == m_kName;
}

void NiExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiExtraData"));
  strings->Add(NiDebugText("m_pcName", m_kName.GetText()));
}

void NiExtraData::CopyMembers(NiExtraData* copy, NiCloneContext& context) const {
  RegisterCopy(context, copy);
  copy->m_kName = m_kName;
}
