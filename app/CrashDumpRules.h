#pragma once
// What a crash writes, decided from two small files next to the program:
// the run-mode file "GameMode.txt" and the hero record "config\pd.dat".
// Every crash writes the minidump "Verimonde.log". When the third value of
// the run-mode file (the dump switch) is 1 and the run mode is 2, a crash of
// a developer character (game-master grade 100 or more) also writes the
// full-memory dump "Verimonde_FULL.dmp". A pure virtual call writes
// "Verimonde_Pure.log". Nothing here allocates: the handlers run after the
// program has failed.
#include <cstddef>

inline constexpr char16_t kCrashDumpFile[] = u"Verimonde.log";
inline constexpr char16_t kFullCrashDumpFile[] = u"Verimonde_FULL.dmp";
inline constexpr char16_t kPureCallDumpFile[] = u"Verimonde_Pure.log";
inline constexpr char16_t kCrashGameModeFile[] = u"GameMode.txt";
inline constexpr char16_t kHeroRecordFile[] = u"config\\pd.dat";
inline constexpr int kDeveloperGrade = 100;

struct CrashGameMode {
  int runMode = 0;
  int second = 0;
  int dumpSwitch = 0;
};

// The first three numbers of the run-mode file; missing ones are 0.
CrashGameMode ScanCrashGameMode(const char* text, std::size_t length);
// The hero record is read only when the dump switch is 1 and the run mode
// is not 1.
bool NeedsHeroGrade(const CrashGameMode& mode);
// Four lines are skipped (each read as at most 127 characters, the way a
// 128-character line buffer reads them), then one number is the grade; 0
// when there is none.
int ScanHeroGrade(const char* text, std::size_t length);
bool WantsFullDump(const CrashGameMode& mode, int grade);
