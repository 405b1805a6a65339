// The small text files read at start-up and after a crash: the run-mode
// file's numbers and the hero record's grade.
#include <cstddef>
#include <cstdint>

#include "app/CrashDumpRules.h"
#include "app/TextScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  int values[4] = {0, 0, 0, 0};
  const int read = ScanDecimals(text, size, values, 4);
  if (read < 0 || read > 4) __builtin_trap();
  const CrashGameMode mode = ScanCrashGameMode(text, size);
  const int grade = ScanHeroGrade(text, size);
  if (WantsFullDump(mode, grade) && (mode.runMode != 2 || grade < kDeveloperGrade)) {
    __builtin_trap();
  }
  return 0;
}
