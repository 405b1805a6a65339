#include "engine/main/object/NiBooleanExtraData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBooleanExtraData, NiExtraData);

NiObject* NiBooleanExtraData::CreateObject(const char**, std::uint32_t) { return new NiBooleanExtraData; }

NiObject* NiBooleanExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBooleanExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_bValue = m_bValue;
  return copy;
}

void NiBooleanExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.ReadBool(m_bValue);
}

void NiBooleanExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteBool(m_bValue);
}

bool NiBooleanExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  return static_cast<const NiBooleanExtraData*>(other)->m_bValue == m_bValue;
}

void NiBooleanExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBooleanExtraData"));
  strings->Add(NiDebugBool("m_bValue", m_bValue));
}
