#include "game/char/LevelUpTables.h"

#include "game/char/CharServices.h"
#include "game/common/GameText.h"
#include "support/NDataTable.h"

namespace {

constexpr const char* kLevelFiles[cltLevelUpTables::kTables] = {
    "LevelUpTable/LevelUpExp0.ndt",     "LevelUpTable/LevelUpExp1.ndt",      "LevelUpTable/LevelUpExp2.ndt",
    "LevelUpTable/LevelUpExp3.ndt",     "LevelUpTable/LevelUpExp4.ndt",      "LevelUpTable/LevelUpExp5.ndt",
    "LevelUpTable/LevelUpExpGuild.ndt", "LevelUpTable/LevelUpExpNation.ndt", "LevelUpTable/FCLevelUp.ndt",
};

}  // namespace

void cltLevelUpTables::Clear() { *this = cltLevelUpTables{}; }

int cltLevelUpTables::LoadLevelUpTables(const std::string& root) {
  for (int type = 0; type < kTables; ++type) {
    NDataTable table;
    if (!table.Open(JoinDataPath(root, kLevelFiles[type]))) return 0;
    Row row;
    std::int32_t unused[2] = {};
    const NDataColumn columns[] = {
        {NDataColumn::kInt32, &row.level, 4},  {NDataColumn::kInt64, &row.exp, 8},
        {NDataColumn::kInt64, &row.second, 8}, {NDataColumn::kInt32, &unused[0], 4},
        {NDataColumn::kInt32, &unused[1], 4},  {NDataColumn::kEnd, nullptr, 0},
    };
    table.BindColumns(columns);
    table.SkipToData(1);
    int n = 0;
    while (n < kRows && table.ReadRow()) rows_[type][n++] = row;
    rowCount_[type] = n;
  }
  LoadLifeArtLevelTable(root);
  return 1;
}

int cltLevelUpTables::LoadLifeArtLevelTable(const std::string& root) {
  NDataTable table;
  if (!table.Open(JoinDataPath(root, "LevelUpTable/LevelUpLifeArt.ndt"))) return 0;
  char16_t limitName[64] = {};
  std::int32_t limitValues[2] = {};
  const NDataColumn limitColumns[] = {
      {NDataColumn::kWString, limitName, sizeof(limitName)},
      {NDataColumn::kInt32, &limitValues[0], 4},
      {NDataColumn::kInt32, &limitValues[1], 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(limitColumns);
  // Without a "<Limit>" part before the data no row is read.
  if (!table.SeekSection(u"<Limit>", 1)) return 1;
  if (!table.SeekSection(u"<data>", 1)) return 1;
  std::int32_t level = 0;
  std::int64_t values[kLifeArtTables][2] = {};
  NDataColumn columns[2 + 2 * kLifeArtTables];
  columns[0] = {NDataColumn::kInt32, &level, 4};
  for (int t = 0; t < kLifeArtTables; ++t) {
    columns[1 + 2 * t] = {NDataColumn::kInt64, &values[t][0], 8};
    columns[2 + 2 * t] = {NDataColumn::kInt64, &values[t][1], 8};
  }
  columns[1 + 2 * kLifeArtTables] = {NDataColumn::kEnd, nullptr, 0};
  table.BindColumns(columns);
  for (int n = 0; n < kRows && table.ReadRow(); ++n) {
    for (int t = 0; t < kLifeArtTables; ++t) lifeArt_[t][n] = Row{level, values[t][0], values[t][1]};
  }
  return 1;
}

std::int64_t cltLevelUpTables::GetLevelExp(int type, int level, int maxLevel) const {
  if (level < 1) level = 1;
  if (type == 100) {
    if (level > 120) return 0;
    type = 0;
  } else if (type == 6 && level > 110) {
    return 0;
  } else if (type == 7 && level > 100) {
    return 0;
  }
  if (type < 0 || type >= kTables || level > maxLevel || level > kRows) return 0;
  return rows_[type][level - 1].exp;
}

std::int64_t cltLevelUpTables::GetLifeArtLevelExp(int type, int level, int maxLevel) const {
  if (level < 1) level = 1;
  if (type < 0 || type >= kTables || level > maxLevel || level > kRows) return 0;
  return type < kLifeArtTables ? lifeArt_[type][level - 1].exp : 0;
}

cltLevelUpTables& ProgramLevelUpTables() {
  static cltLevelUpTables tables;
  return tables;
}

int LoadLevelUpTables(const std::string& root) { return ProgramLevelUpTables().LoadLevelUpTables(root); }

std::int64_t GetLevelExp(int type, int level) {
  return ProgramLevelUpTables().GetLevelExp(type, level, CurrentCharServices().maxLevel);
}

std::int64_t GetLifeArtLevelExp(int type, int level) {
  return ProgramLevelUpTables().GetLifeArtLevelExp(type, level, CurrentCharServices().maxLevel);
}
