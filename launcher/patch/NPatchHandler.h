#pragma once
// The interface through which the patch core reports its states and asks
// its questions. The defaults let the base class be used as it is. Every
// operation runs on the patch thread; the progress operations of a file in
// flight also run on the timer thread.
#include <cstdint>

struct NPatchProgressInfo;

class NPatchHandler {
 public:
  // The answer of a message box's Retry button: inflate the file again.
  static constexpr std::int32_t kRetryAnswer = 4;

  virtual ~NPatchHandler() = default;
  virtual void OnPatchLists(NPatchProgressInfo* progress) {}
  virtual void OnPatchFiles(NPatchProgressInfo* progress) {}
  virtual void OnPatchInstall(NPatchProgressInfo* progress) {}
  virtual void OnReserveLists(NPatchProgressInfo* progress) {}
  virtual void OnReserveFiles(NPatchProgressInfo* progress) {}
  virtual void OnExtraFiles(NPatchProgressInfo* progress) {}
  virtual void OnExtraInstall(NPatchProgressInfo* progress) {}
  virtual void OnVersionInstalled(std::int32_t newVersion) {}
  // Nonzero when there is room for the download.
  virtual std::int32_t CheckFreeSpace(std::uint64_t totalSize, std::uint64_t presentSize) { return 1; }
  virtual std::int32_t AskReservePatch() { return 0; }
  virtual std::int32_t AskExtraDownload() { return 1; }
  virtual std::int32_t AskExtraInstall() { return 1; }
  virtual std::int32_t AskFullPackage() { return 0; }
  virtual void OnPatchEnd() {}
  virtual std::int32_t OnError(std::int32_t errorCode) { return 0; }
};
