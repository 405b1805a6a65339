// The soft keyboard and the web address list.
#include <gtest/gtest.h>

#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "dialogs/frontend/tests/FrontEndTestSupport.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace frontendtest {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFrontEndTexts();
    frontend::SetHost(&host);
  }
  void TearDown() override { frontend::SetHost(nullptr); }
  RecordingHost host;
};

std::vector<std::uint8_t> Layouts(const std::u16string& config, const std::u16string& data) {
  return TableBytes(u"<Config>\r\n" + config + u"<Data>\r\n" + data);
}

TEST_F(KeyboardTest, IncompleteTablesLeaveTheKeyboardUnusable) {
  const std::vector<std::uint8_t> bad[] = {
      Layouts(u"usable\tFALSE\r\ncount\t1\r\n", u"9001\tabc\r\n"),
      Layouts(u"usable\tTRUE\r\n", u""),
      TableBytes(u"nothing here\r\n"),
      {},
  };
  for (const auto& bytes : bad) {
    CFSoftKeyboardDlg keyboard;
    EXPECT_FALSE(keyboard.LoadTable(bytes.data(), bytes.size()));
    EXPECT_FALSE(keyboard.IsUsable());
  }
  CFSoftKeyboardDlg keyboard;
  const auto good = Layouts(u"usable\ttrue\r\ncount\t1\r\n", u"9001\tabc\r\n");
  EXPECT_TRUE(keyboard.LoadTable(good.data(), good.size()));
}

TEST_F(KeyboardTest, LayoutsFallOnFortyThreeKeysWithDigitsColoured) {
  const std::u16string longLayout = u"abcdefghij1234567890klmnopqrstuvwxyzABCDEFGHIJ";  // 46 characters
  const auto bytes = Layouts(u"usable\tTRUE\r\ncount\t2\r\n", u"9001\t" + longLayout + u"\r\n9002\tX9\r\n");
  CFSoftKeyboardDlg keyboard;
  ASSERT_TRUE(keyboard.LoadTable(bytes.data(), bytes.size()));
  EXPECT_EQ(keyboard.GetLayoutCount(), 2);
  keyboard.ShowLayout(0);
  for (int k = 0; k < CFSoftKeyboardDlg::kKeyCount; ++k) {
    const char16_t c = longLayout[static_cast<std::size_t>(k)];
    const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    EXPECT_EQ(keyboard.GetKey(k).caption, lower) << k;
    EXPECT_EQ(keyboard.GetKey(k).colour,
              (c >= u'0' && c <= u'9') ? CFSoftKeyboardDlg::kDigitColour : CFSoftKeyboardDlg::kKeyColour);
  }
  // Layout key 0 switches case; twice returns to lower case.
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstLayoutKey, 0x0101);
  EXPECT_TRUE(keyboard.IsUpperCase());
  EXPECT_EQ(keyboard.GetKey(0).caption, u'A');
  EXPECT_EQ(U8(keyboard.GetLayoutKeyCaption(0)), "I3282");
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstLayoutKey, 0x0101);
  EXPECT_FALSE(keyboard.IsUpperCase());
  EXPECT_EQ(keyboard.GetKey(0).caption, u'a');
  EXPECT_EQ(U8(keyboard.GetLayoutKeyCaption(0)), "I3281");
  // Layout 1 keeps its case; keys beyond it are hidden.
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstLayoutKey + 1, 0x0101);
  EXPECT_EQ(keyboard.GetKey(0).caption, u'X');
  EXPECT_EQ(keyboard.GetKey(1).colour, CFSoftKeyboardDlg::kDigitColour);
  EXPECT_FALSE(keyboard.GetKey(2).visible);
  int x = 0;
  int y = 0;
  CFSoftKeyboardDlg::KeyPosition(0, x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(14, 69));
  CFSoftKeyboardDlg::KeyPosition(20, x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(14, 141));
  CFSoftKeyboardDlg::KeyPosition(42, x, y);
  EXPECT_EQ(std::pair(x, y), std::pair(10 * 36 + 14, 177));
}

