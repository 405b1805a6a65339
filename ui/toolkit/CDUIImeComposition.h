#pragma once
// The input method's composition, shared by every input-method edit box:
// the composed text, its caret, one attribute byte per character (1 target
// converted, 3 target not converted), the clause offsets, the origin where
// it was last drawn and its first target character.
#include <cstdint>

#include "ui/toolkit/CDUITextBuffer.h"

class CDUIImeComposition {
 public:
  static constexpr int kSize = 256;
  static constexpr std::uint8_t kTargetConverted = 1;
  static constexpr std::uint8_t kTargetNotConverted = 3;

  static CDUITextBuffer& Text();
  static void Clear();

  static std::int32_t s_nCaret;
  static std::uint8_t s_Attributes[kSize];
  static std::uint32_t s_Clauses[kSize];
  static std::int32_t s_nOriginX;
  static std::int32_t s_nOriginY;
  static std::int32_t s_nFirstTarget;
};
