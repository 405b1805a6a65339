#include "launcher/patch/NUncompress.h"

#include <gtest/gtest.h>

#include "launcher/patch/FileWriteTime.h"
#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/FileSystem.h"

using patchtest::W;

class NUncompressTest : public ::testing::Test {
 protected:
  patchtest::ScratchFolder folder{"uncompress"};
};

TEST_F(NUncompressTest, InflatesIntoNewFoldersAndRestoresTheTime) {
  const std::string content(700000, 'k');
  patchtest::WriteFile(folder / "src.npz", patchtest::Deflate(content) + "trailing bytes");
  // 2010-03-05 00:00:00 UTC as a FILETIME.
  const std::uint64_t ticks = 129122784000000000ull;
  const std::uint32_t time[2] = {static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  int code = 0;
  ASSERT_TRUE(NUncompress(W(folder / "src.npz"), W(folder / "a/b/out.txt"), time, &code));
  EXPECT_EQ(code, NUncompressCode::kOk);
  EXPECT_EQ(patchtest::ReadFile(folder / "a/b/out.txt"), content);
  std::uint32_t low = 0, high = 0;
  ASSERT_TRUE(GetFileWriteTime(folder / "a/b/out.txt", low, high));
  EXPECT_EQ(low, time[0]);
  EXPECT_EQ(high, time[1]);
  EXPECT_FALSE(patchtest::Exists(folder / "a/b/out.txt.patchtmp"));
}

TEST_F(NUncompressTest, FailuresLeaveTheInstalledFileAlone) {
  const std::string good = patchtest::Deflate("new content of the file");
  // The same stream with its check value (the last byte) altered.
  platform::RemoveFile("log_NUncompressFile.txt");
  std::string badCheck = good;
  badCheck.back() = static_cast<char>(badCheck.back() ^ 0x01);
  struct Case {
    std::string source;
    int code;
  } cases[] = {
      {"", NUncompressCode::kBadStream},                               // ends before the stream
      {good.substr(0, good.size() / 2), NUncompressCode::kBadStream},  // cut short
      {"this is not a zlib stream at all", NUncompressCode::kBadStream},
      {badCheck, NUncompressCode::kBadStream},
  };
  for (const Case& c : cases) {
    patchtest::WriteFile(folder / "installed.txt", "old content");
    patchtest::WriteFile(folder / "src.npz", c.source);
    int code = 0;
    EXPECT_FALSE(NUncompress(W(folder / "src.npz"), W(folder / "installed.txt"), nullptr, &code));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(patchtest::ReadFile(folder / "installed.txt"), "old content");
    EXPECT_FALSE(patchtest::Exists(folder / "installed.txt.patchtmp"));
  }
  // The empty source is logged as a source that ended early.
  EXPECT_NE(patchtest::Utf16File("log_NUncompressFile.txt").find("(ErrorCode:-3, z_err:0 line:350)"),
            std::string::npos);
  int code = 0;
  EXPECT_FALSE(NUncompress(W(folder / "nothing.npz"), W(folder / "installed.txt"), nullptr, &code));
  EXPECT_EQ(code, NUncompressCode::kNoSource);
}

TEST_F(NUncompressTest, ReplacesAReadOnlyTarget) {
  patchtest::WriteFile(folder / "ro.txt", "old");
  ASSERT_TRUE(platform::SetReadOnly(folder / "ro.txt", true));
  patchtest::WriteFile(folder / "src.npz", patchtest::Deflate("fresh"));
  const std::uint32_t zeroHalf[2] = {0, 12345};
  ASSERT_TRUE(NUncompress(W(folder / "src.npz"), W(folder / "ro.txt"), zeroHalf));
  EXPECT_EQ(patchtest::ReadFile(folder / "ro.txt"), "fresh");
}
