#include "support/NTextManagerA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestData.h"
#include "platform/MessageBox.h"
#include "support/NTextStore.h"
#include "support/NcrHeader.h"

namespace {

using testdata::U8;
using testdata::Utf16;

class NTextManagerATest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }

  static bool Load(NTextManagerA& table, std::u16string_view text, bool mark = true, int column = 1) {
    const std::vector<std::uint8_t> bytes = Utf16(text, mark);
    return table.LoadMemory(bytes.data(), bytes.size(), column);
  }
  static std::u16string Text(const NTextManagerA& table, const char16_t* key) {
    const char16_t* t = table.Find(key);
    return t != nullptr ? std::u16string(t) : u"<none>";
  }
};

TEST_F(NTextManagerATest, ReadsKeysAndTextsWithTheirEscapes) {
  NTextManagerA table(false);
  table.Init(97, 100);
  ASSERT_TRUE(Load(table,
                   u"1001\tFirst line\\rSecond line\tignored column\r\n"
                   u"1002\tSay \"hello\"\r\n"
                   u"1003\t\r\n"
                   u"no tab on this line\r\n"
                   u"1004\tback\\slash\r\n"));
  EXPECT_EQ(Text(table, u"1001"), u"First line\r\nSecond line");
  EXPECT_EQ(Text(table, u"1002"), u"Say hello");
  EXPECT_EQ(Text(table, u"1003"), u"<none>");  // an empty text adds nothing
  EXPECT_EQ(Text(table, u"no tab on this line"), u"<none>");
  EXPECT_EQ(Text(table, u"1004"), u"back\\slash");
  EXPECT_EQ(table.Find(u"9999"), nullptr);
  EXPECT_EQ(std::u16string(table.GetText(u"9999")), u"");
}

TEST_F(NTextManagerATest, ByteOrderMarkIsNotPartOfTheFirstKey) {
  NTextManagerA table(false);
  table.Init(97, 10);
  ASSERT_TRUE(Load(table, u"1\tone\r\n2\ttwo\r\n", true));
  EXPECT_EQ(Text(table, u"1"), u"one");
  EXPECT_EQ(Text(table,
                 u"\xFEFF"
                 u"1"),
            u"<none>");
}

TEST_F(NTextManagerATest, LastLineWithoutLineEndKeepsItsText) {
  NTextManagerA table(false);
  table.Init(97, 10);
  ASSERT_TRUE(Load(table, u"1\tone\r\n2\ttwo"));
  EXPECT_EQ(Text(table, u"2"), u"two");
}

TEST_F(NTextManagerATest, RepeatedKeysKeepTheLastText) {
  NTextManagerA table(false);
  table.Init(97, 10);
  ASSERT_TRUE(Load(table, u"7\told\r\n8\tother\r\n7\tnew\r\n"));
  EXPECT_EQ(Text(table, u"7"), u"new");
  EXPECT_EQ(table.Store()->Count(), 2);
}

TEST_F(NTextManagerATest, TextColumnIsChosenByTheCaller) {
  NTextManagerA table(false);
  table.Init(97, 10);
  ASSERT_TRUE(Load(table, u"1\tone\tuno\r\n2\ttwo\r\n", true, 2));
  EXPECT_EQ(Text(table, u"1"), u"uno");
  EXPECT_EQ(Text(table, u"2"), u"<none>");
}

TEST_F(NTextManagerATest, FullStoreRefusesFurtherEntriesWithABoxEach) {
  NTextManagerA table(false);
  table.Init(7, 2);
  ASSERT_TRUE(Load(table, u"1\tone\r\n2\ttwo\r\n3\tthree\r\n4\tfour\r\n2\tTWO\r\n"));
  EXPECT_EQ(Text(table, u"1"), u"one");
  EXPECT_EQ(Text(table, u"2"), u"TWO");  // replacing needs no new node
  EXPECT_EQ(Text(table, u"3"), u"<none>");
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"NTextManagerA 버퍼크기 초과");
  EXPECT_EQ(boxes[0].caption, u"");
}

TEST_F(NTextManagerATest, EmptyKeyIsRefusedByAnOwnStore) {
  NTextManagerA table(false);
  table.Init(7, 5);
  ASSERT_TRUE(Load(table, u"\tkeyless\r\n1\tone\r\n"));
  EXPECT_EQ(Text(table, u"1"), u"one");
  EXPECT_EQ(platform::MessageBoxLog().size(), 1u);
}

TEST_F(NTextManagerATest, HeadedFileIsDecoded) {
  NTextManagerA table(false);
  table.Init(97, 10);
  const std::vector<std::uint8_t> body = Utf16(u"55\t보물\r\n", true);
  const std::vector<std::uint8_t> headed = NcrEncodeFile(body.data(), body.size(), 0x5A);
  ASSERT_TRUE(table.LoadMemory(headed.data(), headed.size(), 1));
  EXPECT_EQ(Text(table, u"55"), u"보물");
}

