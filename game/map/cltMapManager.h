#pragma once
// The client's registry of maps (the client member pclMapManager): one
// static description for each map index 0..1999 from "NMap\MapInfo.ndt",
// the map types, and the map objects that LoadMap creates through the
// world layer. Every accessor checks the index against 0..1999.
#include <cstdint>
#include <memory>
#include <string>

#include "game/map/cltMapTypeManager.h"

class IMapWorld;
class MapListTarget;
class cltMapCommon;

struct cltMapInfo {
  char16_t name[32] = {};  // stored with '_' for blanks
  std::int32_t limitLevel = 0;
  std::int32_t recommendLevel = 0;
  std::int32_t levelFlag = 0;
  std::int32_t levelValue = 0;
  std::int32_t infoValue = 0;
  std::uint8_t isField = 0;
  std::int32_t mapType = 0;
  std::int32_t village = 0;
  std::int32_t outerMap = 0;
  std::uint8_t flag14 = 0;
  std::int32_t value15 = 0;
  char atmosphere[64] = "NULL";
  std::uint8_t flag17 = 0;
  std::int32_t value18 = 0;
  std::int32_t atmosphereKey = -1;
  std::uint8_t allowed = 1;
  std::uint8_t flag25 = 0;
  std::int32_t exitGate = 0;
  std::uint8_t flag27 = 0;
  std::int32_t value29 = -1;
  std::int32_t indunKind = 0;
  std::int32_t indunType = 0;
  std::uint8_t restricted = 0;
  std::uint8_t flag22 = 0;
  std::uint8_t flag28 = 0;
  std::int32_t value30 = -1;
  std::int32_t redirectMap = -1;
  std::int32_t homeVillage = 0;
  std::int32_t value33 = 0;
  std::uint8_t flag34 = 0;
  std::uint8_t worldMapFlag = 0;
  std::uint8_t available = 0;
  std::uint8_t markOne = 1;
  std::uint8_t markZero = 0;
  std::int8_t value36 = -1;
  std::int8_t continent = -1;
  std::int32_t value37 = 0;
};

struct cltIndunMaps {
  std::int32_t firstMap = -1;
  std::int32_t mapCount = 0;
};

// The village names and continent indexes the map table reads; null
// lookups find nothing.
struct cltMapLookups {
  const char16_t* (*villageName)(int village);
  int (*continentIndex)(const char16_t* name);
};

class cltMapManager {
 public:
  static constexpr int kMaps = 2000;
  static constexpr int kIndunKinds = 200;

  using Lookups = cltMapLookups;

  cltMapManager();
  cltMapManager(int runMode, int unused, const void* villageManager,
                Lookups lookups = Lookups{nullptr, nullptr});
  ~cltMapManager();
  cltMapManager(const cltMapManager&) = delete;
  cltMapManager& operator=(const cltMapManager&) = delete;

  // Loads the map types and the map table below the root.
  void Init(const std::string& root);
  void LoadMapName(const std::string& root);
  void SetWorld(IMapWorld* world) { world_ = world; }
  cltMapTypeManager& GetMapTypeManager() { return *mapTypes_; }

  bool LoadMap(int mapType, int mapIndex, int village);
  bool LoadBattleWorldMap(int mapType, int mapIndex, int village, int world);
  int LoadMapByIndex(int mapIndex, int overrideType);
  int ReloadMap(int mapIndex, int world);
  bool DeleteMap(int mapIndex);
  bool DeleteAllMaps();
  bool SetCurrentMap(int mapIndex);
  std::int32_t GetCurrentMap() const { return currentMapIndex_; }
  cltMapCommon* GetCurrentMapObject() const { return currentMap_; }

  const cltMapInfo* GetMapInfo(int mapIndex) const;
  cltMapCommon* GetMap(int mapIndex) const;
  bool GetMapName(int mapIndex, char16_t* out) const;  // out holds 32
  int FindMapByDisplayName(const char16_t* text) const;
  int FindMapByName(const char16_t* text) const;
  int GetMapVillage(int mapIndex) const;
  bool IsField(int mapIndex) const;
  bool IsAvailable(int mapIndex) const;
  int GetOuterMap(int mapIndex) const;
  int GetIndunKind(int mapIndex) const;
  int GetMapType(int mapIndex) const;
  bool IsIndunMapLoaded(int mapIndex) const;
  static bool IsSpecialMap169(int mapIndex) { return mapIndex == 169; }
  int FindMapByAtmosphereKey(int key) const;
  bool ResolveRedirect(int* mapIndex) const;
  void SetMapEnabled(int mapIndex, std::uint8_t value);
  const cltIndunMaps* GetIndunMaps(int kind) const {
    return kind >= 0 && kind < kIndunKinds ? &indunMaps_[kind] : nullptr;
  }
  int GetWorldMapStartView() const { return worldMapStartView_; }
  // The developer list: every named map outside the dungeons as
  // "index:name(count0)(count1)", where countOnMap(table, map) counts the
  // client's placement table 0 or 1 on the map; maps without placements
  // only with listAll. The line selected before is selected again (true),
  // else false.
  bool FillMapListBox(MapListTarget& target, bool listAll, int (*countOnMap)(int table, int mapIndex)) const;
  // The dungeon type of a type word: SOLO 1 .. RAIDGROUP 6, 0 otherwise.
  static int GetIndunTypeByName(const char16_t* name);
  // The sound-group number of a map (0 until set); -1 for an index outside
  // 0..1999. Setting ignores such an index.
  std::int32_t GetSoundGroup(int mapIndex) const;
  void SetSoundGroup(int mapIndex, std::int32_t group);

 private:
  bool LoadIntoWorld(int mapType, int mapIndex, int village, int world, bool battle);

  std::unique_ptr<cltMapInfo[]> mapInfo_;
  const void* villageManager_ = nullptr;
  int runMode_ = 2;
  cltMapCommon* currentMap_ = nullptr;
  std::int32_t currentMapIndex_ = 0;
  std::unique_ptr<std::unique_ptr<cltMapCommon>[]> maps_;
  std::unique_ptr<cltMapTypeManager> mapTypes_;
  cltIndunMaps indunMaps_[kIndunKinds];
  int worldMapStartView_ = 4;
  Lookups lookups_{nullptr, nullptr};
  IMapWorld* world_ = nullptr;
  std::unique_ptr<std::int32_t[]> soundGroups_ = std::make_unique<std::int32_t[]>(kMaps);
};
