#include "engine/system/NiReportHooks.h"

#include <cstdio>
#include <cstdlib>

#include "platform/MessageBox.h"
#include "platform/Text.h"

NiMessageBoxFunction NiMessageBox = NiDefaultMessageBox;
NiAssertReportFunction NiAssertReport = NiDefaultAssertReport;

std::uint32_t NiDefaultMessageBox(const char* text, const char* caption) {
  platform::ShowMessageBox(nullptr, platform::AnsiToUtf16(text != nullptr ? text : ""),
                           platform::AnsiToUtf16(caption != nullptr ? caption : ""),
                           platform::mb::Ok | platform::mb::TopMost);
  return 0;
}

bool NiDefaultAssertReport(const char* expression, const char* file, const char* function, int line) {
  char report[512];
  std::snprintf(report, sizeof(report), "\nAssert Failed: %s\n\nFile: %s\nLine: %d\nFunction: %s\n",
                expression != nullptr ? expression : "", file != nullptr ? file : "", line,
                function != nullptr ? function : "");
  std::fputs(report, stderr);
  const int answer = platform::ShowMessageBox(nullptr, platform::AnsiToUtf16(report), u"Assert Failed",
                                              platform::mb::AbortRetryIgnore);
  if (answer == platform::mb::IdAbort) std::exit(1);
  return false;
}
