#pragma once
// One column of a per-type item table, after the common columns: the kind
// of cell and what the common loading procedure does with it. A table is a
// list of these in file order (cltItemTableLayout); the procedure binds the
// cells from it, builds the default item, the craft and requirement blocks
// from the columns that feed them, registers the row and then applies the
// remaining columns to the record in column order.
#include <cstdint>

#include "game/item/cltItemInfo.h"

struct cltItemColumn {
  enum Kind : std::uint8_t {
    // Number cells.
    kUnused,           // read and not used
    kField,            // stored in a 32-bit field of the record
    kTruth,            // a byte field of the record: 1 when the cell is above 0
    kFlag,             // non-zero sets `bits` of the flag word; negative also `negativeBits`
    kFlagSetClear,     // non-zero sets `bits`, zero clears them
    kRequirement,      // a 32-bit member of the requirement block
    kRequirementBits,  // non-zero sets `bits` of the requirement flags
    kHeroStats,        // the requirement block's hero byte: 1 when the cell is above 0
    kCraftWork,
    kCraftLevel,  // 0..32767; a row outside is reported and skipped
    kCraftValue2,
    kCraftUnit,
    kDurability,  // current and maximum durability of the default item, 0..32767
    kTradeGroup,
    kPeriodDays,  // x 24 into the period in hours
    kPeriodHours,
    kPercent,        // the use percentage, at most 100
    kMagicLevelKey,  // the granted-magic columns after the magic skill name
    kMagicBaseLevel,
    kMagicGain,
    kEquipValue,        // equipValue1..15, the number in `bits`
    kSetInt,            // handed to `setInt`
    kQuestValue,        // questValue1..7, the number in `bits`
    kPeriodHoursAdded,  // hours added to the period of the days column before it
    kCraftSkill,        // the craft block's skill as a number
    kLinkBit,           // a link entry of the table's type: its bit (below 0: none) ...
    kLinkValue,         // ... and its value; the entry's index becomes `linkSlot`
    kClassSwitch,       // non-zero sets `bits` of the flag word and turns the class names off
    // Text cells (`textSize` bytes).
    kUnusedText,
    kTrueRequirement,   // "TRUE" sets `bits` of the requirement flags
    kTrueFlag,          // "TRUE" sets `bits` of the flag word
    kHero,              // "TRUE": requirement flag 0x2, and the hero class alone may use the item
    kClass,             // "TRUE" lets the class `classCode` use the item
    kUseName,           // use code from the use-code names
    kUseSubName,        // use sub-code from the product-code names
    kEffectName,        // visual effect index; -1 for "NULL" or an unknown name
    kMapCode,           // 8-bit text: the map code
    kMaterials,         // the materials text
    kJobTypeName,       // the requirement block's job-type rule: "JT_MELEE" 1 .. "JT_BOMB" 4, else 0
    kRequirementSkill,  // skill code name -> its number, the requirement block's skill
    kMagicSkill,        // skill code name of the granted magic
    kSkillUnique,       // skill code name -> its number, into a 32-bit field
    kSkillMagicKind,    // skill code name -> its magic kind, into a 32-bit field
    kAttackTypeName,    // attack type name -> the record's attack type (kept when unknown)
    kSetText,           // handed to `setText`
    kCraftSkillName,    // craft-skill code name -> the craft block's skill
    kClassName,         // a class code name ("NULL" or empty: none; unknown: every class)
    kReportedSkill,     // skill code name -> its number into a field; "NULL" gives 0 silently,
                        // any other unknown text 0 and a message
    kStatusNames,       // status names joined by "+" -> the status set
    kMapName,           // 8-bit text: the map of that code name -> `mapIndex`
  };

  Kind kind = kUnused;
  std::int32_t textSize = 0;  // bytes of a text cell; 0 for a number cell
  std::int32_t cltItemInfo::*field = nullptr;
  std::uint8_t cltItemInfo::*byteField = nullptr;
  std::int32_t cltItemRequirement::*requirementField = nullptr;
  std::uint32_t bits = 0;
  std::uint32_t negativeBits = 0;
  const char16_t* classCode = nullptr;
  void (*setInt)(cltItemInfo&, std::int32_t) = nullptr;
  void (*setText)(cltItemInfo&, const char16_t*) = nullptr;

