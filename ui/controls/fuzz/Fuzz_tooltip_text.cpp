// Fuzz target: tooltip texts: the simple text of the first half of the
// input and, cut at 0xFFFF units, the title and six sections of a rich
// tooltip; shown for a control under the mouse (colour kind from the first
// byte) and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUITooltip.h"
#include "ui/controls/fuzz/ControlFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ControlFuzzWorld& world = FuzzWorld();
  static CDUIButton* owner = [&world] {
    CDUIButton* button = nullptr;
    world.dialog.AddButton(3, 500, 300, 90, 90, u"", 0, {}, 13, 400, 0, false, &button);
    return button;
  }();
  const std::uint8_t options = data[0];
  const std::u16string text = FuzzText(data, size, 4000);
  std::vector<std::u16string> parts(1);
  for (char16_t c : text) {
    if (c == 0xFFFF && parts.size() < 7)
      parts.emplace_back();
    else if (c != 0)
      parts.back().push_back(c);
  }
  parts.resize(7);
  const char16_t* sections[6];
  for (int i = 0; i < 6; ++i) sections[i] = parts[static_cast<std::size_t>(i) + 1].c_str();
  world.rm.MsgProc(world.rm.GetWindow(), 0x0200, 0, ((320 + (options & 0x3F)) << 16) | 600);
  const int kind = options >> 6;
  if (kind != 0) world.rm.SetRichTooltip(parts[0].c_str(), sections);
  world.rm.ShowTooltipEx(owner, parts[0].c_str(), options & 1, 0xFFC0C0C0u, kind);
  auto* tooltip = static_cast<CDUITooltip*>(world.rm.GetTooltip());
  for (std::uint32_t tick = 0; tick < 3; ++tick) {
    world.services.input.tick = 3000 + tick * 120;
    tooltip->Render(0.5f);
  }
  char16_t wrapped[64];
  DUICopyText(wrapped, 64, parts[0].c_str());
  tooltip->WrapText(40, &tooltip->GetSimpleElement(), wrapped, 64);
  world.rm.HideTooltip();
  world.Forget();
  return 0;
}
