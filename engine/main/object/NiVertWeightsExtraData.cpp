#include "engine/main/object/NiVertWeightsExtraData.h"

#include "engine/system/NiDebugStringList.h"

NiImplementType(NiVertWeightsExtraData, NiExtraData);

NiObject* NiVertWeightsExtraData::CreateObject(const char**, std::uint32_t) {
  return new NiVertWeightsExtraData;
}

NiObject* NiVertWeightsExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiVertWeightsExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  return copy;
}

void NiVertWeightsExtraData::LoadBinary(NiObjectStream& stream) { NiObject::LoadBinary(stream); }

void NiVertWeightsExtraData::SaveBinary(NiObjectStream& stream) { NiObject::SaveBinary(stream); }

bool NiVertWeightsExtraData::IsEqualTo(const NiObject* other) const {
  return other != nullptr && other->IsExactKindOf(ms_kTypeRecord) && NiExtraData::IsEqualTo(other);
}

void NiVertWeightsExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  strings->Add(NiDebugHeader("NiVertWeightsExtraData"));
}
