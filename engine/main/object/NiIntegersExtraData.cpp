#include "engine/main/object/NiIntegersExtraData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiIntegersExtraData, NiExtraData);

NiIntegersExtraData::~NiIntegersExtraData() { NiRawFree(m_piValue); }

NiObject* NiIntegersExtraData::CreateObject(const char**, std::uint32_t) { return new NiIntegersExtraData; }

void NiIntegersExtraData::SetArray(std::uint32_t count, const std::int32_t* values) {
  NiRawFree(m_piValue);
  m_piValue = nullptr;
  m_uiSize = 0;
  if (values == nullptr || count == 0) return;
  m_piValue = static_cast<std::int32_t*>(NiRawAlloc(sizeof(std::int32_t) * std::size_t{count}));
  if (m_piValue == nullptr) return;
  std::memcpy(m_piValue, values, sizeof(std::int32_t) * std::size_t{count});
  m_uiSize = count;
}

bool NiIntegersExtraData::SetValue(std::uint32_t index, std::int32_t value) {
  if (index >= m_uiSize) return false;
  m_piValue[index] = value;
  return true;
}

NiObject* NiIntegersExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiIntegersExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->SetArray(m_uiSize, m_piValue);
  return copy;
}

void NiIntegersExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  SetArray(0, nullptr);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  if (count == 0 || !stream.CheckCount(count, 4)) return;
  m_piValue = static_cast<std::int32_t*>(NiRawAlloc(sizeof(std::int32_t) * std::size_t{count}));
  if (m_piValue == nullptr) {
    stream.MarkInvalid();
    return;
  }
  m_uiSize = count;
  if (!stream.ReadArray(m_piValue, count, 4))
    std::memset(m_piValue, 0, sizeof(std::int32_t) * std::size_t{count});
}

void NiIntegersExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  if (m_uiSize != 0) stream.WriteArray(m_piValue, m_uiSize, 4);
}

bool NiIntegersExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  const auto* data = static_cast<const NiIntegersExtraData*>(other);
  if (data->m_uiSize != m_uiSize) return false;
  if ((data->m_piValue == nullptr) != (m_piValue == nullptr)) return false;
  for (std::uint32_t i = 0; i < m_uiSize && m_piValue != nullptr; ++i) {
    if (data->m_piValue[i] != m_piValue[i]) return false;
  }
  return true;
}

void NiIntegersExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiIntegersExtraData"));
  strings->Add(NiDebugUInt("m_uiSize", m_uiSize));
  for (std::uint32_t i = 0; i < m_uiSize; ++i) strings->Add(NiDebugInt("m_piValue[i]", m_piValue[i]));
}
