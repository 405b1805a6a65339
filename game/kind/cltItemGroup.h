#pragma once
// A drop group: 15 level brackets, each a minimum level and ten weighted
// items. Brackets in use are ordered by ascending minimum level.
#include <cstdint>

// (item unique, probability or weight, maximum count, minimum count): the
// shape shared by drop entries and group items.
struct cltDropQuad {
  std::int32_t unique = 0;
  std::int32_t chance = 0;
  std::int32_t maximum = 0;
  std::int32_t minimum = 0;
};

struct cltItemGroupBracket {
  static constexpr int kItemCount = 10;

  std::int32_t minLevel = 0;  // 0 = bracket unused
  cltDropQuad items[kItemCount];

  void Clear();
  // Fills the first entry whose unique is 0; its position, 0 when full.
  int AddItem(int unique, int weight, int maximum, int minimum);
  int FindItem(int unique) const;  // -1 when absent
  std::int64_t GetTotalWeight() const;
};

class cltItemGroup {
 public:
  static constexpr int kBracketCount = 15;
  static constexpr int kNameSize = 50;

  bool SetName(const char16_t* name);
  const char16_t* GetName() const { return name_; }
  // Inserts a bracket in level order; its position, 0 when the last
  // bracket is in use or the level is 0 or less.
  int InsertBracket(int minLevel);
  // The last bracket whose minimum level is above 0 and at most the level.
  cltItemGroupBracket* FindBracket(int level);
  const cltItemGroupBracket* FindBracket(int level) const;
  cltItemGroupBracket* GetBracket(int position) {
    return position >= 0 && position < kBracketCount ? &brackets_[position] : nullptr;
  }
  const cltItemGroupBracket* GetBracket(int position) const {
    return position >= 0 && position < kBracketCount ? &brackets_[position] : nullptr;
  }

 private:
  char16_t name_[kNameSize] = {};
  cltItemGroupBracket brackets_[kBracketCount];
};
