#include "support/NLogFileA.h"

#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"

NLogFileA::~NLogFileA() { Close(); }

bool NLogFileA::Open(std::string_view path, bool buffered) {
  if (file_.IsOpen() || path.empty()) return false;
  std::u16string full = platform::Utf8ToUtf16(path);
  NormalizePathW(full);
  const std::u16string folder = PathRemoveFileName(full);
  if (!folder.empty()) CreateDirectoryTree(folder);
  if (!file_.Open(NativePathOf(full), platform::OpenMode::Append)) return false;
  buffered_ = buffered;
  buffer_.clear();
  return true;
}

bool NLogFileA::WriteDirect(std::string_view text) {
  if (!file_.IsOpen()) return false;
  return file_.Write(text.data(), text.size()) == static_cast<std::int64_t>(text.size());
}

bool NLogFileA::Write(std::string_view text) {
  if (!buffered_) return WriteDirect(text);
  if (text.size() + buffer_.size() > kBufferBytes - 1) Flush();
  if (text.size() > kBufferBytes - 1) return WriteDirect(text);
  buffer_.append(text);
  return true;
}

void NLogFileA::WriteStamped(std::string_view text) {
  std::string line = ">>> ";
  line += platform::Utf16ToUtf8(NLogFileW::TimeText());
  line += " - ";
  line += text;
  Write(line);
}

void NLogFileA::Flush() {
  if (!buffer_.empty()) {
    WriteDirect(buffer_);
    buffer_.clear();
  }
}

void NLogFileA::Close() {
  if (!file_.IsOpen()) return;
  Flush();
  file_.Close();
}
