// The check that a delete-list row names something inside the
// installation: every path it accepts stays below the installation folder
// when its steps are followed one by one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/startup/InstallFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string path;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    path.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  if (!IsInstallationPath(path)) return 0;
  if (path[0] == u'/' || path[0] == u'\\' || path.find(u':') != std::u16string::npos) {
    __builtin_trap();
  }
  // Depth below the installation folder, step by step; it never drops
  // below the folder itself and the whole path names something below it.
  int depth = 0;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find_first_of(u"/\\", pos);
    if (end == std::u16string::npos) end = path.size();
    const std::u16string_view part(path.data() + pos, end - pos);
    if (part != u"." && !part.empty() && part.find_first_not_of(u". ") == std::u16string_view::npos) {
      // Windows may read dots and blanks as a parent step.
      if (--depth < 0) __builtin_trap();
    } else if (!part.empty() && part != u".") {
      ++depth;
    }
    pos = end + 1;
  }
  if (depth < 1) __builtin_trap();
  return 0;
}
