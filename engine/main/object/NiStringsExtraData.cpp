#include "engine/main/object/NiStringsExtraData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiStringsExtraData, NiExtraData);

NiObject* NiStringsExtraData::CreateObject(const char**, std::uint32_t) { return new NiStringsExtraData; }

NiStringsExtraData::~NiStringsExtraData() { FreeValues(); }

void NiStringsExtraData::FreeValues() {
  if (m_ppcValue != nullptr) {
    for (std::uint32_t i = 0; i < m_uiSize; ++i) NiRawFree(m_ppcValue[i]);
    NiRawFree(m_ppcValue);
  }
  m_ppcValue = nullptr;
  m_uiSize = 0;
}

namespace {
char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  char* copy = static_cast<char*>(NiRawAlloc(length + 1));
  if (copy != nullptr) std::memcpy(copy, text, length + 1);
  return copy;
}
}  // namespace

void NiStringsExtraData::SetData(std::uint32_t count, const char* const* values) {
  FreeValues();
  if (count == 0) return;
  m_ppcValue = static_cast<char**>(NiRawAlloc(sizeof(char*) * count));
  if (m_ppcValue == nullptr) return;
  m_uiSize = count;
  for (std::uint32_t i = 0; i < count; ++i) m_ppcValue[i] = CopyText(values != nullptr ? values[i] : nullptr);
}

NiObject* NiStringsExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiStringsExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  if (m_ppcValue != nullptr && m_uiSize != 0) copy->SetData(m_uiSize, m_ppcValue);
  return copy;
}

void NiStringsExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  FreeValues();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count) || count == 0) return;
  // Each entry takes at least its length in the file.
  if (!stream.CheckCount(count, sizeof(std::uint32_t))) return;
  m_ppcValue = static_cast<char**>(NiRawAlloc(sizeof(char*) * count));
  if (m_ppcValue == nullptr) {
    stream.MarkInvalid();
    return;
  }
  std::memset(m_ppcValue, 0, sizeof(char*) * count);
  m_uiSize = count;
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) m_ppcValue[i] = stream.ReadCString();
}

void NiStringsExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  for (std::uint32_t i = 0; i < m_uiSize; ++i) stream.WriteCString(GetValue(i));
}

bool NiStringsExtraData::IsEqualTo(const NiObject* other) const {
  const auto* entry = NiDynamicCast<NiStringsExtraData>(other);
  if (entry == nullptr || !NiObject::IsEqualTo(other) || entry->m_uiSize != m_uiSize) return false;
  if ((m_ppcValue == nullptr) != (entry->m_ppcValue == nullptr)) return false;
  if (m_ppcValue == nullptr) return true;
  for (std::uint32_t i = 0; i < m_uiSize; ++i) {
    const char* a = m_ppcValue[i];
    const char* b = entry->m_ppcValue[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && std::strcmp(a, b) != 0) return false;
  }
  return true;
}

void NiStringsExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiStringsExtraData"));
  strings->Add(NiDebugUInt("m_uiSize", m_uiSize));
  for (std::uint32_t i = 0; i < m_uiSize; ++i) strings->Add(NiDebugText("m_ppcValue[i]", GetValue(i)));
}
