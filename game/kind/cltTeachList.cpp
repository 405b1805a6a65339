#include "game/kind/cltTeachList.h"

bool cltTeachList::Add(std::uint8_t skill, std::uint8_t limit) {
  if (count_ >= kMaxEntries) return false;
  skills_[count_] = skill;
  limits_[count_] = limit;
  ++count_;
  return true;
}

int cltTeachList::Find(std::uint8_t skill) const {
  for (int i = 0; i < count_; ++i) {
    if (skills_[i] == skill) return i;
  }
  return -1;
}

std::uint8_t cltTeachList::GetLimit(int position) const {
  return position >= 0 && position < count_ ? limits_[position] : 0;
}
