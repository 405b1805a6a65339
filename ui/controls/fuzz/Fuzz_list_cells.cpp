// Fuzz target: list-box rows whose cells hold arbitrary texts with emoticon
// codes: the input is cut into cells at each 0xFFFF unit, every cell marked
// for emoticons as the first byte's bits say, the row added and the list
// drawn with the mouse over it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/controls/CDUIListBox.h"
#include "ui/controls/fuzz/ControlFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ControlFuzzWorld& world = FuzzWorld();
  const std::uint8_t options = data[0];
  const std::u16string text = FuzzText(data, size, 9 * 300);
  CDUIListBox* list = nullptr;
  world.dialog.AddListBox(2, 0, 0, 300, 120, u"", 0, {}, 13, 400, static_cast<std::int16_t>(options & 0x1F),
                          0, false, &list);
  if (list == nullptr) return 0;
  list->EnableCellTooltips(true);
  CDUIListBoxItem row;
  std::int16_t cell = 0;
  std::u16string current;
  const auto flush = [&] {
    list->SetColumn(cell, 30, nullptr, 4);
    row.SetCellText(cell, current.c_str());
    row.SetCellEmoticons(cell, ((options >> (cell % 8)) & 1) != 0 || cell == 8);
    row.SetCellTooltip(cell, current.c_str());
    ++cell;
    current.clear();
  };
  for (char16_t c : text) {
    if (c == 0xFFFF && cell < 8) {
      flush();
      continue;
    }
    if (c != 0) current.push_back(c);
  }
  flush();
  for (int i = 0; i < 3; ++i) list->AddItem(&row);
  world.rm.MsgProc(world.rm.GetWindow(), 0x0200, 0, (50 << 16) | 60);
  for (std::uint32_t tick = 0; tick < 3; ++tick) {
    world.services.input.tick = 2000 + tick * 200;
    list->Render(nullptr, 0.5f, 0);
  }
  world.Forget();
  world.DropLast();
  return 0;
}
