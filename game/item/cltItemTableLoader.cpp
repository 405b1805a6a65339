#include "game/item/cltItemTableLoader.h"

#include <cstring>
#include <type_traits>

#include "game/attack/AttackTypeTables.h"
#include "game/item/ItemCodeTables.h"
#include "game/item/cltItemManager.h"

namespace {

bool IsNullName(const char16_t* text) {
  return text[0] == u'N' && text[1] == u'U' && text[2] == u'L' && text[3] == u'L' && text[4] == 0;
}

constexpr int kMax16 = 32767;  // durability and the craft level are 16-bit fields
constexpr std::uint32_t kHeroRequirement = 0x2;

}  // namespace

cltItemTableLoader::cltItemTableLoader(cltItemManager& manager, int type, const cltItemTableLayout& layout)
    : manager_(manager),
      type_(type),
      layout_(layout),
      reader_(manager),
      cells_(layout.columns.size()),
      useCodes_(UseCodeFromName),
      useSubCodes_(UseSubCodeFromName),
      jobKinds_(FindJobKind),
      attackTypes_(FindAttackType) {
  heroMask_ = layout_.heroClass != nullptr ? FindClassMask(layout_.heroClass) : 0;
  for (const char16_t* code : layout_.fixedClasses) fixedMask_ |= FindClassMask(code);
  for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
    const cltItemColumn& column = layout_.columns[i];
    if (column.kind == cltItemColumn::kDurability || column.kind == cltItemColumn::kCraftLevel) {
      checkedColumns_.push_back(i);
    }
    if (column.kind == cltItemColumn::kClass) {
      classColumns_.emplace_back(i, FindClassMask(column.classCode));
    } else if (IsRecordKind(column.kind)) {
      recordColumns_.push_back(i);
    } else if (column.kind != cltItemColumn::kUnused && column.kind != cltItemColumn::kUnusedText) {
      applyColumns_.push_back(i);
    }
  }
}

bool cltItemTableLoader::IsRecordKind(cltItemColumn::Kind kind) {
  switch (kind) {
    case cltItemColumn::kCraftWork:
    case cltItemColumn::kCraftLevel:
    case cltItemColumn::kCraftValue2:
    case cltItemColumn::kCraftUnit:
    case cltItemColumn::kDurability:
    case cltItemColumn::kTradeGroup:
    case cltItemColumn::kPeriodDays:
    case cltItemColumn::kPeriodHours:
    case cltItemColumn::kMaterials:
    case cltItemColumn::kRequirement:
    case cltItemColumn::kRequirementBits:
    case cltItemColumn::kHeroStats:
    case cltItemColumn::kTrueRequirement:
    case cltItemColumn::kHero:
    case cltItemColumn::kJobTypeName:
    case cltItemColumn::kRequirementSkill:
    case cltItemColumn::kPeriodHoursAdded:
    case cltItemColumn::kCraftSkill:
    case cltItemColumn::kCraftSkillName:
      return true;
    default:
      return false;
  }
}

int cltItemTableLoader::Load(cltItemManager& manager, const std::string& path, int type,
                             const cltItemTableLayout& layout) {
  cltItemTableLoader loader(manager, type, layout);
  return loader.Open(path) ? loader.Run() : 0;
}

cltItemTableLoader::Step cltItemTableLoader::StepOf(std::size_t column, std::uint64_t classMask) const {
  const Cell& cell = cells_[column];
  return Step{&layout_.columns[column], &cell.number, cell.text.data(), cell.narrow.data(), classMask};
}

bool cltItemTableLoader::RowInRange() const {
  for (const Step& step : checkSteps_) {
    const std::int32_t value = *step.number;
    if (value >= 0 && value <= kMax16) continue;
    const cltItemColumn::Kind kind = step.column->kind;
    if (kind == cltItemColumn::kDurability && !reader_.CheckCell(u"durability", value, 0, kMax16)) {
      return false;
    }
    if (kind == cltItemColumn::kCraftLevel && !reader_.CheckCell(u"craft level", value, 0, kMax16)) {
      return false;
    }
  }
  return true;
}

