#pragma once
// What sets one per-type item table apart: its columns after the common
// ones, in file order, and the constants of its loader. The common loading
// procedure (cltItemTableLoader) reads every table from one of these.
#include <cstdint>
#include <span>

#include "game/item/cltItemColumn.h"

struct cltItemTableLayout {
  int categoryCode = 0;
  int craftSkill = 0;  // the craft block's skill
  // One unused wide-text column after the model code (the armour tables).
  bool armourGap = false;
  // The table has no model-code column (icon set, icon index and grade
  // follow the name key).
  bool noModelCode = false;
  // The first `leadColumns` of `columns` lie between the icon index and the
  // grade.
  int leadColumns = 0;
  // The one item unique whose rows get `specialCategory` instead.
  int specialUnique = 0;
  int specialCategory = 0;
  // The craft unit of rows whose table has no craft-unit column.
  int craftUnit = 0;
  // The requirement block's hero byte of every row.
  bool heroStats = false;
  // Flag bits every row gets after its columns.
  std::uint32_t constantFlags = 0;
  // Requirement flags every row's requirement block starts with.
  std::uint32_t constantRequirementFlags = 0;
  // The class of the hero column.
  const char16_t* heroClass = nullptr;
  // The classes that may use the item when the hero column is not "TRUE".
  std::span<const char16_t* const> fixedClasses = {};
  // Fields every row of the table gets (run after the columns); may be null.
  void (*constants)(cltItemInfo&) = nullptr;
  std::span<const cltItemColumn> columns = {};
};
