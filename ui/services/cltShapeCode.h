#pragma once
// One choice of a character's looks: its code, display name, the code text
// used in part file names and the value kept with a skin-map choice.
#include <cstdint>

class cltShapeCode {
 public:
  static constexpr int kNameLength = 32;  // characters with the terminator

  std::uint16_t GetValue() const { return m_nValue; }

  std::uint16_t m_nCode = 0;
  char16_t m_szName[kNameLength] = {};
  char m_szCodeText[kNameLength] = {};
  std::uint16_t m_nValue = 0;
};
