#pragma once
// The item catalogue: one type record per item type, one information
// record per item kind, the unique and variant index tables, the link
// table, the price table and the stone table. Filled once at start-up by
// Load and read-only afterwards (only the prices change); every question
// about an item unique is answered here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/item/ASInfoSet.h"
#include "game/item/ItemDataServices.h"
#include "game/item/cltItem.h"
#include "game/item/cltItemIndexTable.h"
#include "game/item/cltItemInfo.h"
#include "game/item/cltItemLink.h"
#include "game/item/cltItemTypeInfo.h"
#include "support/RecordBlock.h"

class NDataTable;
class cltColorGradeTable;
class cltGroupItemTable;
class cltItemManager;
class cltItemPriceTable;
class cltStoryBookTable;
class cltSpecialStrengthenTable;
class cltWeaponChangeTable;

struct cltItemTableLayout;

// One entry of the loader list: the table file (below the data root), the
// item type it fills and what reads it: the column layout of a per-type
// table for the common loading procedure, or a loader of its own for a
// file of another shape. An entry with neither is passed over.
// A house table also brings its craft skill, its sub-kind (1..24) and
// whether its rows get flag 0x1; the loader of the entry then takes them.
struct cltItemTableEntry {
  const char16_t* file;
  int type;
  const cltItemTableLayout* layout;
  void (cltItemManager::*loader)(const std::string& path, int type);
  int craftSkill = 0;
  int subKind = 0;
  bool setsFlag1 = false;
};
class cltItemGroup;
struct cltItemPriceEntry;
class ItemPersonView;

// The failure report of the use checks: a reason code and three details.
struct cltItemUseReason {
  std::int32_t code = 0;
  std::int32_t detail[3] = {};
};

// Where a required item was found.
struct cltItemPosition {
  std::uint8_t valid = 0;
  std::uint8_t container = 0;
  std::int32_t solSlot = 0;
  std::int32_t itemSlot = 0;
  std::uint64_t solUnique = 0;
};

class cltItemManager {
 public:
  static constexpr int kTypeSlots = 128;
  static constexpr int kRecordSlots = 5500;
  static constexpr int kMaxUnique = 29999;
  static constexpr int kVariantCount = 20;
  static constexpr int kLinkSlots = 128;
  static constexpr int kEquipSlots = 15;
  static constexpr int kMaxCraftList = 100;

  // Item type numbers the rules test.
  enum ItemType : int {
    kSword = 1,
    kCannon = 7,
    kMech = 8,
    kHelmet = 9,
    kArmor = 10,
    kGlove = 11,
    kPants = 12,
    kBoots = 13,
    kShield = 14,
    kOrb = 15,
    kArrow = 16,
    kBullet = 17,
    kBall = 18,
    kSummon = 19,
    kCap = 20,
    kDecoration = 21,
    kDress = 22,
    kNeck = 23,
    kRing = 24,
    kGuitar = 25,
    kSaw = 26,
    kGuardStone = 39,
    kKit = 43,
    kCharm = 48,
    kRide = 49,
    kEtc = 54,
    kQuest = 55,
    kEarring = 65,
    kBracelet = 66,
  };

  explicit cltItemManager(ItemDataServices services = {});
  virtual ~cltItemManager();
  cltItemManager(const cltItemManager&) = delete;
  cltItemManager& operator=(const cltItemManager&) = delete;

  const ItemDataServices& GetServices() const { return services_; }
  void SetGameClock(const cltGameDate* clock) { services_.clock = clock; }

  // Registers the item types, reads the item tables, parses the material
  // lists, creates the price table and loads the stone table.
  void Load();

  // Registration (used by the loaders).
  int AddTypeInfo(int index, std::uint32_t flags, int value, const char16_t* codeName, int textKey);
  int AddItemInfo(int iconSet, int iconIndex, const char16_t* name, int typeIndex,
                  const cltItemCraftBlock& craft, const cltItemRequirement& requirement,
                  const char16_t* modelCode, const char16_t* materialsText, int craftUnit, int categoryCode,
                  const cltItem& defaultItem, int tradeGroup, int periodHours, int hasVariants,
                  int subtypeNumber);
  int GetItemCount() const { return itemCount_; }
  const cltItemInfo* GetItemInfoByIndex(int index) const;
  cltItemInfo* GetItemInfoByIndex(int index);

