#include "support/NLogFileW.h"

#include <cstdio>
#include <vector>

#include "platform/Clock.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"

NLogFileW::~NLogFileW() { Close(); }

bool NLogFileW::Open(std::u16string_view path, bool buffered) {
  if (file_.IsOpen() || path.empty()) return false;
  std::u16string full(path);
  NormalizePathW(full);
  const std::u16string folder = PathRemoveFileName(full);
  if (!folder.empty()) CreateDirectoryTree(folder);
  if (!file_.Open(NativePathOf(full), platform::OpenMode::Append)) return false;
  if (file_.Size() == 0) {
    const unsigned char mark[2] = {0xFF, 0xFE};
    file_.Write(mark, 2);
  }
  buffered_ = buffered;
  buffer_.clear();
  if (buffered_) buffer_.reserve(4096);
  return true;
}

bool NLogFileW::OpenDated(std::u16string_view path) {
  const platform::DateTime now = platform::LocalDateTime();
  std::u16string dated(path);
  const std::u16string extension = PathGetExtension(dated);
  PathRenameExtensionFormat(dated, u"_%04d%02d%02d%s", now.year, now.month, now.day, extension.c_str());
  return Open(dated, false);
}

bool NLogFileW::WriteDirect(std::u16string_view text) {
  if (!file_.IsOpen()) return false;
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<unsigned char>(c & 0xFF));
    bytes.push_back(static_cast<unsigned char>(c >> 8));
  }
  return file_.Write(bytes.data(), bytes.size()) == static_cast<std::int64_t>(bytes.size());
}

bool NLogFileW::Write(std::u16string_view text) {
  if (!buffered_) return WriteDirect(text);
  if (text.size() + buffer_.size() > kBufferChars - 1) Flush();
  // A single text longer than the buffer goes straight to the file.
  if (text.size() > kBufferChars - 1) return WriteDirect(text);
  buffer_.append(text);
  return true;
}

std::u16string NLogFileW::TimeText() {
  const platform::DateTime now = platform::LocalDateTime();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return platform::Utf8ToUtf16(stamp);
}

void NLogFileW::WriteStamped(std::u16string_view text) {
  std::u16string line = u">>> ";
  line += TimeText();
  line += u" - ";
  line += text;
  Write(line);
}

void NLogFileW::Flush() {
  if (!buffer_.empty()) {
    WriteDirect(buffer_);
    buffer_.clear();
  }
}

void NLogFileW::Close() {
  if (!file_.IsOpen()) return;
  Flush();
  file_.Close();
}
