// Fuzz target: the item tables. The first byte chooses what reads the rest:
// a table of the common item-table shape through the loaders' common frame
// (followed by the material pass), or the coin-interest table. A fresh
// catalogue with the item types is made for each input.
#include <cstddef>
#include <cstdint>

#include "game/item/cltItemPriceTable.h"
#include "game/item/tests/ItemTableFixture.h"
#include "platform/MessageBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ItemDataServices services;
  services.findEffectKind = [](const char16_t* name) { return name != nullptr && name[0] == u'F' ? 3 : -1; };
  cltItemManager manager(services);
  manager.RegisterItemTypes();
  const std::uint8_t* body = data + 1;
  const std::size_t bodySize = size - 1;
  if (data[0] % 2 == 0) {
    itemtest::LoadFixtureTable(manager, [&](cltItemTableLoader& r) { return r.OpenMemory(body, bodySize); });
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
