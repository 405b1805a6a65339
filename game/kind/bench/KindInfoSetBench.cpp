// The character and combat tables read at start-up, on generated tables of
// full size: the kind registry (2051 kinds, every CharInfo table with a row
// per kind, the item data file), the five attack tables (every index and
// attack type) and the five magic tables (337 kinds, six grades). Each load
// is measured next to bare table reads of the same files (the reader alone,
// every cell bound as text), and must show no message box: the data loads
// cleanly, so the figures hold no error handling. Resident memory of the
// process is reported with each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/kind/KindListData.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/magic/CMagicAttribute.h"
#include "game/magic/LoadMagicAttributeFiles.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NDataTable.h"

namespace {

struct NameNumber {
  const char16_t* name;
  int number;
};
constexpr NameNumber kAttackTypeNames[] = {
#include "game/attack/AttackTypes.inc"
};
constexpr const char16_t* kBFAttackTypeNames[] = {
    u"BF_ATTACKTYPE_SWORD", u"BF_ATTACKTYPE_AXE",       u"BF_ATTACKTYPE_SPEAR", u"BF_ATTACKTYPE_BOW",
    u"BF_ATTACKTYPE_GUN",   u"BF_ATTACKTYPE_CANNON",    u"BF_ATTACKTYPE_STAFF", u"BF_ATTACKTYPE_GUITAR",
    u"BF_ATTACKTYPE_SAW",   u"BF_ATTACKTYPE_GUARDTOWER"};

std::u16string Join(const std::vector<std::u16string>& cells) {
  std::u16string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) row += u'\t';
    row += cells[i];
  }
  return row;
}

std::u16string Number(long long value) { return platform::Utf8ToUtf16(std::to_string(value)); }

// One table file: a bare read binds this many text columns.
struct TableFile {
  std::string path;
  int columns;
};

struct Installation {
  std::string root;
  std::vector<TableFile> kindFiles;
  std::vector<TableFile> attackFiles;
  std::vector<TableFile> magicFiles;
  std::string itemData;

  void Write(std::vector<TableFile>& group, const std::string& relative, int columns,
             const std::vector<std::u16string>& rows) {
    std::u16string text = u"\xFEFF<data>\r\ncaption\r\n";
    for (const std::u16string& row : rows) text += row + u"\r\n";
    text += u"<end>\r\n";
    const std::string path = root + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    platform::WriteWholeFile(path, text.data(), text.size() * 2);
    group.push_back({path, columns});
  }

  Installation() {
    root = platform::TempDirectory() + "/vm_bench_kinds_" + std::to_string(platform::CurrentProcessId());
    WriteAttackTables();
    WriteMagicTables();
    WriteKindTables();
  }
  ~Installation() { std::filesystem::remove_all(root); }

  void WriteAttackTables() {
    std::vector<std::u16string> escape, weapons, equips, attacks, bfAttacks;
    for (int i = 0; i < cltAttackTypeInfoManager::kEscapeRateSlots; ++i) {
      escape.push_back(Join({Number(i), u"ESC_" + Number(i), Number(i * 10), u"escape"}));
    }
    for (int i = 0; i < cltAttackTypeInfoManager::kWpnTypeSlots; ++i) {
      weapons.push_back(Join({Number(i), u"WPN_" + Number(i), u"weapon", u"100", u"110", u"120", u"130"}));
    }
    for (int i = 0; i < cltAttackTypeInfoManager::kEquipTypeSlots; ++i) {
      equips.push_back(Join({Number(i), u"EQ_" + Number(i), u"equipment", u"first", u"second"}));
    }
    for (const NameNumber& type : kAttackTypeNames) {
      attacks.push_back(Join({type.name, u"BK_ARROW", u"AT_RANGE_MELEE", u"AT_REACH_1", u"AT_GRID_ONE",
                              u"WPN_" + Number(1 + type.number % 9)}));
    }
    for (const char16_t* name : kBFAttackTypeNames) {
      bfAttacks.push_back(
          Join({name, u"NULL", u"AT_RANGE_RANGE", u"AT_REACH_2", u"BF_AT_GRID_LINE", u"7", u"WPN_2"}));
    }
    Write(attackFiles, "CharInfo/EscapeRate.ndt", 4, escape);
    Write(attackFiles, "LANG/KOR/CharInfo/WpnType.ndt", 7, weapons);
    Write(attackFiles, "CharInfo/EquipType.ndt", 5, equips);
    Write(attackFiles, "CharInfo/AttackType.ndt", 6, attacks);
    Write(attackFiles, "CharInfo/BF_AttackType.ndt", 7, bfAttacks);
  }

