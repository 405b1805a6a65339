#include "game/char/cltItemBox12.h"

#include "game/char/CharServices.h"
#include "game/item/cltItemManager.h"

void cltItemBox12::Reset() {
  for (cltItem& item : items) item.Clear();
  value = 0;
  timeStamp = CurrentCharServices().frameTime;
  flags[0] = 1;
  flags[1] = 0;
  flags[2] = 0;
}

int cltItemBox12::FindSlot(const cltItemManager& manager, const cltItem& item, int* outReason) const {
  int reason = kReasonFull;
  int found = -1;
  for (int i = 0; i < kSlots; ++i) {
    const cltItem& slot = items[i];
    if (slot.unique <= 0 && slot.count <= 0) {
      found = i;
      reason = kReasonOk;
      break;
    }
    if (slot.unique == item.unique && slot.IsPlainKind(manager) &&
        slot.IsSameItem(manager, &item, false, false)) {
      if (static_cast<int>(slot.count) + item.count > cltItem::kMaxCount) {
        reason = kReasonTooMany;
        break;
      }
      found = i;
      reason = kReasonOk;
      break;
    }
  }
  if (outReason != nullptr) *outReason = reason;
  return found;
}

bool cltItemBox12::PutAt(int index, const cltItem& item) {
  if (index < 0 || index >= kSlots) return false;
  cltItem& slot = items[index];
  if (slot.unique == item.unique) {
    slot.SetCount(static_cast<int>(slot.count) + item.count);
  } else {
    slot = item;
  }
  flags[2] = 1;
  return true;
}

int cltItemBox12::Add(const cltItemManager& manager, const cltItem& item) {
  int reason = kReasonFull;
  const int slot = FindSlot(manager, item, &reason);
  if (slot < 0) return reason;
  return PutAt(slot, item) ? kReasonOk : kReasonBadSlot;
}
