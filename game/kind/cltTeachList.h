#pragma once
// The skills a kind teaches: up to seven (skill kind, level limit) pairs; a
// limit of 0 means no limit.
#include <cstdint>

class cltTeachList {
 public:
  static constexpr int kMaxEntries = 7;

  // False, nothing changed, when seven pairs are stored.
  bool Add(std::uint8_t skill, std::uint8_t limit);
  // Position of the first pair with the skill kind; -1 when none.
  int Find(std::uint8_t skill) const;
  // The limit at a position; 0 outside 0..count - 1.
  std::uint8_t GetLimit(int position) const;
  int GetCount() const { return count_; }
  std::uint8_t GetSkill(int position) const {
    return position >= 0 && position < count_ ? skills_[position] : 0;
  }

 private:
  std::uint8_t count_ = 0;
  std::uint8_t skills_[kMaxEntries] = {};
  std::uint8_t limits_[kMaxEntries] = {};
};
