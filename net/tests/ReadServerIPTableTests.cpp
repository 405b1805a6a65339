#include "net/ReadServerIPTable.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace {

// Writes a small table as the game's tools do: UTF-16LE with a byte-order
// mark, tab-separated cells, CR LF line ends.
std::string WriteTable(const std::u16string& text) {
  const std::string path =
      platform::TempDirectory() + "\\ServerIP_" + std::to_string(platform::CurrentProcessId()) + ".ndt";
  std::u16string withMark = u"\xFEFF" + text;
  std::string bytes;
  for (char16_t c : withMark) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  EXPECT_TRUE(platform::WriteWholeFile(path, bytes.data(), bytes.size()));
  return path;
}

TEST(ReadServerIPTable, TakesTheRowNumberedByTheOption) {
  const std::string path = WriteTable(
      u"Server addresses\r\n<data>\r\nPrimary\tAlternative\r\n"
      u"10.0.0.1\t10.0.0.2\r\n"
      u"login.example.com\t\r\n"
      u"192.168.1.9\t192.168.1.10\r\n");
  struct Case {
    std::int32_t row;
    int result;
    const char* primary;
    const char* alternative;
  };
  const Case cases[] = {
      {0, 1, "10.0.0.1", "10.0.0.2"},
      {-3, 1, "10.0.0.1", "10.0.0.2"},
      {1, 1, "login.example.com", ""},
      {2, 1, "192.168.1.9", "192.168.1.10"},
      {3, 0, "", ""},
  };
  for (const Case& c : cases) {
    char primary[kServerAddressSize] = {};
    char alternative[kServerAddressSize] = {};
    EXPECT_EQ(ReadServerIPTable(primary, alternative, c.row, path), c.result) << c.row;
    EXPECT_STREQ(primary, c.primary) << c.row;
    EXPECT_STREQ(alternative, c.alternative) << c.row;
  }
  platform::RemoveFile(path);
}

TEST(ReadServerIPTable, AMissingTableGivesNothing) {
  char primary[kServerAddressSize] = {'x', 0};
  char alternative[kServerAddressSize] = {'y', 0};
  EXPECT_EQ(ReadServerIPTable(primary, alternative, 0, "no such folder\\ServerIP.ndt"), 0);
  EXPECT_STREQ(primary, "x");
}

TEST(ReadServerIPTable, AddressesAreCutToTheirColumn) {
  const std::string path = WriteTable(
      u"<data>\r\nPrimary\tAlternative\r\n"
      u"0123456789012345678901234567890123456789\tb\r\n");
  char primary[kServerAddressSize] = {};
  char alternative[kServerAddressSize] = {};
  ASSERT_EQ(ReadServerIPTable(primary, alternative, 0, path), 1);
  EXPECT_LT(std::string(primary).size(), 33u);
  EXPECT_EQ(std::string(primary).substr(0, 10), "0123456789");
  EXPECT_STREQ(alternative, "b");
  platform::RemoveFile(path);
}

}  // namespace
