// Feeds bytes to the reader of the install log (UTF-16 names, one a line).
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "launcher/patch/NPatchInstallChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unordered_set<std::u16string> names;
  const bool any = NPatchInstallChecker::ReadNames(data, size, names);
  if (!names.empty() && !any) __builtin_trap();
  for (const std::u16string& name : names) {
    if (name.empty() || name.find(u'\t') != std::u16string::npos ||
        name.find_first_of(u"\r\n") != std::u16string::npos) {
      __builtin_trap();
    }
  }
  return 0;
}
