// The cursor files of the sample installation, loaded through the system
// cursor (LoadCursorFromFileW on Windows, the checked record elsewhere),
// and the checks of damaged cursor files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Text.h"
#include "ui/services/CursorFile.h"
#include "ui/services/SystemCursor.h"
#include "ui/services/cltCursor.h"

namespace {

std::string SamplePath(int kind) {
  return std::string(VM_RUNTIME_DIR) + "/" + platform::Utf16ToUtf8(cltCursor::GetFileName(kind));
}

std::vector<std::uint8_t> SampleBytes(int kind) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(platform::ReadWholeFile(SamplePath(kind), bytes)) << SamplePath(kind);
  return bytes;
}

bool EndsWith(const std::string& text, const char* end) {
  const std::string tail(end);
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

constexpr int kArrow = 1;        // cursor_normal.cur
constexpr int kWait = 11;        // cursorani_wait.ani
constexpr int kBattleMove = 12;  // cursorani_battlemove.ico
constexpr int kDown = 14;        // Down.Cur, hotspot at the bottom middle

// Byte offsets in a one-image cursor file and in a sample animated cursor.
constexpr std::size_t kDirectoryType = 2;
constexpr std::size_t kEntryLength = 6 + 8;
constexpr std::size_t kImageBitCount = 22 + 14;
constexpr std::size_t kImageCompression = 22 + 16;
constexpr std::size_t kAniFrameCount = 12 + 8 + 4;
constexpr std::size_t kAniFlags = 12 + 8 + 32;

}  // namespace

TEST(Cursor, EveryCursorOfTheSampleInstallationLoads) {
  SystemCursor system(nullptr);
  cltCursor cursor(&system);
  for (int kind = 0; kind < cltCursor::kKinds; ++kind) {
    const std::string path = SamplePath(kind);
    cursor.LoadCursorFile(kind, platform::Utf8ToUtf16(path).c_str());
    EXPECT_NE(cursor.GetHandle(kind), nullptr) << path;

    const std::vector<std::uint8_t> bytes = SampleBytes(kind);
    CursorFile::Info info;
    ASSERT_TRUE(CursorFile::Read(bytes.data(), bytes.size(), &info)) << path;
    EXPECT_EQ(info.width, 32) << path;
    EXPECT_EQ(info.height, 32) << path;
    EXPECT_EQ(info.animated, EndsWith(path, ".ani")) << path;
    EXPECT_EQ(info.frames, info.animated ? 4 : 1) << path;
  }
  cursor.SetMode(kWait);
  cursor.Action(0, 0);
  EXPECT_EQ(cursor.GetCurrent(), kWait);

  CursorFile::Info info;
  std::vector<std::uint8_t> bytes = SampleBytes(kDown);
  ASSERT_TRUE(CursorFile::Read(bytes.data(), bytes.size(), &info));
  EXPECT_EQ(info.hotspotX, 16);
  EXPECT_EQ(info.hotspotY, 31);
  bytes = SampleBytes(kBattleMove);
  ASSERT_TRUE(CursorFile::Read(bytes.data(), bytes.size(), &info));
  EXPECT_EQ(info.hotspotX, 16);  // an icon's centre
}

TEST(Cursor, ADamagedCursorFileDoesNotLoad) {
  struct Case {
    const char* name;
    int kind;
    std::size_t keep;  // bytes kept (0: all)
    std::size_t at;    // the 32-bit value written there (0: none)
    std::uint32_t value;
  };
  const std::vector<std::uint8_t> arrow = SampleBytes(kArrow);
  const Case cases[] = {
      {"cut in the image", kArrow, arrow.size() / 2, 0, 0},
      {"cut in the directory", kArrow, 10, 0, 0},
      {"image longer than the file", kArrow, 0, kEntryLength, 0x10000},
      {"cut animated cursor", kWait, 2000, 0, 0},
      {"a single byte", kArrow, 1, 0, 0},
  };
  const std::string folder = platform::TempDirectory() + "/vm_damaged_cursors";
  ASSERT_TRUE(platform::MakeDirectories(folder));
  SystemCursor system(nullptr);
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = SampleBytes(c.kind);
    if (c.keep != 0) bytes.resize(c.keep);
    if (c.at != 0) platform::le::WriteU32(bytes.data() + c.at, c.value);
    const std::string path = folder + "/damaged" + (c.kind == kWait ? ".ani" : ".cur");
    ASSERT_TRUE(platform::WriteWholeFile(path, bytes.data(), bytes.size()));
    ICursorSystem::Handle handle = system.LoadCursorFile(platform::Utf8ToUtf16(path).c_str());
    EXPECT_EQ(handle, nullptr) << c.name;
    if (handle != nullptr) system.DestroyCursor(handle);
    platform::RemoveFile(path);
  }
  platform::RemoveEmptyDirectory(folder);
}

TEST(CursorFile, ChecksTheHeadersOfEachKindOfFile) {
  struct Case {
    const char* name;
    int kind;
    std::size_t at;  // the value written there (at 0: the sample as it is)
    std::uint32_t value;
    bool sixteenBits;
    bool reads;
  };
  const Case cases[] = {
      {"sample cursor", kArrow, 0, 0, false, true},
      {"sample icon", kBattleMove, 0, 0, false, true},
      {"sample animated cursor", kWait, 0, 0, false, true},
      {"directory of type 3", kArrow, kDirectoryType, 3, true, false},
      {"no images", kArrow, kDirectoryType + 2, 0, true, false},
      {"7-bit image", kArrow, kImageBitCount, 7, true, false},
      {"compressed image", kArrow, kImageCompression, 1, false, false},
      {"five frames announced, four stored", kWait, kAniFrameCount, 5, false, false},
      {"raw frames", kWait, kAniFlags, 0, false, false},
      {"form \"AcON\"", kWait, 8, 0x4E4F4361u, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = SampleBytes(c.kind);
    if (c.at != 0 && c.sixteenBits)
      platform::le::WriteU16(bytes.data() + c.at, static_cast<std::uint16_t>(c.value));
    if (c.at != 0 && !c.sixteenBits) platform::le::WriteU32(bytes.data() + c.at, c.value);
    CursorFile::Info info;
    info.width = -1;
    EXPECT_EQ(CursorFile::Read(bytes.data(), bytes.size(), &info), c.reads) << c.name;
    EXPECT_EQ(info.width, c.reads ? 32 : -1) << c.name;
  }
}
