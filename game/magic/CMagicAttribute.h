#pragma once
// The magic tables: for every magic kind 1..337 its rule values in six
// grades and three rule modes (normal, PvP, battle-field), one
// presentation record per kind, and the magic links. Filled once from the
// files under Magic/ and read-only afterwards; every lookup is index
// arithmetic.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/magic/MagicCodeTable.h"
#include "game/magic/MagicRecords.h"

class CMagicAttribute {
 public:
  static constexpr int kGradeCount = 6;
  static constexpr int kSlotCount = 3;  // 0 normal, 1 PvP, 2 battle-field
  static constexpr int kMaxLinks = 338;

  // What the loaders ask of other parts of the client.
  struct Services {
    // Effect number of a name in the client's effect table (without regard
    // to case); -1 for "NULL" or an unknown name.
    std::function<int(const char16_t*)> findEffectKind;
    // The status set of a named status; the empty set when unknown.
    std::function<cltStatusFlags(const char16_t*)> findStatus;
  };

  CMagicAttribute();
  explicit CMagicAttribute(Services services);
  ~CMagicAttribute();
  CMagicAttribute(const CMagicAttribute&) = delete;
  CMagicAttribute& operator=(const CMagicAttribute&) = delete;

  // The record of (kind, grade) in the slot the mode and battle-field flag
  // choose; null for a grade outside 0..5 or a kind outside 0..337.
  const MagicAttributeRecord* GetAttribute(int kind, int grade, int mode, int battleField) const;

  MagicInfo* GetMagicInfo(int kind);
  const MagicInfo* GetMagicInfo(int kind) const;
  int GetFirstValue(int kind) const;  // the skill back-reference
  const MagicEffectSet* GetEffectSet1(int kind) const;
  const MagicEffectSet* GetEffectSet2(int kind) const;
  const MagicEffectSet* GetEffectSet3(int kind) const;
  bool IsRangeMagic(int kind) const;
  cltStatusFlags* GetStatusFlags(cltStatusFlags* out, int kind) const;
  int GetStatusRate(int kind, const cltStatusFlags& status) const;

  int GetLinkCount() const { return linkCount_; }
  const MagicLink* GetLink(int index) const;

  // Loaders. `path` is the file's full path.
  void ReadAttribute(const std::string& path, int slot, bool overwrite);
  void ReadAnimation(const std::string& path);
  void ReadEtcInfo(const std::string& path);
  // Zeroes the records and the presentation records (not the skill
  // back-references) before a reload.
  void Reset();

 private:
  struct Tables;

  MagicAttributeRecord& Record(int kind, int grade, int slot);
  void InheritGrades(int slot);
  int EffectKind(const char16_t* name) const;
  cltStatusFlags Status(const char16_t* name) const;

  Services services_;
  std::unique_ptr<Tables> tables_;
  std::unique_ptr<MagicInfo[]> infos_;
  MagicLink links_[kMaxLinks] = {};
  int linkCount_ = 0;
};