int cltItemTableLoader::Run() {
  // Binding: the common columns, then the layout's own in file order.
  std::vector<NDataColumn> columns;
  columns.reserve(cells_.size());
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const cltItemColumn& column = layout_.columns[i];
    Cell& cell = cells_[i];
    if (column.kind == cltItemColumn::kMapCode || column.kind == cltItemColumn::kMapName) {
      cell.narrow.assign(static_cast<std::size_t>(column.textSize > 1 ? column.textSize : 2), 0);
      cell.text.assign(1, 0);
      columns.push_back(
          {NDataColumn::kString, cell.narrow.data(), static_cast<std::int32_t>(cell.narrow.size())});
    } else if (column.IsText()) {
      cell.text.assign(static_cast<std::size_t>(column.textSize > 2 ? column.textSize / 2 : 1), 0);
      columns.push_back({NDataColumn::kWString, cell.text.data(),
                         static_cast<std::int32_t>(cell.text.size() * sizeof(char16_t))});
    } else {
      columns.push_back({NDataColumn::kInt32, &cell.number, 4});
    }
  }
  reader_.Bind(columns,
               cltItemTableReader::Shape{.armourGap = layout_.armourGap,
                                         .noModelCode = layout_.noModelCode,
                                         .leadColumns = static_cast<std::size_t>(layout_.leadColumns)});
  checkSteps_.clear();
  for (const std::size_t i : checkedColumns_) checkSteps_.push_back(StepOf(i));
  classSteps_.clear();
  for (const auto& [i, mask] : classColumns_) classSteps_.push_back(StepOf(i, mask));
  recordSteps_.clear();
  for (const std::size_t i : recordColumns_) recordSteps_.push_back(StepOf(i));
  applySteps_.clear();
  for (const std::size_t i : applyColumns_) applySteps_.push_back(StepOf(i));

  // What a row starts from, made once: whatever the table does not give
  // stays 0; both group bytes are 1.
  blankRecord_.type = type_;
  blankRecord_.categoryCode = layout_.categoryCode;
  blankRecord_.craft.craftSkill = static_cast<std::int16_t>(layout_.craftSkill);
  blankRecord_.craftUnit = layout_.craftUnit;
  blankRecord_.requirement = cltItemRequirement::Make(0, 0, 0, 0, 1, 1, 0, layout_.heroStats ? 1 : 0,
                                                      layout_.constantRequirementFlags, 0, 0);

  int added = 0;
  cltItemTableReader::RowRecord record;
  static_assert(std::is_trivially_copyable_v<cltItemTableReader::RowRecord>);
  while (reader_.NextRow()) {
    if (!RowInRange()) continue;
    std::memcpy(&record, &blankRecord_, sizeof(record));
    if (layout_.specialUnique != 0 && reader_.Row().unique == layout_.specialUnique) {
      record.categoryCode = layout_.specialCategory;
    }
    bool hero = false;
    for (const Step& step : recordSteps_) {
      const cltItemColumn& column = *step.column;
      const std::int32_t number = *step.number;
      switch (column.kind) {
        case cltItemColumn::kCraftWork:
          record.craft.craftWork = static_cast<std::uint32_t>(number);
          break;
        case cltItemColumn::kCraftLevel:
          record.craft.craftSkillLevel = static_cast<std::int16_t>(number);
          break;
        case cltItemColumn::kCraftValue2:
          record.craft.craftValue2 = static_cast<std::uint32_t>(number);
          break;
        case cltItemColumn::kCraftUnit:
          record.craftUnit = number;
          break;
        case cltItemColumn::kDurability:
          record.durability = number;
          break;
        case cltItemColumn::kTradeGroup:
          record.tradeGroup = number;
          break;
        case cltItemColumn::kPeriodDays:
          record.periodHours = cltItemTableReader::DaysToHours(number);
          break;
        case cltItemColumn::kPeriodHours:
          record.periodHours = number;
          break;
        case cltItemColumn::kPeriodHoursAdded:
          record.periodHours = cltItemTableReader::AddHours(record.periodHours, number);
          break;
        case cltItemColumn::kCraftSkill:
          record.craft.craftSkill = static_cast<std::int16_t>(number);
          break;
        case cltItemColumn::kCraftSkillName:
          record.craft.craftSkill = static_cast<std::int16_t>(CraftSkillFromName(step.text));
          break;
        case cltItemColumn::kMaterials:
          record.materials = step.text;
          break;
        case cltItemColumn::kRequirement:
          record.requirement.*column.requirementField = number;
          break;
        case cltItemColumn::kRequirementBits:
          if (number != 0) record.requirement.requirementFlags |= column.bits;
          break;
        case cltItemColumn::kHeroStats:
          record.requirement.useHeroStats = cltItemTableReader::Truth(number);
          break;
        case cltItemColumn::kTrueRequirement:
          if (cltItemTableReader::IsTrue(step.text)) record.requirement.requirementFlags |= column.bits;
          break;
        case cltItemColumn::kHero:
          hero = cltItemTableReader::IsTrue(step.text);
          if (hero) record.requirement.requirementFlags |= kHeroRequirement;
          break;
        case cltItemColumn::kJobTypeName:
          record.requirement.jobTypeRule = jobKinds_(step.text);
          break;
        case cltItemColumn::kRequirementSkill:
          record.requirement.reqSkill = reader_.SkillUnique(step.text);
          break;
        default:
          break;
      }
    }
    const cltItemRequirement block = record.requirement;
    cltItemInfo* info = reader_.AddRow(record);
    if (info == nullptr) continue;
    ++added;
    // Registration starts these two at 0; the table's columns give them.
    info->requirement.maxStatPoints = block.maxStatPoints;
    info->requirement.maxRank = block.maxRank;

    if (hero) {
      info->AddUsableMask(heroMask_);
    } else {
      info->AddUsableMask(fixedMask_);
      for (const Step& step : classSteps_) {
        if (cltItemTableReader::IsTrue(step.text)) info->AddUsableMask(step.classMask);
      }
    }
    ApplyColumns(*info);
    info->SetFlag(layout_.constantFlags);
    if (layout_.constants != nullptr) layout_.constants(*info);
  }
  return added;
}

