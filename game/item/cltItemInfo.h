#pragma once
// The fixed data of one item kind: type, picture, name, requirements,
// crafting recipe, equipment values, the data of usable items and the
// default instance from which new pieces are made. Created and filled by
// the item manager while the item tables load; read-only afterwards.
#include <cstdint>
#include <memory>

#include "game/item/cltItem.h"
#include "game/magic/cltStatusFlags.h"

class cltItemManager;

// The crafting block.
struct cltItemCraftBlock {
  std::uint32_t craftWork = 0;  // above 0 when the item can be crafted
  std::int16_t craftSkill = 0;
  std::int16_t craftSkillLevel = 0;
  std::uint32_t craftValue2 = 0;
};

// Who may equip or use the item (0 = no requirement unless stated).
struct cltItemRequirement {
  std::int32_t minLevel = 0;
  std::int32_t maxLevel = 0;
  std::uint8_t allowGroupA = 1;
  std::uint8_t allowGroupB = 1;
  std::uint8_t useHeroStats = 0;
  std::int32_t jobTypeRule = 0;  // JT_MELEE 1, JT_RANGE 2, JT_MAGIC 3, JT_BOMB 4
  std::uint32_t requirementFlags = 0;
  std::int32_t maxStatPoints = 0;
  std::int32_t maxRank = 0;
  std::int32_t reqSkill = 0;
  std::int32_t reqSkillLevel = 0;
  std::int32_t reqItemUnique = 0;
  std::int32_t reqItemCount = 0;

  // The eleven values in the order the table loaders give them.
  static cltItemRequirement Make(int minLevel, int maxLevel, int reqSkill, int reqSkillLevel, int allowGroupA,
                                 int allowGroupB, int jobTypeRule, int useHeroStats, std::uint32_t flags,
                                 int reqItemUnique, int reqItemCount);
};

struct cltItemMaterial {
  std::int32_t unique = 0;
  std::int32_t count = 0;
};

// One (unique, maximum) pair of a craft list.
struct cltCraftableItem {
  std::int32_t unique = 0;
  std::int32_t maximum = 0;
};

class cltItemInfo {
 public:
  static constexpr int kModelCodeSize = 32;
  static constexpr int kNameSize = 64;
  static constexpr int kExtraTextSize = 128;
  static constexpr int kMaterialTextMax = 511;
  static constexpr int kMaterialSlots = 15;
  static constexpr int kHouseValues = 14;
  static constexpr int kHouseFlags = 4;
  static constexpr int kMaxCraftCount = 10000;

  cltItemInfo() = default;
  cltItemInfo(const cltItemInfo&) = delete;
  cltItemInfo& operator=(const cltItemInfo&) = delete;

  // Resets every field to its default (the state before AddItemInfo fills
  // the record from its arguments).
  void ResetFields();

  // Flags and codes.
  void SetFlag(std::uint32_t bits) { flags |= bits; }
  void ClearFlag(std::uint32_t bit) {
    if ((flags & bit) != 0) flags -= bit;
  }
  void AddUsableMask(std::uint64_t mask) { usableMask |= mask; }
  void SetPercent972(int value) { usePercent = value < 100 ? value : 100; }
  void SetBaseGrade(const char16_t* name);
  void SetMapCode(const char* name);
  const char* GetMapCodeName() const;
  int GetServiceKind() const;
  // The model code, or null when it is empty.
  const char16_t* GetModelCode() const { return modelCode[0] != 0 ? modelCode : nullptr; }
  const char16_t* GetMaterialsText() const { return materialsText_; }
  // Keeps a copy of the text, cut to kMaterialTextMax units.
  void SetMaterialsText(const char16_t* text);
  // Uses a text that its owner keeps for the record's whole life (already
  // cut to kMaterialTextMax units); nothing is copied.
  void UseMaterialsText(const char16_t* text) {
    ownedMaterialsText_.reset();
    materialsText_ = text;
  }

  // Fills `materials` from the materials text; terms whose unique is not
  // registered or whose count lies outside 1..9999 are dropped.
  void ParseMaterialText(const cltItemManager& manager);
  // Whether the holder of the items (and of the 16-byte skill entries,
  // when given) can craft this item, and how many pieces. Reasons: 1 a
  // material is missing (detail its unique), 3 the craft skill is too low
  // (detail the skill).
  bool CanCraft(const std::uint8_t* skillLevels, int itemCount, const cltItem* items, int* outMaximum,
                int* outReason, int* outDetail) const;
  bool HasFlag4000() const;
  // The usable-period text (out holds 32 characters); false when none.
  bool GetPeriodText(char16_t* out) const;

