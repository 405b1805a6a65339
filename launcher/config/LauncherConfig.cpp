#include "launcher/config/LauncherConfig.h"

#include <cstring>
#include <string>

#include "launcher/config/ConfigFile.h"
#include "launcher/config/FixedText.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NDataColumn.h"
#include "support/NDataTable.h"

namespace {

constexpr const char16_t* kDefaultLanguageSection = u"[Default Language]";

std::u16string SectionName(LauncherConfig::WebSet set, int kind) {
  return std::u16string(set == LauncherConfig::kLive ? u"[Live " : u"[Test ") +
         LauncherConfig::kWebKindNames[kind] + u"]";
}

}  // namespace

const char16_t* const LauncherConfig::kWebKindNames[kWebKinds] = {
    u"HomePage", u"PatchText URL", u"Menu URL", u"EventNotice URL", u"Caution URL", u"AgreeMent URL",
};

LauncherConfig::LauncherConfig() {
  std::memset(serverNames, 0, sizeof(serverNames));
  std::memset(firstAddresses, 0, sizeof(firstAddresses));
  std::memset(secondAddresses, 0, sizeof(secondAddresses));
  std::memset(serverKinds, 0, sizeof(serverKinds));
  std::memset(recommendedMarks, 0, sizeof(recommendedMarks));
  std::memset(languageNames, 0, sizeof(languageNames));
  std::memset(languageCodes, 0, sizeof(languageCodes));
  std::memset(defaultLanguage, 0, sizeof(defaultLanguage));
  std::memset(webAddresses, 0, sizeof(webAddresses));
  std::memset(currentWebAddresses, 0, sizeof(currentWebAddresses));
}

bool LauncherConfig::LoadPatchInfo(std::u16string_view path) {
  NDataTable table;
  if (path.empty() || !table.Open(path)) return false;
  ReadPatchInfo(table);
  return true;
}

void LauncherConfig::ReadPatchInfo(NDataTable& table) {
  // Each section is searched forward from where the one before it ended, so
  // a missing section also hides every later one.
  auto readSection = [&table](const std::u16string& section, char16_t* field, int length) {
    if (!table.SeekSection(section.c_str(), 0)) return;
    const NDataColumn columns[] = {
        {NDataColumn::kWString, field, length * static_cast<std::int32_t>(sizeof(char16_t))},
        {NDataColumn::kEnd, nullptr, 0},
    };
    table.BindColumns(columns);
    table.ReadRow();
  };
  readSection(kDefaultLanguageSection, defaultLanguage, kNameLength);
  for (int set = kLive; set <= kTest; ++set) {
    for (int kind = 0; kind < kWebKinds; ++kind) {
      readSection(SectionName(static_cast<WebSet>(set), kind), webAddresses[kind][set], kWebAddressLength);
    }
  }
  table.BindColumns(nullptr);
}

std::u16string LauncherConfig::SerializePatchInfo() const {
  std::u16string out = u"\xFEFF";
  out += u"\r\n<Data>\r\n";
  auto section = [&out](const std::u16string& name, std::u16string_view value) {
    out += name;
    out += u"\r\n";
    out += value;
    out += u"\r\n\r\n";
  };
  section(kDefaultLanguageSection, FixedText::View(defaultLanguage));
  for (int set = kLive; set <= kTest; ++set) {
    for (int kind = 0; kind < kWebKinds; ++kind) {
      section(SectionName(static_cast<WebSet>(set), kind), FixedText::View(webAddresses[kind][set]));
    }
  }
  out += u"[Option]\r\n<Show Language>\r\nFALSE\r\n<End>";
  return out;
}

bool LauncherConfig::SavePatchInfo(std::u16string_view path) const {
  const std::u16string text = SerializePatchInfo();
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return ConfigFile::Replace(path, bytes);
}

bool LauncherConfig::AddServer(std::string_view firstAddress, std::string_view secondAddress,
                               std::u16string_view name, std::u16string_view kind,
                               std::u16string_view recommended) {
  if (serverCount < 0 || serverCount >= kMaxServers) return false;
  const int row = serverCount;
  FixedText::Copy(firstAddresses[row], firstAddress);
  FixedText::Copy(secondAddresses[row], secondAddress);
  FixedText::Copy(serverNames[row], name);
  FixedText::Copy(serverKinds[row], kind);
  FixedText::Copy(recommendedMarks[row], recommended);
  ++serverCount;
  return true;
}

bool LauncherConfig::LoadServerList(std::u16string_view path) {
  NDataTable table;
  if (path.empty() || !table.Open(path)) return false;
  ReadServerList(table);
  return true;
}

void LauncherConfig::ReadServerList(NDataTable& table) {
  char first[256];
  char second[256];
  char16_t name[64];
  char16_t kind[32];
  char16_t mark[32];
  const NDataColumn columns[] = {
      {NDataColumn::kString, first, sizeof(first)}, {NDataColumn::kString, second, sizeof(second)},
      {NDataColumn::kWString, name, sizeof(name)},  {NDataColumn::kWString, kind, sizeof(kind)},
      {NDataColumn::kWString, mark, sizeof(mark)},  {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  while (table.ReadRow()) {
    if (first[0] == '\0') break;
    if (!AddServer(FixedText::View(first), FixedText::View(second), FixedText::View(name),
                   FixedText::View(kind), FixedText::View(mark))) {
      break;  // the list is full: further rows are ignored
    }
  }
  table.BindColumns(nullptr);
}

bool LauncherConfig::LoadLanguageSelect(std::u16string_view path) {
  NDataTable table;
  if (path.empty() || !table.Open(path)) {
    const std::u16string text = std::u16string(path) + u" Load Failed!!! CurrentDir=" +
                                platform::Utf8ToUtf16(platform::CurrentDirectory());
    platform::ShowMessageBox(nullptr, text, u"Error", platform::mb::Ok | platform::mb::IconError);
    return false;
  }
  ReadLanguageSelect(table);
  return true;
}

void LauncherConfig::ReadLanguageSelect(NDataTable& table) {
  char16_t name[kNameLength];
  char16_t code[kNameLength];
  const NDataColumn columns[] = {
      {NDataColumn::kWString, name, sizeof(name)},
      {NDataColumn::kWString, code, sizeof(code)},
      {NDataColumn::kEnd, nullptr, 0},
  };
  name[0] = code[0] = 0;
  table.BindColumns(columns);
  table.SkipToData(1);
  if (languageCount < 0) languageCount = 0;
  while (languageCount < kMaxLanguages && table.ReadRow()) {
    FixedText::Copy(languageNames[languageCount], FixedText::View(name));
    FixedText::Copy(languageCodes[languageCount], FixedText::View(code));
    ++languageCount;
  }
  table.BindColumns(nullptr);
}
