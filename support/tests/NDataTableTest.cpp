#include "support/NDataTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "TestData.h"
#include "platform/MessageBox.h"
#include "support/NcrHeader.h"

namespace {

using testdata::U8;
using testdata::Utf16;

class NDataTableTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }

  bool Open(std::u16string_view text, bool mark = true) {
    const std::vector<std::uint8_t> bytes = Utf16(text, mark);
    return table.OpenMemory(bytes.data(), bytes.size());
  }

  NDataTable table;
};

TEST_F(NDataTableTest, ReadsRowsIntoBoundColumnsAndClearsEmptyCells) {
  ASSERT_TRUE(Open(u"Title line\r\n<DATA>\r\nA\tB\tC\r\n5\t\tabc\r\n7\t8\tx\r\n"));
  std::int32_t a = -1, b = -1;
  char16_t c[16];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &a, 4},
                                 {NDataColumn::kInt32, &b, 4},
                                 {NDataColumn::kWString, c, sizeof(c)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(std::u16string(c), u"abc");
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(std::u16string(c), u"x");
  EXPECT_FALSE(table.ReadRow());
  EXPECT_TRUE(table.IsEnd());
}

TEST_F(NDataTableTest, MissingCellsClearTheirTypeWidthAndExtraCellsAreIgnored) {
  ASSERT_TRUE(Open(u"<data>\r\nt\r\n1\t2\r\n3\t4\t5\t6\t7\r\n"));
  std::int32_t a = 0, b = 0;
  char narrow[4];
  char16_t wide[4];
  const NDataColumn columns[] = {{NDataColumn::kInt32, &a, 4},
                                 {NDataColumn::kInt32, &b, 4},
                                 {NDataColumn::kString, narrow, 4},
                                 {NDataColumn::kWString, wide, 8},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  std::memset(narrow, 'Z', sizeof(narrow));
  std::memset(wide, 'Z', sizeof(wide));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // An 8-bit text is cleared by one byte, a wide text by one character.
  EXPECT_EQ(narrow[0], 0);
  EXPECT_EQ(narrow[1], 'Z');
  EXPECT_EQ(wide[0], 0);
  EXPECT_EQ(wide[1], static_cast<char16_t>(0x5A5A));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  EXPECT_STREQ(narrow, "5");
  EXPECT_EQ(std::u16string(wide), u"6");
}

TEST_F(NDataTableTest, EndRowEndsTheDataInAnyCase) {
  for (const char16_t* end : {u"<end>", u"<END>", u"<EnD>trailing text", u"<eNd>\tmore\tcells"}) {
    ASSERT_TRUE(Open(std::u16string(u"<data>\r\nt\r\n1\r\n") + end + u"\r\n2\r\n"));
    std::int32_t v = 0;
    const NDataColumn columns[] = {{NDataColumn::kInt32, &v, 4}, {NDataColumn::kEnd, nullptr, 0}};
    table.BindColumns(columns);
    ASSERT_TRUE(table.ReadRow()) << U8(end);
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(table.ReadRow()) << U8(end);
    EXPECT_TRUE(table.IsEnd());
    EXPECT_FALSE(table.ReadRow()) << "stays at the end after " << U8(end);
    EXPECT_EQ(v, 1);
  }
}

TEST_F(NDataTableTest, LastLineWithoutLineEndKeepsEveryCell) {
  ASSERT_TRUE(Open(u"<data>\r\nt\r\n1\t2\r\n3\t44"));
  std::int32_t a = 0, b = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &a, 4}, {NDataColumn::kInt32, &b, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 44);
  EXPECT_FALSE(table.ReadRow());
}

TEST_F(NDataTableTest, StopsAtTheDataEndForShortRowsAndALoneCarriageReturn) {
  // Each file ends in a way that tempts a reader past its data: a row
  // shorter than "<end>", a CR as the very last unit, a line end cut in half.
  struct Case {
    std::u16string text;
    int rows;
    std::int32_t last;
  };
  const Case cases[] = {
      {u"<data>\r\nt\r\n12", 1, 12}, {u"<data>\r\nt\r\n12\r", 1, 12}, {u"<data>\r\nt\r\n12\t3\r", 1, 3},
      {u"<data>\r\nt\r\n<e", 1, 0},  {u"<data>\r\nt\r", 0, -1},       {u"<data>", 0, -1},
  };
  for (const Case& c : cases) {
    // The data alone, no slack after it: the sanitizer sees any overrun.
    const std::vector<std::uint8_t> bytes = Utf16(c.text);
    NDataTable t;
    ASSERT_TRUE(t.OpenMemory(bytes.data(), bytes.size()));
    std::int32_t a = -1, b = -1;
    const NDataColumn columns[] = {
        {NDataColumn::kInt32, &a, 4}, {NDataColumn::kInt32, &b, 4}, {NDataColumn::kEnd, nullptr, 0}};
    t.BindColumns(columns);
    int rows = 0;
    while (t.ReadRow()) ++rows;
    EXPECT_EQ(rows, c.rows) << U8(c.text);
    if (c.rows > 0) {
      EXPECT_EQ(b != 0 ? b : a, c.last) << U8(c.text);
    }
    EXPECT_TRUE(t.IsEnd());
  }
}

