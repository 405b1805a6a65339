#include "app/CrashDumpRules.h"

#include "app/TextScan.h"

CrashGameMode ScanCrashGameMode(const char* text, std::size_t length) {
  int values[3] = {0, 0, 0};
  ScanDecimals(text, length, values, 3);
  CrashGameMode mode;
  mode.runMode = values[0];
  mode.second = values[1];
  mode.dumpSwitch = values[2];
  return mode;
}

bool NeedsHeroGrade(const CrashGameMode& mode) { return mode.dumpSwitch == 1 && mode.runMode != 1; }

int ScanHeroGrade(const char* text, std::size_t length) {
  if (text == nullptr) return 0;
  constexpr std::size_t kLineBuffer = 128;
  std::size_t pos = 0;
  for (int line = 0; line < 4 && pos < length; ++line) {
    std::size_t taken = 0;
    while (pos < length && taken < kLineBuffer - 1) {
      const char c = text[pos++];
      ++taken;
      if (c == '\n') break;
    }
  }
  int grade = 0;
  ScanDecimals(text + pos, length - pos, &grade, 1);
  return grade;
}

bool WantsFullDump(const CrashGameMode& mode, int grade) {
  return mode.dumpSwitch == 1 && mode.runMode == 2 && grade >= kDeveloperGrade;
}
