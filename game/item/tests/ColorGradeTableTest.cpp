// The colours of the item grades read from the colour-grade table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/item/cltColorGradeTable.h"
#include "game/item/tests/ItemTestData.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NDataTable.h"

namespace {

std::vector<std::uint8_t> GradeFile(const std::vector<std::u16string>& rows) {
  std::vector<std::u16string> lines = {u"<DATA>", u"Grade\tNote\tRed\tGreen\tBlue"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  return itemtest::Table(lines);
}

cltColorGradeTable Read(const std::vector<std::u16string>& rows) {
  const std::vector<std::uint8_t> bytes = GradeFile(rows);
  cltColorGradeTable table;
  NDataTable file;
  if (file.OpenMemory(bytes.data(), bytes.size())) table.ReadTable(file);
  return table;
}

TEST(ColorGradeTable, TheManagerReadsTheColoursAtConstruction) {
  itemtest::LoadTexts();
  platform::ClearMessageBoxLog();
  ItemDataServices services;
  services.root = itemtest::TempFolder("colors");
  itemtest::WriteFile(
      services.root + "/Item/Help/ColorGrade.ndt",
      GradeFile({u"NORMAL\twhite\t255\t255\t255", u"HIGH\tgreen\t30\t200\t40", u"LUXURY\tblue\t10\t20\t250",
                 u"RARE\tgold\t250\t200\t0", u"LEGEND\tred\t240\t16\t8"}));
  cltItemManager manager(services);
  const cltColorGradeTable& colors = *manager.GetColorGradeTable();
  EXPECT_EQ(colors.GetColor(0), 0x00FFFFFFu);
  EXPECT_EQ(colors.GetColor(1), 0x0028C81Eu);
  EXPECT_EQ(colors.GetColor(2), 0x00FA140Au);
  EXPECT_EQ(colors.GetColor(3), 0x0000C8FAu);
  EXPECT_EQ(colors.GetColor(4), 0x000810F0u);
  for (int grade : {-1, 5, 100}) EXPECT_EQ(colors.GetColor(grade), 0u) << grade;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  std::filesystem::remove_all(services.root);
}

TEST(ColorGradeTable, AMissingFileLeavesEveryColourBlackWithoutAMessage) {
  itemtest::LoadTexts();
  platform::ClearMessageBoxLog();
  ItemDataServices services;
  services.root = itemtest::TempFolder("nocolors");
  cltItemManager manager(services);
  for (int grade = 0; grade < cltColorGradeTable::kGrades; ++grade)
    EXPECT_EQ(manager.GetColorGradeTable()->GetColor(grade), 0u) << grade;
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  std::filesystem::remove_all(services.root);
}

TEST(ColorGradeTable, RowsAreCutToEightBitsAndLaterRowsWin) {
  const cltColorGradeTable table = Read({u"RARE\tfirst\t1\t2\t3", u"RARE\tsecond\t300\t-1\t256",
                                         u"HIGH\tno blue\t5\t6", u"LEGEND\twords\tred\tgreen\t7"});
  // 300 & 0xFF = 44, -1 & 0xFF = 255, 256 & 0xFF = 0.
  EXPECT_EQ(table.GetColor(3), 0x0000FF2Cu);
  // A short row reads its missing cells as 0, a cell without a number too.
  EXPECT_EQ(table.GetColor(1), 0x00000605u);
  EXPECT_EQ(table.GetColor(4), 0x00070000u);
}

TEST(ColorGradeTable, UnknownCodesGoToGradeZero) {
  const struct {
    const char16_t* code;
    std::uint32_t normal;
  } cases[] = {
      {u"NORMAL", 0x00030201u}, {u"NULL", 0x00030201u},  {u"", 0x00030201u},
      {u"rare", 0x00030201u},   {u"BOGUS", 0x00030201u}, {u"LEGENDARY", 0x00030201u},
  };
  for (const auto& c : cases) {
    const cltColorGradeTable table = Read({std::u16string(c.code) + u"\tnote\t1\t2\t3"});
    EXPECT_EQ(table.GetColor(0), c.normal) << platform::Utf16ToUtf8(c.code);
    for (int grade = 1; grade < cltColorGradeTable::kGrades; ++grade) EXPECT_EQ(table.GetColor(grade), 0u);
  }
}

}  // namespace
