#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/map/MapListTarget.h"
#include "game/map/cltAStar.h"
#include "game/map/cltHeadlessWorld.h"
#include "game/map/cltMapCommon.h"
#include "game/map/cltMapManager.h"
#include "platform/MessageBox.h"

namespace {

std::string TempFolder(const std::string& name) {
  const std::string path = (std::filesystem::temp_directory_path() / ("vm_maps_" + name)).string();
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

// A UTF-16LE table file with a byte-order mark and CR LF lines.
void WriteTable(const std::string& path, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.put(static_cast<char>(0xFF));
  out.put(static_cast<char>(0xFE));
  for (const std::string& line : lines) {
    for (char c : line + "\r\n") {
      out.put(c);
      out.put(0);
    }
  }
}

void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// One row of MapInfo.ndt: 37 columns, defaults overridden by column number.
std::string MapRow(std::map<int, std::string> cells) {
  std::string row;
  for (int c = 1; c <= 37; ++c) {
    std::string cell = "0";
    if (c == 3 || c == 6 || c == 16 || c == 20 || c == 34 || c == 35) cell = "NULL";
    if (c == 4) cell = "NULL";
    if (c == 23 || c == 29 || c == 30 || c == 31) cell = "-1";
    auto it = cells.find(c);
    if (it != cells.end()) cell = it->second;
    row += (c > 1 ? "\t" : "") + cell;
  }
  return row;
}

const char16_t* VillageName(int village) {
  switch (village) {
    case 1:
      return u"Old_Town";
    case 2:
      return u"Harbour";
    default:
      return nullptr;
  }
}

class MapManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = TempFolder("manager");
    WriteTable(root_ + "/NMap/MapTypeInfo.ndt",
               {"<data>", "Folder\tName\tX\tY", "MainMap\tx\t1\t2", "Gogh4\tx\t0\t0", "Gogh3\tx\t0\t0",
                "MainMap\tx\t0\t0", "NoSuchFolder\tx\t0\t0"});
    WriteTable(
        root_ + "/NMap/MapInfo.ndt",
        {"<data>", "header",
         MapRow(
             {{1, "1"}, {4, "MainMap"}, {5, "1"}, {10, "1"}, {23, "7"}, {24, "1"}, {31, "3"}, {35, "TRUE"}}),
         MapRow({{1, "3"}, {4, "Gogh4"}, {5, "2"}, {19, "4"}, {20, "PARTY"}}),
         MapRow({{1, "4"}, {4, "Nowhere"}, {5, "2"}, {19, "4"}}),
         MapRow({{1, "5"}, {4, "NULL"}, {5, "2"}, {19, "4"}}), MapRow({{1, "6"}, {4, "Gogh3"}, {19, "250"}}),
         MapRow({{1, "2500"}, {4, "Gogh3"}, {19, "5"}}), MapRow({{1, "7"}, {4, "MainMap"}, {5, "2"}})});
    WriteText(root_ + "/nmap/MainMap/MainMap.Map", "kind 2\n....\n.#..\n....\n");
    WriteText(root_ + "/nmap/Gogh4/Gogh4.Map", "......\n......\n");
    platform::ClearMessageBoxLog();
  }
  std::string root_;
};