  // Identity and picture.
  std::int32_t typeIndex = 0;
  std::int32_t subtypeNumber = 0;
  std::int32_t iconSet = 0;
  std::int32_t iconIndex = 0;
  std::int32_t categoryCode = 0;
  std::uint32_t flags = 4;
  std::int32_t useCode = 0;
  std::int32_t useSubCode = 0;
  cltItemCraftBlock craft;
  cltItemRequirement requirement;
  std::uint8_t baseGrade = 0;
  char16_t modelCode[kModelCodeSize] = {};
  char16_t name[kNameSize] = {};
  char16_t subtypeName[kNameSize] = {};
  std::int32_t armourTextKind = 0;
  std::int32_t helpTextKey = 0;
  std::int32_t effectIndex = -1;
  std::int32_t scrollValue = 0;
  std::uint8_t scrollFlag1 = 0;
  std::uint8_t scrollFlag2 = 1;
  std::uint8_t scrollFlag3 = 1;
  std::uint8_t scrollFlag4 = 1;
  std::uint8_t equippable = 1;
  std::uint8_t scrollFlag5 = 0;
  std::int32_t useValue1 = 100;
  std::int32_t useValue2 = 0;
  std::int32_t useValue3 = 0;
  std::int32_t useValue4 = 0;
  std::int32_t useValue5 = 0;
  std::int32_t equipStat1 = 0;
  std::int32_t equipStat2 = 0;
  std::int32_t statBonus4 = 0;
  std::int32_t statBonus2 = 0;
  std::int32_t statBonus3 = 0;
  std::int32_t statBonus1 = 0;
  std::int32_t equipStat3 = 0;
  std::int32_t armourValue = 0;
  std::uint8_t mapCode = 0;
  std::int32_t bootsRideValue = 0;
  std::uint64_t usableMask = 0;
  std::int32_t houseValue[kHouseValues] = {};  // houseValue1..14
  std::uint8_t houseFlag[kHouseFlags] = {};    // houseFlag1..4
  std::int32_t weaponValue1 = 0;
  std::int32_t weaponValue2 = 0;
  std::int32_t attackType = 0;
  std::int32_t equipPlainValue1 = 0;
  std::int32_t helmetValue = 0;
  std::int32_t foodValue1 = 0;
  std::int32_t foodValue2 = 0;
  char16_t extraText[kExtraTextSize] = {};
  std::int32_t healEffect = 0;
  std::uint8_t foodFlag1 = 0;
  std::uint8_t foodFlag2 = 0;
  std::int32_t tradeGroup = 0;
  cltStatusFlags statusFlags;        // status effects of the item
  std::int32_t equipValue[15] = {};  // equipValue1..15
  std::int32_t skillKind = 0;
  std::int32_t bookValue1 = 0;
  std::int32_t skillKind2 = 0;
  std::int32_t usePercent = 0;
  std::int32_t bookValue2 = 0;
  std::int32_t bookValue3 = 0;
  std::uint8_t bookFlag = 0;
  std::int32_t mapIndex = 0;
  std::int32_t bookValue4 = 0;
  std::int32_t bookValue5 = 0;
  std::int32_t summonKind = 0;
  std::int32_t emotionValue1 = -1;
  std::int32_t emotionValue2 = -1;
  std::int32_t periodHours = 0;
  std::uint8_t hasPeriod = 0;
  std::int32_t questValue[7] = {};
  std::int32_t scrollQuestValue = 0;
  std::int32_t eventAreaGroup = 0;
  std::int32_t durationMs = 0;
  std::int32_t artValue = 0;
  std::int32_t specialValue = 0;
  std::int32_t etcValue = 0;
  std::uint8_t questFlag = 0;
  std::int32_t questBookValue = 0;
  std::int32_t keyDungeon = 0;
  std::int32_t keyGroupKind = 0;
  std::int32_t keyValue = 0;
  std::int32_t rideKind = 0;
  std::int32_t rideValue = 0;
  std::int32_t elementValue = 0;
  std::int32_t equipPlainValue2 = 0;
  std::int32_t titleValue = 0;
  // Magic kind, level key, base level, level gain per ten enchant steps,
  // chance.
  std::int32_t grantedMagic[5] = {};
  std::int32_t linkSlot = -1;
  std::int32_t accessoryValue1 = 0;
  std::int32_t accessoryValue2 = 0;
  std::int32_t miscValue1 = 0;
  std::int32_t miscValue2 = 0;
  std::int32_t accessoryValue3 = 0;
  std::int32_t craftUnit = 0;
  cltItemMaterial materials[kMaterialSlots];
  cltItem defaultItem;

 private:
  const char16_t* materialsText_ = nullptr;
  std::unique_ptr<char16_t[]> ownedMaterialsText_;
};