  void WriteMagicTables() {
    const char* files[] = {"Magic/Magic.ndt", "Magic/MagicPVP.ndt", "Magic/BF_Magic.ndt"};
    for (int slot = 0; slot < 3; ++slot) {
      std::vector<std::u16string> rows;
      for (int kind = 1; kind <= kMagicKindMax; ++kind) {
        for (int grade = 0; grade < CMagicAttribute::kGradeCount; ++grade) {
          std::vector<std::u16string> cells;
          for (int c = 1; c <= 62; ++c) {
            switch (c) {
              case 1:
                cells.push_back(GetMagicCodeName(kind));
                break;
              case 2:
                cells.push_back(u"magic");
                break;
              case 4:
                cells.push_back(Number(grade));
                break;
              case 8:
                cells.push_back(u"ACTIVE");
                break;
              case 9:
                cells.push_back(u"CTGRY_FLAME");
                break;
              case 10:
                cells.push_back(u"ENEMY");
                break;
              case 11:
                cells.push_back(u"AT_REACH_1");
                break;
              case 12:
                cells.push_back(slot == 2 ? u"BF_AT_GRID_CROSS" : u"AT_GRID_CROSS");
                break;
              case 15:
              case 52:
                cells.push_back(u"MAGIC_SILENCE");
                break;
              case 54:
                cells.push_back(u"TRUE");
                break;
              case 58:
                cells.push_back(u"BURNON");
                break;
              default:
                cells.push_back(Number(kind + c + grade));
                break;
            }
          }
          rows.push_back(Join(cells));
        }
      }
      Write(magicFiles, files[slot], 62, rows);
    }
    std::vector<std::u16string> animation, etc;
    for (int kind = 1; kind <= kMagicKindMax; ++kind) {
      const std::u16string code = GetMagicCodeName(kind);
      animation.push_back(
          Join({code,    u"1",       u"OBJ_FIREBALL", u"MAGIC1", u"TRUE",   u"FX_CAST", u"NULL",
                u"NULL", u"ATTACK1", u"FALSE",        u"FX_HIT", u"CENTER", u"NULL",    u"CHAR",
                u"NULL", u"CHAR",    u"RANGE",        u"STUN",   u"FX_END", u"NULL",    u"NULL"}));
      etc.push_back(Join({code, u"ATB_CANCELLATION+ATB_SILENCE", u"STUN", u"70", u"POISON", u"40", u"", u"0",
                          u"", u"0", u"", u"0", u"MAGIC_SILENCE", u"MAGIC_FIREBALL1"}));
    }
    Write(magicFiles, "Magic/MagicAnimation.ndt", 21, animation);
    Write(magicFiles, "Magic/MagicEtcInfo.ndt", 14, etc);
  }