TEST_F(NDataTableTest, WideTextColumnKeepsHalfItsSizeMinusTheTerminator) {
  ASSERT_TRUE(Open(u"<data>\r\nt\r\nabcdef\tabcdef\tab\r\n"));
  char16_t eight[4];
  char16_t one[1] = {u'Q'};
  char16_t negative[1] = {u'Q'};
  const NDataColumn columns[] = {{NDataColumn::kWString, eight, 8},
                                 {NDataColumn::kWString, one, 1},
                                 {NDataColumn::kWString, negative, -4},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(std::u16string(eight), u"abc");
  EXPECT_EQ(one[0], u'Q');  // a size below 2 writes nothing
  EXPECT_EQ(negative[0], u'Q');
}

TEST_F(NDataTableTest, ConvertsCellsByColumnType) {
  ASSERT_TRUE(
      Open(u"<data>\r\nt\r\n"
           u" -12abc\t99999999999\t-9223372036854775809\t2.5e1x\t1e-3\t0x1F\tff\tzz\t-1\tcafe\tHello\r\n"));
  std::int32_t i1 = 0, i2 = 0;
  std::int64_t i3 = 0;
  float f = 0;
  double d = 0;
  std::uint32_t h1 = 0, h2 = 0, h3 = 7, h4 = 0, h5 = 0;
  char s[4];
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &i1, 4}, {NDataColumn::kInt32, &i2, 4},        {NDataColumn::kInt64, &i3, 8},
      {NDataColumn::kFloat, &f, 4},  {NDataColumn::kDouble, &d, 8},        {NDataColumn::kHex32, &h1, 4},
      {NDataColumn::kHex32, &h2, 4}, {NDataColumn::kHex32, &h3, 4},        {NDataColumn::kHex32, &h4, 4},
      {NDataColumn::kHex32, &h5, 4}, {NDataColumn::kString, s, sizeof(s)}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(i1, -12);
  EXPECT_EQ(i2, INT_MAX);  // out of range: clamped as the C conversion does
  EXPECT_EQ(i3, LLONG_MIN);
  EXPECT_FLOAT_EQ(f, 25.0f);
  EXPECT_DOUBLE_EQ(d, 0.001);
  EXPECT_EQ(h1, 0x1Fu);
  EXPECT_EQ(h2, 0xFFu);
  EXPECT_EQ(h3, 0u);
  EXPECT_EQ(h4, 0xFFFFFFFFu);
  EXPECT_EQ(h5, 0xCAFEu);
  EXPECT_STREQ(s, "Hel");  // cut to the buffer
}

