// Fuzz target: .ntx text tables into a small store that fills up.
#include <cstddef>
#include <cstdint>

#include "platform/MessageBox.h"
#include "support/NTextManagerA.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NTextManagerA table(false);
  table.Init(31, 64);
  const int column = size > 0 ? data[0] % 3 : 1;
  table.LoadMemory(data, size, column);
  volatile std::size_t sum = 0;
  for (const char16_t* key : {u"1", u"1001", u"",
                              u"\xFEFF"
                              u"1"}) {
    const char16_t* text = table.GetText(key);
    for (const char16_t* p = text; *p != 0; ++p) sum = sum + *p;
  }
  platform::ClearMessageBoxLog();
  return 0;
}