  void WriteKindTables() {
    std::vector<std::u16string> attack, sound, extra, oneLevel, monster;
    for (const KindListRow& row : kKindListRows) {
      const std::u16string code = platform::Utf8ToUtf16(row.code);
      std::vector<std::u16string> cells;
      for (int c = 1; c <= 72; ++c) {
        switch (c) {
          case 1:
            cells.push_back(code);
            break;
          case 2:
            cells.push_back(u"-");
            break;
          case 5:
            cells.push_back(u"ATTACKTYPE_SWORD");
            break;
          case 6:
            cells.push_back(u"WPN_1");
            break;
          case 7:
            cells.push_back(u"ESC_1");
            break;
          case 8:
            cells.push_back(u"EQ_1");
            break;
          case 9:
            cells.push_back(u"CLS_FENCER");
            break;
          case 10:
            cells.push_back(u"SYN_HUMAN");
            break;
          case 11:
            cells.push_back(u"MAGIC_SILENCE");
            break;
          case 33:
            cells.push_back(u"JT_MELEE");
            break;
          case 34:
            cells.push_back(u"2");
            break;  // grade
          case 49:
            cells.push_back(u"EXA");
            break;
          case 50:
            cells.push_back(u"EXB");
            break;
          case 51:
            cells.push_back(u"FX_A");
            break;
          case 52:
            cells.push_back(u"NULL");
            break;
          case 53:
            cells.push_back(u"SWORDMAN1");
            break;
          case 54:
            cells.push_back(u"MONSTER+BOSS");
            break;
          case 60:
            cells.push_back(u"BF_ATTACKTYPE_SPEAR");
            break;
          default:
            cells.push_back(Number(c % 7 + 1));
            break;
        }
      }
      attack.push_back(Join(cells));
      sound.push_back(Join({code, u"LEVEL_UP", u"NULL", u"DIE", u"SELECT", u"LEVEL_UP", u"NULL", u"DIE"}));
      extra.push_back(Join({code, u"11", u"12", u"1", u"1", u"0", u"0", u"0", u"0", u"0", u"0", u"FALSE"}));
      if ((row.slot >= 51 && row.slot <= 200) || (row.slot >= 1901 && row.slot <= 2000)) {
        oneLevel.push_back(Join({code, u"10", u"33", u"7", u"5", u"6", u"12345678901", u"8", u"SWORDMAN1",
                                 u"NULL", u"SWORDMAN6", u"NULL", u"NULL"}));
      }
      monster.push_back(Join({code, u"7", u"2", u"TRUE", u"HARD"}));
    }
    Write(kindFiles, "CharInfo/CharAttackInfo.ndt", 72, attack);
    Write(kindFiles, "CharInfo/CharSoundEffectInfo.ndt", 8, sound);
    Write(kindFiles, "CharInfo/CharEtcInfo.ndt", 12, extra);
    Write(kindFiles, "CharInfo/OneLevelSolInfo.ndt", 13, oneLevel);
    Write(kindFiles, "CharInfo/CharMonsterInfo.ndt", 5, monster);
    // The item data file: a record for every slot, drops on every filled kind.
    std::vector<std::uint8_t> items(static_cast<std::size_t>(cltKindInfoSet::kKindSlots) *
                                    cltKindInfoSet::kItemRecordSize);
    auto Put = [&items](std::size_t offset, std::int32_t value) {
      for (int i = 0; i < 4; ++i)
        items[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    };
    for (const KindListRow& row : kKindListRows) {
      const std::size_t r = static_cast<std::size_t>(row.slot) * cltKindInfoSet::kItemRecordSize;
      Put(r, 1);
      Put(r + 4, 500 + row.slot % 50);
      Put(r + 8, 5000);
      Put(r + 12, 2);
      Put(r + 16, 1);
    }
    itemData = root + "/CharInfo/CharItemInfo.dat";
    platform::WriteWholeFile(itemData, items.data(), items.size());
  }
};

const Installation& Shared() {
  static Installation installation;
  return installation;
}

cltAttackTypeInfoManager::Environment AttackEnvironment() {
  cltAttackTypeInfoManager::Environment environment;
  environment.root = Shared().root;
  environment.findProjectileKind = [](const char16_t* name) { return name[0] == u'B' ? 3 : 0; };
  return environment;
}

CMagicAttribute::Services MagicServices() {
  CMagicAttribute::Services services;
  services.findEffectKind = [](const char16_t* name) { return name[0] == u'F' ? 12 : -1; };
  services.findStatus = [](const char16_t* name) {
    cltStatusFlags flags;
    flags.words[0] = name[0] == u'S' ? 1u : name[0] == u'P' ? 2u : 0u;
    return flags;
  };
  return services;
}

void LoadMagic(CMagicAttribute& magic) { LoadMagicAttributeFiles(magic, Shared().root, false); }

// Resident and peak resident memory of the process, in MiB.
void ReportMemory(benchmark::State& state) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return;
  char line[256];
  while (std::fgets(line, sizeof(line), status) != nullptr) {
    long kb = 0;
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) state.counters["rss_MiB"] = kb / 1024.0;
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) state.counters["peak_rss_MiB"] = kb / 1024.0;
  }
  std::fclose(status);
}

// A load that showed a message box ran through an error path: the figure
// would not be the load's, so the run is marked failed.
bool Clean(benchmark::State& state) {
  const auto log = platform::MessageBoxLog();
  if (log.empty()) return true;
  const std::string what = platform::Utf16ToUtf8(log.front().caption + u": " + log.front().text);
  platform::ClearMessageBoxLog();
  state.SkipWithError(("message box shown: " + what).c_str());
  return false;
}

// The bare reads: each file opened and every row read into text buffers.
void ReadBare(const std::vector<TableFile>& files) {
  static char16_t cells[NDataTable::kMaxColumns][128];
  for (const TableFile& file : files) {
    NDataTable table;
    NDataColumn columns[NDataTable::kMaxColumns];
    for (int c = 0; c < file.columns; ++c) columns[c] = {NDataColumn::kWString, cells[c], sizeof(cells[c])};
    columns[file.columns] = {NDataColumn::kEnd, nullptr, 0};
    if (!table.Open(file.path)) continue;
    table.BindColumns(columns);
    table.SkipToData(1);
    int rows = 0;
    while (!table.IsEnd() && table.ReadRow()) ++rows;
    benchmark::DoNotOptimize(rows);
  }
}

