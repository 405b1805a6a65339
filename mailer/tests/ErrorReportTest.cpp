#include "mailer/ErrorReport.h"

#include <gtest/gtest.h>

#include <string>

#include "TestFolder.h"

namespace {

constexpr char kVersion812[] = "filename=Verimonde.exe\npath=C:\\Verimonde\nversion=812\n";

struct Case {
  const char* name;
  const char* versionFile;   // null: no such file
  const char* positionFile;  // null: no such file
  const char* text;          // the report text after "Verimonde Error Report"
};

TEST(ErrorReport, ReportTexts) {
  const Case cases[] = {
      {"example", kVersion812, "77\n3 5 10 12 0\n",
       "\nversion : 812, 77\r\nFrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n"},
      {"further position lines are copied with their own LF, then CR LF", kVersion812,
       "77\n3 5 10 12 0\n   1 2 3 2008-3-4 17:5\nlast\n",
       "\nversion : 812, 77\r\nFrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n"
       "   1 2 3 2008-3-4 17:5\n\r\nlast\n\r\n"},
      {"no version file: the person number ends the first line", nullptr, "77\n3 5 10 12 0\n",
       ", 77\r\nFrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n"},
      {"no position file: the version line keeps its LF", kVersion812, nullptr, "\nversion : 812\n"},
      {"a fourth line with '=' gives a second version line",
       "filename=a\npath=b\nversion=812\nlangcode=ENG\n", nullptr, "\nversion : 812\nversion : ENG\n"},
      {"lines without '=' add nothing; the text after the first '=' counts",
       "a\nb\nno equals here\nversion=8=12\n", nullptr, "\nversion : 8=12\n"},
      {"launcher files with CR LF read as LF (text mode)", "filename=a\r\npath=b\r\nversion=812\r\n",
       "77\r\n3 5 10 12 0\r\nx\r\n",
       "\nversion : 812, 77\r\nFrMINDEX : 3, ToMIndex : 5, MX : 10, MY : 12, BAINDEX : 0\r\n"
       "x\n\r\n"},
      {"missing numbers read as 0", kVersion812, "\n3 5\n",
       "\nversion : 812, 0\r\nFrMINDEX : 3, ToMIndex : 5, MX : 0, MY : 0, BAINDEX : 0\r\n"},
      {"numbers after blanks and signs", kVersion812, "  -7xyz\n -1 +2  3\t4 5 6\n",
       "\nversion : 812, -7\r\nFrMINDEX : -1, ToMIndex : 2, MX : 3, MY : 4, BAINDEX : 5\r\n"},
      {"numbers stop at the first word that is none", kVersion812, "77\n3 x 10 12 0\n",
       "\nversion : 812, 77\r\nFrMINDEX : 3, ToMIndex : 0, MX : 0, MY : 0, BAINDEX : 0\r\n"},
      {"a number too large for 32 bits reads as 0", kVersion812, "99999999999\n1 2 3 4 5\n",
       "\nversion : 812, 0\r\nFrMINDEX : 1, ToMIndex : 2, MX : 3, MY : 4, BAINDEX : 5\r\n"},
      {"a version line without its LF keeps all its digits", "a=1\nb=2\nversion=812", "77\n",
       "\nversion : 812, 77\r\n"},
      {"empty files", "", "", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    ErrorReport report(ErrorReport::kTitle);
    EXPECT_EQ(report.AddVersionFile(c.versionFile ? folder.Write("PatchInfo/Patch.dat", c.versionFile)
                                                  : folder.File("PatchInfo/Patch.dat")),
              c.versionFile != nullptr);
    EXPECT_EQ(report.AddPositionFile(c.positionFile ? folder.Write("Config/pd.dat", c.positionFile)
                                                    : folder.File("Config/pd.dat")),
              c.positionFile != nullptr);
    EXPECT_EQ(report.Text(), std::string("Verimonde Error Report") + c.text);
  }
}

TEST(ErrorReport, PureCallTitle) {
  TestFolder folder;
  ErrorReport report(ErrorReport::kPureCallTitle);
  report.AddPositionFile(folder.Write("pd.dat", "77\n"));
  EXPECT_EQ(report.Text(), "Virtual Pure function Call Verimnde Error, 77\r\n");
}

TEST(ErrorReport, TextIsCutAt511Characters) {
  TestFolder folder;
  std::string position = "77\n1 2 3 4 5\n";
  for (int i = 0; i < 40; ++i) position += "line " + std::to_string(i) + " of the position file\n";
  ErrorReport report(ErrorReport::kTitle);
  report.AddVersionFile(folder.Write("Patch.dat", kVersion812));
  report.AddPositionFile(folder.Write("pd.dat", position));
  ASSERT_EQ(report.Text().size(), ErrorReport::kMaxLength);
  const std::string head =
      "Verimonde Error Report\nversion : 812, 77\r\n"
      "FrMINDEX : 1, ToMIndex : 2, MX : 3, MY : 4, BAINDEX : 5\r\nline 0 of the position file\n\r\n";
  EXPECT_EQ(report.Text().substr(0, head.size()), head);
}

TEST(ErrorReport, LongLinesAreReadIn1023CharacterPieces) {
  // A version line longer than a read counts as several lines: the third
  // read of the file is the second piece of its second line.
  TestFolder folder;
  const std::string longLine = "path=" + std::string(1018, 'p') + "tail=x\n";  // 1030 characters
  ErrorReport report(ErrorReport::kTitle);
  report.AddVersionFile(folder.Write("Patch.dat", "filename=a\n" + longLine + "version=812\n"));
  EXPECT_EQ(report.Text(), "Verimonde Error Report\nversion : x\nversion : 812\n");
}

}  // namespace
