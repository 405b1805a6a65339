#include "engine/main/object/NiVectorExtraData.h"

#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiVectorExtraData, NiExtraData);

NiObject* NiVectorExtraData::CreateObject(const char**, std::uint32_t) { return new NiVectorExtraData; }

NiObject* NiVectorExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiVectorExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  std::memcpy(copy->m_afVector, m_afVector, sizeof(m_afVector));
  return copy;
}

void NiVectorExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.ReadFloats(m_afVector, 4);
}

void NiVectorExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteFloats(m_afVector, 4);
}

bool NiVectorExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  const auto* vector = static_cast<const NiVectorExtraData*>(other);
  for (int i = 0; i < 4; ++i) {
    if (vector->m_afVector[i] != m_afVector[i]) return false;
  }
  return true;
}

void NiVectorExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiVectorExtraData"));
  constexpr std::size_t kSize = 55;
  auto* line = static_cast<char*>(NiRawAlloc(kSize));
  if (line == nullptr) return;
  std::snprintf(line, kSize, "Vector = (%5.3f,%5.3f,%5.3f,%5.3f)", static_cast<double>(m_afVector[0]),
                static_cast<double>(m_afVector[1]), static_cast<double>(m_afVector[2]),
                static_cast<double>(m_afVector[3]));
  strings->Add(line);
}
