// Fuzz target: the table readers of the characters and maps. The first byte
// chooses the table (map list, map types, orders, a level table, the
// life-art table); the rest is the table file. Every loader must stay
// within its fixed tables whatever the rows hold.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/char/CharServices.h"
#include "game/char/LevelUpTables.h"
#include "game/char/cltOrderManager.h"
#include "game/magic/CMagicMgr.h"
#include "game/magic/tests/RecordingMagicHost.h"
#include "game/map/cltMapManager.h"

namespace {

const std::string& Root() {
  static const std::string root = [] {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vm_fuzz_char_map_" + std::to_string(getpid()))).string();
    for (const char* folder : {"/NMap", "/Order", "/LevelUpTable"})
      std::filesystem::create_directories(path + folder);
    return path;
  }();
  return root;
}

void Write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen((Root() + "/" + relative).c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static magictest::RecordingMagicHost host;
  static CMagicMgr magic(host, host);
  const std::uint8_t* body = data + 1;
  const std::size_t length = size - 1;
  switch (data[0] % 5) {
    case 0: {
      Write("NMap/MapInfo.ndt", body, length);
      cltMapManager maps;
      maps.LoadMapName(Root());
      char16_t name[32];
      for (int i = 0; i < cltMapManager::kMaps; i += 97) maps.GetMapName(i, name);
      break;
    }
    case 1: {
      Write("NMap/MapTypeInfo.ndt", body, length);
      cltMapTypeManager types;
      types.LoadData(Root());
      break;
    }
    case 2: {
      Write("Order/OrderInfo.ndt", body, length);
      cltOrderManager orders(Root(), &magic);
      break;
    }
    case 3: {
      for (const char* file : {"LevelUpExp0", "LevelUpExp1", "LevelUpExp2", "LevelUpExp3", "LevelUpExp4",
                               "LevelUpExp5", "LevelUpExpGuild", "LevelUpExpNation", "FCLevelUp"}) {
        Write(std::string("LevelUpTable/") + file + ".ndt", body, length);
      }
      cltLevelUpTables tables;
      tables.LoadLevelUpTables(Root());
      for (int level = 0; level <= 151; ++level) tables.GetLevelExp(level % 10, level, 200);
      break;
    }
    default: {
      Write("LevelUpTable/LevelUpLifeArt.ndt", body, length);
      static cltLevelUpTables tables;
      tables.LoadLifeArtLevelTable(Root());
      break;
    }
  }
  return 0;
}
