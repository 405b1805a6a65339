#include "engine/main/object/NiBinaryExtraData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiBinaryExtraData, NiExtraData);

NiObject* NiBinaryExtraData::CreateObject(const char**, std::uint32_t) { return new NiBinaryExtraData; }

NiBinaryExtraData::~NiBinaryExtraData() { NiRawFree(m_pcBinaryData); }

void NiBinaryExtraData::SetData(const void* data, std::uint32_t size) {
  NiRawFree(m_pcBinaryData);
  m_pcBinaryData = nullptr;
  m_uiSize = 0;
  if (data == nullptr || size == 0) return;
  m_pcBinaryData = static_cast<char*>(NiRawAlloc(size));
  if (m_pcBinaryData == nullptr) return;
  std::memcpy(m_pcBinaryData, data, size);
  m_uiSize = size;
}

NiObject* NiBinaryExtraData::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBinaryExtraData;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->SetData(m_pcBinaryData, m_uiSize);
  return copy;
}

void NiBinaryExtraData::LoadBinary(NiObjectStream& stream) {
  NiExtraData::LoadBinary(stream);
  NiRawFree(m_pcBinaryData);
  m_pcBinaryData = nullptr;
  m_uiSize = 0;
  std::uint32_t size = 0;
  if (!stream.ReadValue(size) || size == 0) return;
  if (!stream.CheckCount(size, 1)) return;
  m_pcBinaryData = static_cast<char*>(NiRawAlloc(size));
  if (m_pcBinaryData == nullptr) {
    stream.MarkInvalid();
    return;
  }
  m_uiSize = size;
  stream.ReadArray(m_pcBinaryData, size, 1);
}

void NiBinaryExtraData::SaveBinary(NiObjectStream& stream) {
  NiExtraData::SaveBinary(stream);
  stream.WriteValue(m_uiSize);
  stream.WriteArray(m_pcBinaryData, m_uiSize, 1);
}

bool NiBinaryExtraData::IsEqualTo(const NiObject* other) const {
  const auto* entry = NiDynamicCast<NiBinaryExtraData>(other);
  if (entry == nullptr || !NiObject::IsEqualTo(other) || entry->m_uiSize != m_uiSize) return false;
  return m_uiSize == 0 || std::memcmp(m_pcBinaryData, entry->m_pcBinaryData, m_uiSize) == 0;
}

void NiBinaryExtraData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiExtraData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiBinaryExtraData"));
  strings->Add(NiDebugUInt("m_uiSize", m_uiSize));
}
