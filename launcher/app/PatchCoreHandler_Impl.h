#pragma once
// The launcher's answer to the patch core: every state of a run changes the
// main window, and the core's questions are asked in message boxes. The
// handler reaches the window through the application.
#include <cstdint>
#include <functional>
#include <string>

#include "launcher/patch/NPatchHandler.h"

class CPatchLauncherApp;

class PatchCoreHandler_Impl : public NPatchHandler {
 public:
  static constexpr std::size_t kStatusCapacity = 1024;
  static constexpr std::uint32_t kDotIntervalMs = 500;
  static constexpr const char16_t* kInstallErrorLog = u".\\Log Files\\NPatchLog_InstallError.txt";

  // Free bytes of a drive letter (A-Z); false when the drive is unknown.
  using DriveFreeBytesFn = std::function<bool(char16_t drive, std::uint64_t& freeBytes)>;

  explicit PatchCoreHandler_Impl(CPatchLauncherApp& app);

  void SetDriveFreeBytes(DriveFreeBytesFn fn) { driveFreeBytes_ = std::move(fn); }

  void OnPatchLists(NPatchProgressInfo* progress) override;
  void OnPatchFiles(NPatchProgressInfo* progress) override;
  void OnPatchInstall(NPatchProgressInfo* progress) override;
  void OnReserveLists(NPatchProgressInfo*) override {}
  void OnReserveFiles(NPatchProgressInfo* progress) override;
  void OnExtraFiles(NPatchProgressInfo* progress) override;
  void OnExtraInstall(NPatchProgressInfo* progress) override;
  void OnVersionInstalled(std::int32_t newVersion) override;
  std::int32_t CheckFreeSpace(std::uint64_t totalSize, std::uint64_t presentSize) override;
  std::int32_t AskReservePatch() override;
  std::int32_t AskExtraDownload() override;
  std::int32_t AskExtraInstall() override;
  std::int32_t AskFullPackage() override;
  void OnPatchEnd() override;
  std::int32_t OnError(std::int32_t errorCode) override;

  // The box after a file failed to inflate; Retry (4) or Cancel (2).
  std::int32_t ReportInstallError(const char16_t* failedPath);

  // The bytes a download of `total` needs with `present` already there.
  static std::uint64_t NeededBytes(std::uint64_t total, std::uint64_t present);

  const std::u16string& StatusText() const { return status_; }

 private:
  void SetStatus(const std::u16string& text);
  // The drive letter of the installation path, 0 when there is none.
  char16_t InstallDrive() const;

  CPatchLauncherApp& app_;
  std::uint32_t lastDotTick_ = 0;
  std::u16string status_;
  DriveFreeBytesFn driveFreeBytes_;
};
