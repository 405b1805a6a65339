#include "launcher/app/VerimondeRunException.h"

#include <cstdio>

#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"

namespace VerimondeRunException {

namespace {

// UTF-8 source text in the system code page.
std::string Ansi(std::string_view utf8) { return platform::Utf16ToAnsi(platform::Utf8ToUtf16(utf8)); }

}  // namespace

LogFile::LogFile(std::u16string_view launcherFolder) {
  Open(NativePathOf(CombinePathW(launcherFolder, u"Log Files\\VerimondeRunException.log")), false);
}

void LogException(LogFile& log, std::string_view text) {
  const std::string local = Ansi(text);
  if (log.IsOpen()) {
    log.WriteStamped(local);
    log.Write("\r\n");
  }
  platform::DebugOutput("VerimondeRunException - " + local + "\n");
}

void LogExceptionFormat(LogFile& log, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) text[0] = 0;
  LogException(log, text);
}

std::string CommentBlock() {
  const char* const lines[] = {
      "// VerimondeRun: repair of the file list of the lite-to-full switch",
      "// 1.4.1.0~1.6.2.0 에서 발생한, Lite->Full 버전 전환 시 목록 누락 버그에 대한 조치",
      "// 해당 문제가 발생한 유저를 Version 을 Lite 배포 버전으로 되돌려 다시 패치 받도록 합니다.",
      "// 이 파일을 Lite 버전에서 받을 수 있도록 Lite버전목록에 추가합니다.",
      "// VerimondeRun.Exception.FullFileOmission 파일이 있으면 체크를 시작하고,",
      "// VerimondeRun.Exception.FullFileOmission.Checked 파일이 있으면 체크완료된 상태입니다.",
  };
  std::string block;
  for (const char* line : lines) block += Ansi(line) + "\r\n";
  block += "\n\n\n";
  return block;
}

void FullFileOmissionCheck(std::u16string_view launcherFolder, PatchState& state, bool lite) {
  std::u16string requestFile = CombinePathW(launcherFolder, kRequestFile);
  std::u16string doneFile = CombinePathW(launcherFolder, kDoneFile);
  if (requestFile.size() > 259) requestFile.resize(259);
  if (doneFile.size() > 259) doneFile.resize(259);
  const std::string requestText = platform::Utf16ToUtf8(requestFile);
  const std::string doneText = platform::Utf16ToUtf8(doneFile);

  LogFile log(launcherFolder);
  LogException(log, "FullFilesOmission ...");
  const bool requestPresent = PathExistsW(requestFile);
  LogExceptionFormat(log, "FullFilesOmission %s - %s\n", requestText.c_str(),
                     requestPresent ? "있음! 체크 실행" : "없음! 체크하지 않음!");
  const bool donePresent = PathExistsW(doneFile);
  LogExceptionFormat(log, "FullFilesOmission %s - %s\n", doneText.c_str(),
                     donePresent ? "체크완료 파일 있음! 체크하지 않음" : "없음! 진짜 체크 시작!");
  if (requestPresent && !donePresent) {
    char result[512];
    if (state.liteVersion < 1 || lite) {
      std::snprintf(result, sizeof result, "%s", "FullFilesOmission - 아직 Full 전환 전이므로 안전합니다!");
    } else {
      const std::int32_t old = state.version;
      state.version = state.liteVersion;
      state.Save();
      std::snprintf(result, sizeof result, "LastestVersion 변경 누락된 파일을 새로 받습니다.(%d->%d)",
                    static_cast<int>(old), static_cast<int>(state.version));
    }
    LogException(log, result);
    const std::string block = CommentBlock();
    const std::string done = block + Ansi(result);
    if (!platform::WriteWholeFile(NativePathOf(doneFile), done.data(), done.size())) {
      LogException(log, "오류! 파일을 저장하지 못함(Check=1 로 저장하지 못함)!!");
    } else {
      LogException(log, "체크완료! 파일을 저장 - VerimondeRun.Exception.FullFileOmission Check = 1");
    }
    platform::WriteWholeFile(NativePathOf(requestFile), block.data(), block.size());
  }
  log.Close();
}

}  // namespace VerimondeRunException
