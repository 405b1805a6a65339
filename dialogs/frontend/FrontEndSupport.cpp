#include "dialogs/frontend/FrontEndSupport.h"

#include <algorithm>
#include <cstring>

#include "platform/LittleEndian.h"
#include "support/TextTables.h"

namespace frontend {
namespace {

cltFrontEndHost* g_pHost = nullptr;

std::u16string OrEmpty(const char16_t* text) {
  return text != nullptr ? std::u16string(text) : std::u16string();
}

}  // namespace

cltFrontEndHost* Host() { return g_pHost; }
void SetHost(cltFrontEndHost* host) { g_pHost = host; }

std::u16string InterfaceText(int id) { return OrEmpty(GetInterfaceText(id)); }
std::u16string NotifyText(int id) { return OrEmpty(GetNotifyText(id)); }
std::u16string MessageBoxText(int id) { return OrEmpty(GetMessageBoxText(id)); }
std::u16string TextMgrText(int id) { return OrEmpty(GetTextMgrText(id)); }

void PutText(std::uint8_t* field, const std::u16string& text, std::size_t chars) {
  std::memset(field, 0, 2 * chars);
  const std::size_t n = std::min(text.size(), chars - 1);
  for (std::size_t i = 0; i < n; ++i) platform::le::WriteU16(field + 2 * i, text[i]);
}

std::int32_t ReadDecimal(const std::u16string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace frontend
