#include "support/cltLogWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TestData.h"
#include "platform/FileSystem.h"
#include "support/MemCheckpoint.h"

namespace {

// The lines of a log with their date and time checked and cut off: each line
// must end in " \t MM/DD/YY \t HH:MM:SS" and CR LF.
std::vector<std::string> Messages(const std::string& text) {
  std::vector<std::string> out;
  const std::string stamp = " \t 99/99/99 \t 99:99:99\r\n";
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      out.push_back("<unterminated>");
      break;
    }
    std::string line = text.substr(start, end + 1 - start);
    start = end + 1;
    if (line.size() < stamp.size()) {
      out.push_back("<short>");
      continue;
    }
    std::string tail = line.substr(line.size() - stamp.size());
    for (char& c : tail) {
      if (c >= '0' && c <= '9') c = '9';
    }
    out.push_back(tail == stamp ? line.substr(0, line.size() - stamp.size()) : "<bad stamp>" + line);
  }
  return out;
}

std::string ReadText(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

TEST(cltLogWriterTest, AppendsUtf8LinesWithDateAndTime) {
  testdata::TempDir dir;
  const std::string file = dir.File("ErrorLog.txt");
  cltLogWriter log;
  log.Print(file.c_str(), u"===GameStart GameMode:%d======", 2);
  log.Print(file.c_str(), u"%s 다음", u"second");
  EXPECT_EQ(Messages(ReadText(file)), (std::vector<std::string>{"\xEF\xBB\xBF===GameStart GameMode:2======",
                                                                "second \xEB\x8B\xA4\xEC\x9D\x8C"}));
}

TEST(cltLogWriterTest, CutsLongMessagesAndReportsFilesItCannotOpen) {
  testdata::TempDir dir;
  const std::string file = dir.File("Long.txt");
  cltLogWriter log;
  const std::u16string longText(3000, u'L');
  log.Print(file.c_str(), u"%s", longText.c_str());
  const std::string text = ReadText(file);
  EXPECT_EQ(text.find(std::string(2047, 'L') + " \t "), 3u);
  EXPECT_EQ(text.find(std::string(2048, 'L')), std::string::npos);

  testing::internal::CaptureStdout();
  log.Print(dir.File("NoSuchFolder/x.txt").c_str(), u"lost");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "File : Log.txt Make Error\n");
  EXPECT_FALSE(platform::FileExists(dir.File("NoSuchFolder")));
  EXPECT_FALSE(platform::FileExists(dir.File("NoSuchFolder/x.txt")));
}

TEST(cltLogWriterTest, LinesFromFourThreadsStayWhole) {
  testdata::TempDir dir;
  const std::string file = dir.File("BattleLog.txt");
  cltLogWriter log;
  constexpr int kLines = 150;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&log, &file, t] {
      const std::u16string body(700, static_cast<char16_t>(u'A' + t));
      for (int i = 0; i < kLines; ++i) log.Print(file.c_str(), u"%d:%s", t, body.c_str());
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<std::string> messages = Messages(ReadText(file));
  ASSERT_EQ(messages.size(), 4u * kLines);
  messages[0] = messages[0].substr(3);  // the byte-order mark of the new file
  int counts[4] = {};
  for (const std::string& message : messages) {
    ASSERT_GE(message.size(), 2u);
    const int t = message[0] - '0';
    ASSERT_TRUE(t >= 0 && t < 4) << message.substr(0, 40);
    EXPECT_EQ(message, std::to_string(t) + ":" + std::string(700, static_cast<char>('A' + t)));
    ++counts[t];
  }
  for (int count : counts) EXPECT_EQ(count, kLines);
}

TEST(MemCheckpointTest, WritesALineOnlyWhenTheTotalChanged) {
  testdata::TempDir dir;
  const std::string file = dir.File("ClientMemCheck.Txt");
  MemCheckpointLog log(file);
  log.Checkpoint("MAIN_START");  // nothing in use yet: no line, no file
  EXPECT_FALSE(platform::FileExists(file));

  log.Current().values[MemStats::kTotalInUse] = 3 * 1024 * 1024 + 512;
  log.Current().values[0] = 9;
  log.Checkpoint("NiInit");
  log.Checkpoint("NiInit again");  // no change since the last line
  log.Current().values[MemStats::kTotalInUse] = 1024 * 1024;
  log.Checkpoint("Shrunk");
  EXPECT_EQ(log.LineCount(), 2);
  EXPECT_EQ(log.Snapshot().values[0], 9u);  // the whole block is kept

  // Shrinking wraps the unsigned growth, which then reads negative in bytes.
  EXPECT_EQ(Messages(ReadText(file)),
            (std::vector<std::string>{"\xEF\xBB\xBFNiInit :\t3072 KB(3146240)\ttotal :3 MB(3146240)",
                                      "Shrunk :\t4192255 KB(-2097664)\ttotal :1 MB(1048576)"}));
}

TEST(MemCheckpointTest, WritesAtMost4001LinesInARun) {
  testdata::TempDir dir;
  const std::string file = dir.File("ClientMemCheck.Txt");
  MemCheckpointLog log(file);
  for (std::uint32_t i = 1; i <= 4100; ++i) {
    log.Current().values[MemStats::kTotalInUse] = i;
    log.Checkpoint("step");
  }
  EXPECT_EQ(log.LineCount(), 4001);
  const std::string text = ReadText(file);
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 4001u);
}

TEST(MemCheckpointTest, ClientLogStaysEmptyWhileNothingFillsTheBlock) {
  MemCheckpoint("MAIN_START");
  MemCheckpoint("CreateRenderer");
  EXPECT_EQ(ClientMemCheckLog().LineCount(), 0);
  EXPECT_EQ(CurrentMemStats().values[MemStats::kTotalInUse], 0u);
}

}  // namespace
