#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "support/NDataTable.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/services/IEngineTextureCache.h"
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/IDUIResourceManager.h"

namespace {

CDUIEmoticonTable MakeTable(const std::vector<std::u16string>& rows) {
  std::vector<std::u16string> lines = {u"shortcut\ttag\tflag\td0\td1\td2\td3\td4\tdesc"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  const auto bytes = MakeNdt(lines);
  NDataTable file;
  EXPECT_TRUE(file.OpenMemory(bytes.data(), bytes.size()));
  CDUIEmoticonTable table;
  table.LoadTable(file);
  return table;
}

std::u16string Replace(const CDUIEmoticonTable& table, const std::u16string& text, int capacity) {
  std::vector<char16_t> buffer(capacity + 1, 0);
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < capacity; ++i) buffer[i] = text[i];
  table.ReplaceEmoticonShortcuts(buffer.data(), capacity);
  return std::u16string(buffer.data());
}

}  // namespace

TEST(EmoticonTable, LoadAndLookups) {
  CDUIEmoticonTable table = MakeTable({
      u":)\t{E105}\t1\t100\t110\t120\t130\t140\tsmile",
      u":)\t{E106}\t0\t1\t1\t1\t1\t1\tsecond smile",
      u";p\t{E012}\t0\t0\t0\t0\t0\t0\twink",
      u":)))\t{E105}\t1\t0\t0\t0\t0\t0\tlaugh",
  });
  EXPECT_EQ(table.GetCount(), 3);  // the second ":)" row is dropped
  char16_t shortcut[8] = {};
  const CDUIEmoticon* smile = table.GetEmoticon(1, 5, shortcut, 8);
  ASSERT_NE(smile, nullptr);
  EXPECT_EQ(std::u16string(shortcut), u":)");  // the first in shortcut order with that tag
  EXPECT_EQ(smile->m_strDescription, u"smile");
  EXPECT_TRUE(smile->m_bFlag);
  EXPECT_EQ(smile->m_Durations[4], 140);
  char16_t small[3] = {};
  ASSERT_NE(table.GetEmoticon(0, 12, small, 3), nullptr);
  EXPECT_EQ(std::u16string(small), u";p");
  EXPECT_EQ(table.GetEmoticon(1, 6, shortcut, 8), nullptr);
  struct Case {
    int group;
    int number;
  } rejected[] = {{10, 5}, {-1, 5}, {1, 100}, {1, -3}};
  for (const Case& c : rejected) EXPECT_EQ(table.GetEmoticon(c.group, c.number, shortcut, 8), nullptr);
  EXPECT_EQ(table.FindEmoticonByTag(u"{E012}")->m_strDescription, u"wink");
  EXPECT_EQ(table.FindEmoticonByTag(u"{E01}"), nullptr);
}

