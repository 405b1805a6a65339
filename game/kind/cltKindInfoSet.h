#pragma once
// The registry of character kinds (numbers 1..2199) and riding kinds
// (1..63). The constructor builds everything: the built-in kinds, the
// riding kinds, then the data files under CharInfo/ and the 3D settings.
// Afterwards the data is read-only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/kind/KindComboTarget.h"
#include "game/kind/KindDataServices.h"
#include "game/kind/KindSolRecord.h"
#include "game/kind/cltKindInfo.h"
#include "game/kind/cltRidingInfo.h"
#include "support/RecordBlock.h"

// One row of the drop lists: a name, a count text and a chance text.
struct KindDropRow {
  char16_t name[64];
  char16_t count[20];
  char16_t chance[15];
};

class cltKindInfoSet {
 public:
  static constexpr int kKindSlots = 2200;
  static constexpr int kRidingSlots = 64;
  static constexpr std::int16_t kKindDefaultValue = 110;
  static constexpr int kItemRecordSize = 400;
  static constexpr int kMaxDropRows = 50;

  cltKindInfoSet();  // loads with DefaultServices()
  explicit cltKindInfoSet(const KindDataServices& services);
  ~cltKindInfoSet();
  cltKindInfoSet(const cltKindInfoSet&) = delete;
  cltKindInfoSet& operator=(const cltKindInfoSet&) = delete;

  // The services the no-argument constructor takes; the client fills them.
  static KindDataServices& DefaultServices();

  // Lookups; out-of-range numbers and empty slots give null or 0.
  const cltKindInfo* GetKindInfo(int kind) const;
  cltKindInfo* GetKindInfo(int kind);
  const char16_t* GetKindName(int kind) const;
  const char* GetKindCode(int kind) const;
  int FindKindByCode(const char* code) const;      // exact
  int FindKindByName(const char16_t* name) const;  // without regard to case
  bool IsSelectableKind(int kind) const;
  const cltRidingInfo* GetRidingInfo(int number) const;
  int GetRidingGroup(int number) const;
  int PickRandomMonster(int group) const;
  int PickRandomMercenary() const;
  // The display names of the teachers of a skill, joined by "/" (at most
  // 23 characters); false, output untouched, when none.
  bool GetMakeSkillTeachers(std::uint8_t skill, std::uint8_t level, char16_t* out) const;
  bool GetLifeSkillTeachers(std::uint8_t skill, std::uint8_t level, char16_t* out) const;

  // Drop queries.
  bool GetKindDropRate(const cltKindInfo* kind, int unique, cltDropQuad* out) const;
  bool ListKindsDroppingItem(int unique, KindDropRow* rows, int* rowCount) const;
  bool ListKindDrops(int kind, KindDropRow* rows, int* rowCount) const;

  // Gives a mercenary record the defaults of its kind; false for a kind
  // below 1 or an empty slot.
  bool InitSolFromKind(int kind, KindSolRecord& record, bool withEquipment) const;
  // Empties the target, then adds every kind's display name and number.
  void FillKindComboBox(KindComboTarget& target) const;

  // The kind's description (at most 1023 characters) from the Interface
  // text templates.
  bool BuildKindDescription(int kind, char16_t* text) const;

  // Load steps of the constructor (paths relative to the services' root).
  void RegisterKinds();
  void RegisterRidingKinds();
  void LoadCharAttackInfo(const std::string& path);
  void ApplyCharacter3DSettings();
  void ApplyUIOffsets(bool riding, int number);
  void AddAnimationFrom3D(int kind, int animationIndex);
  void LoadCharSoundEffectInfo(const std::string& path);
  void SetCharEtcInfo(const std::string& path);
  void LoadCharItemInfo(const std::string& path);
  // The item data file's records already in memory; only whole records of
  // the first 2200 count.
  void ApplyCharItemInfo(const std::uint8_t* data, std::size_t size);
  void SetOneLevelSolInfoData(const std::string& path);
  void LoadCharMonsterInfo(const std::string& path);

  // The attribute names of the attack data file joined by "+"; unknown
  // names are reported and add nothing.
  static std::uint64_t ParseAttributeNames(const char16_t* text);

 private:
  std::string Path(const char* relative) const;
  bool GetTeachers(bool life, std::uint8_t skill, std::uint8_t level, char16_t* out) const;
  void ChanceWord(int chance, char16_t* out, std::size_t capacity) const;
  int HeroGMLevel() const;
  int Random() const;

  KindDataServices services_;
  // The built-in kinds, made in one block in list order; a slot without a
  // kind is null.
  RecordBlock<cltKindInfo> kindRecords_;
  std::array<cltKindInfo*, kKindSlots> kinds_{};
  std::array<std::unique_ptr<cltRidingInfo>, kRidingSlots> ridings_;
  // Code name -> kind number: an open-addressed table (linear probing) of
  // the code names the kind records hold, filled in slot order so that the
  // first of equal names would win, as a search in slot order does.
  struct CodeEntry {
    const char* code = nullptr;  // null: a free place
    int kind = 0;
    std::uint32_t hash = 0;  // of the code, compared before the code itself
  };
  static constexpr std::size_t kCodeIndexSize = 4096;  // a power of two, about twice the kinds
  static std::uint32_t CodeHash(const char* code);
  void IndexCodes();
  std::array<CodeEntry, kCodeIndexSize> codeIndex_{};
  std::unique_ptr<KindModelSource> models_;
  std::int16_t kindDefaultValue_ = 0;
};