void BM_KindRegistry(benchmark::State& state) {
  const cltAttackTypeInfoManager attackTypes(AttackEnvironment());
  CMagicAttribute magic(MagicServices());
  LoadMagic(magic);
  if (!Clean(state)) return;
  KindDataServices services;
  services.root = Shared().root;
  services.attackTypes = &attackTypes;
  services.magic = &magic;
  services.findEffectKind = [](const char16_t* name) { return name[0] == u'F' ? 30 : -1; };
  services.findSoundEffect = [](const char16_t* name) { return name[0] == u'L' ? 4 : 9; };
  for (auto _ : state) {
    auto kinds = std::make_unique<cltKindInfoSet>(services);
    benchmark::DoNotOptimize(kinds->GetKindInfo(101));
    // Construction is measured; checking and destroying the registry is not.
    state.PauseTiming();
    if (!Clean(state)) return;
    if (kinds->GetKindInfo(101)->level != 32 % 7 + 1 || kinds->GetKindInfo(2199)->partySize != 2) {
      state.SkipWithError("the generated tables did not fill the kinds");
      return;
    }
    kinds.reset();
    state.ResumeTiming();
  }
  state.counters["kind_bytes"] = static_cast<double>(sizeof(cltKindInfo)) * kKindListRowCount;
  ReportMemory(state);
}
BENCHMARK(BM_KindRegistry)->Unit(benchmark::kMillisecond);

void BM_KindRegistryBareReads(benchmark::State& state) {
  for (auto _ : state) {
    ReadBare(Shared().kindFiles);
    std::vector<std::uint8_t> items;
    platform::ReadWholeFile(Shared().itemData, items);
    benchmark::DoNotOptimize(items.data());
  }
  ReportMemory(state);
}
BENCHMARK(BM_KindRegistryBareReads)->Unit(benchmark::kMillisecond);

void BM_AttackTypes(benchmark::State& state) {
  for (auto _ : state) {
    cltAttackTypeInfoManager manager(AttackEnvironment());
    benchmark::DoNotOptimize(manager.GetAttackTypeInfo(122));
    if (!Clean(state)) return;
    if (manager.GetAttackTypeInfo(122) == nullptr || manager.GetBFAttackTypeInfo(10) == nullptr ||
        manager.GetEquipTypeInfo(22) == nullptr) {
      state.SkipWithError("the generated tables did not fill the attack records");
      return;
    }
  }
  ReportMemory(state);
}
BENCHMARK(BM_AttackTypes)->Unit(benchmark::kMicrosecond);

void BM_AttackTypesBareReads(benchmark::State& state) {
  for (auto _ : state) ReadBare(Shared().attackFiles);
  ReportMemory(state);
}
BENCHMARK(BM_AttackTypesBareReads)->Unit(benchmark::kMicrosecond);

void BM_MagicTables(benchmark::State& state) {
  auto magic = std::make_unique<CMagicAttribute>(MagicServices());
  for (auto _ : state) {
    magic->Reset();
    LoadMagic(*magic);
    benchmark::DoNotOptimize(magic->GetAttribute(337, 5, 0, 1));
    if (!Clean(state)) return;
    if (magic->GetAttribute(337, 5, 2, 1)->magicKind != 337 || magic->GetLinkCount() != kMagicKindMax) {
      state.SkipWithError("the generated tables did not fill the magic records");
      return;
    }
  }
  ReportMemory(state);
}
BENCHMARK(BM_MagicTables)->Unit(benchmark::kMillisecond);

// The same files as the magic load reads: Magic.ndt twice (normal and PvP
// slots), then the other four.
void BM_MagicTablesBareReads(benchmark::State& state) {
  std::vector<TableFile> files = Shared().magicFiles;
  files.insert(files.begin(), files.front());
  for (auto _ : state) ReadBare(files);
  ReportMemory(state);
}
BENCHMARK(BM_MagicTablesBareReads)->Unit(benchmark::kMillisecond);

void BM_FindKindByCode(benchmark::State& state) {
  KindDataServices services;
  services.root = Shared().root;
  cltKindInfoSet kinds(services);
  platform::ClearMessageBoxLog();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kinds.FindKindByCode(kKindListRows[i].code));
    i = (i + 1) % kKindListRowCount;
  }
}
BENCHMARK(BM_FindKindByCode);

}  // namespace

BENCHMARK_MAIN();
