#include "game/kind/cltItemGroup.h"

#include "game/common/GameText.h"

void cltItemGroupBracket::Clear() {
  minLevel = 0;
  for (cltDropQuad& item : items) item = cltDropQuad{};
}

int cltItemGroupBracket::AddItem(int unique, int weight, int maximum, int minimum) {
  for (int i = 0; i < kItemCount; ++i) {
    if (items[i].unique == 0) {
      items[i] = {unique, weight, maximum, minimum};
      return i;
    }
  }
  return 0;
}

int cltItemGroupBracket::FindItem(int unique) const {
  for (int i = 0; i < kItemCount; ++i) {
    if (items[i].unique == unique) return i;
  }
  return -1;
}

std::int64_t cltItemGroupBracket::GetTotalWeight() const {
  std::int64_t total = 0;
  for (const cltDropQuad& item : items) total += item.chance;
  return total;
}

bool cltItemGroup::SetName(const char16_t* name) {
  if (name == nullptr) return false;
  CopyWideText(name_, name);
  return true;
}

int cltItemGroup::InsertBracket(int minLevel) {
  if (minLevel <= 0 || brackets_[kBracketCount - 1].minLevel != 0) return 0;
  int position = -1;
  for (int i = 0; i < kBracketCount; ++i) {
    if (brackets_[i].minLevel > minLevel) {
      position = i;
      break;
    }
  }
  if (position >= 0) {
    for (int i = kBracketCount - 1; i > position; --i) brackets_[i] = brackets_[i - 1];
  } else {
    for (int i = 0; i < kBracketCount; ++i) {
      if (brackets_[i].minLevel == 0) {
        position = i;
        break;
      }
    }
  }
  brackets_[position].Clear();
  brackets_[position].minLevel = minLevel;
  return position;
}

const cltItemGroupBracket* cltItemGroup::FindBracket(int level) const {
  if (level <= 0) return nullptr;
  for (int i = kBracketCount - 1; i >= 0; --i) {
    if (brackets_[i].minLevel > 0 && brackets_[i].minLevel <= level) return &brackets_[i];
  }
  return nullptr;
}

cltItemGroupBracket* cltItemGroup::FindBracket(int level) {
  return const_cast<cltItemGroupBracket*>(static_cast<const cltItemGroup*>(this)->FindBracket(level));
}
