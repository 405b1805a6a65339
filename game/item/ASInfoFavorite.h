#pragma once
// Atlas-stone information by key: a list of {key, value} pairs.
#include <utility>
#include <vector>

#include "game/item/ASInfo.h"

class ASInfoFavorite : public ASInfo {
 public:
  ASInfoFavorite();
  void Init(int kind) override;
  // The section's rows after its title row, each a key and a value.
  void Load(NDataReaderW& reader) override;
  // The value of the first pair with the key; 255 when none.
  std::uint8_t GetItemCount(int key) const override;
  std::uint8_t GetLimit(int) const override { return 0; }
  const std::vector<std::pair<std::int32_t, std::uint8_t>>& Pairs() const { return pairs_; }

 private:
  std::vector<std::pair<std::int32_t, std::uint8_t>> pairs_;
};
