#include "dialogs/frontend/cltURLInfo.h"

#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NDataTable.h"

namespace {

bool EqualsNullWord(const std::u16string& text) {
  if (text.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c != u"NULL"[i]) return false;
  }
  return true;
}

bool StartsWithNoCase(const std::u16string& text, const char16_t* prefix) {
  std::size_t i = 0;
  for (; prefix[i] != u'\0'; ++i) {
    if (i >= text.size()) return false;
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

cltURLInfo::cltURLInfo()
    : m_Opener([](const std::string& address, std::int32_t) -> std::intptr_t {
        return platform::ShellOpen(address) ? 42 : 0;
      }) {}

void cltURLInfo::LoadTextFile(const std::u16string& root, const std::u16string& language) {
  for (auto& entry : m_Entries) entry.clear();
  NDataTable table;
  std::u16string path = root;
  if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'/';
  path += u"LANG/" + language + u"/UrlList.ndt";
  if (!table.Open(std::u16string_view(path))) return;
  ReadRows(table);
}

void cltURLInfo::LoadTable(const void* bytes, std::size_t size) {
  for (auto& entry : m_Entries) entry.clear();
  NDataTable table;
  if (!table.OpenMemory(bytes, size)) return;
  ReadRows(table);
}

void cltURLInfo::ReadRows(NDataTable& table) {
  char16_t name[64] = {};
  char16_t address[kEntryChars] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kWString, name, sizeof(name)},
      {NDataColumn::kWString, address, sizeof(address)},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  int filled = 0;
  while (table.ReadRow()) {
    if (filled >= kEntries) {
      platform::ShowMessageBox(nullptr, u"URL num overflow ", u"cltURLInfo::LoadTextFile", platform::mb::Ok);
      break;
    }
    address[kEntryChars - 1] = u'\0';
    m_Entries[static_cast<std::size_t>(filled++)] = address;
  }
}

const char16_t* cltURLInfo::GetURL(int index) const {
  if (index < 0 || index >= kEntries) return nullptr;
  return m_Entries[static_cast<std::size_t>(index)].c_str();
}

std::intptr_t cltURLInfo::OpenURL(int index, std::int32_t showMode) {
  const char16_t* entry = GetURL(index);
  if (entry == nullptr) return 0;
  std::u16string address(entry);
  if (address.size() > 2047) address.resize(2047);
  return OpenAddress(address, showMode);
}

bool cltURLInfo::IsWebAddress(const std::u16string& address) {
  return StartsWithNoCase(address, u"http://") || StartsWithNoCase(address, u"https://");
}

std::intptr_t cltURLInfo::OpenAddress(const std::u16string& address, std::int32_t showMode) {
  if (address.empty() || EqualsNullWord(address)) return 0;
  // Only web addresses go to the shell: a table text may name anything.
  if (!IsWebAddress(address)) return 0;
  if (m_Minimise) m_Minimise();
  std::string utf8 = platform::Utf16ToUtf8(address);
  if (utf8.size() > 2047) utf8.resize(2047);
  return m_Opener ? m_Opener(utf8, showMode) : 0;
}
