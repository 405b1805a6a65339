#pragma once
// The engine's shared, immutable, reference-counted 8-bit text. Equal texts
// are stored once, process-wide, so two handles hold the same text exactly
// when they hold the same pointer. The null handle holds no text; the empty
// text is a real string of length 0. Handles may be copied and released on
// any thread.
#include <cstdint>

class NiFixedString {
 public:
  constexpr NiFixedString() = default;
  // Interns the text (null gives the null handle).
  explicit NiFixedString(const char* text) : m_pcHandle(Intern(text)) {}
  NiFixedString(const NiFixedString& other) : m_pcHandle(other.m_pcHandle) { AddRef(m_pcHandle); }
  NiFixedString(NiFixedString&& other) noexcept : m_pcHandle(other.m_pcHandle) { other.m_pcHandle = nullptr; }
  ~NiFixedString() { Release(m_pcHandle); }

  // The new value gains its use before the old one is released.
  NiFixedString& operator=(const NiFixedString& other);
  NiFixedString& operator=(NiFixedString&& other) noexcept;
  NiFixedString& operator=(const char* text);

  operator const char*() const { return m_pcHandle; }
  const char* GetText() const { return m_pcHandle; }
  bool Exists() const { return m_pcHandle != nullptr; }
  // Length in bytes (0 for null).
  std::uint32_t GetLength() const { return GetLength(m_pcHandle); }

  // By handle: equal texts are the same string.
  bool operator==(const NiFixedString& other) const { return m_pcHandle == other.m_pcHandle; }
  // With a plain text: null equals only null.
  bool Equals(const char* text) const;
  bool EqualsNoCase(const char* text) const;

  // The handle operations themselves.
  static const char* Intern(const char* text);
  static void AddRef(const char* handle);
  // Removes the string from the table when only the table's use is left.
  static void Release(const char* handle);
  static std::uint32_t GetLength(const char* handle);
  // Uses of a handle's string, the table's included (0 for null).
  static std::int32_t GetRefCount(const char* handle);

 private:
  const char* m_pcHandle = nullptr;
};
