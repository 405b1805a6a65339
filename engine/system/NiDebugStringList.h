#pragma once
// Debug strings: every engine class describes its state as lines of member
// name, " = " and value, after a "--- ClassName ---" header. The builders
// below each return a new text (a raw block) made to a fixed size, cut when
// the value does not fit; the list takes them over and frees them.
#include <cstdint>
#include <vector>

class NiDebugStringList {
 public:
  NiDebugStringList() = default;
  ~NiDebugStringList();
  NiDebugStringList(const NiDebugStringList&) = delete;
  NiDebugStringList& operator=(const NiDebugStringList&) = delete;

  // Takes over a text made by a builder; null is ignored.
  void Add(char* text);
  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(m_kTexts.size()); }
  const char* GetAt(std::uint32_t index) const { return index < m_kTexts.size() ? m_kTexts[index] : nullptr; }
  void RemoveAll();

 private:
  std::vector<char*> m_kTexts;
};

char* NiDebugHeader(const char* className);
char* NiDebugBool(const char* label, bool value);
char* NiDebugChar(const char* label, char value);
char* NiDebugByte(const char* label, std::uint8_t value);
char* NiDebugShort(const char* label, std::int16_t value);
char* NiDebugUShort(const char* label, std::uint16_t value);
char* NiDebugInt(const char* label, std::int32_t value);
char* NiDebugUInt(const char* label, std::uint32_t value);
char* NiDebugFloat(const char* label, float value);
char* NiDebugPointer(const char* label, const void* value);
char* NiDebugText(const char* label, const char* value);

// An enumeration's line: "label = NAME" for a value with a name in `names`
// (indexed by value, `count` entries; null entries have no name), else
// "label = UNKNOWN!!!".
char* NiDebugEnum(const char* label, std::uint32_t value, const char* const* names, std::uint32_t count);
