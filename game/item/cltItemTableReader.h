#pragma once
// The common frame of the per-type item table loaders: opening the table,
// binding the columns (the seven common ones first), walking the data
// rows, and the conversions the tables share ("TRUE" columns, truth
// columns, effect and skill names, periods, the default item). A loader
// binds its own columns after the common ones, reads row after row and
// registers each row through AddRow.
#include <cstdint>
#include <string>
#include <vector>

#include "game/item/cltItem.h"
#include "game/item/cltItemInfo.h"
#include "support/NDataColumn.h"
#include "support/NDataTable.h"

class cltItemManager;

class cltItemTableReader {
 public:
  // The seven columns every table of the weapon, armour, costume, food,
  // heal and book family begins with.
  // The note column (the second) is passed over.
  struct CommonRow {
    std::int32_t unique = 0;
    std::int32_t nameKey = 0;
    char16_t modelCode[32] = {};
    std::int32_t iconSet = 0;
    std::int32_t iconIndex = 0;
    char16_t grade[32] = {};
  };

  // What one row registers besides its common columns.
  struct RowRecord {
    int type = 0;
    int categoryCode = 0;
    cltItemCraftBlock craft;
    cltItemRequirement requirement;
    const char16_t* materials = nullptr;
    int craftUnit = 0;
    int durability = 0;
    int tradeGroup = 0;
    int periodHours = 0;
  };

  explicit cltItemTableReader(cltItemManager& manager);

  // Step 1: false (nothing to read, no message) when the file cannot be
  // opened or read whole.
  bool Open(const std::string& path);
  bool OpenMemory(const void* data, std::size_t size);
  // Steps 2 and 3: binds the common columns (with the unused column after
  // the model code of the armour tables when armourGap is set), then the
  // table's own, and moves to the first data row.
  void Bind(const std::vector<NDataColumn>& ownColumns, bool armourGap = false);
  // Where a table's common columns differ: no model code, and own columns
  // (the first `leadColumns`) between the icon index and the grade.
  struct Shape {
    bool armourGap = false;
    bool noModelCode = false;
    std::size_t leadColumns = 0;
  };
  void Bind(const std::vector<NDataColumn>& ownColumns, const Shape& shape);
  // Step 4: clears the text buffers and reads the next row; false at the
  // end of the data.
  bool NextRow();
  const CommonRow& Row() const { return row_; }

  // Steps 5 to 8: builds the default item and registers the row; null when
  // the unique lies outside 1..29999 (the row is skipped with a line in the
  // error log) or the catalogue is full (skipped silently).
  cltItemInfo* AddRow(const RowRecord& record);

  // A cell whose value cannot be kept in its field: false, after a line in
  // the error log, as for a bad unique; the caller then skips the row.
  bool CheckCell(const char16_t* column, int value, int low, int high) const;

  // Shared conversions.
  // Exactly "TRUE".
  static bool IsTrue(const char16_t* cell) {
    return cell != nullptr && cell[0] == u'T' && cell[1] == u'R' && cell[2] == u'U' && cell[3] == u'E' &&
           cell[4] == 0;
  }
  static std::uint8_t Truth(int cell) { return cell > 0 ? 1 : 0; }
  static int DaysToHours(int days);
  // Hours added to a period, kept within 32 bits.
  static int AddHours(int hours, int more);
  // A skill code name that must be known: "NULL" gives 0; any other name
  // that no skill has gives 0 after the message "FDf3:%s" titled "Fd3df".
  int ReportedSkillUnique(const char16_t* code) const;
  // The status set of status names joined by "+"; empty without the
  // client's status table.
  cltStatusFlags StatusNames(const char16_t* text) const;
  // The map of a map code name; 0 when unknown.
  int MapIndexByCode(const char* code) const;
  int EffectIndex(const char16_t* name) const;
  int SkillUnique(const char16_t* code) const;
  int SkillMagicKind(const char16_t* code) const;
  // The granted magic of a skill name and the level key, base level and
  // gain columns; left at 0 when the skill has no magic kind.
  void SetGrantedMagic(cltItemInfo& info, const char16_t* skillCode, int levelKey, int baseLevel,
                       int gain) const;

 private:
  cltItemManager& manager_;
  std::u16string source_;
  NDataTable table_;
  CommonRow row_;
  char16_t armourGap_[32] = {};
  std::vector<NDataColumn> columns_;
  std::vector<std::pair<void*, std::size_t>> texts_;
};
