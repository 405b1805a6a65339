#include "dialogs/frontend/tests/FrontEndTestSupport.h"

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace frontendtest {

bool RecordingHost::SendLoginMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
  if (!loginUp) return false;
  sent.push_back(SentMessage{number, std::vector<std::uint8_t>(payload, payload + size), false});
  return true;
}

bool RecordingHost::SendGameMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) {
  sent.push_back(SentMessage{number, std::vector<std::uint8_t>(payload, payload + size), true});
  return true;
}

bool RecordingHost::GetWorld(std::size_t position, WorldRecord& out) {
  if (position < 1 || position > worlds.size()) return false;
  out = worlds[position - 1];
  return true;
}

void RecordingHost::ShowFloatingText(const std::u16string& text, std::int32_t style) {
  lines.push_back("float:" + U8(text) + "|" + std::to_string(style));
}

void RecordingHost::ShowNotice(const std::u16string& title, const std::u16string& text) {
  lines.push_back("notice:" + U8(title) + "|" + U8(text));
}

void RecordingHost::ShowMessageBox(const std::u16string& title, const std::u16string& text) {
  lines.push_back("box:" + U8(title) + "|" + U8(text));
}

cltDialogBase* RecordingHost::FindDialog(int dialogId) {
  const auto it = dialogs.find(dialogId);
  return it != dialogs.end() ? it->second : nullptr;
}

bool RecordingHost::Has(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

cltFrontEndHost::WorldRecord MakeWorld(const WorldFields& fields) {
  cltFrontEndHost::WorldRecord r{};
  platform::le::WriteU16(r.data(), 1);
  for (std::size_t i = 0; i < fields.key.size() && i < 31; ++i)
    platform::le::WriteU16(r.data() + 34 + 2 * i, fields.key[i]);
  for (std::size_t i = 0; i < fields.name.size() && i < 19; ++i) {
    platform::le::WriteU16(r.data() + 98 + 2 * i, fields.name[i]);
  }
  platform::le::WriteI32(r.data() + 140, fields.id);
  r[208] = fields.order;
  r[209] = fields.listing;
  platform::le::WriteU16(r.data() + 214, fields.kind);
  platform::le::WriteI32(r.data() + 220, fields.bonus);
  return r;
}

std::vector<std::uint8_t> TableBytes(const std::u16string& text) {
  std::vector<std::uint8_t> bytes{0xFF, 0xFE};
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

std::string U8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

namespace {

void RemoveTree(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  platform::ListDirectory(path, entries);
  for (const auto& e : entries) {
    const std::string child = path + "/" + e.name;
    if (e.isDirectory) {
      RemoveTree(child);
    } else {
      platform::RemoveFile(child);
    }
  }
  platform::RemoveEmptyDirectory(path);
}

}  // namespace

TempInstall::TempInstall() {
  static int counter = 0;
  path_ = platform::TempDirectory() + "/vm_frontend_install_" + std::to_string(platform::CurrentProcessId()) +
          "_" + std::to_string(++counter);
  for (const char* sub : {"/Config", "/RegistSite", "/LANG/eng"}) platform::MakeDirectories(path_ + sub);
}

TempInstall::~TempInstall() { RemoveTree(path_); }

std::u16string TempInstall::Folder() const { return platform::Utf8ToUtf16(path_); }

void TempInstall::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  platform::WriteWholeFile(path_ + "/" + relative, bytes.data(), bytes.size());
}

void TempInstall::Write(const std::string& relative, const std::string& text) const {
  platform::WriteWholeFile(path_ + "/" + relative, text.data(), text.size());
}

std::string TempInstall::Read(const std::string& relative) const {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path_ + "/" + relative, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

namespace {

std::u16string Entries(char16_t letter, std::initializer_list<int> keys) {
  std::u16string out;
  for (int key : keys) {
    const std::u16string k = platform::Utf8ToUtf16(std::to_string(key));
    out += k + u"\t" + letter + k + u"\r\n";
  }
  return out;
}

bool Load(int table, const std::string& name, const std::u16string& text) {
  const std::string path =
      platform::TempDirectory() + "/vm_frontend_" + std::to_string(platform::CurrentProcessId()) + "_" + name;
  const std::u16string marked = u"\xFEFF" + text;
  platform::WriteWholeFile(path, marked.data(), marked.size() * 2);
  const bool ok = LoadTextTable(table, platform::Utf8ToUtf16(path));
  platform::RemoveFile(path);
  return ok;
}

}  // namespace

void LoadFrontEndTexts() {
  static const bool loaded = [] {
    NTextManagerA::InitShared(10000, 45000, 32);
    return Load(kTextInterface, "iface.ntx",
                Entries(u'I', {200, 515, 516, 517,  518,  519,  520,  708,  709,  710,  711, 712,
                               713, 714, 846, 1097, 1162, 1880, 2967, 3281, 3282, 3285, 3286}) +
                    u"2698\t%c-%d\r\n1495\tplace #num#\r\n3232\tback in #num#\r\n1099\t%s: %d\r\n3042\t "
                    u"+%d\r\n"
                    u"9001\tQWE\r\n9002\tDIG\r\n") &&
           Load(kTextNotify, "notify.ntx",
                Entries(u'N', {200, 326, 519, 676}) + u"460\t[#where#/#what#]\r\n") &&
           Load(kTextMessageBox, "box.ntx", Entries(u'M', {381, 382, 383, 551, 574})) &&
           Load(kTextMgr, "mgr.ntx", Entries(u'T', {3378}));
  }();
  (void)loaded;
}

}  // namespace frontendtest
