// The exception log and the one-time repair of the lite-to-full switch.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "launcher/app/VerimondeRunException.h"
#include "launcher/config/PatchState.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/tests/TempFolder.h"

namespace {

std::string ReadText(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
  ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
}

std::vector<std::string> LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(log.substr(start, end - start));
  }
  EXPECT_EQ(start, log.size()) << "the log ends in the middle of a line";
  return lines;
}

std::string Ansi(const char* utf8) { return platform::Utf16ToAnsi(platform::Utf8ToUtf16(utf8)); }

}  // namespace

TEST(FullFileOmission, RunsOnceAndLowersTheVersionToTheLiteVersion) {
  const struct {
    const char* name;
    bool request, done;
    std::int32_t version, liteVersion;
    bool lite;
    std::int32_t versionAfter;
    const char* result;  // the result line (empty: the repair does not run)
  } cases[] = {
      {"no request", false, false, 1350, 1200, false, 1350, ""},
      {"request, lite version 0", true, false, 1350, 0, false, 1350,
       "FullFilesOmission - 아직 Full 전환 전이므로 안전합니다!"},
      {"request, lite flag set", true, false, 1350, 1200, true, 1350,
       "FullFilesOmission - 아직 Full 전환 전이므로 안전합니다!"},
      {"request, full installation", true, false, 1350, 1200, false, 1200,
       "LastestVersion 변경 누락된 파일을 새로 받습니다.(1350->1200)"},
      {"already done", true, true, 1350, 1200, false, 1350, ""},
      {"done without request", false, true, 1350, 1200, false, 1350, ""},
  };
  for (const auto& c : cases) {
    platform::TempFolder folder;
    const std::string root = folder.Path();
    const std::string statePath = root + "/Patch.dat";
    WriteText(statePath, "filename=Verimonde.exe\r\npath=.\r\nversion=" + std::to_string(c.version) +
                             "\r\nlangcode=ENG\r\nliteversion=" + std::to_string(c.liteVersion) +
                             "\r\naggrement=0\r\nlitecheck=0\r\nautostart=0\r\n");
    if (c.request) WriteText(root + "/VerimondeRun.Exception.FullFileOmission", "request");
    if (c.done) WriteText(root + "/VerimondeRun.Exception.FullFileOmission.Checked", "done");
    PatchState state;
    ASSERT_TRUE(state.Load(platform::Utf8ToUtf16(statePath)));
    std::vector<std::string> debug;
    platform::SetDebugOutputHook([&](std::string_view text) { debug.emplace_back(text); });
    VerimondeRunException::FullFileOmissionCheck(platform::Utf8ToUtf16(root), state, c.lite);
    platform::SetDebugOutputHook(nullptr);

    PatchState reread;
    ASSERT_TRUE(reread.Load(platform::Utf8ToUtf16(statePath)));
    EXPECT_EQ(reread.version, c.versionAfter) << c.name;
    EXPECT_EQ(state.version, c.versionAfter) << c.name;

    const std::vector<std::string> lines = LogLines(ReadText(root + "/Log Files/VerimondeRunException.log"));
    const bool runs = c.result[0] != 0;
    ASSERT_EQ(lines.size(), runs ? 5u : 3u) << c.name;
    const std::regex stamp(R"(^>>> \d{4}-\d\d-\d\d \d\d:\d\d:\d\d - [^\r]*)");
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, stamp)) << line;
    EXPECT_TRUE(lines[0].ends_with(" - FullFilesOmission ...")) << lines[0];
    // The two presence lines carry the format's own line feed before CR LF.
    EXPECT_TRUE(lines[1].ends_with("\n")) << c.name;
    EXPECT_NE(lines[1].find("VerimondeRun.Exception.FullFileOmission - "), std::string::npos) << c.name;
    EXPECT_NE(lines[2].find("VerimondeRun.Exception.FullFileOmission.Checked - "), std::string::npos)
        << c.name;
    EXPECT_EQ(debug.size(), lines.size());
    EXPECT_EQ(debug[0], "VerimondeRunException - FullFilesOmission ...\n");

    const std::string block = VerimondeRunException::CommentBlock();
    const std::string request = ReadText(root + "/VerimondeRun.Exception.FullFileOmission");
    const std::string done = ReadText(root + "/VerimondeRun.Exception.FullFileOmission.Checked");
    if (runs) {
      EXPECT_EQ(lines[3].substr(lines[3].find(" - ") + 3), Ansi(c.result)) << c.name;
      EXPECT_EQ(request, block) << c.name;
      EXPECT_EQ(done, block + Ansi(c.result)) << c.name;
    } else {
      EXPECT_EQ(request, c.request ? "request" : "<missing>") << c.name;
      EXPECT_EQ(done, c.done ? "done" : "<missing>") << c.name;
    }
  }
}

TEST(FullFileOmission, CommentBlockIsSixCommentLinesAndThreeLineFeeds) {
  const std::string block = VerimondeRunException::CommentBlock();
  ASSERT_GE(block.size(), 3u);
  EXPECT_EQ(block.substr(block.size() - 5), "\r\n\n\n\n");
  std::size_t lines = 0;
  for (std::size_t at = 0; at < block.size() - 3;) {
    EXPECT_EQ(block.compare(at, 3, "// "), 0);
    const std::size_t end = block.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    at = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 6u);
}

TEST(FullFileOmission, SecondStartDoesNotRepairAgain) {
  platform::TempFolder folder;
  const std::string root = folder.Path();
  WriteText(root + "/Patch.dat", "version=1350\r\nliteversion=1200\r\n");
  WriteText(root + "/VerimondeRun.Exception.FullFileOmission", "request");
  PatchState state;
  ASSERT_TRUE(state.Load(platform::Utf8ToUtf16(root + "/Patch.dat")));
  VerimondeRunException::FullFileOmissionCheck(platform::Utf8ToUtf16(root), state, false);
  EXPECT_EQ(state.version, 1200);
  // A later patch raises the version; the next start leaves it alone.
  state.version = 1400;
  ASSERT_TRUE(state.Save());
  VerimondeRunException::FullFileOmissionCheck(platform::Utf8ToUtf16(root), state, false);
  PatchState reread;
  ASSERT_TRUE(reread.Load(platform::Utf8ToUtf16(root + "/Patch.dat")));
  EXPECT_EQ(reread.version, 1400);
  EXPECT_EQ(LogLines(ReadText(root + "/Log Files/VerimondeRunException.log")).size(), 5u + 3u);
}
