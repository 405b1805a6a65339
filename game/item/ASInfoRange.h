#pragma once
// Atlas-stone information by value range (the character's level): four
// entries of {lowest, highest, limit, add count, item count}.
#include "game/item/ASInfo.h"

class ASInfoRange : public ASInfo {
 public:
  static constexpr int kEntryCount = 4;
  struct Entry {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    std::uint8_t limit = 0;
    std::uint8_t addCount = 0;
    std::uint8_t itemCount = kNone;
  };

  explicit ASInfoRange(int type);
  void Init(int kind) override;
  // The section's rows after its title row fill entries 0..3 in turn.
  void Load(NDataReaderW& reader) override;
  std::uint8_t GetItemCount(int value) const override;
  std::uint8_t GetLimit(int value) const override;
  std::uint8_t GetAddCount(int value) const;
  const Entry& GetEntry(int i) const { return entries_[i]; }

 private:
  const Entry* Find(int value) const;
  Entry entries_[kEntryCount];
};
