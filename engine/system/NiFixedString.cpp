#include "engine/system/NiFixedString.h"

#include <atomic>
#include <cstring>

#include "engine/system/NiFixedStringTable.h"

namespace {

std::int32_t& UseCount(const char* handle) {
  return *reinterpret_cast<std::int32_t*>(const_cast<char*>(handle) - NiFixedStringTable::kHeaderSize);
}

std::uint32_t HeaderWord(const char* handle) {
  std::uint32_t word;
  std::memcpy(&word, handle - NiFixedStringTable::kHeaderSize + 4, sizeof(word));
  return word;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const char* NiFixedString::Intern(const char* text) {
  if (text == nullptr) return nullptr;
  NiFixedStringTable* table = NiFixedStringTable::Get();
  return table != nullptr ? table->Intern(text) : nullptr;
}

void NiFixedString::AddRef(const char* handle) {
  if (handle == nullptr) return;
  std::atomic_ref<std::int32_t>(UseCount(handle)).fetch_add(1, std::memory_order_relaxed);
}

void NiFixedString::Release(const char* handle) {
  if (handle == nullptr) return;
  // The bucket is read while this handle still keeps the string alive.
  const std::uint32_t bucket = HeaderWord(handle) >> 16;
  const std::int32_t left =
      std::atomic_ref<std::int32_t>(UseCount(handle)).fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left != 1) return;
  // After the engine has shut down the table and its allocator are gone and
  // the string is simply let go.
  if (NiFixedStringTable* table = NiFixedStringTable::Get()) table->RemoveIfUnused(handle, bucket);
}

std::uint32_t NiFixedString::GetLength(const char* handle) {
  if (handle == nullptr) return 0;
  const std::uint32_t stored = HeaderWord(handle) & 0xFFFF;
  return stored == 0xFFFF ? static_cast<std::uint32_t>(std::strlen(handle)) : stored;
}

std::int32_t NiFixedString::GetRefCount(const char* handle) {
  if (handle == nullptr) return 0;
  return std::atomic_ref<std::int32_t>(UseCount(handle)).load(std::memory_order_relaxed);
}

NiFixedString& NiFixedString::operator=(const NiFixedString& other) {
  AddRef(other.m_pcHandle);
  const char* old = m_pcHandle;
  m_pcHandle = other.m_pcHandle;
  Release(old);
  return *this;
}

NiFixedString& NiFixedString::operator=(NiFixedString&& other) noexcept {
  if (this != &other) {
    const char* old = m_pcHandle;
    m_pcHandle = other.m_pcHandle;
    other.m_pcHandle = nullptr;
    Release(old);
  }
  return *this;
}

NiFixedString& NiFixedString::operator=(const char* text) {
  const char* fresh = Intern(text);
  const char* old = m_pcHandle;
  m_pcHandle = fresh;
  Release(old);
  return *this;
}

bool NiFixedString::Equals(const char* text) const {
  if (m_pcHandle == nullptr || text == nullptr) return m_pcHandle == text;
  return m_pcHandle == text || std::strcmp(m_pcHandle, text) == 0;
}

bool NiFixedString::EqualsNoCase(const char* text) const {
  if (m_pcHandle == nullptr || text == nullptr) return m_pcHandle == text;
  const char* a = m_pcHandle;
  const char* b = text;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Lower(*a) != Lower(*b)) return false;
  }
  return *a == *b;
}
