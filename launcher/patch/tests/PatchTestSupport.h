#pragma once
// Shared helpers of the patch engine's tests: a scratch folder, zlib
// streams, file access and a handler that records what the core reports.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "launcher/patch/NPatchHandler.h"
#include "launcher/patch/NPatchProgressInfo.h"

namespace patchtest {

// A fresh folder under the temporary folder, removed at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& part) const { return path_ + "/" + part; }
  std::u16string Wide() const;

 private:
  std::string path_;
};

std::string Deflate(const std::string& data);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& data);
bool Exists(const std::string& path);
std::u16string W(const std::string& text);
// A UTF-16LE file with its byte-order mark, as UTF-8.
std::string Utf16File(const std::string& path);

struct HandlerEvent {
  std::string kind;
  std::int32_t state = 0;
  std::int32_t total = 0;
  std::int32_t done = 0;
  std::u16string name;
};

class RecordingHandler : public NPatchHandler {
 public:
  void OnPatchLists(NPatchProgressInfo* p) override { Note("lists", p); }
  void OnPatchFiles(NPatchProgressInfo* p) override { Note("files", p); }
  void OnPatchInstall(NPatchProgressInfo* p) override;
  void OnReserveLists(NPatchProgressInfo* p) override { Note("reserveLists", p); }
  void OnReserveFiles(NPatchProgressInfo* p) override { Note("reserveFiles", p); }
  void OnExtraFiles(NPatchProgressInfo* p) override { Note("extraFiles", p); }
  void OnExtraInstall(NPatchProgressInfo* p) override { Note("extraInstall", p); }
  void OnVersionInstalled(std::int32_t version) override;
  std::int32_t CheckFreeSpace(std::uint64_t total, std::uint64_t present) override;
  std::int32_t AskReservePatch() override { return Ask("reserve", reserveAnswer); }
  std::int32_t AskExtraDownload() override { return Ask("extraDownload", extraDownloadAnswer); }
  std::int32_t AskExtraInstall() override { return Ask("extraInstall", extraInstallAnswer); }
  std::int32_t AskFullPackage() override { return Ask("fullPackage", fullPackageAnswer); }
  void OnPatchEnd() override;
  std::int32_t OnError(std::int32_t code) override;

  std::vector<HandlerEvent> Events();
  void Clear();
  std::vector<std::int32_t> States();  // the states of the progress events, in order
  int Count(const std::string& kind);
  std::vector<std::int32_t> Errors();

  std::int32_t reserveAnswer = 0;
  std::int32_t extraDownloadAnswer = 1;
  std::int32_t extraInstallAnswer = 1;
  std::int32_t fullPackageAnswer = 0;
  std::int32_t freeSpaceAnswer = 1;
  std::vector<std::int32_t> errorAnswers;      // taken in order; then 0
  std::vector<const char16_t*> launcherNames;  // marked at state 10
  bool markNewLauncher = false;
  std::int32_t installedVersion = -1;
  bool markedLauncher = false;
  bool markedNew = false;
  // Stops the run from the patch thread when the install announces its n-th
  // file (1-based); that file is still installed, so n are. -1: never.
  std::int32_t stopAtInstallFile = -1;

 private:
  void Note(const char* kind, NPatchProgressInfo* p);
  std::int32_t Ask(const char* kind, std::int32_t answer);
  std::mutex mutex_;
  // The patch thread: the one that reports the lists (never refreshed).
  std::uint32_t patchThread_ = 0;
  std::vector<HandlerEvent> events_;
};

}  // namespace patchtest
