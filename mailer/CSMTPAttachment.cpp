#include "mailer/CSMTPAttachment.h"

#include <cstdint>
#include <new>
#include <vector>

#include "mailer/Base64Coder.h"
#include "platform/FileSystem.h"

namespace {

std::string_view BaseName(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

bool CSMTPAttachment::LoadFile(std::string_view path) {
  encoded_.clear();
  encoded_.shrink_to_fit();
  if (platform::FileSize(path) < 0) return false;
  platform::File file;
  if (!file.Open(path, platform::OpenMode::Read)) return false;
  try {
    // Read to the end rather than trusting the size: the file may still grow.
    std::vector<std::uint8_t> content;
    const std::int64_t size = file.Size();
    if (size > 0) content.reserve(static_cast<std::size_t>(size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
      const std::int64_t got = file.Read(chunk, sizeof(chunk));
      if (got < 0) return false;
      if (got == 0) break;
      content.insert(content.end(), chunk, chunk + got);
    }
    file.Close();
    encoded_ = Base64Coder::EncodeLines(content.data(), content.size());
  } catch (const std::bad_alloc&) {
    encoded_.clear();
    return false;
  }
  fileName_ = BaseName(path);
  title_ = fileName_;
  return true;
}
