// Fuzz target: a colour static's text with arbitrary colour and emoticon
// tags, line breaks and blanks: laid out in a control whose width, options
// and alignment the first byte picks, then drawn over a few clock ticks and
// scrolled.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/fuzz/ControlFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ControlFuzzWorld& world = FuzzWorld();
  const std::uint8_t options = data[0];
  const std::u16string text = FuzzText(data, size, 5000);
  CDUIColorStatic* control = nullptr;
  const int width = 8 + (options & 0x1F) * 12;
  world.dialog.AddColorStatic(1, 5, 5, width, 120, u"", 0, {}, 6 + (options >> 6) * 4, 400, false,
                              0xFFFFFFFFu, (options & 0x20) != 0 ? 1 : 0, &control);
  if (control == nullptr) return 0;
  control->SetLargeEmoticons((options & 0x40) != 0);
  control->SetText(text.c_str(), options % 3);
  for (std::uint32_t tick = 0; tick < 3; ++tick) {
    world.services.input.tick = 1000 + tick * 150;
    control->Render(nullptr, 0.5f, 0);
  }
  control->HandleMouse(0x020A, 20, 20, static_cast<std::uintptr_t>(0xFF880000u), 0);
  control->Render(nullptr, 0.5f, 0);
  control->SetText(u"x", 0);
  world.Forget();
  world.DropLast();
  return 0;
}
