#include "engine/main/object/NiSwitchStringExtraData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiSwitchStringExtraData, NiExtraData);

namespace {

char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  auto* copy = static_cast<char*>(NiRawAlloc(length + 1));
  if (copy != nullptr) std::memcpy(copy, text, length + 1);
  return copy;
}

}  // namespace

NiSwitchStringExtraData::~NiSwitchStringExtraData() { FreeValues(); }

NiObject* NiSwitchStringExtraData::CreateObject(const char**, std::uint32_t) {
  return new NiSwitchStringExtraData;
}

void NiSwitchStringExtraData::FreeValues() {
  if (m_ppcValue != nullptr) {
    for (std::uint32_t i = 0; i < m_uiSize; ++i) NiRawFree(m_ppcValue[i]);
    NiRawFree(m_ppcValue);
  }
  m_ppcValue = nullptr;
  m_uiSize = 0;
}

void NiSwitchStringExtraData::SetData(std::uint32_t count, const char* const* values) {
  FreeValues();
  if (count == 0 || values == nullptr) return;
  m_ppcValue = static_cast<char**>(NiRawAlloc(sizeof(char*) * std::size_t{count}));
  if (m_ppcValue == nullptr) return;
  m_uiSize = count;
  for (std::uint32_t i = 0; i < count; ++i) m_ppcValue[i] = CopyText(values[i]);
}

NiObject* NiSwitchStringExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSwitchStringExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  if (m_ppcValue != nullptr && m_uiSize != 0) {
    copy->SetData(m_uiSize, m_ppcValue);
    copy->m_iIndex = (m_iIndex >= 0 && static_cast<std::uint32_t>(m_iIndex) < m_uiSize) ? m_iIndex : -1;
  }
  return copy;
}

void NiSwitchStringExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  FreeValues();
  std::uint32_t count = 0;
  stream.ReadValue(count);
  // Every text takes at least its 4-byte length.
  if (count != 0 && stream.CheckCount(count, 4)) {
    m_ppcValue = static_cast<char**>(NiRawAlloc(sizeof(char*) * std::size_t{count}));
    if (m_ppcValue == nullptr) {
      stream.MarkInvalid();
      return;
    }
    std::memset(m_ppcValue, 0, sizeof(char*) * std::size_t{count});
    m_uiSize = count;
    for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
      m_ppcValue[i] = stream.ReadCString();
    }
  }
  stream.ReadValue(m_iIndex);
}

void NiSwitchStringExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  for (std::uint32_t i = 0; i < m_uiSize; ++i) stream.WriteInlineString(m_ppcValue[i]);
  stream.WriteValue(m_iIndex);
}

bool NiSwitchStringExtraData::IsEqualTo(const NiObject* other) const {
  if (other == nullptr || !other->IsExactKindOf(ms_kTypeRecord)) return false;
  const auto* data = static_cast<const NiSwitchStringExtraData*>(other);
  if (data->m_uiSize != m_uiSize || data->m_iIndex != m_iIndex) return false;
  if ((data->m_ppcValue == nullptr) != (m_ppcValue == nullptr)) return false;
  for (std::uint32_t i = 0; i < m_uiSize && m_ppcValue != nullptr; ++i) {
    const char* a = m_ppcValue[i];
    const char* b = data->m_ppcValue[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && std::strcmp(a, b) != 0) return false;
  }
  return true;
}

void NiSwitchStringExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSwitchStringExtraData"));
  strings->Add(NiDebugUInt("m_uiSize", m_uiSize));
  for (std::uint32_t i = 0; i < m_uiSize; ++i) strings->Add(NiDebugText("m_ppcValue[i]", GetValue(i)));
  strings->Add(NiDebugInt("m_iIndex", m_iIndex));
}
