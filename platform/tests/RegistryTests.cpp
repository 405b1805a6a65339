#include <gtest/gtest.h>

#include <random>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace platform {
namespace {

// Each test works under its own key; on POSIX also in its own store file
// (Windows ignores the file and uses the real registry).
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    const std::string tag = std::to_string(random()) + std::to_string(random());
    file_ = TempDirectory() + "/vm-registry-" + tag + ".txt";
    SetRegistryFile(file_);
    base_ = u"Software\\VerimondeTests\\" + Utf8ToUtf16(tag);
  }
  void TearDown() override {
    DeleteRegistryKey(RegistryRoot::CurrentUser, base_);
    RemoveFile(file_);
    RemoveFile(file_ + ".lock");
    SetRegistryFile("");
  }

  std::string file_;
  std::u16string base_;
};

TEST_F(RegistryTest, ValuesPersistAcrossReopening) {
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, base_, false), nullptr);
  {
    auto key = RegistryKey::Open(RegistryRoot::CurrentUser, base_, true);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->SetString(u"PATH", u"C:\\Games\\Verimonde\\"));
    EXPECT_TRUE(key->SetString(u"FILENAME", u""));
    EXPECT_TRUE(key->SetDword(u"VERSION", 812));
    EXPECT_TRUE(key->SetDword(u"LITECHECK", 0xFFFFFFFFu));
  }
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, base_, false);
  ASSERT_NE(key, nullptr);
  std::u16string text = u"unchanged";
  std::uint32_t number = 5;
  EXPECT_TRUE(key->GetString(u"PATH", text));
  EXPECT_EQ(text, u"C:\\Games\\Verimonde\\");
  EXPECT_TRUE(key->GetString(u"FILENAME", text));
  EXPECT_EQ(text, u"");
  EXPECT_TRUE(key->GetDword(u"VERSION", number));
  EXPECT_EQ(number, 812u);
  EXPECT_TRUE(key->GetDword(u"LITECHECK", number));
  EXPECT_EQ(number, 0xFFFFFFFFu);

  // A value of the other type or no value at all leaves the output alone.
  text = u"unchanged";
  number = 5;
  EXPECT_FALSE(key->GetString(u"VERSION", text));
  EXPECT_FALSE(key->GetDword(u"PATH", number));
  EXPECT_FALSE(key->GetDword(u"MISSING", number));
  EXPECT_EQ(text, u"unchanged");
  EXPECT_EQ(number, 5u);

  EXPECT_TRUE(key->DeleteValue(u"VERSION"));
  EXPECT_FALSE(key->DeleteValue(u"VERSION"));
  EXPECT_FALSE(key->GetDword(u"VERSION", number));
  auto again = RegistryKey::Open(RegistryRoot::CurrentUser, base_, false);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->GetDword(u"VERSION", number));
  EXPECT_TRUE(again->GetString(u"PATH", text));
}

TEST_F(RegistryTest, NamesIgnoreCaseAndValuesAreReplaced) {
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\Client", true);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->SetString(u"Language", u"ENG"));
  EXPECT_TRUE(key->SetString(u"LANGUAGE", u"KOR"));
  std::u16string text;
  EXPECT_TRUE(key->GetString(u"language", text));
  EXPECT_EQ(text, u"KOR");
  EXPECT_TRUE(key->SetDword(u"language", 3));
  std::uint32_t number = 0;
  EXPECT_TRUE(key->GetDword(u"Language", number));
  EXPECT_EQ(number, 3u);
  EXPECT_FALSE(key->GetString(u"Language", text));

  auto other = RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\CLIENT", false);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->GetDword(u"LANGUAGE", number));
}

TEST_F(RegistryTest, AnyTextSurvives) {
  const std::u16string texts[] = {
      u"quote \" backslash \\ end\\",
      u"lines\r\nand\ttabs",
      u"\uD55C\uAD6D\uC5B4 \u00E9 \u20AC \U0001F600",
      std::u16string(u"nul\0inside", 10),
      u"[HKCU \"x\"]\n\"fake\" = dword 1",
      u"# not a comment",
      std::u16string(u"lone ") + char16_t(0xDC00) + u" surrogate " + char16_t(0xD800),
  };
  {
    auto key = RegistryKey::Open(RegistryRoot::CurrentUser, base_, true);
    ASSERT_NE(key, nullptr);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      EXPECT_TRUE(key->SetString(u"v" + Utf8ToUtf16(std::to_string(i)), texts[i]));
    }
    EXPECT_TRUE(key->SetString(u"name with \"quotes\"\nand a line", u"odd name"));
  }
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, base_, false);
  ASSERT_NE(key, nullptr);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    std::u16string text;
    EXPECT_TRUE(key->GetString(u"v" + Utf8ToUtf16(std::to_string(i)), text)) << i;
    // Windows ends a string value at its first nul when it is read back.
    const std::u16string expected = texts[i].substr(0, texts[i].find(u'\0'));
    EXPECT_EQ(text, expected) << i;
  }
  std::u16string text;
  EXPECT_TRUE(key->GetString(u"NAME WITH \"QUOTES\"\nAND A LINE", text));
  EXPECT_EQ(text, u"odd name");
  std::uint32_t number;
  EXPECT_FALSE(key->GetDword(u"fake", number));
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeys) {
  ASSERT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\A\\B", true), nullptr);
  // Keys on the way were made too.
  auto middle = RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\A", false);
  ASSERT_NE(middle, nullptr);
  ASSERT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\AB", true), nullptr);

  EXPECT_TRUE(DeleteRegistryKey(RegistryRoot::CurrentUser, base_ + u"\\a"));
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\A", false), nullptr);
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\A\\B", false), nullptr);
  EXPECT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\AB", false), nullptr);
  EXPECT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, base_, false), nullptr);
  EXPECT_FALSE(DeleteRegistryKey(RegistryRoot::CurrentUser, base_ + u"\\A"));
  // An open key that was deleted takes no more values.
  EXPECT_FALSE(middle->SetDword(u"late", 1));
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, base_ + u"\\A", false), nullptr);
}

TEST_F(RegistryTest, RootsAreSeparate) {
  ASSERT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, base_, true), nullptr);
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::LocalMachine, base_, false), nullptr);
}

}  // namespace
}  // namespace platform
