#include "launcher/patch/tests/PatchTestSupport.h"

#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/patch/NPatchCore.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Thread.h"

namespace patchtest {

namespace {
std::atomic<int> g_folderCount{0};
}

ScratchFolder::ScratchFolder(const std::string& name) {
  path_ = platform::TempDirectory() + "/vm_patch_" + name + "_" +
          std::to_string(platform::CurrentProcessId()) + "_" + std::to_string(++g_folderCount);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Read-only files would stop the removal on some systems.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

std::u16string ScratchFolder::Wide() const { return platform::Utf8ToUtf16(path_); }

std::string Deflate(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), 9);
  out.resize(size);
  return out;
}

std::string ReadFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

void WriteFile(const std::string& path, const std::string& data) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  platform::WriteWholeFile(path, data.data(), data.size());
}

bool Exists(const std::string& path) { return platform::FileExists(path); }

std::u16string W(const std::string& text) { return platform::Utf8ToUtf16(text); }

std::string Utf16File(const std::string& path) {
  const std::string bytes = ReadFile(path);
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return platform::Utf16ToUtf8(text);
}

void RecordingHandler::Note(const char* kind, NPatchProgressInfo* p) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (std::string(kind) == "lists") patchThread_ = platform::CurrentThreadId();
  HandlerEvent event;
  event.kind = kind;
  event.state = p->eState;
  event.total = p->nTotalFileCount;
  event.done = p->nProgressedFileCount;
  if (p->pszCurrentName != nullptr) event.name = p->pszCurrentName;
  events_.push_back(event);
}

void RecordingHandler::OnPatchInstall(NPatchProgressInfo* p) {
  if (p->eState == NPatchState::kInstallBegin) {
    NPatchCore* core = NPatchCore::GetInstance();
    if (!launcherNames.empty()) {
      markedLauncher = core->MarkLauncherFiles(static_cast<int>(launcherNames.size()), launcherNames.data());
    }
    if (markNewLauncher) markedNew = core->MarkNewLauncher();
  }
  Note("install", p);
  if (p->eState == NPatchState::kInstallOne && p->nProgressedFileCount + 1 == stopAtInstallFile) {
    bool onPatchThread = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      onPatchThread = platform::CurrentThreadId() == patchThread_;
    }
    if (onPatchThread) NPatchCore::GetInstance()->Stop();
  }
}

void RecordingHandler::OnVersionInstalled(std::int32_t version) {
  installedVersion = version;
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back({"versionInstalled", version, 0, 0, {}});
}

std::int32_t RecordingHandler::CheckFreeSpace(std::uint64_t total, std::uint64_t present) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(
      {"freeSpace", static_cast<std::int32_t>(total), static_cast<std::int32_t>(present), 0, {}});
  return freeSpaceAnswer;
}

void RecordingHandler::OnPatchEnd() {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back({"patchEnd", 0, 0, 0, {}});
}

std::int32_t RecordingHandler::OnError(std::int32_t code) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back({"error", code, 0, 0, {}});
  if (errorAnswers.empty()) return 0;
  const std::int32_t answer = errorAnswers.front();
  errorAnswers.erase(errorAnswers.begin());
  return answer;
}

std::int32_t RecordingHandler::Ask(const char* kind, std::int32_t answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back({std::string("ask:") + kind, answer, 0, 0, {}});
  return answer;
}

void RecordingHandler::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.clear();
}

std::vector<HandlerEvent> RecordingHandler::Events() {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

std::vector<std::int32_t> RecordingHandler::States() {
  std::vector<std::int32_t> states;
  for (const HandlerEvent& e : Events()) {
    if (e.kind == "lists" || e.kind == "files" || e.kind == "install" || e.kind == "reserveLists" ||
        e.kind == "reserveFiles" || e.kind == "extraFiles" || e.kind == "extraInstall") {
      if (states.empty() || states.back() != e.state) states.push_back(e.state);
    }
  }
  return states;
}

int RecordingHandler::Count(const std::string& kind) {
  int n = 0;
  for (const HandlerEvent& e : Events()) n += e.kind == kind ? 1 : 0;
  return n;
}

std::vector<std::int32_t> RecordingHandler::Errors() {
  std::vector<std::int32_t> codes;
  for (const HandlerEvent& e : Events()) {
    if (e.kind == "error") codes.push_back(e.state);
  }
  return codes;
}

}  // namespace patchtest
