#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "platform/MessageBox.h"
#include "support/NDataTable.h"
#include "ui/services/cltOneByteBody.h"
#include "ui/services/cltShapeCodeTable.h"
#include "ui/services/cltShapeManager.h"

namespace {

std::unique_ptr<cltShapeCode> Entry(std::uint16_t code, const char* text, std::uint16_t value) {
  auto entry = std::make_unique<cltShapeCode>();
  entry->m_nCode = code;
  std::strncpy(entry->m_szCodeText, text, sizeof(entry->m_szCodeText) - 1);
  entry->m_nValue = value;
  return entry;
}

}  // namespace

TEST(ShapeCodeTable, LookupsBothWays) {
  cltShapeCodeTable table;
  EXPECT_EQ(table.AddEntry(0, Entry(7, "H07", 0)), 0);
  EXPECT_EQ(table.AddEntry(0, Entry(9, "H09", 0)), 1);
  EXPECT_EQ(table.AddEntry(0, Entry(9, "H09b", 0)), 2);  // same code: unreachable by code
  EXPECT_EQ(table.AddEntry(1, Entry(0xFFFF, "R65535", 0)), 0);
  EXPECT_EQ(table.AddEntry(2, Entry(3, "M03", 12)), 0);
  EXPECT_EQ(table.AddEntry(2, Entry(4, "M04", 0)), 1);

  struct Case {
    int kind;
    int code;
    int index;
  } cases[] = {
      {0, 7, 0}, {0, 9, 1}, {0, 8, -1}, {1, 0xFFFF, 0}, {2, 4, 1}, {3, 7, -1}, {4, 7, -1}, {-1, 7, -1},
  };
  for (const Case& c : cases) {
    const int index = table.FindIndex(c.kind, static_cast<std::uint16_t>(c.code));
    EXPECT_EQ(index, c.index) << c.kind << "/" << c.code;
    if (index >= 0) {
      EXPECT_EQ(table.GetEntry(c.kind, index)->m_nCode, c.code);  // and back
    }
  }
  EXPECT_STREQ(table.GetEntry(0, 2)->m_szCodeText, "H09b");
  EXPECT_STREQ(table.GetHeadCodeText(9), "H09");
  EXPECT_STREQ(table.GetHairCodeText(0xFFFF), "R65535");
  EXPECT_EQ(table.GetHairCodeText(7), nullptr);  // a head code is not a hair code
  EXPECT_EQ(table.GetEntry(0, 10), nullptr);
  EXPECT_EQ(table.GetEntry(0, -1), nullptr);
  EXPECT_EQ(table.GetEntry(4, 0), nullptr);
  EXPECT_EQ(table.GetEntry(0, 3), nullptr);  // empty place

  char out[32] = "keep";
  EXPECT_EQ(table.GetHairMap(3, out), 12);
  EXPECT_STREQ(out, "M03");
  std::strcpy(out, "keep");
  EXPECT_EQ(table.GetHairMap(4, out), 0);  // value 0, text filled all the same
  EXPECT_STREQ(out, "M04");
  std::strcpy(out, "keep");
  EXPECT_EQ(table.GetHairMap(5, out), 0);
  EXPECT_STREQ(out, "keep");
}

TEST(ShapeCodeTable, RowsHoldTenPlaces) {
  cltShapeCodeTable table;
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(table.AddEntry(3, Entry(static_cast<std::uint16_t>(100 + i), "S", 0)), i);
  EXPECT_EQ(table.AddEntry(3, Entry(200, "S", 0)), -1);
  EXPECT_EQ(table.FindIndex(3, 200), -1);
  EXPECT_EQ(table.FindIndex(3, 109), 9);
  EXPECT_EQ(table.AddEntry(4, Entry(1, "X", 0)), -1);
  // A kind with nothing loaded.
  EXPECT_EQ(table.FindIndex(1, 100), -1);
  char out[32] = "";
  EXPECT_EQ(table.GetHairMap(100, out), 0);
}

TEST(OneByteBody, KeepsTheLowByte) {
  struct Case {
    std::int32_t value;
    std::uint8_t byte;
  } cases[] = {{2, 2}, {258, 2}, {255, 255}, {-1, 255}, {0x7FFFFF00, 0}};
  for (const Case& c : cases) {
    cltOneByteBody body;
    const cltOneByteBody* address = &body.Set(c.value);
    EXPECT_EQ(address, &body);
    EXPECT_EQ(body.m_Value, c.byte) << c.value;
    static_assert(sizeof(cltOneByteBody) == 1);
  }
}

TEST(ShapeManager, TablesFillTheirKindsAndAFullKindDropsRowsWithANotice) {
  platform::RecordMessageBoxes(true);
  platform::ClearMessageBoxLog();
  std::vector<std::u16string> rows;
  for (int i = 0; i < 11; ++i)
    rows.push_back(std::u16string(u"") + static_cast<char16_t>(u'0' + i % 10) + u"\t5\tHAIR" +
                   static_cast<char16_t>(u'A' + i) + u"\t" + static_cast<char16_t>(u'1' + i % 9));
  const std::vector<std::uint8_t> bytes = MakeNdt(rows);
  NDataTable table;
  ASSERT_TRUE(table.OpenMemory(bytes.data(), bytes.size()));
  cltShapeManager manager;
  manager.LoadKind(2, table);
  const cltShapeCodeTable& codes = manager.GetCodeTable();
  ASSERT_NE(codes.GetEntry(2, 9), nullptr);
  EXPECT_STREQ(codes.GetEntry(2, 0)->m_szCodeText, "HAIRA");
  EXPECT_EQ(codes.GetEntry(2, 0)->GetValue(), 1);
  EXPECT_EQ(std::u16string(codes.GetEntry(2, 0)->m_szName), u"NULL");  // no text table loaded
  char out[32] = "keep";
  EXPECT_EQ(codes.GetHairMap(3, out), 4);
  EXPECT_STREQ(out, "HAIRD");
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Data Full");
  EXPECT_EQ(boxes[0].text, u"ShapeCode:[HAIRK]");
  platform::RecordMessageBoxes(false);
}

TEST(ShapeManager, MissingTablesLeaveEveryKindEmpty) {
  cltShapeManager manager;
  manager.Load(u"no/such/folder");
  const cltShapeCodeTable& codes = manager.GetCodeTable();
  char out[32] = "keep";
  for (int kind = 0; kind < cltShapeCodeTable::kKinds; ++kind) {
    EXPECT_EQ(codes.FindIndex(kind, 0), -1);
    EXPECT_EQ(codes.GetEntry(kind, 0), nullptr);
  }
  EXPECT_EQ(codes.GetHairMap(0, out), 0);
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(codes.GetHeadCodeText(0), nullptr);
}