  bool IsText() const { return kind >= kUnusedText; }
};

// Shorthands for writing a table's columns.
namespace itemcol {

constexpr cltItemColumn Of(cltItemColumn::Kind kind) { return {.kind = kind}; }
constexpr cltItemColumn Text(cltItemColumn::Kind kind, int bytes) {
  return {.kind = kind, .textSize = bytes};
}
constexpr cltItemColumn Unused() { return Of(cltItemColumn::kUnused); }
constexpr cltItemColumn UnusedText(int bytes) { return Text(cltItemColumn::kUnusedText, bytes); }
constexpr cltItemColumn Field(std::int32_t cltItemInfo::*field) {
  return {.kind = cltItemColumn::kField, .field = field};
}
constexpr cltItemColumn Truth(std::uint8_t cltItemInfo::*field) {
  return {.kind = cltItemColumn::kTruth, .byteField = field};
}
constexpr cltItemColumn Flag(std::uint32_t bits, std::uint32_t negativeBits = 0) {
  return {.kind = cltItemColumn::kFlag, .bits = bits, .negativeBits = negativeBits};
}
constexpr cltItemColumn FlagSetClear(std::uint32_t bits) {
  return {.kind = cltItemColumn::kFlagSetClear, .bits = bits};
}
constexpr cltItemColumn Requirement(std::int32_t cltItemRequirement::*field) {
  return {.kind = cltItemColumn::kRequirement, .requirementField = field};
}
constexpr cltItemColumn RequirementBits(std::uint32_t bits) {
  return {.kind = cltItemColumn::kRequirementBits, .bits = bits};
}
constexpr cltItemColumn TrueRequirement(std::uint32_t bits, int bytes = 64) {
  return {.kind = cltItemColumn::kTrueRequirement, .textSize = bytes, .bits = bits};
}
constexpr cltItemColumn TrueFlag(std::uint32_t bits, int bytes = 64) {
  return {.kind = cltItemColumn::kTrueFlag, .textSize = bytes, .bits = bits};
}
constexpr cltItemColumn Hero(int bytes = 64) { return Text(cltItemColumn::kHero, bytes); }
constexpr cltItemColumn Class(const char16_t* code, int bytes = 64) {
  return {.kind = cltItemColumn::kClass, .textSize = bytes, .classCode = code};
}
constexpr cltItemColumn SkillUnique(std::int32_t cltItemInfo::*field, int bytes) {
  return {.kind = cltItemColumn::kSkillUnique, .textSize = bytes, .field = field};
}
constexpr cltItemColumn SkillMagicKind(std::int32_t cltItemInfo::*field, int bytes) {
  return {.kind = cltItemColumn::kSkillMagicKind, .textSize = bytes, .field = field};
}
constexpr cltItemColumn EquipValue(int number) {
  return {.kind = cltItemColumn::kEquipValue, .bits = static_cast<std::uint32_t>(number)};
}
constexpr cltItemColumn SetInt(void (*set)(cltItemInfo&, std::int32_t)) {
  return {.kind = cltItemColumn::kSetInt, .setInt = set};
}
constexpr cltItemColumn QuestValue(int number) {
  return {.kind = cltItemColumn::kQuestValue, .bits = static_cast<std::uint32_t>(number)};
}
constexpr cltItemColumn ClassSwitch(std::uint32_t bits) {
  return {.kind = cltItemColumn::kClassSwitch, .bits = bits};
}
constexpr cltItemColumn ReportedSkill(std::int32_t cltItemInfo::*field, int bytes) {
  return {.kind = cltItemColumn::kReportedSkill, .textSize = bytes, .field = field};
}
constexpr cltItemColumn SetText(void (*set)(cltItemInfo&, const char16_t*), int bytes) {
  return {.kind = cltItemColumn::kSetText, .textSize = bytes, .setText = set};
}

}  // namespace itemcol