  // Lookups.
  int GetItemIndex(int unique, int variant) const;
  const cltItemInfo* GetItemInfo(int unique, int variant = 0) const;
  cltItemInfo* GetItemInfo(int unique, int variant = 0);
  const char16_t* GetItemName(int unique, int variant = 0) const;
  bool GetItemValuePair(int unique, int* outSet, int* outIndex, int variant = 0) const;
  bool GetItemValuePairOfItem(const cltItem& item, int* outSet, int* outIndex) const;
  int FindUniqueByName(const char16_t* text, int variant = 0) const;
  int FindTypeByName(const char16_t* text) const;
  int FindTypeByCode(const char16_t* text) const;
  const cltItemInfo* FindItemByUseCodes(int useCode, int useSubCode) const;
  int GetTypeIndex(int unique) const;
  const cltItemTypeInfo* GetTypeInfo(int unique) const;
  const cltItemTypeInfo* GetTypeInfoByIndex(int type) const;
  const char16_t* GetTypeName(int unique) const;
  int GetTypeValue(int unique) const;
  std::uint32_t GetTypeFlags(int unique) const;
  bool TypeHasFlag(int unique, std::uint32_t bits) const;
  bool TypeCodeHasFlag(const char16_t* code, std::uint32_t bits) const;
  bool ItemHasFlag(int unique, std::uint32_t bits) const;
  bool ItemHasRequirementFlag(int unique, std::uint32_t bits) const;
  bool IsCountableItem(int unique) const;
  bool IsCountableNonQuest(int unique) const;
  int GetTypeOfBaseEntry(int unique) const;

  // Link table.
  int AddLink(int type, int unique, int bit, int value);
  const cltItemLink* GetLinkOfItem(int unique) const;
  std::uint32_t GetLinkBitMask(int unique) const;
  int GetLinkBit(int unique) const;
  int GetLinkValue(int unique) const;
  const cltItemLink* FindLinkByBits(int type, std::uint32_t mask, bool rareOnly) const;

  // A new piece of a registered item (the variant that `out` holds on
  // entry chooses the record); false for unique 0, a null out or an
  // unregistered item.
  bool MakeDefaultItem(int unique, int enchantByte, int period, cltItem* out) const;

  // Crafting: every item the holder may craft, at most 100; the caller
  // owns the returned list. False (no list) when there is none.
  bool ListCraftable(const std::uint8_t* skillLevels, int itemCount, const cltItem* items, int* outCount,
                     std::unique_ptr<cltCraftableItem[]>* outList) const;
  void ParseMaterialLists();

  // Equipment slots and item predicates.
  bool FitsEquipment(const cltItem* item, int slot) const;
  int GetEquipSlotOfType(int type, const ItemPersonView* person, int solSlot) const;
  const char16_t* GetEquipSlotName(int slot) const;
  static bool IsAppearanceSlot(int slot);
  int GetCraftKitUnique(int unique) const;
  int ListRepairItems(int unique, int capacity, int* out) const;
  int ListStrengthenItemsA(int unique, int capacity, int* out) const;
  int ListStrengthenItemsB(int unique, int capacity, int* out) const;
  int GetBreakItem(int unique) const;
  bool IsBreakItemFor(int unique, int candidate) const;
  int FindHeldBreakItem(int unique, const ItemPersonView* person) const;
  int GetUniversalBreakItem(int unique) const;
  bool IsUniversalBreakItem(int unique, int candidate) const;
  int FindHeldUniversalBreakItem(int unique, const ItemPersonView* person) const;
  static int GetStrengthenNeedCount(const cltItem& item);
  int GetRepairUnits(const cltItem& item) const;
  static int GetDefaultEnchantByte(int) { return cltItem::kEnchantBias; }
  // The stone of the item's trade group in the special-strengthening table
  // (A) or the weapon-change table (B), for weapons, armour and rings with a
  // trade group; false when there is none.
  bool GetTradeValueA(int unique, int* out) const;
  bool GetTradeValueB(int unique, int* out) const;
  int GetExpBookExchange(int unique) const;
  int GetCraftExpBookExchange(int unique) const;
  const char16_t* GetModelCodeIfType(int unique, std::uint32_t typeBits) const;
  bool IsAuctionItem(const cltItem& item) const;

  // Use requirements.
  bool CanUseItem(int unique, const ItemPersonView* person, int solSlot, cltItemUseReason* outReason) const;
  bool CheckRequirements(const cltItemRequirement& block, int itemType, const ItemPersonView& person,
                         int solSlot, cltItemUseReason* outReason) const;
  bool FindRequiredItem(const cltItemRequirement& block, const ItemPersonView& person,
                        cltItemPosition* outPosition, cltItemUseReason* outReason) const;
  // Appends the requirement lines to out (1024 characters); true when a
  // line was written.
  bool GetRequirementText(const cltItemRequirement& block, char16_t* out) const;

