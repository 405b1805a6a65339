#include "engine/main/object/NiFloatsExtraData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiFloatsExtraData, NiExtraData);

NiFloatsExtraData::~NiFloatsExtraData() { NiRawFree(m_pfValue); }

NiObject* NiFloatsExtraData::CreateObject(const char**, std::uint32_t) { return new NiFloatsExtraData; }

void NiFloatsExtraData::SetArray(std::uint32_t count, const float* values) {
  NiRawFree(m_pfValue);
  m_pfValue = nullptr;
  m_uiSize = 0;
  if (values == nullptr || count == 0) return;
  m_pfValue = static_cast<float*>(NiRawAlloc(sizeof(float) * std::size_t{count}));
  if (m_pfValue == nullptr) return;
  std::memcpy(m_pfValue, values, sizeof(float) * std::size_t{count});
  m_uiSize = count;
}

bool NiFloatsExtraData::SetValue(std::uint32_t index, float value) {
  if (index >= m_uiSize) return false;
  m_pfValue[index] = value;
  return true;
}

NiObject* NiFloatsExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFloatsExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->SetArray(m_uiSize, m_pfValue);
  return copy;
}

void NiFloatsExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  SetArray(0, nullptr);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  if (count == 0 || !stream.CheckCount(count, 4)) return;
  m_pfValue = static_cast<float*>(NiRawAlloc(sizeof(float) * std::size_t{count}));
  if (m_pfValue == nullptr) {
    stream.MarkInvalid();
    return;
  }
  m_uiSize = count;
  if (!stream.ReadArray(m_pfValue, count, 4)) std::memset(m_pfValue, 0, sizeof(float) * std::size_t{count});
}

void NiFloatsExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  if (m_uiSize != 0) stream.WriteArray(m_pfValue, m_uiSize, 4);
}

bool NiFloatsExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  const auto* data = static_cast<const NiFloatsExtraData*>(other);
  if (data->m_uiSize != m_uiSize) return false;
  if ((data->m_pfValue == nullptr) != (m_pfValue == nullptr)) return false;
  for (std::uint32_t i = 0; i < m_uiSize && m_pfValue != nullptr; ++i) {
    if (data->m_pfValue[i] != m_pfValue[i]) return false;
  }
  return true;
}

void NiFloatsExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFloatsExtraData"));
  strings->Add(NiDebugUInt("m_uiSize", m_uiSize));
  for (std::uint32_t i = 0; i < m_uiSize; ++i) strings->Add(NiDebugFloat("m_pfValue[i]", m_pfValue[i]));
}
