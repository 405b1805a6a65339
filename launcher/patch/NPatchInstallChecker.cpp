#include "launcher/patch/NPatchInstallChecker.h"

#include <vector>

#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchFileInfo.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "support/LauncherFileFunctions.h"
#include "support/WideFormat.h"

namespace {

// One value for the process: the time of the last write of any install log.
bool g_lastWriteTaken = false;
std::uint32_t g_lastWrite = 0;

}  // namespace

std::u16string NPatchInstallChecker::GetLogPath() {
  if (!path_.empty()) return path_;
  std::u16string path = CombinePathW(core_->PatchInfo().szInstallDir, u"Log Files");
  if (core_->PatchMode() == NPATCH_MODE_EXTRA) {
    path = CombinePathW(path, u"NPatch_installed_Extra.log");
  } else {
    char16_t name[64];
    WFormat(name, 64, u"NPatch_installed_%d.log", loadedVersion_);
    path = CombinePathW(path, name);
  }
  path_ = path;
  return path_;
}

bool NPatchInstallChecker::Load(std::int32_t installedVersion) {
  loadedVersion_ = installedVersion;
  names_.clear();
  log_.reset();
  path_.clear();
  pending_ = 0;
  buffer_.clear();
  names_.reserve(core_->FileList().InstallQueue().size() + 10000);
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(NativePathOf(GetLogPath()), bytes)) return false;
  return ReadNames(bytes.data(), bytes.size(), names_);
}

bool NPatchInstallChecker::ReadNames(const std::uint8_t* bytes, std::size_t size,
                                     std::unordered_set<std::u16string>& names) {
  std::size_t at = 0;
  if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) at = 2;
  std::u16string text;
  text.reserve(size / 2);
  for (; at + 1 < size; at += 2) {
    text.push_back(static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8)));
  }
  bool any = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string_view line(text.data() + start, end - start);
    if (!line.empty()) {
      // The whole first cell: names are written whole and read whole.
      const std::u16string_view name = line.substr(0, line.find(u'\t'));
      if (!name.empty()) names.emplace(name);
      any = true;
    }
    start = end + 1;
  }
  return any;
}

std::int32_t NPatchInstallChecker::MarkInstalled() {
  std::int32_t count = 0;
  for (NPatchFileInfo* entry : core_->FileList().InstallQueue()) {
    if (!entry->downloadName.empty() && names_.count(entry->downloadName) != 0) {
      entry->installFlags |= NPatchFileInfo::kInstalled;
      ++count;
    }
  }
  return count;
}

void NPatchInstallChecker::WriteBuffer() {
  if (log_ && !buffer_.empty()) {
    log_->Write(buffer_);
    log_->Flush();
  }
  buffer_.clear();
  pending_ = 0;
  g_lastWrite = platform::TimeGetTime();
  g_lastWriteTaken = true;
}

void NPatchInstallChecker::Record(const NPatchFileInfo* entry, bool flush) {
  if (!g_lastWriteTaken) {
    g_lastWrite = platform::TimeGetTime();
    g_lastWriteTaken = true;
  }
  if (!log_) {
    log_ = std::make_unique<NLogFile>();
    if (!log_->Open(GetLogPath(), false)) {
      log_.reset();
      return;
    }
  }
  if (entry != nullptr) {
    std::u16string line = entry->downloadName + u"\t\r\n";
    // A name that would not fit sends what is waiting first, so no record
    // is cut off.
    if (buffer_.size() + line.size() > kBufferChars) WriteBuffer();
    if (line.size() > kBufferChars) line.resize(kBufferChars);
    buffer_ += line;
    ++pending_;
  }
  if (pending_ >= kFlushCount || platform::TimeGetTime() - g_lastWrite >= kFlushIntervalMs || flush) {
    WriteBuffer();
  }
}

bool NPatchInstallChecker::DeleteLog() {
  WriteBuffer();
  names_.clear();
  log_.reset();
  path_.clear();
  pending_ = 0;
  return platform::RemoveFile(NativePathOf(GetLogPath()));
}
