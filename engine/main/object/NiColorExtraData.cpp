#include "engine/main/object/NiColorExtraData.h"

#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiColorExtraData, NiExtraData);

NiObject* NiColorExtraData::CreateObject(const char**, std::uint32_t) { return new NiColorExtraData; }

NiObject* NiColorExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiColorExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  std::memcpy(copy->m_afColor, m_afColor, sizeof(m_afColor));
  return copy;
}

void NiColorExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  stream.ReadFloats(m_afColor, 4);
}

void NiColorExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteFloats(m_afColor, 4);
}

bool NiColorExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  const auto* color = static_cast<const NiColorExtraData*>(other);
  for (int i = 0; i < 4; ++i) {
    if (color->m_afColor[i] != m_afColor[i]) return false;
  }
  return true;
}

void NiColorExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiColorExtraData"));
  constexpr std::size_t kSize = 64;
  auto* line = static_cast<char*>(NiRawAlloc(kSize));
  if (line == nullptr) return;
  std::snprintf(line, kSize, "%s = (%5.3f,%5.3f,%5.3f,%5.3f)", "Color", static_cast<double>(m_afColor[0]),
                static_cast<double>(m_afColor[1]), static_cast<double>(m_afColor[2]),
                static_cast<double>(m_afColor[3]));
  strings->Add(line);
}