TEST_F(NDataTableTest, UnknownColumnTypeWritesNothing) {
  ASSERT_TRUE(Open(u"<data>\r\nt\r\n5\t\t6\r\n"));
  std::int32_t a = 77, b = 78, c = 0;
  const NDataColumn columns[] = {
      {42, &a, 4}, {-3, &b, 4}, {NDataColumn::kInt32, &c, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(a, 77);
  EXPECT_EQ(b, 78);
  EXPECT_EQ(c, 6);
}

TEST_F(NDataTableTest, FileWithoutDataLineReadsNoRows) {
  ASSERT_TRUE(Open(u"no data here\r\n1\t2\r\n"));
  std::int32_t a = 0;
  const NDataColumn columns[] = {{NDataColumn::kInt32, &a, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  EXPECT_FALSE(table.ReadRow());
  EXPECT_TRUE(table.IsEnd());
}

TEST_F(NDataTableTest, SeekSectionFindsMarkersInOrderAndCanKeepTheMarkerLine) {
  ASSERT_TRUE(Open(u"<Unique>\r\n1\r\n<title>\tThe title\r\n2\r\n<Middle>\r\nskip\r\n3\r\n"));
  char16_t first[16];
  char16_t second[16];
  const NDataColumn columns[] = {{NDataColumn::kWString, first, sizeof(first)},
                                 {NDataColumn::kWString, second, sizeof(second)},
                                 {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.SeekSection(u"<Title>", -1));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(std::u16string(first), u"<title>");
  EXPECT_EQ(std::u16string(second), u"The title");
  ASSERT_TRUE(table.SeekSection(u"<MIDDLE>", 1));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(std::u16string(first), u"3");
  // The search never goes back.
  EXPECT_FALSE(table.SeekSection(u"<Unique>", 0));
  EXPECT_TRUE(table.IsEnd());
}

TEST_F(NDataTableTest, SeekSectionWithoutUsableMarkerMatchesTheNextLine) {
  const std::u16string tooLong(128, u'x');
  for (const char16_t* marker : {static_cast<const char16_t*>(nullptr), tooLong.c_str()}) {
    ASSERT_TRUE(Open(u"first\r\nsecond\r\n"));
    char16_t cell[16];
    const NDataColumn columns[] = {{NDataColumn::kWString, cell, sizeof(cell)},
                                   {NDataColumn::kEnd, nullptr, 0}};
    table.BindColumns(columns);
    ASSERT_TRUE(table.SeekSection(marker, -1));
    ASSERT_TRUE(table.ReadRow());
    EXPECT_EQ(std::u16string(cell), u"first");
  }
}

TEST_F(NDataTableTest, SkipLinesStepsOverWholeLines) {
  ASSERT_TRUE(Open(u"<data>\r\nt\r\n1\r\n2\r\n3\r\n"));
  std::int32_t v = 0;
  const NDataColumn columns[] = {{NDataColumn::kInt32, &v, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  table.SkipToData(1);
  table.SkipLines(0);
  table.SkipLines(-2);
  table.SkipLines(2);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 3);
  table.SkipLines(50);
  EXPECT_TRUE(table.IsEnd());
}

TEST_F(NDataTableTest, HundredColumnsShowTheOverflowBoxNinetyNineDoNot) {
  std::int32_t values[101] = {};
  std::vector<NDataColumn> columns;
  for (int i = 0; i < 101; ++i) columns.push_back({NDataColumn::kInt32, &values[i], 4});

  std::vector<NDataColumn> list(columns.begin(), columns.begin() + 99);
  list.push_back({NDataColumn::kEnd, nullptr, 0});
  table.BindColumns(list.data());
  EXPECT_EQ(table.BoundColumnCount(), 99);
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  for (int count : {100, 101}) {
    platform::ClearMessageBoxLog();
    list.assign(columns.begin(), columns.begin() + count);
    list.push_back({NDataColumn::kEnd, nullptr, 0});
    table.BindColumns(list.data());
    EXPECT_EQ(table.BoundColumnCount(), 100);
    const auto boxes = platform::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u) << count;
    EXPECT_EQ(boxes[0].text, u"DATA TYPE COLUMN OVER");
    EXPECT_EQ(boxes[0].caption, u"ERROR");
  }
  // Loading goes on with the 100 columns.
  std::u16string row = u"<data>\r\nt\r\n";
  for (int i = 0; i < 101; ++i) row += (i ? u"\t" : u"") + platform::Utf8ToUtf16(std::to_string(i + 1));
  ASSERT_TRUE(Open(row + u"\r\n"));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[99], 100);
  EXPECT_EQ(values[100], 0);
}

TEST_F(NDataTableTest, HeadedFileIsDecodedAndAnOverlongHeaderIsPlainText) {
  const std::vector<std::uint8_t> body = Utf16(u"<data>\r\nt\r\n42\r\n", true);
  const std::vector<std::uint8_t> headed = NcrEncodeFile(body.data(), body.size(), 0x5A);
  std::int32_t v = 0;
  const NDataColumn columns[] = {{NDataColumn::kInt32, &v, 4}, {NDataColumn::kEnd, nullptr, 0}};
  ASSERT_TRUE(table.OpenMemory(headed.data(), headed.size()));
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 42);

  // A header whose body length is larger than the file: read as plain text,
  // header bytes included, so the data line is still found after them.
  std::vector<std::uint8_t> fake(24, 0);
  fake[0] = 'N';
  fake[1] = 'C';
  fake[2] = 'R';
  fake[4] = 1;
  fake[6] = 1;
  fake[8] = 0xFF;
  fake[9] = 0xFF;
  const std::vector<std::uint8_t> plain = Utf16(u"\r\n<data>\r\nt\r\n43\r\n");
  fake.insert(fake.end(), plain.begin(), plain.end());
  ASSERT_TRUE(table.OpenMemory(fake.data(), fake.size()));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 43);
}

TEST_F(NDataTableTest, OddLastByteIsIgnored) {
  std::vector<std::uint8_t> bytes = Utf16(u"<data>\r\nt\r\n9");
  bytes.push_back('7');
  ASSERT_TRUE(table.OpenMemory(bytes.data(), bytes.size()));
  std::int32_t v = 0;
  const NDataColumn columns[] = {{NDataColumn::kInt32, &v, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 9);
}

TEST_F(NDataTableTest, OpensFilesByEitherPathFormAndFailsForMissingOnes) {
  testdata::TempDir dir;
  const std::string path = dir.Write("Item/Table.ndt", Utf16(u"<data>\r\nt\r\n5\r\n", true));
  std::int32_t v = 0;
  const NDataColumn columns[] = {{NDataColumn::kInt32, &v, 4}, {NDataColumn::kEnd, nullptr, 0}};
  table.BindColumns(columns);
  ASSERT_TRUE(table.Open(path));
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 5);
  ASSERT_TRUE(table.Open(platform::Utf8ToUtf16(path)));  // the bound columns stay
  ASSERT_TRUE(table.ReadRow());
  EXPECT_EQ(v, 5);
  EXPECT_FALSE(table.Open(dir.File("Item/Missing.ndt")));
  EXPECT_FALSE(table.ReadRow());
  EXPECT_TRUE(table.IsEnd());
}

}  // namespace
