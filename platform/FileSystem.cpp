// Whole-file helpers, written once over File for every backend.
#include "platform/FileSystem.h"

namespace platform {

bool ReadWholeFile(std::string_view path, std::vector<std::uint8_t>& out) {
  File file;
  if (!file.Open(path, OpenMode::Read)) return false;
  const std::int64_t size = file.Size();
  if (size < 0) return false;
  // Read to the end rather than trusting the size: the file may grow or
  // shrink while it is read.
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(data.size() + 64 * 1024);
    const std::size_t wanted = data.size() - used;
    const std::int64_t got = file.Read(data.data() + used, wanted);
    if (got < 0) return false;
    used += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < wanted) break;
  }
  data.resize(used);
  out = std::move(data);
  return true;
}

bool WriteWholeFile(std::string_view path, const void* data, std::size_t size) {
  File file;
  if (!file.Open(path, OpenMode::Write)) return false;
  if (size > 0 && file.Write(data, size) != static_cast<std::int64_t>(size)) return false;
  file.Close();
  return true;
}

}  // namespace platform
