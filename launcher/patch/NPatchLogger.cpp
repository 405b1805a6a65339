#include "launcher/patch/NPatchLogger.h"

#include "launcher/patch/NPatchCore.h"
#include "support/LauncherFileFunctions.h"
#include "support/WideFormat.h"

namespace {

std::u16string Format(std::size_t capacity, const char16_t* format, ...) {
  std::u16string out(capacity, u'\0');
  va_list args;
  va_start(args, format);
  const std::size_t n = WFormatV(out.data(), capacity, format, args);
  va_end(args);
  out.resize(n);
  return out;
}

}  // namespace

std::u16string NPatchLogger::GetLogPath() const {
  const NPatchInfo& info = core_->PatchInfo();
  std::u16string path = CombinePathW(info.szInstallDir, u"Log Files");
  path = CombinePathW(path, Format(260, u"NPatchLog_begin_%d_%s%s.log", info.nCurVersion,
                                   core_->PatchMode() != NPATCH_MODE_GENERAL ? u"Reserve" : u"Release",
                                   core_->FileList().extraFlag != 0 ? u"(Lite)" : u""));
  return path;
}

void NPatchLogger::Begin() {
  path_.clear();
  Close();
  path_ = GetLogPath();
  if (!Open(path_, true)) return;
  const NPatchInfo& info = core_->PatchInfo();
  Write(u"\r\n\r\n");
  Write(std::u16string(57, u'-') + u"\r\n");
  WriteStamped(u"InitPatchInfo\r\n");
  Write(Format(1024,
               u"마지막 패치 버전 : %d \r\n패치 유형 : %s \r\nLite 버전 여부 : %s \r\n"
               u"패치해야할 버전 목록 (총 %d 개) : \r\n",
               info.nCurVersion,
               core_->PatchMode() == NPATCH_MODE_GENERAL ? u"Release Patch!" : u"Reserve Patch!",
               core_->FileList().extraFlag != 0 ? u"YES" : u"NO", info.nListCount));
  const int count = std::min<int>(std::max<int>(info.nListCount, 0), NPatchInfo::kMaxListVersions);
  for (int i = 0; i < count; ++i) {
    Write(Format(32, u"%d    ", info.anListVersion[i]));
    if ((i + 1) % 10 == 0) Write(u"\r\n");
  }
  Write(u"\r\n");
}

void NPatchLogger::ListsBegin() {
  WriteStamped(u"Begin Download Lists \r\n");
  Write(Format(600, u"Download Target Dir : %s\r\n", core_->PatchInfo().szDownloadDir));
}

void NPatchLogger::ListsEnd() {
  WriteStamped(u"End Download Lists \r\n");
  Flush();
}

void NPatchLogger::FilesBegin() {
  const NPatchProgressInfo& progress = core_->Progress();
  WriteStamped(u"Begin Download Files.\r\n");
  Write(Format(1024,
               u"Download Target Dir : %s\r\n전체 패치 파일 수   : %d (%s)\r\n"
               u"다운로드 완료된 파일 수 : %d (%s)\r\n",
               core_->PatchInfo().szDownloadDir, progress.nTotalFileCount, progress.szTotalSize,
               progress.nProgressedFileCount, progress.szProgressedSize));
}

void NPatchLogger::FileDownloaded(std::u16string_view downloadName, std::int32_t progressedCount) {
  Write(std::u16string(downloadName) + u"\t");
  if ((progressedCount + 1) % 10 == 0) Write(u"\r\n");
}

void NPatchLogger::FilesEnd() {
  WriteStamped(u"End Download Files.\r\n");
  Flush();
}

void NPatchLogger::InstallBegin() {
  WriteStamped(u"Begin Install.\r\n");
  Write(Format(600, u"Install Target Dir : %s\r\n", core_->PatchInfo().szInstallDir));
}

void NPatchLogger::AlreadyInstalled(std::int32_t count) {
  Write(Format(128, u"이미 설치된 파일들 : %d 개\r\n", count));
}

void NPatchLogger::FileInstalled(std::u16string_view downloadName, std::u16string_view targetName) {
  Write(std::u16string(downloadName) + u" >> " + std::u16string(targetName) + u"\r\n");
}

void NPatchLogger::InstallEnd() {
  const NPatchProgressInfo& progress = core_->Progress();
  WriteStamped(u"End Install.\r\n");
  Write(Format(256, u"설치 통계 : 전체 %d 개 파일 중, %d 개 설치함!", progress.nTotalFileCount,
               progress.nProgressedFileCount));
  Flush();
}

void NPatchLogger::DeletionBegin() { WriteStamped(u"DeleteInstalledFiles()\r\n"); }

void NPatchLogger::DeletionFailed() {
  Write(u"NPatchCore::DeleteInstalledFiles() - DeleteFile Failed!\r\n");
  Flush();
}

void NPatchLogger::LogError(int systemError) {
  WriteStamped(u"Error! \r\n");
  Write(
      Format(NPatchCore::kErrorCapacity + 256,
             u"API-GetLastError: %d\r\nNPatchCore-GetLastError : %d\r\nNPatchCore-Error Message :\r\n%s\r\n",
             systemError, core_->LastErrorCode(), core_->ErrorMessage()));
  Close();
}

void NPatchLogger::LogStop() {
  WriteStamped(u"패치 중단.");
  Close();
}
