#pragma once
// The mercenary record that cltKindInfoSet::InitSolFromKind sets up from a
// kind: the character code implements it over its own record, equipment
// and stat calculator.
#include <cstdint>

struct cltItem;

class KindSolRecord {
 public:
  virtual ~KindSolRecord() = default;
  virtual void SetKind(int kind) = 0;
  virtual void SetLevel(std::int16_t level) = 0;
  // The first skill slot: skill number and level.
  virtual void SetFirstSkill(int skill, int level) = 0;
  // Puts an item into the equipment slot its type gives; false when none.
  virtual bool PutEquipItem(const cltItem& item) = 0;
  // Copies an item into item slot 0..24.
  virtual void SetItem(int slot, const cltItem& item) = 0;
  // Computes the derived values and sets the current life and mana to the
  // calculator's results.
  virtual void CalculateStats() = 0;
};
