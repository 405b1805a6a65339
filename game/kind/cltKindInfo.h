#pragma once
// The record of one character kind: names, attribute bits, move speed and
// footprint, attack data, animations, sounds, drop table, NPC texts and the
// tuning values that the character, battle and dialog code read. Created
// by the built-in kind list, filled by the data files, read-only after.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/anim/cltCharAnimationManager.h"
#include "game/kind/cltKindItemTable.h"
#include "game/kind/cltKindTalk.h"
#include "game/kind/cltKindUIOffset.h"
#include "game/kind/cltOneLevelSolInfo.h"
#include "game/kind/cltTeachList.h"

class cltAttackTypeInfoManager;

// An item type 1..127 of the item manager: its flag word and its name text;
// false when there is no such type.
using ItemTypeLookup = std::function<bool(int type, std::uint32_t* flags, const char16_t** name)>;

// Attack type, values of columns 16 and 17, minimum and maximum damage,
// value of column 24, weapon type and equip type.
struct cltKindAttack {
  std::int32_t attackType = 0;
  std::int32_t value16 = 0;
  std::int32_t value17 = 0;
  std::int32_t minDamage = 0;
  std::int32_t maxDamage = 0;
  std::int32_t value24 = 0;
  std::int32_t weaponType = 0;
  std::int32_t equipType = 0;
};

struct cltKindHome {
  std::int16_t map = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

class cltKindInfo {
 public:
  static constexpr int kNameSize = 32;
  static constexpr int kCodeSize = 32;
  static constexpr int kSoundCount = 7;
  static constexpr int kMaxAttackGroups = 5;
  static constexpr int kMaxExtraValues = 5;
  static constexpr int kTailValueCount = 10;

  cltKindInfo(const char* code, std::int32_t moveSpeed, std::int32_t footprint, std::int32_t defaultValue,
              std::int32_t secondLow, std::int32_t secondHigh, std::int32_t reserved, std::uint8_t modelFlag);
  ~cltKindInfo();
  cltKindInfo(const cltKindInfo&) = delete;
  cltKindInfo& operator=(const cltKindInfo&) = delete;

  // Names.
  const char16_t* GetDisplayName() const { return displayName_; }
  void SetDisplayName(const char16_t* name);
  const char* GetCode() const { return code_; }
  const char* Get3DKey() const { return key3D_; }
  const char* GetFirstExtraCode() const { return extraCode1_; }
  const char* GetSecondExtraCode() const { return extraCode2_; }
  void SetFirstExtraCode(const char* code);
  void SetSecondExtraCode(const char* code);

  // Attributes.
  bool HasAttribute(std::uint64_t mask) const { return (attributes_ & mask) != 0; }
  void AddAttributes(std::uint64_t mask) { attributes_ |= mask; }
  std::uint64_t GetAttributes() const { return attributes_; }
  std::uint64_t GetSecondAttributes() const { return secondAttributes_; }

  // Values of the built-in list.
  std::int32_t GetMoveSpeed() const { return moveSpeed_; }
  std::int32_t GetFootprint() const { return footprint_; }
  std::int32_t GetDefaultValue() const { return defaultValue_; }
  std::int32_t GetReserved() const { return reserved_; }
  std::uint8_t GetModelFlag() const { return modelFlag_; }
  std::uint8_t IsConstructed() const { return constructed_; }

  // Attack data.
  const cltKindAttack& GetAttack() const { return attack_; }
  void SetAttack(const cltKindAttack& attack) { attack_ = attack; }
  int GetWeaponType() const { return attack_.weaponType; }
  const std::int32_t* GetBaseValues() const { return baseValues_; }
  void SetBaseValues(const std::int32_t values[4]);
  const std::int16_t* GetReservedPair() const { return reservedPair_; }
  const cltKindHome& GetHome() const { return home_; }
  void SetHome(const cltKindHome& home) { home_ = home; }

  // Values of the attack data file, by column number.
  std::int32_t value4 = 0;
  std::int32_t value12 = 0;
  std::int32_t value13 = 0;
  std::uint8_t flag14 = 0;
  std::int32_t value15 = 0;
  std::int32_t value20 = 0;
  std::int32_t value21 = 0;
  std::int32_t value22 = 0;
  std::int32_t value23 = 0;
  std::int32_t value25 = 0;
  std::int32_t value26 = 0;
  std::int32_t experience = 0;  // column 31
  std::int32_t value38 = 0;
  std::int32_t value39 = 0;
  std::int32_t value40 = 0;
  std::int32_t value42 = 0;
  std::uint8_t flag43 = 0;
  std::int32_t value55 = 0;
  std::int32_t value56 = 0;
  std::int32_t value57 = 0;
  std::int32_t value58 = 0;
  std::int32_t value59 = 0;
  std::int32_t value61 = 1;
  std::int32_t value62 = 1;
  std::int32_t tailValues[kTailValueCount] = {};
  std::int32_t groupNumber = 0;
  std::int32_t magic = 0;
  std::int32_t linkedKind = 0;
  std::int16_t level = 1;
  std::int32_t jobKind = 0;
  std::int32_t escapeType = 0;
  std::uint64_t classMask = 0;
  std::int32_t creatureType = 0;
  std::int32_t bfAttackType = 0;