TEST_F(MapManagerTest, RowsNamesTypesAndDungeonCounts) {
  cltMapManager manager(2, 0, this, cltMapLookups{VillageName, nullptr});
  manager.Init(root_);
  const auto boxes = platform::MessageBoxLog();
  // The duplicate map type, the unknown map type of row 4 and the dungeon
  // kind overflow of row 6.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption, u"Fds8923jf");
  EXPECT_EQ(boxes[0].text, u"fdfvfD:1 MainMap");
  EXPECT_EQ(boxes[1].caption, u"MapInfo Error");
  EXPECT_EQ(boxes[1].text, u"4 : No MapType - Nowhere ");
  EXPECT_EQ(boxes[2].caption, u"SetMapBasicInfo");

  EXPECT_EQ(manager.GetMapType(1), 1);
  EXPECT_TRUE(manager.IsField(1));
  EXPECT_TRUE(manager.IsAvailable(1));
  EXPECT_FALSE(manager.IsAvailable(4));  // dropped
  EXPECT_EQ(manager.GetMapType(5), 0);   // "NULL" is kept with type 0
  EXPECT_TRUE(manager.IsAvailable(5));
  EXPECT_EQ(manager.GetMapInfo(3)->indunType, 2);
  EXPECT_EQ(manager.GetMapInfo(1)->worldMapFlag, 1);
  EXPECT_EQ(manager.GetMapInfo(1)->value36, -1);
  EXPECT_EQ(manager.GetMapInfo(6)->indunKind, 250);
  EXPECT_EQ(manager.GetIndunKind(2000), -1);
  EXPECT_EQ(manager.GetMapInfo(2000), nullptr);
  // Only stored rows count for their dungeon kind.
  EXPECT_EQ(manager.GetIndunMaps(4)->firstMap, 3);
  EXPECT_EQ(manager.GetIndunMaps(4)->mapCount, 2);
  EXPECT_EQ(manager.GetIndunMaps(5)->mapCount, 0);

  char16_t name[32];
  ASSERT_TRUE(manager.GetMapName(1, name));
  EXPECT_EQ(std::u16string(name), u"Old Town");
  EXPECT_FALSE(manager.GetMapName(2000, name));
  EXPECT_EQ(manager.FindMapByDisplayName(u"Old Town"), 1);
  EXPECT_EQ(manager.FindMapByName(u"Old Town"), -1);
  EXPECT_EQ(manager.FindMapByName(u"Old_Town"), 1);
  EXPECT_EQ(manager.FindMapByAtmosphereKey(7), 1);
  EXPECT_EQ(manager.FindMapByAtmosphereKey(-1), -1);

  int index = 1;
  EXPECT_TRUE(manager.ResolveRedirect(&index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(manager.ResolveRedirect(&index));  // -1 keeps the index
  EXPECT_EQ(index, 3);
  manager.SetMapEnabled(3, 0);
  EXPECT_FALSE(manager.IsAvailable(3));
  EXPECT_EQ(manager.GetWorldMapStartView(), 4);
  EXPECT_TRUE(cltMapManager::IsSpecialMap169(169));
}

TEST_F(MapManagerTest, LoadingMapsThroughTheWorld) {
  cltMapManager manager(2, 0, this, cltMapLookups{VillageName, nullptr});
  manager.Init(root_);
  cltHeadlessWorld world(root_);
  manager.SetWorld(&world);
  platform::ClearMessageBoxLog();

  ASSERT_TRUE(manager.LoadMap(130, 3, 2));
  EXPECT_FLOAT_EQ(world.GetFieldOfView(), 110.0f);
  EXPECT_EQ(world.GetLoadedPath(0), "./nmap\\Gogh4\\Gogh4.Map");
  ASSERT_NE(manager.GetMap(3), nullptr);
  EXPECT_EQ(manager.GetMap(3)->GetWidth(), 6);
  EXPECT_EQ(manager.GetMapVillage(3), 2);
  EXPECT_EQ(manager.GetMap(3)->GetBaseName(), "nmap\\Gogh4\\Gogh4");

  EXPECT_EQ(manager.LoadMapByIndex(1, 0), 1);
  EXPECT_FLOAT_EQ(world.GetFieldOfView(), 55.0f);  // header map kind 2
  EXPECT_TRUE(manager.SetCurrentMap(1));
  EXPECT_EQ(manager.GetCurrentMapObject(), manager.GetMap(1));
  EXPECT_EQ(manager.ReloadMap(1, 0), 0);  // already loaded

  // The map's cells serve the path finder.
  cltAStar astar;
  astar.SetFieldCells(manager.GetMap(1)->GetCells());
  std::int32_t route[30];
  int count = 15;
  EXPECT_TRUE(astar.FindPath(1, 0, 0, 1, 3, 1, route, &count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(route[0], 3);

  EXPECT_TRUE(manager.LoadBattleWorldMap(1, 1, 0, 2));
  EXPECT_FLOAT_EQ(world.GetFieldOfView(), 65.0f);
  EXPECT_FALSE(manager.LoadBattleWorldMap(1, 1, 0, 3));
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  // Type 0 has no folder; a missing map file fails the world.
  EXPECT_FALSE(manager.LoadMap(0, 5, 0));
  EXPECT_EQ(manager.LoadMapByIndex(5, 0), 0);
  EXPECT_FALSE(manager.LoadMap(129, 6, 0));
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"LoadWorld Error!!!!!!!");
  EXPECT_EQ(boxes[0].caption, u"cltMapManager::LoadMap");
  EXPECT_EQ(manager.GetMap(6), nullptr);

  EXPECT_TRUE(manager.DeleteMap(1));
  EXPECT_EQ(manager.GetCurrentMapObject(), nullptr);
  EXPECT_FALSE(manager.DeleteMap(1));
  EXPECT_TRUE(manager.DeleteAllMaps());
  EXPECT_EQ(manager.GetMap(3), nullptr);
}

class RecordingList : public MapListTarget {
 public:
  bool GetSelectedData(std::intptr_t* data) override {
    if (selected < 0) return false;
    *data = selected;
    return true;
  }
  void Reset() override { lines.clear(); }
  void Add(const char16_t* text, std::intptr_t data) override { lines.emplace_back(text, data); }
  bool SelectData(std::intptr_t data) override {
    for (const auto& line : lines) {
      if (line.second == data) {
        selected = data;
        return true;
      }
    }
    selected = -1;
    return false;
  }
  std::vector<std::pair<std::u16string, std::intptr_t>> lines;
  std::intptr_t selected = -1;
};

int CountOnMap(int table, int mapIndex) {
  if (table == 0 && mapIndex == 1) return 2;
  return table == 1 && mapIndex == 7 ? 1 : 0;
}

TEST_F(MapManagerTest, DeveloperMapList) {
  cltMapManager manager(2, 0, this, cltMapLookups{VillageName, nullptr});
  manager.Init(root_);
  RecordingList list;
  list.lines.emplace_back(u"stale", 99);
  list.selected = 7;
  // Maps 1 and 7 have placements; the others are dungeon maps, dropped or
  // without a name.
  EXPECT_TRUE(manager.FillMapListBox(list, false, CountOnMap));
  EXPECT_EQ(list.lines, (std::vector<std::pair<std::u16string, std::intptr_t>>{{u"1:Old Town(2)(0)", 1},
                                                                               {u"7:Harbour(0)(1)", 7}}));
  list.selected = 3;
  EXPECT_FALSE(manager.FillMapListBox(list, true, nullptr));
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_EQ(list.lines[1].first, u"7:Harbour(0)(0)");
}

TEST_F(MapManagerTest, MissingTablesShowTheirBoxes) {
  cltMapManager manager(2, 0, nullptr);
  manager.Init(root_ + "/none");
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption, u"fsd39f");
  EXPECT_EQ(boxes[1].text, u"LoadFail MapTypeInfo.ndt()");
  EXPECT_EQ(boxes[2].text, u"LoadFail MapInfo.ndt");
  EXPECT_EQ(manager.GetMapType(1), 0);
  EXPECT_EQ(cltMapTypeManager::GetMapTypeId("Gogh3"), 129);
  EXPECT_EQ(manager.GetMapTypeManager().GetFolderName(129), nullptr);
}

}  // namespace
