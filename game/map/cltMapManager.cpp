#include "game/map/cltMapManager.h"

#include <cstdio>
#include <cstring>

#include "game/common/GameText.h"
#include "game/map/IMapWorld.h"
#include "game/map/MapListTarget.h"
#include "game/map/cltMapCommon.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {

constexpr bool Valid(int mapIndex) { return mapIndex >= 0 && mapIndex < cltMapManager::kMaps; }

void StoreName(char16_t (&out)[32], const char16_t* text) { CopyWideText(out, text); }

}  // namespace

cltMapManager::cltMapManager() : cltMapManager(2, 0, this) {}

cltMapManager::cltMapManager(int runMode, int, const void* villageManager, Lookups lookups)
    : mapInfo_(std::make_unique<cltMapInfo[]>(kMaps)),
      villageManager_(villageManager),
      runMode_(runMode),
      maps_(std::make_unique<std::unique_ptr<cltMapCommon>[]>(kMaps)),
      mapTypes_(std::make_unique<cltMapTypeManager>()),
      lookups_(lookups) {
  if (villageManager_ == nullptr) ShowMessage(u"fsd39f", u"sffds");
}

cltMapManager::~cltMapManager() = default;

void cltMapManager::Init(const std::string& root) {
  mapTypes_->LoadData(root);
  LoadMapName(root);
}

int cltMapManager::GetIndunTypeByName(const char16_t* name) {
  static constexpr const char16_t* kTypes[] = {u"SOLO",   u"PARTY",  u"GUILD",
                                               u"NATION", u"PERSON", u"RAIDGROUP"};
  for (int i = 0; i < 6; ++i) {
    if (WideEqualsNoCase(name, kTypes[i])) return i + 1;
  }
  return 0;
}

void cltMapManager::LoadMapName(const std::string& root) {
  NDataTable table;
  if (!table.Open(JoinDataPath(root, "NMap/MapInfo.ndt"))) {
    ShowMessage(u"cltMapManager::LoadMapName", u"LoadFail MapInfo.ndt");
    return;
  }
  std::int32_t v[38] = {};
  char16_t unused3[1024] = {};
  char typeName[128] = {};
  char16_t continentName[256] = {};
  char atmosphere[64] = {};
  char16_t indunTypeName[32] = {};
  char16_t flag34[32] = {};
  char16_t flag35[32] = {};
  NDataColumn columns[38];
  for (int c = 1; c <= 37; ++c) columns[c - 1] = NDataColumn{NDataColumn::kInt32, &v[c], 4};
  columns[2] = {NDataColumn::kWString, unused3, sizeof(unused3)};
  columns[3] = {NDataColumn::kString, typeName, sizeof(typeName)};
  columns[5] = {NDataColumn::kWString, continentName, sizeof(continentName)};
  columns[15] = {NDataColumn::kString, atmosphere, sizeof(atmosphere)};
  columns[19] = {NDataColumn::kWString, indunTypeName, sizeof(indunTypeName)};
  columns[33] = {NDataColumn::kWString, flag34, sizeof(flag34)};
  columns[34] = {NDataColumn::kWString, flag35, sizeof(flag35)};
  columns[37] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  table.SkipToData(1);
  for (;;) {
    v[1] = -1;
    v[36] = -1;
    if (!table.ReadRow()) break;
    const int mapIndex = v[1];
    const int indunKind = v[19];
    cltMapInfo row;
    row.indunType = GetIndunTypeByName(indunTypeName);
    if (v[5] != 0) {
      const char16_t* village = lookups_.villageName != nullptr ? lookups_.villageName(v[5]) : nullptr;
      if (village != nullptr) StoreName(row.name, village);
    } else {
      StoreName(row.name, GetMapText(v[2]));
    }
    int mapType = 0;
    if (std::strcmp(typeName, "NULL") != 0) {
      mapType = cltMapTypeManager::GetMapTypeId(typeName);
      if (mapType == 0) {
        ShowMessage(u"MapInfo Error", u"%d : No MapType - %s ", mapIndex, NarrowToWide(typeName).c_str());
        continue;
      }
    }
    // Only rows that are stored count for their dungeon kind.
    if (!Valid(mapIndex)) continue;
    const int continent = lookups_.continentIndex != nullptr ? lookups_.continentIndex(continentName) : -1;
    row.limitLevel = v[8];
    row.recommendLevel = v[9];
    row.levelFlag = v[11] > 0 ? 1 : 0;
    row.levelValue = v[12];
    row.infoValue = v[13];
    row.isField = v[10] > 0 ? 1 : 0;
    row.mapType = mapType;
    row.village = v[5];
    row.outerMap = v[7];
    row.flag14 = v[14] > 0 ? 1 : 0;
    row.value15 = v[15];
    CopyNarrowText(row.atmosphere, atmosphere);
    row.flag17 = v[17] > 0 ? 1 : 0;
    row.value18 = v[18];
    row.atmosphereKey = v[23];
    row.allowed = v[24] > 0 ? 1 : 0;
    row.flag25 = v[25] > 0 ? 1 : 0;
    row.exitGate = v[26];
    row.flag27 = v[27] > 0 ? 1 : 0;
    row.value29 = v[29];
    row.indunKind = indunKind;
    row.restricted = v[21] > 0 ? 1 : 0;
    row.flag22 = v[22] > 0 ? 1 : 0;
    row.flag28 = v[28] > 0 ? 1 : 0;
    row.value30 = v[30];
    row.redirectMap = v[31];
    row.homeVillage = v[32];
    row.value33 = v[33];
    row.flag34 = WideEquals(flag34, u"TRUE") ? 1 : 0;
    row.worldMapFlag = WideEquals(flag35, u"TRUE") ? 1 : 0;
    row.available = 1;
    row.markOne = 1;
    row.markZero = 0;
    row.value36 = static_cast<std::int8_t>(v[36] - 1);
    row.continent = static_cast<std::int8_t>(continent);
    row.value37 = v[37];
    mapInfo_[mapIndex] = row;
    if (indunKind >= kIndunKinds) {
      ShowMessage(u"SetMapBasicInfo", u"Error OverFlow MAX_INDUN_KIND ! : sadfasdf");
    } else if (indunKind > 0) {
      cltIndunMaps& pair = indunMaps_[indunKind];
      if (pair.firstMap < 0) pair.firstMap = mapIndex;
      ++pair.mapCount;
    }
  }
}

