#include "engine/animation/NiTextKeyExtraData.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiTextKeyExtraData, NiExtraData);

NiObject* NiTextKeyExtraData::CreateObject(const char**, std::uint32_t) { return new NiTextKeyExtraData; }

NiTextKeyExtraData::~NiTextKeyExtraData() { delete[] m_pkKeys; }

NiTextKey* NiTextKeyExtraData::SetNumKeys(std::uint32_t count) {
  delete[] m_pkKeys;
  m_pkKeys = count != 0 ? new NiTextKey[count] : nullptr;
  m_uiNumKeys = count;
  return m_pkKeys;
}

NiObject* NiTextKeyExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTextKeyExtraData;
  CopyMembers(copy, context);
  NiTextKey* keys = copy->SetNumKeys(m_uiNumKeys);
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) keys[i] = m_pkKeys[i];
  return copy;
}

void NiTextKeyExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  SetNumKeys(0);
  std::uint32_t count = 0;
  if (!stream.ReadValue(count) || count == 0) return;
  // A time and at least a 4-byte text field per key.
  if (!stream.CheckCount(count, 8)) return;
  NiTextKey* keys = SetNumKeys(count);
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    stream.ReadValue(keys[i].m_fTime);
    stream.LoadFixedString(keys[i].m_kText);
  }
}

bool NiTextKeyExtraData::RegisterForSave(NiObjectStream& stream) {
  if (!NiExtraData::RegisterForSave(stream)) return false;
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) stream.RegisterString(m_pkKeys[i].m_kText);
  return true;
}

void NiTextKeyExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiNumKeys);
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) {
    stream.WriteValue(m_pkKeys[i].m_fTime);
    stream.WriteString(m_pkKeys[i].m_kText);
  }
}

bool NiTextKeyExtraData::IsEqualTo(const NiObject* other) const {
  if (!NiExtraData::IsEqualTo(other)) return false;
  const auto* data = static_cast<const NiTextKeyExtraData*>(other);
  if (data->m_uiNumKeys != m_uiNumKeys) return false;
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) {
    if (m_pkKeys[i].m_fTime != data->m_pkKeys[i].m_fTime ||
        !(m_pkKeys[i].m_kText == data->m_pkKeys[i].m_kText))
      return false;
  }
  return true;
}

void NiTextKeyExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTextKeyExtraData"));
  strings->Add(NiDebugUInt("m_uiNumKeys", m_uiNumKeys));
  for (std::uint32_t i = 0; i < m_uiNumKeys; ++i) {
    char* time = NiDebugFloat("Time", m_pkKeys[i].m_fTime);
    const char* text = m_pkKeys[i].m_kText.GetText();
    char* label = NiDebugText("Text", text != nullptr ? text : "NULL");
    char joined[512];
    std::snprintf(joined, sizeof(joined), "%s : %s", time != nullptr ? time : "",
                  label != nullptr ? label : "");
    NiRawFree(time);
    NiRawFree(label);
    strings->Add(NiDebugText("TextKey", joined));
  }
}
