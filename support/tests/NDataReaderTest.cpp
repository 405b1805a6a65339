#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestData.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/NDataReaderA.h"
#include "support/NDataReaderW.h"
#include "support/NcrHeader.h"

namespace {

using testdata::Bytes;
using testdata::U8;
using testdata::Utf16;

class NDataReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }

  bool Load(std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = Utf16(text, true);
    return reader.Load(bytes.data(), bytes.size(), u"test.ndt");
  }

  NDataReaderW reader;
};

TEST_F(NDataReaderTest, FindsSectionsAndKeysWithoutRegardToCaseOrBlanks) {
  ASSERT_TRUE(
      Load(u"// settings\r\n[First]\r\nUnique=1\r\n[  atlasSTONEinfo \t]\r\n"
           u"# a comment\r\nItemUnique = 9001\r\nName=  Stone\r\nRate=2.5\r\nMask=1f\r\n"));
  EXPECT_TRUE(reader.FindSection(u"AtlasStoneInfo"));
  std::int32_t unique = 0;
  ASSERT_TRUE(reader.GetValue(u"itemunique", &unique, NDataColumn::kInt32, 0));
  EXPECT_EQ(unique, 9001);
  char16_t name[16];
  ASSERT_TRUE(reader.GetValue(u"NAME", name, NDataColumn::kWString, sizeof(name)));
  EXPECT_EQ(std::u16string(name), u"  Stone");  // the value keeps its blanks
  double rate = 0;
  ASSERT_TRUE(reader.GetValue(u"Rate", &rate, NDataColumn::kDouble, 0));
  EXPECT_DOUBLE_EQ(rate, 2.5);
  std::uint32_t mask = 0;
  ASSERT_TRUE(reader.GetValue(u"Mask", &mask, NDataColumn::kHex32, 0));
  EXPECT_EQ(mask, 0x1Fu);
  // A key of an earlier section is not found in this one.
  EXPECT_FALSE(reader.GetValue(u"Unique", &unique, NDataColumn::kInt32, 0));
  EXPECT_FALSE(reader.FindSection(u"Missing"));
  EXPECT_FALSE(reader.GetValue(u"ItemUnique", &unique, NDataColumn::kInt32, 0));
}

TEST_F(NDataReaderTest, GetValueNeedsAFoundSection) {
  ASSERT_TRUE(Load(u"Key=5\r\n[S]\r\nKey=6\r\n"));
  std::int32_t v = 0;
  EXPECT_FALSE(reader.GetValue(u"Key", &v, NDataColumn::kInt32, 0));
  EXPECT_EQ(v, 0);
}

TEST_F(NDataReaderTest, RowsSkipTitlesBlanksAndCommentsAndKeepMissingCells) {
  ASSERT_TRUE(
      Load(u"[Rows]\r\nA\tB\tC\r\n1\tone\t10\r\n\t\t\t\r\n// "
           u"note\r\n2\ttwo\r\n\r\n3\r\n[Next]\r\n9\tnine\t90\r\n"));
  std::int32_t a = 0, c = 0;
  char16_t b[8];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &a, 4},
                                 {NDataColumn::kWString, b, sizeof(b)},
                                 {NDataColumn::kInt32, &c, 4},
                                 {NDataColumn::kEnd, nullptr, 0}};
  reader.BindColumns(columns);
  ASSERT_TRUE(reader.FindSection(u"rows"));
  std::vector<std::string> stored;
  bool title = true;
  for (; !reader.IsSectionEnd(); reader.NextLine()) {
    if (!reader.ReadRow()) continue;
    if (title) {
      title = false;
      continue;
    }
    stored.push_back(std::to_string(a) + "/" + U8(b) + "/" + std::to_string(c));
  }
  // The row "2 two" has no third cell and keeps 10 from the row before.
  EXPECT_EQ(stored, (std::vector<std::string>{"1/one/10", "2/two/10", "3/two/10"}));
}

TEST_F(NDataReaderTest, LineKindsAndLineEnds) {
  // LF LF counts as one line end (the empty line between is swallowed), CR LF
  // CR LF leaves an empty line; a blank before "[" makes an ordinary line.
  ASSERT_TRUE(Load(u"#c\n\nx=1\r\n\r\n [no]\r//c\n[s]"));
  std::vector<std::int32_t> kinds;
  for (reader.Rewind(); !reader.IsEnd(); reader.NextLine()) kinds.push_back(reader.GetLineKind());
  using R = NDataReaderW;
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{R::kComment, R::kOrdinary, R::kBlank, R::kOrdinary, R::kComment,
                                              R::kSection}));
}