TEST_F(KeyboardTest, KeysTypeIntoTheLoginWindow) {
  const auto bytes = Layouts(u"usable\tTRUE\r\ncount\t1\r\n", u"9001\tq1\r\n");
  CFSoftKeyboardDlg keyboard;
  ASSERT_TRUE(keyboard.LoadTable(bytes.data(), bytes.size()));
  keyboard.ShowLayout(0);
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstKey, 0x0101);
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstKey + 1, 0x0101);
  keyboard.OnEvent(CFSoftKeyboardDlg::kFirstKey + 2, 0x0101);  // hidden key
  keyboard.OnEvent(CFSoftKeyboardDlg::kBackspaceKey, 0x0101);
  keyboard.OnEvent(CFSoftKeyboardDlg::kTabKey, 0x0101);
  EXPECT_EQ(host.typed, u"q1\b");
  EXPECT_EQ(host.keys, (std::vector<std::int32_t>{9}));
}

class URLInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boxes are recorded, not shown, on every platform.
    platform::RecordMessageBoxes(true);
    platform::ClearMessageBoxLog();
    urls.SetOpener([this](const std::string& address, std::int32_t mode) -> std::intptr_t {
      opened.push_back(address + "|" + std::to_string(mode));
      return 42;
    });
  }
  std::vector<std::uint8_t> Rows(int count, const std::u16string& first = u"http://example.com/0") {
    std::u16string text = u"urls\r\n<data>\r\nname\taddress\r\n";
    for (int i = 0; i < count; ++i) {
      text += u"n\t" + (i == 0 ? first : u"https://example.com/" + std::u16string(1, u'0' + i)) + u"\r\n";
    }
    return TableBytes(text);
  }
  cltURLInfo urls;
  std::vector<std::string> opened;
};

TEST_F(URLInfoTest, NineRowsGiveTheOverflowBoxAndKeepEight) {
  const auto eight = Rows(8);
  urls.LoadTable(eight.data(), eight.size());
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  EXPECT_EQ(std::u16string(urls.GetURL(7)), u"https://example.com/7");
  const auto nine = Rows(9);
  urls.LoadTable(nine.data(), nine.size());
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, u"URL num overflow ");
  EXPECT_EQ(log[0].caption, u"cltURLInfo::LoadTextFile");
  EXPECT_EQ(std::u16string(urls.GetURL(7)), u"https://example.com/7");
  EXPECT_EQ(urls.GetURL(8), nullptr);
  EXPECT_EQ(urls.GetURL(-1), nullptr);
}

TEST_F(URLInfoTest, OnlyWebAddressesOfTheEightEntriesOpen) {
  const auto rows = Rows(3);
  urls.LoadTable(rows.data(), rows.size());
  EXPECT_EQ(urls.OpenURL(-1, 1), 0);
  EXPECT_EQ(urls.OpenURL(8, 1), 0);
  EXPECT_EQ(urls.OpenURL(5, 1), 0);  // empty entry
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(urls.OpenURL(1, 3), 42);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/1|3"}));
  for (const std::u16string& address :
       {std::u16string(u"file:///etc/passwd"), std::u16string(u"NULL"), std::u16string(u"null"),
        std::u16string(u"calc.exe"), std::u16string(u"httpx://a"), std::u16string()}) {
    EXPECT_EQ(urls.OpenAddress(address, 1), 0) << platform::Utf16ToUtf8(address);
  }
  EXPECT_EQ(opened.size(), 1u);
  const auto file = Rows(1, u"file:///c:/windows/system32/calc.exe");
  urls.LoadTable(file.data(), file.size());
  EXPECT_EQ(urls.OpenURL(0, 1), 0);
  // Non-ASCII addresses reach the shell in UTF-8; "HTTP://" in any case is a web address.
  EXPECT_EQ(urls.OpenAddress(u"HTTP://caf\u00e9.example/", 1), 42);
  EXPECT_EQ(opened.back(), "HTTP://caf\xc3\xa9.example/|1");
}

TEST_F(URLInfoTest, AMissingTableLeavesEveryEntryEmpty) {
  urls.LoadTextFile(u"/nonexistent-folder", u"eng");
  for (int i = 0; i < cltURLInfo::kEntries; ++i) EXPECT_EQ(std::u16string(urls.GetURL(i)), u"");
}

}  // namespace
}  // namespace frontendtest