  // Equipment totals over a mercenary's 30 items.
  int SumStatBonus(int number, const cltItem* items, int cap, int reduced) const;  // number 1..4
  int SumEquipStat3(const cltItem* items, int cap, int reduced) const;
  int SumEquipStat(int number, const cltItem* items, int cap, int reduced) const;    // number 1, 2
  int SumRingValue(int number, const cltItem* items, int cap, int reduced) const;    // 1..7
  int SumWeaponValue(int number, const cltItem* items, int cap, int reduced) const;  // 8..14
  int SumEquipValue15(const cltItem* items, int cap, int reduced) const;
  int SumEquipPlainValue2(const cltItem* items) const;
  int SumAccessoryValue1(const cltItem* items) const;
  int SumAccessoryValue2(const cltItem* items) const;
  int SumEquipPlainValue1(const cltItem* items) const;
  int GetAttackTypeOfItem(const cltItem& item) const;
  int GetWeaponValue1OfItem(const cltItem& item) const;
  // The effect level of the magic an equipped item grants.
  static int GrantedMagicLevel(const cltItemInfo& info, const cltItem& item, int blockType);

  // Prices.
  cltItemPriceTable* GetPriceTable() const { return priceTable_.get(); }
  void RecordTradePrice(int unique, std::int64_t price, int count);
  const cltItemPriceEntry* GetPriceEntry(int unique) const;

  ASInfoSet* GetStoneTable() const { return stoneTable_.get(); }
  // The drop group with the index (0..44) when it is named; null otherwise.
  const cltItemGroup* GetGroupItemInfo(int index) const;
  cltGroupItemTable* GetGroupItemTable() const { return groupItems_.get(); }
  // The story books, read at construction.
  cltStoryBookTable* GetStoryBookTable() const { return storyBooks_.get(); }
  // The colours of the item grades, read at construction.
  const cltColorGradeTable* GetColorGradeTable() const { return colorGrades_.get(); }
  // The two tables keyed by trade group.
  cltSpecialStrengthenTable* GetSpecialStrengthenTable() const { return specialStrengthen_.get(); }
  cltWeaponChangeTable* GetWeaponChangeTable() const { return weaponChange_.get(); }

  // Loading of the item tables.
  void RegisterItemTypes();
  void LoadItemTables(std::uint8_t mode = 1);
  // The loader list in reading order.
  static const cltItemTableEntry* GetItemTableList(int* count);
  static constexpr int kItemTypeCount = 66;
  // The per-type table loaders: each reads one table file and registers
  // one record per row; a file that cannot be read adds nothing.
  void LoadSwordInfo(const std::string& path, int type);
  void LoadSpearInfo(const std::string& path, int type);
  void LoadAxeInfo(const std::string& path, int type);
  void LoadBowInfo(const std::string& path, int type);
  void LoadStaffInfo(const std::string& path, int type);
  void LoadGunInfo(const std::string& path, int type);
  void LoadCannonInfo(const std::string& path, int type);
  void LoadMechInfo(const std::string& path, int type);
  void LoadArmorInfo(const std::string& path, int type);
  void LoadHelmetInfo(const std::string& path, int type);
  void LoadGloveInfo(const std::string& path, int type);
  void LoadPantsInfo(const std::string& path, int type);
  void LoadShieldInfo(const std::string& path, int type);
  void LoadOrbInfo(const std::string& path, int type);
  void LoadBootsInfo(const std::string& path, int type);
  void LoadRingInfo(const std::string& path, int type);
  void LoadEarRingInfo(const std::string& path, int type);
  void LoadBraceletInfo(const std::string& path, int type);
  void LoadFoodInfo(const std::string& path, int type);
  void LoadNeckInfo(const std::string& path, int type);
  void LoadHealInfo(const std::string& path, int type);
  void LoadCapInfo(const std::string& path, int type);
  void LoadDecorationInfo(const std::string& path, int type);
  void LoadDressInfo(const std::string& path, int type);
  void LoadMineralInfo(const std::string& path, int type);
  void LoadTreeInfo(const std::string& path, int type);
  void LoadTitleInfo(const std::string& path, int type);
  void LoadEtcInfo(const std::string& path, int type);
  void LoadKeyInfo(const std::string& path, int type);
  void LoadJemInfo(const std::string& path, int type);
  void LoadCrystalInfo(const std::string& path, int type);
  void LoadStampInfo(const std::string& path, int type);
  void LoadBookInfo(const std::string& path, int type);
  void LoadScrollInfo(const std::string& path, int type);
  void LoadActiveScrollInfo(const std::string& path, int type);
  void LoadTreasureMapInfo(const std::string& path, int type);
  void LoadArrowInfo(const std::string& path, int type);
  void LoadBulletInfo(const std::string& path, int type);
  void LoadBallInfo(const std::string& path, int type);
  void LoadSummonInfo(const std::string& path, int type);
  void LoadPackInfo(const std::string& path, int type);
  void LoadStoneInfo(const std::string& path, int type);
  void LoadGuardStoneInfo(const std::string& path, int type);
  void LoadKitInfo(const std::string& path, int type);
  void LoadQuestInfo(const std::string& path, int type);
  void LoadElementInfo(const std::string& path, int type);
  void LoadEmotionInfo(const std::string& path, int type);
  void LoadBuildingInfo(const std::string& path, int type);
  void LoadSoulInfo(const std::string& path, int type);
  void LoadCharmInfo(const std::string& path, int type);
  void LoadRideInfo(const std::string& path, int type);
  void LoadMetalInfo(const std::string& path, int type);
  void LoadFishInfo(const std::string& path, int type);
  void LoadToolInfo(const std::string& path, int type);
  void LoadArtInfo(const std::string& path, int type);
  void LoadSpecialInfo(const std::string& path, int type);
  void LoadExtraInfo(const std::string& path, int type);
  void LoadEnergyInfo(const std::string& path, int type);
  void LoadGuitarInfo(const std::string& path, int type);
  void LoadSawInfo(const std::string& path, int type);
  // One house table: its rows name their kind by unique and variant
  // (0..19; a row outside is logged and skipped) and get the sub-kind.
  void LoadHouseItemInfo(const std::string& path, int craftSkill, int type, int subKind, bool setsFlag1);
  // The item nation table of the client's language: switches flag bits and
  // the craft work of kinds already registered.
  static constexpr const char16_t* kNationFile = u"LANG/%s/Item/ItemNationInfo_%s.ndt";
  void LoadItemNationInfo();
  void ReadItemNationInfo(const std::string& path, int type);
  // The same two on an opened table (`source` names it in the error log).
  void ReadHouseItemTable(NDataTable& table, const std::u16string& source, int craftSkill, int type,
                          int subKind, bool setsFlag1);
  void ApplyItemNationTable(NDataTable& table);
  // Reads the drop groups; a file that cannot be opened shows a message
  // and leaves every group unnamed.
  void LoadGroupItemInfo(const std::string& path, int type);
  // The data path below the root; "%s" in a "LANG/%s/" path takes the
  // language code.
  std::string DataPath(const char16_t* relative, const char16_t* language = nullptr) const;