  // Monster data.
  std::uint8_t difficulty = 0;
  std::int32_t monsterValueA = -1;
  std::int32_t partySize = 0;

  // Extra data.
  std::uint8_t showFlagA = 0;
  std::uint8_t showFlagB = 1;
  std::int16_t spareNumber = -1;
  std::int32_t sounds[kSoundCount] = {};

  // Extra values: the attack data's columns 44..48 that are above 0.
  void ClearExtraValues() { extraCount_ = 0; }
  void AddExtraValue(std::int32_t value);
  int GetExtraValueCount() const { return extraCount_; }
  std::int32_t GetExtraValue(int index) const {
    return index >= 0 && index < extraCount_ ? extraValues_[index] : 0;
  }

  // Animations.
  void AddAnimation(int index, int rate, int frameCount, int third, const cltAniInstantList& instants,
                    bool trail);
  const cltCharAnimationManager& GetAnimations() const { return animations_; }
  cltCharAnimationManager& GetAnimations() { return animations_; }
  int GetAttackGroupCount() const { return attackGroupCount_; }
  std::int32_t GetAttackGroup(int index) const {
    return index >= 0 && index < attackGroupCount_ ? attackGroups_[index] : 0;
  }

  // Drops and default equipment.
  cltKindItemTable& GetItemTable() { return itemTable_; }
  const cltKindItemTable& GetItemTable() const { return itemTable_; }

  // Skill teaching.
  cltTeachList& GetMakeSkillTeachList() { return makeSkills_; }
  const cltTeachList& GetMakeSkillTeachList() const { return makeSkills_; }
  cltTeachList& GetLifeSkillTeachList() { return lifeSkills_; }
  const cltTeachList& GetLifeSkillTeachList() const { return lifeSkills_; }

  // Optional sub-records (null until a loader creates them).
  void SetGrade(std::uint8_t grade);
  bool SetOneLevelSolInfo(std::uint8_t mode, std::int32_t value1, std::int32_t value2,
                          std::int16_t shortValue, const cltOneLevelSolBlock* block, std::int32_t level,
                          std::int32_t lastValue);
  const cltOneLevelSolInfo* GetOneLevelSolInfo() const { return oneLevel_.get(); }
  void SetEtcPair(std::int32_t a, std::int32_t b);
  const std::int32_t* GetEtcPair() const { return etcPair_.get(); }
  // Run mode 2 only: the caller passes the client's run mode.
  void AddTalkText(int runMode, const char16_t* text);
  void SetExplainText(int runMode, std::int32_t number);
  const cltKindTalk* GetTalk() const { return talk_.get(); }
  const char16_t* GetInfoText() const;
  const char16_t* GetRandomTalkText() const;
  void SetEffectNumbers(int runMode, int first, int second);
  const std::int32_t* GetEffectNumbers() const { return effects_.get(); }
  void SetUIOffset(int runMode, const cltKindUIOffset& offset);
  const cltKindUIOffset* GetUIOffset() const { return uiOffset_.get(); }

  // The equip-type names: mode 0 the first name, mode 1 the second and
  // third names.
  bool GetEquipTypeNames(const cltAttackTypeInfoManager* manager, int mode, char16_t* name,
                         char16_t* secondName) const;
  // Whether items of a type 1..127 suit the kind: a type with flag 16 must
  // carry the kind's first equip-type name, one with flag 0x80000 the
  // second or the third; a type with neither flag always suits.
  bool CanUseItemType(int type, const cltAttackTypeInfoManager* manager, const ItemTypeLookup& types) const;

 private:
  char16_t displayName_[kNameSize] = {};
  char extraCode1_[kCodeSize] = {};
  char extraCode2_[kCodeSize] = {};
  std::uint64_t attributes_ = 0;
  std::uint64_t secondAttributes_ = 0;
  char code_[kCodeSize] = {};
  std::uint8_t constructed_ = 1;
  char key3D_[kCodeSize] = {};
  std::int32_t reserved_ = 0;
  std::int32_t baseValues_[4] = {};
  std::int16_t reservedPair_[2] = {};
  cltKindItemTable itemTable_;
  cltKindAttack attack_;
  std::int32_t moveSpeed_ = 0;
  std::int32_t footprint_ = 0;
  std::int32_t defaultValue_ = 0;
  std::int32_t attackGroups_[kMaxAttackGroups] = {};
  int attackGroupCount_ = 0;
  cltCharAnimationManager animations_;
  cltTeachList makeSkills_;
  cltTeachList lifeSkills_;
  cltKindHome home_;
  std::int32_t extraValues_[kMaxExtraValues] = {};
  int extraCount_ = 0;
  std::uint8_t modelFlag_ = 1;
  std::unique_ptr<std::int32_t[]> etcPair_;
  std::unique_ptr<cltKindTalk> talk_;
  std::unique_ptr<cltOneLevelSolInfo> oneLevel_;
  std::unique_ptr<std::int32_t[]> effects_;
  std::unique_ptr<cltKindUIOffset> uiOffset_;
};
