#pragma once
// The person record's box of twelve items with its put-in rules.
#include <cstdint>

#include "game/item/cltItem.h"

class cltItemManager;

struct cltItemBox12 {
  static constexpr int kSlots = 12;
  // Reasons of Add and FindSlot.
  static constexpr int kReasonOk = 0;
  static constexpr int kReasonBadSlot = 1;
  static constexpr int kReasonFull = 2;
  static constexpr int kReasonTooMany = 3;

  cltItem items[kSlots];
  std::uint8_t value = 0;
  std::uint32_t timeStamp = 0;
  std::uint8_t flags[3] = {};  // [2] = changed

  // Clears the items; the time stamp becomes the frame time, flags 1, 0, 0.
  void Reset();
  // The slot the item goes to (reason 0), or -1 with reason 2 (no slot) or
  // 3 (a matching stack would pass 10000).
  int FindSlot(const cltItemManager& manager, const cltItem& item, int* outReason) const;
  bool PutAt(int index, const cltItem& item);
  // 0 when the item was put in, else the reason.
  int Add(const cltItemManager& manager, const cltItem& item);
  const cltItem* GetItem(int index) const { return index >= 0 && index < kSlots ? &items[index] : nullptr; }
};