TEST(EmoticonTable, ReplacingShortcuts) {
  CDUIEmoticonTable table = MakeTable({
      u":)\t{E105}\t1\t0\t0\t0\t0\t0\t",
      u":)>\t{E107}\t1\t0\t0\t0\t0\t0\t",
      u"zz\t{E001}\t1\t0\t0\t0\t0\t0\t",
  });
  struct Case {
    const char16_t* text;
    int capacity;
    const char16_t* expected;
  } cases[] = {
      {u"hi :) there :)", 100, u"hi {E105} there {E105}"},
      {u"a:)>b", 100, u"a{E105}>b"},  // ":)" sorts first and is replaced first
      {u"zzz", 100, u"{E001}z"},
      {u"no tags", 100, u"no tags"},
      {u"a{E1", 100, u"a"},  // shorter than five characters
      {u"abcdef{", 100, u"abcdef"},
      {u"x:)", 6, u"x"},  // "x{E105}" cut to "x{E10": the unfinished tag goes
      {u"xy:)", 9, u"xy{E105}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Replace(table, c.text, c.capacity), c.expected);

  std::u16string big(4090, u'.');
  big += u":)";
  const std::u16string out = Replace(table, big, 4096);
  EXPECT_EQ(out.size(), 4090u);  // "{E1" would remain at the cut and is removed
}

TEST(EmoticonTable, MissingFileGivesNoEmoticons) {
  CDUIEmoticonTable table;
  table.Load(u"NO_SUCH_LANGUAGE");
  EXPECT_EQ(table.GetCount(), 0);
  table.Load(std::u16string(300, u'L'));  // path too long
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_EQ(Replace(table, u"x :)", 20), u"x :)");
}

namespace {

class SheetRenderer : public IDUIResourceManager {
 public:
  bool RegisterDialog(CDUIDialog*) override { return true; }
  void UnregisterDialog(CDUIDialog*) override {}
  int GetDialogCount() const override { return 0; }
  CDUIDialog* GetDialogAt(int) const override { return nullptr; }
  void SetActiveDialog(CDUIDialog*) override {}
  CDUIDialog* GetActiveDialog() const override { return nullptr; }
  bool IsReady() const override { return true; }
  void SetReady(bool) override {}
  void EnableKeyboardInputForAllDialogs() override {}
  int AddTexture(const char16_t* fileName) override {
    if (failNext) {
      failNext = false;
      return -1;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (std::u16string(nodes[i].m_strFileName) == fileName) return static_cast<int>(i);
    nodes.emplace_back();
    std::u16string(fileName).copy(nodes.back().m_strFileName, 259);
    return static_cast<int>(nodes.size()) - 1;
  }
  CDUITextureNode* GetTextureNode(int index) override {
    return index >= 0 && index < static_cast<int>(nodes.size()) ? &nodes[index] : nullptr;
  }
  int AddFont(const char16_t*, int, int) override { return -1; }
  CDUIFontNode* GetFontNode(int) override { return nullptr; }
  void TooltipForgetDialog(CDUIDialog*) override {}
  platform::WindowHandle GetWindow() const override { return nullptr; }

  std::vector<CDUITextureNode> nodes;
  bool failNext = false;
};

class EngineCache : public IEngineTextureCache {
 public:
  int FindEngineTexture(const char* name) override {
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
  }
  void* GetEngineTexture(int index) override {
    return index < static_cast<int>(names.size()) ? &names[index] : nullptr;
  }
  std::vector<std::string> names;
};

std::vector<int> Edges(void (*cell)(int, DUIRect*), int columns, int rows, bool vertical) {
  std::vector<int> edges;
  const int count = vertical ? rows : columns;
  for (int i = 0; i < count; ++i) {
    DUIRect rect;
    cell(vertical ? i * columns : i, &rect);
    edges.push_back(vertical ? rect.top : rect.left);
    if (i + 1 == count) edges.push_back(vertical ? rect.bottom : rect.right);
  }
  return edges;
}

}  // namespace

TEST(IconSheets, CellRectangles) {
  const std::vector<int> item_cols = {0, 40, 80, 120, 160, 200, 240, 279, 320, 359, 400};
  const std::vector<int> item_rows = {0, 40, 80, 120, 160, 199, 240, 279, 320, 360, 399, 440, 480};
  EXPECT_EQ(Edges(&CDUIIconSheets::ItemIconCell, 10, 12, false), item_cols);
  EXPECT_EQ(Edges(&CDUIIconSheets::ItemIconCell, 10, 12, true), item_rows);
  EXPECT_EQ(Edges(&CDUIIconSheets::IconCell12, 12, 12, false), item_rows);
  EXPECT_EQ(Edges(&CDUIIconSheets::IconCell12, 12, 12, true), item_rows);
  std::vector<int> emo_cols, emo_rows;
  for (int i = 0; i <= 15; ++i) emo_cols.push_back(i * 30);
  for (int i = 0; i <= 9; ++i) emo_rows.push_back(i * 30);
  EXPECT_EQ(Edges(&CDUIIconSheets::EmoticonCell, 15, 9, false), emo_cols);
  EXPECT_EQ(Edges(&CDUIIconSheets::EmoticonCell, 15, 9, true), emo_rows);

  struct Case {
    void (*cell)(int, DUIRect*);
    int n;
    DUIRect rect;
  } cases[] = {
      {&CDUIIconSheets::ItemIconCell, 17, {279, 40, 320, 80}},
      {&CDUIIconSheets::EmoticonCell, 16, {30, 30, 60, 60}},
      {&CDUIIconSheets::ItemIconCell, 120, {0, 480, 40, 520}},  // beyond the last cell: below the grid
      {&CDUIIconSheets::EmoticonCell, -1, {-30, 0, 0, 30}},     // negative: to the left
  };
  for (const Case& c : cases) {
    DUIRect rect;
    c.cell(c.n, &rect);
    EXPECT_EQ(rect, c.rect) << c.n;
  }
}

TEST(IconSheets, SheetsAndElements) {
  SheetRenderer renderer;
  EngineCache engine;
  CDUIIconSheets sheets(&renderer, &engine);
  sheets.OnDeviceCreated();
  EXPECT_EQ(sheets.GetImageSheet(2), 0);  // no file: the first texture record
  EXPECT_EQ(sheets.GetImageSheet(7), -1);
  int texture = -1;
  DUIRect rect;
  ASSERT_TRUE(sheets.GetEmoticonCell(&texture, &rect, 1, 16));
  char16_t name[260] = {};
  sheets.GetTextureFileName(texture, name);
  EXPECT_EQ(std::u16string(name), u".\\LANG\\ALL\\EMO\\Emo002.tga");
  EXPECT_FALSE(sheets.GetEmoticonCell(&texture, &rect, 2, 0));

  CDUIElement element;
  element.SetTexture(5, nullptr, 0x80FF0000u);
  EXPECT_FALSE(sheets.SetItemIcon(&element, 29, 0));
  EXPECT_EQ(element.m_nTextureIndex, 5);
  renderer.failNext = true;
  EXPECT_TRUE(sheets.SetItemIcon(&element, 3, 17));  // the load fails: tried again next time
  EXPECT_EQ(element.m_nTextureIndex, -1);
  EXPECT_TRUE(sheets.SetItemIcon(&element, 3, 17));
  sheets.GetTextureFileName(element.m_nTextureIndex, name);
  EXPECT_EQ(std::u16string(name), u"DUI/Image/ITEMIMG3_40X40_00_000.tga");
  EXPECT_EQ(element.m_rcTexture, (DUIRect{279, 40, 320, 80}));
  EXPECT_EQ(element.m_TextureColor.m_States[0], 0x80FF0000u);  // colours kept

  EXPECT_TRUE(sheets.SetSkillIcon(&element, 3, 13));
  EXPECT_EQ(element.m_nTextureIndex, sheets.GetSkillSheet(3));
  EXPECT_EQ(element.m_rcTexture, (DUIRect{40, 40, 80, 80}));
  EXPECT_FALSE(sheets.SetSkillIcon(&element, 4, 0));
  EXPECT_FALSE(sheets.SetUpgradeKindIcon(&element, 1, 0));
  EXPECT_TRUE(sheets.SetUpgradeKindIcon(&element, 0, 0));
  sheets.GetTextureFileName(element.m_nTextureIndex, name);
  EXPECT_EQ(std::u16string(name), u"NGImg/BFUpgradeKind_40X40.tga");
  EXPECT_FALSE(sheets.SetEmoticon(&element, -1, 0));

  const int engineIndex = sheets.GetItemSheetEngine(28);
  EXPECT_EQ(engine.names.at(engineIndex), "DUI/Image/ITEMIMG28_40X40_00_000.tga");
  EXPECT_EQ(sheets.GetItemSheetEngine(28), engineIndex);  // loaded once
  EXPECT_EQ(engine.names.size(), 1u);
  EXPECT_EQ(sheets.GetItemSheetEngine(29), -1);
  EXPECT_NE(sheets.GetEngineTexture(engineIndex), nullptr);
}