void cltItemTableLoader::ApplyColumns(cltItemInfo& info) {
  const char16_t* magicSkill = nullptr;
  std::int32_t magic[3] = {};
  bool hasLink = false;
  std::int32_t link[2] = {};
  bool classNames = true;
  for (const Step& step : applySteps_) {
    const cltItemColumn& column = *step.column;
    const std::int32_t number = *step.number;
    const char16_t* text = step.text;
    switch (column.kind) {
      case cltItemColumn::kField:
        info.*column.field = number;
        break;
      case cltItemColumn::kTruth:
        info.*column.byteField = cltItemTableReader::Truth(number);
        break;
      case cltItemColumn::kFlag:
        if (number != 0) info.SetFlag(column.bits);
        if (number < 0) info.SetFlag(column.negativeBits);
        break;
      case cltItemColumn::kFlagSetClear:
        if (number != 0) {
          info.SetFlag(column.bits);
        } else {
          info.ClearFlag(column.bits);
        }
        break;
      case cltItemColumn::kPercent:
        info.SetPercent972(number);
        break;
      case cltItemColumn::kMagicLevelKey:
        magic[0] = number;
        break;
      case cltItemColumn::kMagicBaseLevel:
        magic[1] = number;
        break;
      case cltItemColumn::kMagicGain:
        magic[2] = number;
        break;
      case cltItemColumn::kEquipValue:
        if (column.bits >= 1 && column.bits <= 15) info.equipValue[column.bits - 1] = number;
        break;
      case cltItemColumn::kSetInt:
        column.setInt(info, number);
        break;
      case cltItemColumn::kTrueFlag:
        if (cltItemTableReader::IsTrue(text)) info.SetFlag(column.bits);
        break;
      case cltItemColumn::kUseName:
        info.useCode = useCodes_(text);
        break;
      case cltItemColumn::kUseSubName:
        info.useSubCode = useSubCodes_(text);
        break;
      case cltItemColumn::kEffectName:
        info.effectIndex = reader_.EffectIndex(text);
        break;
      case cltItemColumn::kMapCode:
        info.SetMapCode(step.narrow);
        break;
      case cltItemColumn::kMagicSkill:
        magicSkill = text;
        break;
      case cltItemColumn::kSkillUnique:
        info.*column.field = reader_.SkillUnique(text);
        break;
      case cltItemColumn::kSkillMagicKind:
        info.*column.field = reader_.SkillMagicKind(text);
        break;
      case cltItemColumn::kAttackTypeName: {
        const int attackType = attackTypes_(text);
        if (attackType > 0) info.attackType = attackType;
        break;
      }
      case cltItemColumn::kSetText:
        column.setText(info, text);
        break;
      case cltItemColumn::kQuestValue:
        if (column.bits >= 1 && column.bits <= 7) info.questValue[column.bits - 1] = number;
        break;
      case cltItemColumn::kLinkBit:
        hasLink = true;
        link[0] = number;
        break;
      case cltItemColumn::kLinkValue:
        link[1] = number;
        break;
      case cltItemColumn::kClassSwitch:
        if (number != 0) {
          info.SetFlag(column.bits);
          classNames = false;
        }
        break;
      case cltItemColumn::kClassName:
        if (classNames && text[0] != 0 && !IsNullName(text)) info.AddUsableMask(FindClassMask(text));
        break;
      case cltItemColumn::kReportedSkill:
        info.*column.field = reader_.ReportedSkillUnique(text);
        break;
      case cltItemColumn::kStatusNames:
        info.statusFlags = reader_.StatusNames(text);
        break;
      case cltItemColumn::kMapName:
        info.mapIndex = reader_.MapIndexByCode(step.narrow);
        break;
      default:
        break;
    }
  }
  if (magicSkill != nullptr) reader_.SetGrantedMagic(info, magicSkill, magic[0], magic[1], magic[2]);
  if (hasLink) info.linkSlot = manager_.AddLink(type_, info.defaultItem.unique, link[0], link[1]);
}
