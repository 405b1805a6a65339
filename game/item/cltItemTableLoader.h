#pragma once
// The common loading procedure of the per-type item tables, driven by a
// table layout: opens the table, binds the common columns and the layout's
// own, and turns every data row into one catalogue record (default item,
// craft block, requirement block, registration, usable classes, the
// remaining columns, the constant flags).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/item/cltItemTableLayout.h"
#include "game/item/cltItemTableReader.h"
#include "support/NameLookupCache.h"

class cltItemManager;

class cltItemTableLoader {
 public:
  cltItemTableLoader(cltItemManager& manager, int type, const cltItemTableLayout& layout);

  // False (nothing read, no message) when the table cannot be read whole.
  bool Open(const std::string& path) { return reader_.Open(path); }
  bool OpenMemory(const void* data, std::size_t size) { return reader_.OpenMemory(data, size); }
  // Reads every row; the number of records registered.
  int Run();

  // Opens the file and reads it; a missing file adds nothing.
  static int Load(cltItemManager& manager, const std::string& path, int type,
                  const cltItemTableLayout& layout);

 private:
  // One cell's buffer: a number, or `textSize` bytes of text.
  struct Cell {
    std::int32_t number = 0;
    std::vector<char16_t> text;
    std::vector<char> narrow;
  };
  // One column of the plan with its cell's buffers, resolved once the
  // cells are bound.
  struct Step {
    const cltItemColumn* column = nullptr;
    const std::int32_t* number = nullptr;
    const char16_t* text = nullptr;
    const char* narrow = nullptr;
    std::uint64_t classMask = 0;  // class columns
  };
  Step StepOf(std::size_t column, std::uint64_t classMask = 0) const;
  bool RowInRange() const;
  void ApplyColumns(cltItemInfo& info);
  // The kinds that fill the row record before registration.
  static bool IsRecordKind(cltItemColumn::Kind kind);

  cltItemManager& manager_;
  int type_;
  const cltItemTableLayout& layout_;
  cltItemTableReader reader_;
  std::vector<Cell> cells_;
  // What every row's record starts from.
  cltItemTableReader::RowRecord blankRecord_;
  std::uint64_t heroMask_ = 0;
  std::uint64_t fixedMask_ = 0;
  // The columns whose value is range-checked, and the class columns with
  // the mask of their class.
  std::vector<std::size_t> checkedColumns_;
  std::vector<std::pair<std::size_t, std::uint64_t>> classColumns_;
  // The column plan, resolved once per table: the columns that fill the row
  // record, and the columns applied to the registered record, in file order.
  std::vector<std::size_t> recordColumns_;
  std::vector<std::size_t> applyColumns_;
  // The same plan as steps, made when the cells are bound.
  std::vector<Step> checkSteps_;
  std::vector<Step> classSteps_;
  std::vector<Step> recordSteps_;
  std::vector<Step> applySteps_;
  // The name lookups of the rows.
  NameLookupCache<int> useCodes_;
  NameLookupCache<int> useSubCodes_;
  NameLookupCache<int> jobKinds_;
  NameLookupCache<int> attackTypes_;
};
