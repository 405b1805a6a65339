#include "app/CrashDumpRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "app/TextScan.h"

namespace {

TEST(TextScan, ReadsNumbersTheWayPercentDDoes) {
  const struct {
    const char* text;
    int read;
    int values[4];
  } cases[] = {
      {"2 0 1 0", 4, {2, 0, 1, 0}},
      {"  2\r\n-5\t+7", 3, {2, -5, 7, 0}},
      {"2 x 1", 1, {2, 0, 0, 0}},
      {"2,1", 1, {2, 0, 0, 0}},
      {"-", 0, {0, 0, 0, 0}},
      {"", 0, {0, 0, 0, 0}},
      {"12abc 4", 1, {12, 0, 0, 0}},
      {"99999999999999999999 -99999999999999999999 2147483647 -2147483648",
       4,
       {INT_MAX, INT_MIN, INT_MAX, INT_MIN}},
  };
  for (const auto& c : cases) {
    int values[4] = {0, 0, 0, 0};
    EXPECT_EQ(ScanDecimals(c.text, std::char_traits<char>::length(c.text), values, 4), c.read) << c.text;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(values[i], c.values[i]) << c.text << " #" << i;
  }
}

TEST(TextScan, StopsAtTheGivenLength) {
  int value = 0;
  EXPECT_EQ(ScanDecimals("1234", 2, &value, 1), 1);
  EXPECT_EQ(value, 12);
}

TEST(CrashDumpRules, RunModeFileAndHeroGradeDecideTheFullDump) {
  const struct {
    const char* gameMode;
    const char* heroRecord;
    bool readsGrade;
    int grade;
    bool fullDump;
  } cases[] = {
      {"", "", false, 0, false},  // no file: run mode 0, only the normal dump
      {"2 0 0 0", "a\nb\nc\nd\n150\n", false, 150, false},
      {"2 0 1 0", "a\nb\nc\nd\n99\n", true, 99, false},
      {"2 0 1 0", "a\nb\nc\nd\n100\n", true, 100, true},
      {"2\n0\n1", "a\nb\nc\nd\n100", true, 100, true},  // numbers over several lines
      {"1 0 1 0", "a\nb\nc\nd\n100\n", false, 100, false},
      {"3 0 1 0", "a\nb\nc\nd\n100\n", true, 100, false},
      {"2 0 1 0", "a\nb\nc\n100\n", true, 0, false},  // the grade line is missing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.gameMode) + " | " + c.heroRecord);
    const CrashGameMode mode = ScanCrashGameMode(c.gameMode, std::strlen(c.gameMode));
    EXPECT_EQ(NeedsHeroGrade(mode), c.readsGrade);
    const int grade = ScanHeroGrade(c.heroRecord, std::strlen(c.heroRecord));
    EXPECT_EQ(grade, c.grade);
    EXPECT_EQ(WantsFullDump(mode, grade), c.fullDump);
  }
}

TEST(CrashDumpRules, LongLinesOfTheHeroRecordCountAsSeveralLines) {
  // A 200-character line is read as 127 characters, then the rest: two of
  // the four skipped lines.
  const std::string record = std::string(200, 'x') + "\nb\nc\n120\nd\n";
  EXPECT_EQ(ScanHeroGrade(record.data(), record.size()), 120);
  const std::string exact = std::string(126, 'x') + "\nb\nc\nd\n101\n";
  EXPECT_EQ(ScanHeroGrade(exact.data(), exact.size()), 101);
}

}  // namespace