TEST_F(NDataReaderTest, WideReaderRefusesOtherEncodingsWithItsMessage) {
  const std::string utf8 = "\xEF\xBB\xBF[S]\r\nk=1\r\n";
  const std::vector<std::uint8_t> bytes = Bytes(utf8);
  EXPECT_FALSE(reader.Load(bytes.data(), bytes.size(), u"Lang/All/Menu/MenuSpecialItem.ndt"));
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Corvel");
  EXPECT_EQ(boxes[0].text,
            u"[NDataReaderW] 는 [UTF-16LE] 을 읽을 수 있습니다.\r\n해당 파일을 [UTF-16LE] 로 저장하시거나\r\n"
            u"[NDataReaderA] 를 이용하여 해당 파일을 읽으시기 "
            u"바랍니다.\r\n\r\nLang/All/Menu/MenuSpecialItem.ndt\r\n");
  EXPECT_FALSE(reader.FindSection(u"S"));
}

TEST_F(NDataReaderTest, NarrowReaderTakesFilesWithoutMarkOnly) {
  NDataReaderA narrow;
  const std::vector<std::uint8_t> plain = Bytes("[Camera]\r\nDistance = 12.5\r\nName=far\r\n");
  ASSERT_TRUE(narrow.Load(plain.data(), plain.size(), "CameraInfo.ndt"));
  ASSERT_TRUE(narrow.FindSection("CAMERA"));
  float distance = 0;
  ASSERT_TRUE(narrow.GetValue("distance", &distance, NDataColumn::kFloat, 0));
  EXPECT_FLOAT_EQ(distance, 12.5f);
  char16_t wide[8];
  ASSERT_TRUE(narrow.GetValue("name", wide, NDataColumn::kWString, sizeof(wide)));
  EXPECT_EQ(std::u16string(wide), u"far");

  const std::vector<std::uint8_t> marked = Bytes("\xEF\xBB\xBF[Camera]\r\n");
  EXPECT_FALSE(narrow.Load(marked.data(), marked.size(), "CameraInfo.ndt"));
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"Corvel");
  EXPECT_NE(platform::MessageBoxLog()[0].text.find(u"[NDataReaderA]"), std::u16string::npos);
}

TEST_F(NDataReaderTest, ByteOrderMarksAreToldApart) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::int32_t code;
  };
  const Case cases[] = {
      {{0xFF, 0xFE, 0, 0}, NDataReaderW::kUtf16LE},  // UTF-32LE reads as UTF-16LE
      {{0xFE, 0xFF, 0, 'a'}, NDataReaderW::kUtf16BE},
      {{0x00, 0x00, 0xFE, 0xFF}, NDataReaderW::kUtf32BE},
      {{0xEF, 0xBB, 0xBF, 'a'}, NDataReaderW::kUtf8},
      {{0x2B, 0x2F, 0x76, 'a'}, NDataReaderW::kUtf7},
      {{0xDD, 0x73, 0x66, 0x73}, NDataReaderW::kUtfEbcdic},
      {{0x0E, 0xFE, 0xFF, 'a'}, NDataReaderW::kScsu},
      {{0xFB, 0xEE, 0x28, 'a'}, NDataReaderW::kBocu1},
      {{'a', '=', '1'}, NDataReaderW::kNoMark},
  };
  for (const Case& c : cases) {
    NDataReaderA narrow;
    narrow.Load(c.bytes.data(), c.bytes.size(), "x");
    EXPECT_EQ(narrow.GetEncoding(), c.code) << c.code;
  }
}

TEST_F(NDataReaderTest, HeadedFileIsDecodedBeforeItsMarkIsExamined) {
  const std::vector<std::uint8_t> body = Utf16(u"[S]\r\nk=77\r\n", true);
  const std::vector<std::uint8_t> headed = NcrEncodeFile(body.data(), body.size(), 0xC3);
  ASSERT_TRUE(reader.Load(headed.data(), headed.size(), u"h.ndt"));
  ASSERT_TRUE(reader.FindSection(u"s"));
  std::int32_t v = 0;
  ASSERT_TRUE(reader.GetValue(u"k", &v, NDataColumn::kInt32, 0));
  EXPECT_EQ(v, 77);
}

TEST_F(NDataReaderTest, OpenTakesRelativePathsFromTheCurrentFolder) {
  testdata::TempDir dir;
  dir.Write("Item/Info.ndt", Utf16(u"[S]\r\nk=5\r\n", true));
  const std::string before = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(dir.Path()));
  const bool opened = reader.Open(u"Item/../Item/./Info.ndt");
  const bool missing = reader.Open(u"Item/None.ndt");
  platform::ChangeDirectory(before);
  EXPECT_FALSE(missing);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(reader.Open(platform::Utf8ToUtf16(dir.File("Item/Info.ndt")).c_str()));
  ASSERT_TRUE(reader.FindSection(u"S"));
  std::int32_t v = 0;
  EXPECT_TRUE(reader.GetValue(u"k", &v, NDataColumn::kInt32, 0));
  EXPECT_EQ(v, 5);
}

}  // namespace