bool cltMapManager::LoadIntoWorld(int mapType, int mapIndex, int village, int world, bool battle) {
  const char* caption = battle ? "cltMapManager::LoadBattleWorldMap" : "cltMapManager::LoadMap";
  const char* folder = mapTypes_->GetFolderName(mapType);
  if (folder == nullptr || world_ == nullptr || !Valid(mapIndex)) return false;
  char path[128];
  std::snprintf(path, sizeof(path), "./nmap\\%s\\%s.Map", folder, folder);
  const int current = world_->GetCurrentWorld();
  if (battle ? current != 0 : current == 1) world_->ReleaseWorldMap(current);
  world_->SelectWorld(world);
  if (!world_->LoadWorld(path)) {
    ShowMessage(NarrowToWide(caption).c_str(), u"LoadWorld Error!!!!!!!");
    return false;
  }
  float fov = world_->GetMapKind() == 2 ? 55.0f : 80.0f;
  if (battle && world == 2) {
    fov = 65.0f;
  } else if (!battle && mapType >= 127 && mapType <= 134) {
    fov = 110.0f;
  }
  world_->SetFieldOfView(fov);
  auto map = std::make_unique<cltMapCommon>(mapIndex, mapType, world_->GetCellWidth(),
                                            world_->GetCellHeight(), world_->GetCells());
  if (!battle || world != 1) {
    char base[128];
    std::snprintf(base, sizeof(base), "nmap\\%s\\%s", folder, folder);
    map->OnLoaded(base, world);
  }
  map->SetVillage(village);
  if (currentMap_ == maps_[mapIndex].get()) currentMap_ = nullptr;
  maps_[mapIndex] = std::move(map);
  return true;
}

bool cltMapManager::LoadMap(int mapType, int mapIndex, int village) {
  return LoadIntoWorld(mapType, mapIndex, village, 0, false);
}

bool cltMapManager::LoadBattleWorldMap(int mapType, int mapIndex, int village, int world) {
  if (world < 0 || world > 2) return false;
  return LoadIntoWorld(mapType, mapIndex, village, world, true);
}

int cltMapManager::LoadMapByIndex(int mapIndex, int overrideType) {
  if (!Valid(mapIndex) || mapInfo_[mapIndex].mapType == 0) return 0;
  const cltMapInfo& info = mapInfo_[mapIndex];
  LoadMap(overrideType != 0 ? overrideType : info.mapType, mapIndex, info.village);
  return 1;
}

int cltMapManager::ReloadMap(int mapIndex, int world) {
  if (!Valid(mapIndex) || mapInfo_[mapIndex].mapType == 0) return 0;
  const cltMapInfo& info = mapInfo_[mapIndex];
  if (world != 0) {
    LoadBattleWorldMap(info.mapType, mapIndex, info.village, world);
  } else {
    if (maps_[mapIndex] != nullptr) return 0;
    LoadMap(info.mapType, mapIndex, info.village);
  }
  return 1;
}

bool cltMapManager::DeleteMap(int mapIndex) {
  if (!Valid(mapIndex) || maps_[mapIndex] == nullptr) return false;
  if (currentMap_ == maps_[mapIndex].get()) currentMap_ = nullptr;
  maps_[mapIndex].reset();
  return true;
}

