#pragma once
// The attack-related tables read at start-up: escape rates, weapon types,
// equipment types, attack types and battle-field attack types, each held in
// a fixed array indexed by its number.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/attack/AttackTypeRecords.h"

class cltAttackTypeInfoManager {
 public:
  static constexpr int kEscapeRateSlots = 10;
  static constexpr int kWpnTypeSlots = 10;
  static constexpr int kEquipTypeSlots = 23;
  static constexpr int kAttackTypeSlots = 123;
  static constexpr int kBFAttackTypeSlots = 11;

  struct Environment {
    std::string root;                  // folder the data paths are relative to; empty = current
    std::u16string language = u"KOR";  // language code of "LANG/<code>/CharInfo/WpnType.ndt"
    // Projectile kind of a name ("BK_ARROW", ...); 0 when unknown.
    std::function<int(const char16_t*)> findProjectileKind;
  };

  cltAttackTypeInfoManager();  // loads with the default environment
  explicit cltAttackTypeInfoManager(const Environment& environment);
  ~cltAttackTypeInfoManager();
  cltAttackTypeInfoManager(const cltAttackTypeInfoManager&) = delete;
  cltAttackTypeInfoManager& operator=(const cltAttackTypeInfoManager&) = delete;

  // The environment the no-argument constructor takes; the client sets it.
  static Environment& DefaultEnvironment();

  void SetEscapeRate();
  void SetWpnType();
  void SetEquipType();
  void SetAttackType();
  void SetBFAttackType();

  // Index of the first record with the name; 0 for "NULL", an unknown name
  // or the record at index 0.
  int FindEscapeRate(const char16_t* name) const;
  int FindWpnType(const char16_t* name) const;
  int FindEquipType(const char16_t* name) const;

  const char16_t* GetWpnTypeText(int index) const;
  const cltWpnTypeInfo* GetWpnTypeInfo(int index) const;
  const cltEscapeRateInfo* GetEscapeRateInfo(int index) const;
  const cltEquipTypeInfo* GetEquipTypeInfo(int index) const;             // 0..22
  const cltAttackTypeInfo* GetAttackTypeInfo(int attackType) const;      // 0..122
  const cltBFAttackTypeInfo* GetBFAttackTypeInfo(int attackType) const;  // 1..10
  int GetProjectileKind(int attackType) const;

 private:
  std::string Path(const char* relative) const;
  int FindProjectile(const char16_t* name) const;

  Environment environment_;
  std::array<std::unique_ptr<cltEscapeRateInfo>, kEscapeRateSlots> escapeRates_;
  std::array<std::unique_ptr<cltWpnTypeInfo>, kWpnTypeSlots> wpnTypes_;
  std::array<std::unique_ptr<cltEquipTypeInfo>, kEquipTypeSlots> equipTypes_;
  std::array<std::unique_ptr<cltAttackTypeInfo>, kAttackTypeSlots> attackTypes_;
  std::array<std::unique_ptr<cltBFAttackTypeInfo>, kBFAttackTypeSlots> bfAttackTypes_;
};
