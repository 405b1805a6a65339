#include "game/villages/cltVillageStructureSet.h"

#include <utility>

cltVillageStructureSet::cltVillageStructureSet() = default;

cltVillageStructureSet::~cltVillageStructureSet() = default;

bool cltVillageStructureSet::AddEntry(Entry entry) {
  if (static_cast<int>(entries_.size()) >= kMaxEntries) return false;
  entries_.push_back(std::move(entry));
  return true;
}

int cltVillageStructureSet::FindIndex(std::int32_t unique) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].unique == unique) return static_cast<int>(i);
  return -1;
}

const char16_t* cltVillageStructureSet::GetName(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return entries_[static_cast<std::size_t>(index)].name.c_str();
}

int cltVillageStructureSet::GetFlagIndexOfKind(std::int32_t kind) const {
  for (const Entry& e : entries_)
    if ((e.unique & 0xFFFF) == (kind & 0xFFFF)) return e.flagIndex;
  return -1;
}
