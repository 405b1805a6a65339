#pragma once
// What the item rules read of the player's person record and of the kinds
// of its mercenaries. The character code implements it over its own
// records; tests implement it over fixtures.
#include <cstdint>

struct cltItem;

class ItemPersonView {
 public:
  static constexpr int kSolCount = 12;
  static constexpr int kItemSlots = 30;

  virtual ~ItemPersonView() = default;
  // The 30 items of the mercenary in slot 0..11; null when the slot is out
  // of range.
  virtual const cltItem* GetSolItems(int solSlot) const = 0;
  // Kind of the mercenary (0 or less = none), its level, the sum of its
  // four stat points, its signed counter byte and the level of a learned
  // skill (-1 when it has not learned it).
  virtual int GetSolKind(int solSlot) const = 0;
  virtual int GetSolLevel(int solSlot) const = 0;
  virtual int GetSolStatPointSum(int solSlot) const = 0;
  virtual int GetSolCounter(int solSlot) const = 0;
  virtual int GetSolSkillLevel(int solSlot, int skill) const = 0;
  virtual std::uint64_t GetSolUnique(int solSlot) const = 0;
  virtual std::int32_t GetServiceValue() const = 0;

  // Facts of a character kind: job type (1..4), group value, attribute
  // bits, and whether the kind may use items of an item type.
  virtual int GetKindJobType(int kind) const = 0;
  virtual int GetKindGroupValue(int kind) const = 0;
  virtual bool KindHasAttribute(int kind, std::uint64_t mask) const = 0;
  virtual bool KindMayUseItemType(int kind, int itemType) const = 0;
};
