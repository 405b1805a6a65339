// Fuzz target: the item tables. The first byte chooses what reads the rest:
// 255 the coin-interest table, 254 the weapon-change stone table, 253 the
// weapon-change rate table, 252 a story-book file, 251 the group item file,
// 250 the colour-grade table, 249 a house table, 248 the nation table; any
// other value the common loading procedure
// with the column layout of the common test shape (0) or of one of the
// tables of the loader list, followed by the material pass. A fresh catalogue with the item types
// is made for each input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/item/cltColorGradeTable.h"
#include "game/item/cltGroupItemTable.h"
#include "game/item/cltItemPriceTable.h"
#include "game/item/cltStoryBookTable.h"
#include "game/item/cltWeaponChangeTable.h"
#include "game/item/tests/ItemTableFixture.h"
#include "platform/MessageBox.h"
#include "support/NDataTable.h"

namespace {

struct Layout {
  int type;
  const cltItemTableLayout* layout;
};

// The common test shape, then every table layout of the loader list.
std::vector<Layout> Layouts() {
  std::vector<Layout> layouts = {{itemtest::kFixtureType, &itemtest::kFixtureLayout}};
  int count = 0;
  const cltItemTableEntry* list = cltItemManager::GetItemTableList(&count);
  for (int i = 0; i < count; ++i) {
    if (list[i].layout != nullptr) layouts.push_back({list[i].type, list[i].layout});
  }
  return layouts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::vector<Layout> layouts = Layouts();
  ItemDataServices services;
  services.findEffectKind = [](const char16_t* name) { return name != nullptr && name[0] == u'F' ? 3 : -1; };
  services.errorLog = "/dev/null";
  cltItemManager manager(services);
  manager.RegisterItemTypes();
  const std::uint8_t* body = data + 1;
  const std::size_t bodySize = size - 1;
  if (data[0] == 249 || data[0] == 248) {
    // A house table of the sub-kind that also sets flag 0x1, or the nation
    // table over one registered record.
    NDataTable file;
    if (data[0] == 249) {
      if (file.OpenMemory(body, bodySize)) manager.ReadHouseItemTable(file, u"fuzz", 103, 63, 23, true);
      for (int i = 1; i <= manager.GetItemCount(); ++i) {
        const cltItemInfo* info = manager.GetItemInfoByIndex(i);
        // A variant above 0 is found by its pair; the unique alone names
        // the unique's latest registration.
        const int variant = info != nullptr ? info->defaultItem.variant : -1;
        if (variant < 0 || variant >= cltItemManager::kVariantCount || (info->flags & 0x21u) != 0x21u ||
            (variant > 0 && manager.GetItemInfo(info->defaultItem.unique, variant) != info) ||
            manager.GetItemInfo(info->defaultItem.unique, 0) == nullptr)
          __builtin_trap();
      }
    } else {
      cltItem item;
      item.Init(1);
      manager.AddItemInfo(1, 1, u"Item", 27, cltItemCraftBlock{}, cltItemRequirement{}, u"", nullptr, 1, 0,
                          item, 0, 0, 0, 0);
      if (file.OpenMemory(body, bodySize)) manager.ApplyItemNationTable(file);
      const cltItemInfo* plain = manager.GetItemInfo(1, 0);
      // Only the four switched bits may change, and no record is made.
      if (manager.GetItemCount() != 1 || plain == nullptr || (plain->flags & ~0x4016u) != 0) __builtin_trap();
    }
  } else if (data[0] == 252) {
    cltStoryBookTable books;
    NDataTable file;
    if (file.OpenMemory(body, bodySize)) books.LoadBook(file);
    for (int number = 0; number < cltStoryBookTable::kSlots; ++number) {
      const cltStoryBook* book = books.GetStoryBook(number);
      if (book == nullptr) continue;
      if (number == 0 || book->GetPageCount() < 0 || book->GetPageCount() > cltStoryBook::kMaxPages)
        __builtin_trap();
      for (int page = 0; page < book->GetPageCount(); ++page) {
        if (std::char_traits<char16_t>::length(book->GetPage(page)) >= cltStoryBook::kTextUnits)
          __builtin_trap();
      }
    }
  } else if (data[0] == 251) {
    cltGroupItemTable groups;
    const int filled = groups.ReadMemory(body, bodySize);
    if (filled < 0 || filled > cltGroupItemTable::kGroups) __builtin_trap();
    for (int index = -1; index <= cltGroupItemTable::kGroups; ++index) {
      const cltItemGroup* group = groups.GetGroup(index);
      if (group != nullptr && (index >= filled || std::char_traits<char16_t>::length(group->GetName()) >=
                                                      cltItemGroup::kNameSize))
        __builtin_trap();
      // A drop list never gets a bad unique or count from a group.
      for (int b = 0; group != nullptr && b < cltItemGroup::kBracketCount; ++b) {
        for (const cltDropQuad& e : group->GetBracket(b)->items) {
          if (e.unique != 0 && (e.unique > 29999 || e.unique < 1 || e.maximum < 1 || e.minimum < 1))
            __builtin_trap();
        }
      }
    }
  } else if (data[0] == 250) {
    cltColorGradeTable colors;
    NDataTable file;
    if (file.OpenMemory(body, bodySize)) colors.ReadTable(file);
    for (int grade = -1; grade <= cltColorGradeTable::kGrades; ++grade) {
      if ((colors.GetColor(grade) & 0xFF000000u) != 0) __builtin_trap();
    }
  } else if (data[0] == 254 || data[0] == 253) {
    cltWeaponChangeTable table;
    NDataTable file;
    if (file.OpenMemory(body, bodySize)) {
      if (data[0] == 254) {
        table.ReadStones(file);
      } else {
        table.ReadRates(file);
      }
    }
    if (table.GetPairCount() < 0 || table.GetPairCount() > cltWeaponChangeTable::kPairs) __builtin_trap();
    for (int level = -1; level <= 11; ++level) table.GetNeedCount(level, table.GetStoneEntry(0).key);
  } else if (data[0] != 255) {
    const Layout& layout = layouts[data[0] % layouts.size()];
    cltItemTableLoader loader(manager, layout.type, *layout.layout);
    if (loader.OpenMemory(body, bodySize)) loader.Run();
    manager.ParseMaterialLists();
    // Every registered record must be reachable through its own unique.
    for (int i = 1; i <= manager.GetItemCount(); ++i) {
      const cltItemInfo* info = manager.GetItemInfoByIndex(i);
      if (info == nullptr || manager.GetItemInfo(info->defaultItem.unique, 0) == nullptr) __builtin_trap();
      char16_t name[64];
      info->defaultItem.GetDisplayName(manager, name);
    }
  } else {
    cltItemPriceTable prices(manager);
    prices.LoadCoinInterestMemory(body, bodySize, u"Home");
    for (int years : {0, 1, 7, 100, 255}) prices.CoinInterest(years, 2100000000);
  }
  platform::ClearMessageBoxLog();
  return 0;
}