  // Virtual operations the client variant fills in.
  virtual int Reserved1() { return 0; }
  virtual bool Reserved2() { return false; }
  virtual int Reserved3() { return 0; }
  virtual int GetExplain(const cltItem*, char16_t*, int) { return 0; }
  virtual int GetCraftExplain(const cltItem*, char16_t*, int) { return 0; }
  virtual void PlaySoundEffect(int, int) {}
  virtual void PlayItemSound(int, int) {}

 private:
  int FindHeldItem(const ItemPersonView* person, int unique) const;
  // The trade group of a weapon, armour or ring item; 0 for other items.
  int TradeGroupOf(int unique) const;
  int ListLevelBand(int unique, int base, bool acceptCloth, int capacity, int* out) const;
  template <typename Getter>
  int SumOver(const cltItem* items, const int* slots, int slotCount, Getter getter) const;

  ItemDataServices services_;
  std::unique_ptr<cltItemTypeInfo> types_[kTypeSlots];
  // A lasting copy of a materials text, cut to its limit; null for null.
  const char16_t* KeepMaterialsText(const char16_t* text);

  static constexpr std::size_t kTextBlock = 16384;
  cltItemInfo* infos_[kRecordSlots] = {};
  // Every record the slots can take, in one block reserved at the first
  // registration; only the records made in it are touched.
  RecordBlock<cltItemInfo> records_{kRecordSlots - 1};
  std::vector<std::unique_ptr<char16_t[]>> textBlocks_;
  std::size_t textUsed_ = 0;  // units handed out of the last text block
  std::size_t textRoom_ = 0;  // units of the last text block
  std::unique_ptr<cltItemPriceTable> priceTable_;
  cltItemIndexTable index_;
  int itemCount_ = 0;
  std::unique_ptr<cltGroupItemTable> groupItems_;
  std::unique_ptr<cltStoryBookTable> storyBooks_;
  std::unique_ptr<cltSpecialStrengthenTable> specialStrengthen_;
  std::unique_ptr<cltWeaponChangeTable> weaponChange_;
  std::unique_ptr<ASInfoSet> stoneTable_;
  cltItemLink links_[kLinkSlots];
  std::unique_ptr<cltColorGradeTable> colorGrades_;
};
