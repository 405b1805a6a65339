#pragma once
// An edit box: a text with a caret and a style word.
#include <cstdint>
#include <string>

#include "ui/toolkit/CDUIControl.h"

// Edit styles the toolkit reads.
enum : std::uint32_t {
  kDUIEditStyleReadOnlyTyping = 0x01,
  kDUIEditStyleLineClick = 0x10,
};

class CDUIEditBox : public CDUIControl {
 public:
  explicit CDUIEditBox(CDUIDialog* dialog);
  void AddStyle(std::uint32_t bits) { m_dwStyle |= bits; }
  bool HasStyle(std::uint32_t bits) const { return (m_dwStyle & bits) != 0; }
  // Empties the box and, for a non-empty text, inserts it with the caret
  // after it. Null changes nothing.
  void SetText(const char16_t* text, bool selectAll);
  const std::u16string& GetText() const { return m_strText; }

  std::uint32_t m_dwStyle = 0;
  std::u16string m_strText;
  int m_nCaret = 0;
  int m_nSelStart = 0;
  // The embedded scroll bar's rectangle (dialog coordinates), when the box has one.
  bool m_bHasScrollBar = false;
  DUIRect m_rcScrollBar;
};
