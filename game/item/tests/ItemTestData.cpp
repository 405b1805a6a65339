#include "game/item/tests/ItemTestData.h"

#include <filesystem>
#include <fstream>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace itemtest {

std::string TempFolder(const std::string& name) {
  const std::string path =
      platform::TempDirectory() + "/vm_items_" + std::to_string(platform::CurrentProcessId()) + "_" + name;
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

std::string U8(const char16_t* text) { return text != nullptr ? platform::Utf16ToUtf8(text) : "(null)"; }

std::vector<std::uint8_t> Table(const std::vector<std::u16string>& lines) {
  std::u16string text = u"\xFEFF";
  for (const auto& line : lines) text += line + u"\r\n";
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  platform::WriteWholeFile(path, bytes.data(), bytes.size());
}

void LoadTexts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const std::string root = TempFolder("texts");
  const auto load = [&](int id, const std::vector<std::u16string>& lines) {
    const std::string path = root + "/" + std::to_string(id) + ".ntx";
    WriteFile(path, Table(lines));
    LoadTextTable(id, platform::Utf8ToUtf16(path));
  };
  NTextManagerA::InitShared(10000, 45000, 32);
  load(kTextMgr, {u"46\t (Good)", u"47\t (Fine)", u"48\t (Rare)", u"49\t (Epic)", u"50\tSword", u"58\tHelmet",
                  u"97\tWeapon", u"98\tSecond hand", u"99\tLeft ring", u"717\t x%d", u"6270\tBed"});
  load(kTextInterface, {u"2817\tSealed", u"363\tJob: %s;"});
  load(kTextItem, {u"1\tIron Sword", u"2\tPotion", u"3\tOak Shield"});
  load(kTextItemHelper,
       {u"488\t%d days", u"489\t%d hours", u"490\tUnlimited", u"109\tLevel %d+;", u"1\tHero level %d-;",
        u"2\tLevel %d-;", u"212\tStats below %d;", u"210\tService;", u"1279\tNeeds #itemname# x#itemnum#;"});
  std::vector<std::u16string> story = {
      u"B7.TITLE\tSeven Letters",   u"B7.EXPLAIN.1\tFirst page",     u"B7.EXPLAIN.2\tSecond page",
      u"B7B.TITLE\tSeven Again",    u"B7B.EXPLAIN.1\tOnly page",     u"QUIET.TITLE\tA Silent Book",
      u"LONG.TITLE\tThe Long Book", u"GAP.EXPLAIN.1\tUntitled page", u"GAP.EXPLAIN.3\tAfter the gap"};
  for (int page = 1; page <= 20; ++page)
    story.push_back(u"LONG.EXPLAIN." + platform::Utf8ToUtf16(std::to_string(page)) + u"\tPage " +
                    platform::Utf8ToUtf16(std::to_string(page)));
  load(kTextStoryBook, story);
  std::filesystem::remove_all(root);
}

std::unique_ptr<cltItemManager> MakeManager(ItemDataServices services) {
  if (services.errorLog == ItemDataServices{}.errorLog) {
    services.errorLog = platform::TempDirectory() + "/vm_items_" +
                        std::to_string(platform::CurrentProcessId()) + "_ErrorLog.txt";
    std::filesystem::remove(services.errorLog);
  }
  auto manager = std::make_unique<cltItemManager>(std::move(services));
  manager->RegisterItemTypes();
  return manager;
}

std::vector<std::u16string> ErrorLog(const cltItemManager& manager) {
  std::ifstream in(manager.GetServices().errorLog, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::u16string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    lines.push_back(platform::Utf8ToUtf16(line.substr(0, line.find(" \t "))));
    at = end + 2;
  }
  return lines;
}

void ClearErrorLog(const cltItemManager& manager) { std::filesystem::remove(manager.GetServices().errorLog); }

cltItemInfo* AddItem(cltItemManager& manager, int unique, int type,
                     const std::function<void(cltItemInfo&)>& fill) {
  cltItem item;
  item.Init(unique);
  const int index = manager.AddItemInfo(1, unique % 100, u"Item", type, cltItemCraftBlock{},
                                        cltItemRequirement{}, u"", nullptr, 1, 0, item, 0, 0, 0, 0);
  cltItemInfo* info = manager.GetItemInfoByIndex(index);
  if (info != nullptr && fill) fill(*info);
  return info;
}

}  // namespace itemtest
