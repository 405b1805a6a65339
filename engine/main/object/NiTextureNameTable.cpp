#include "engine/main/object/NiTextureNameTable.h"

#include <cstring>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiMemObject.h"

NiTextureNameTable::GlobalFinder NiTextureNameTable::ms_pfnGlobalFinder = nullptr;

NiTextureNameTable::NiTextureNameTable(bool searchAllTextures) : m_bSearchAll(searchAllTextures) {}

NiTextureNameTable::~NiTextureNameTable() {
  for (Entry*& head : m_apkBuckets) {
    while (head != nullptr) {
      Entry* next = head->m_pkNext;
      if (head->m_pkTexture != nullptr) head->m_pkTexture->DecRefCount();
      NiRawFree(head->m_pcName);
      NiRawFree(head);
      head = next;
    }
  }
}

std::uint32_t NiTextureNameTable::Hash(const char* name) {
  std::uint32_t hash = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*c)));
  }
  return hash % kBucketCount;
}

NiObject* NiTextureNameTable::Find(const char* name, const NiObject* skip) const {
  if (name == nullptr) return nullptr;
  for (Entry* entry = m_apkBuckets[Hash(name)]; entry != nullptr; entry = entry->m_pkNext) {
    if (std::strcmp(entry->m_pcName, name) == 0) return entry->m_pkTexture;
  }
  if (m_bSearchAll && ms_pfnGlobalFinder != nullptr) return ms_pfnGlobalFinder(name, skip);
  return nullptr;
}

void NiTextureNameTable::Add(const char* name, NiObject* texture) {
  if (name == nullptr) return;
  Entry*& head = m_apkBuckets[Hash(name)];
  for (Entry* entry = head; entry != nullptr; entry = entry->m_pkNext) {
    if (std::strcmp(entry->m_pcName, name) == 0) {
      if (texture != nullptr) texture->IncRefCount();
      if (entry->m_pkTexture != nullptr) entry->m_pkTexture->DecRefCount();
      entry->m_pkTexture = texture;
      return;
    }
  }
  const std::size_t length = std::strlen(name);
  auto* entry = static_cast<Entry*>(NiRawAlloc(sizeof(Entry)));
  char* copy = static_cast<char*>(NiRawAlloc(length + 1));
  if (entry == nullptr || copy == nullptr) {
    NiRawFree(entry);
    NiRawFree(copy);
    return;
  }
  std::memcpy(copy, name, length + 1);
  entry->m_pcName = copy;
  entry->m_pkTexture = texture;
  if (texture != nullptr) texture->IncRefCount();
  entry->m_pkNext = head;
  head = entry;
  ++m_uiCount;
}
