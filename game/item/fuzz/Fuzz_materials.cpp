// Fuzz target: the materials-text parser. The bytes are the UTF-16LE
// materials text of a record in a catalogue whose items 1..200 are
// registered; the parsed slots must hold registered items with counts in
// 1..9999, filled from the first slot on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/item/cltItemManager.h"

namespace {

cltItemManager& Catalogue() {
  static cltItemManager* manager = [] {
    auto* m = new cltItemManager();
    m->RegisterItemTypes();
    for (int unique = 1; unique <= 200; ++unique) {
      cltItem item;
      item.Init(unique);
      m->AddItemInfo(0, 0, u"item", 27, {}, cltItemRequirement{}, nullptr, nullptr, 1, 0, item, 0, 0, 0, 0);
    }
    return m;
  }();
  return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cltItemManager& manager = Catalogue();
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  cltItemInfo* info = manager.GetItemInfo(1, 0);
  info->SetMaterialsText(text.c_str());
  for (cltItemMaterial& slot : info->materials) slot = {};
  info->ParseMaterialText(manager);
  bool free = false;
  for (const cltItemMaterial& slot : info->materials) {
    if (slot.unique == 0) {
      free = true;
      continue;
    }
    if (free || manager.GetItemIndex(slot.unique, 0) == 0 || slot.count < 1 || slot.count > 9999)
      __builtin_trap();
  }
  return 0;
}
