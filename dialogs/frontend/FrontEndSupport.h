#pragma once
// Helpers the front-end windows share: the process's host, text-table
// look-ups that never give null, and fixed-width UTF-16 fields of messages.
#include <cstddef>
#include <cstdint>
#include <string>

class cltFrontEndHost;

namespace frontend {

// The host of the front-end windows (null until the program or a test sets one).
cltFrontEndHost* Host();
void SetHost(cltFrontEndHost* host);

std::u16string InterfaceText(int id);
std::u16string NotifyText(int id);
std::u16string MessageBoxText(int id);
std::u16string TextMgrText(int id);

// Writes at most chars - 1 characters of the text, zero-filling the field.
void PutText(std::uint8_t* field, const std::u16string& text, std::size_t chars);
// The decimal value at the start of a text (after blanks, with a sign);
// reading stops at the first other character; 0 when there is none.
std::int32_t ReadDecimal(const std::u16string& text);

}  // namespace frontend