TEST_F(NTextManagerATest, TableWithoutStoreLoadsNothingAndATableLoadsOnce) {
  NTextManagerA table(false);
  EXPECT_FALSE(Load(table, u"1\tone\r\n"));
  EXPECT_EQ(table.Find(u"1"), nullptr);
  EXPECT_EQ(std::u16string(table.GetText(u"1")), u"");
  table.Init(7, 5);
  ASSERT_TRUE(Load(table, u"1\tone\r\n"));
  EXPECT_FALSE(Load(table, u"1\tagain\r\n"));
  EXPECT_EQ(Text(table, u"1"), u"one");
}

TEST_F(NTextManagerATest, LoadsFromFilesAndFailsForMissingOnes) {
  testdata::TempDir dir;
  const std::string path = dir.Write("LANG/ENG/TextMgr/T.ntx", Utf16(u"1\tfile text\r\n", true));
  NTextManagerA table(false);
  table.Init(7, 5);
  EXPECT_FALSE(table.Load(dir.File("LANG/ENG/TextMgr/Missing.ntx"), 1));
  ASSERT_TRUE(table.Load(platform::Utf8ToUtf16(path), 1));
  EXPECT_EQ(Text(table, u"1"), u"file text");
}

TEST_F(NTextManagerATest, SharedTablesTagTheirKeysInOrderOfAttaching) {
  {
    NTextManagerA early(true);  // no store yet: not attached
    EXPECT_FALSE(early.Attach());
    NTextManagerA::InitShared(101, 50, 32);
    NTextManagerA::InitShared(7, 1, 8);  // a second call changes nothing
    ASSERT_NE(NTextManagerA::SharedStore(), nullptr);
    EXPECT_EQ(NTextManagerA::SharedStore()->BucketCount(), 101);

    NTextManagerA first(true);  // attaches at construction
    NTextManagerA second(true);
    ASSERT_TRUE(early.Attach());
    EXPECT_EQ(first.Tag(), u'A');
    EXPECT_EQ(second.Tag(), u'B');
    EXPECT_EQ(early.Tag(), u'C');
    ASSERT_TRUE(Load(first, u"1001\tfrom the first\r\n\tkeyless\r\n"));
    ASSERT_TRUE(Load(second, u"1001\tfrom the second\r\n"));
    EXPECT_EQ(Text(first, u"1001"), u"from the first");
    EXPECT_EQ(Text(second, u"1001"), u"from the second");
    const NTextStore* store = NTextManagerA::SharedStore();
    EXPECT_EQ(std::u16string(store->Find(u"1001A")), u"from the first");
    EXPECT_EQ(std::u16string(store->Find(u"1001B")), u"from the second");
    // A shared table keeps a keyless text under its tag alone.
    EXPECT_EQ(std::u16string(store->Find(u"A")), u"keyless");
    EXPECT_TRUE(platform::MessageBoxLog().empty());
  }
  // The last table gone, the shared store went with it.
  EXPECT_EQ(NTextManagerA::SharedStore(), nullptr);
}

TEST_F(NTextManagerATest, LongSharedKeysKeepTheirTag) {
  NTextManagerA::InitShared(101, 50, 32);
  NTextManagerA a(true);
  NTextManagerA b(true);
  const std::u16string key(31, u'k');
  ASSERT_TRUE(Load(a, key + u"\ttext a\r\n"));
  ASSERT_TRUE(Load(b, key + u"\ttext b\r\n"));
  EXPECT_EQ(Text(a, key.c_str()), u"text a");
  EXPECT_EQ(Text(b, key.c_str()), u"text b");
}

TEST(NTextStoreTest, HashesByPositionWeightedCharacterSum) {
  EXPECT_EQ(NTextStore::Hash(u"ab"), 97u * 1 + 98u * 2);
  EXPECT_EQ(NTextStore::Hash(u""), 0u);
}

TEST(NTextStoreTest, AddsFindsReplacesAndRefuses) {
  NTextStore store(3, 2, 4);
  const char16_t one[] = u"one";
  const char16_t two[] = u"two";
  EXPECT_FALSE(store.Add(u"", one));
  EXPECT_TRUE(store.Add(u"abcdef", one));  // kept as "abc"
  EXPECT_EQ(store.Find(u"abc"), one);
  EXPECT_EQ(store.Find(u"abcxyz"), one);  // looked up cut the same way
  EXPECT_TRUE(store.Add(u"x", two));
  EXPECT_FALSE(store.Add(u"y", two));   // no free node
  EXPECT_TRUE(store.Add(u"abc", two));  // replacing needs none
  EXPECT_EQ(store.Find(u"abc"), two);
  EXPECT_EQ(store.Find(u"y"), nullptr);
  EXPECT_EQ(store.Find(u""), nullptr);
}

}  // namespace