bool cltMapManager::DeleteAllMaps() {
  for (int i = 0; i < kMaps; ++i) maps_[i].reset();
  currentMap_ = nullptr;
  return true;
}

bool cltMapManager::SetCurrentMap(int mapIndex) {
  if (!Valid(mapIndex)) return false;
  currentMapIndex_ = mapIndex;
  currentMap_ = maps_[mapIndex].get();
  return true;
}

const cltMapInfo* cltMapManager::GetMapInfo(int mapIndex) const {
  return Valid(mapIndex) ? &mapInfo_[mapIndex] : nullptr;
}

cltMapCommon* cltMapManager::GetMap(int mapIndex) const {
  return Valid(mapIndex) ? maps_[mapIndex].get() : nullptr;
}

bool cltMapManager::GetMapName(int mapIndex, char16_t* out) const {
  if (!Valid(mapIndex) || out == nullptr) return false;
  CopyWideText(out, 32, mapInfo_[mapIndex].name);
  for (int i = 0; i < 32 && out[i] != 0; ++i) {
    if (out[i] == u'_') out[i] = u' ';
  }
  return true;
}

int cltMapManager::FindMapByDisplayName(const char16_t* text) const {
  if (text == nullptr) return -1;
  char16_t name[32];
  for (int i = 0; i < kMaps; ++i) {
    if (GetMapName(i, name) && WideEquals(name, text)) return i;
  }
  return -1;
}

int cltMapManager::FindMapByName(const char16_t* text) const {
  if (text == nullptr) return -1;
  for (int i = 0; i < kMaps; ++i) {
    if (WideEquals(mapInfo_[i].name, text)) return i;
  }
  return -1;
}

int cltMapManager::GetMapVillage(int mapIndex) const {
  const cltMapCommon* map = GetMap(mapIndex);
  return map != nullptr ? map->GetVillage() : 0;
}

bool cltMapManager::IsField(int mapIndex) const { return Valid(mapIndex) && mapInfo_[mapIndex].isField != 0; }
bool cltMapManager::IsAvailable(int mapIndex) const {
  return Valid(mapIndex) && mapInfo_[mapIndex].available != 0;
}
int cltMapManager::GetOuterMap(int mapIndex) const {
  return Valid(mapIndex) ? mapInfo_[mapIndex].outerMap : 0;
}
int cltMapManager::GetIndunKind(int mapIndex) const {
  return Valid(mapIndex) ? mapInfo_[mapIndex].indunKind : -1;
}
int cltMapManager::GetMapType(int mapIndex) const { return Valid(mapIndex) ? mapInfo_[mapIndex].mapType : 0; }

bool cltMapManager::IsIndunMapLoaded(int mapIndex) const {
  return GetMap(mapIndex) != nullptr && mapInfo_[mapIndex].indunKind > 0;
}

int cltMapManager::FindMapByAtmosphereKey(int key) const {
  if (key < 0) return -1;
  for (int i = 0; i < kMaps; ++i) {
    if (mapInfo_[i].atmosphereKey == key) return i;
  }
  return -1;
}

bool cltMapManager::ResolveRedirect(int* mapIndex) const {
  if (mapIndex == nullptr || !Valid(*mapIndex)) return false;
  const int target = mapInfo_[*mapIndex].redirectMap;
  if (!Valid(target)) return false;
  *mapIndex = target;
  return true;
}

void cltMapManager::SetMapEnabled(int mapIndex, std::uint8_t value) {
  if (!Valid(mapIndex)) return;
  mapInfo_[mapIndex].allowed = value;
  mapInfo_[mapIndex].available = value;
}

bool cltMapManager::FillMapListBox(MapListTarget& target, bool listAll,
                                   int (*countOnMap)(int table, int mapIndex)) const {
  std::intptr_t selected = -1;
  const bool hadSelection = target.GetSelectedData(&selected);
  target.Reset();
  for (int i = 0; i < kMaps; ++i) {
    const cltMapInfo& info = mapInfo_[i];
    if (info.name[0] == 0 || WideEquals(info.name, u"NoName") || info.indunKind >= 1) continue;
    const int count0 = countOnMap != nullptr ? countOnMap(0, i) : 0;
    const int count1 = countOnMap != nullptr ? countOnMap(1, i) : 0;
    if (!listAll && count0 <= 0 && count1 <= 0) continue;
    char16_t name[32];
    GetMapName(i, name);
    char16_t line[128];
    WFormat(line, 128, u"%d:%s(%d)(%d)", i, name, count0, count1);
    target.Add(line, i);
  }
  return hadSelection && target.SelectData(selected);
}

std::int32_t cltMapManager::GetSoundGroup(int mapIndex) const {
  return Valid(mapIndex) ? soundGroups_[mapIndex] : -1;
}

void cltMapManager::SetSoundGroup(int mapIndex, std::int32_t group) {
  if (Valid(mapIndex)) soundGroups_[mapIndex] = group;
}
