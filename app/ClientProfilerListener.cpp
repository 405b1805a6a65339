#include "app/ClientProfilerListener.h"

#include <cstdio>
#include <string>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "support/profiler/Profiler.h"

namespace {

constexpr std::int32_t kProfilerChatKind = 7;

void ShowProfilerLine(const char* text) {
  if (pclClient == nullptr) return;
  const std::u16string line(text, text + std::char_traits<char>::length(text));
  pclClient->AddChatText(u"Profiler", 0, line.c_str(), kProfilerChatKind);
}

}  // namespace

void ClientProfilerListener::OnStart(float seconds) {
  char text[64];
  std::snprintf(text, sizeof(text), "Start. Wait %.1f sec.", static_cast<double>(seconds));
  ShowProfilerLine(text);
}

void ClientProfilerListener::OnComplete() {
  ProfileWriteCsv(kProfileReportFile);
  ShowProfilerLine("Complete! Saved to Config/Profile.csv");
}
