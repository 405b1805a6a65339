#pragma once
// The experience tables: nine level tables (mercenary tables 0..5, guild,
// nation and "FCLevelUp.ndt") and five life-art tables, 150 rows each. Row
// r describes level r + 1. Filled once at start-up; until then every lookup
// answers 0.
#include <cstdint>
#include <string>

class cltLevelUpTables {
 public:
  static constexpr int kTables = 9;
  static constexpr int kLifeArtTables = 5;
  static constexpr int kRows = 150;

  struct Row {
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int64_t second = 0;
  };

  // Reads the nine level files below `root`; stops at the first missing one
  // (0), then the life-art file (its result is not passed on).
  int LoadLevelUpTables(const std::string& root);
  int LoadLifeArtLevelTable(const std::string& root);
  void Clear();

  // `maxLevel` is the client's highest level.
  std::int64_t GetLevelExp(int type, int level, int maxLevel) const;
  std::int64_t GetLifeArtLevelExp(int type, int level, int maxLevel) const;
  int GetRowCount(int type) const { return type >= 0 && type < kTables ? rowCount_[type] : 0; }

 private:
  Row rows_[kTables][kRows] = {};
  int rowCount_[kTables] = {};
  Row lifeArt_[kLifeArtTables][kRows] = {};
};

// The tables of the program.
cltLevelUpTables& ProgramLevelUpTables();
// The program's tables with the client's highest level.
int LoadLevelUpTables(const std::string& root);
std::int64_t GetLevelExp(int type, int level);
std::int64_t GetLifeArtLevelExp(int type, int level);
