#pragma once
// One entry of the item manager's link table; a type of 0 or less marks a
// free entry.
#include <cstdint>

struct cltItemLink {
  std::int32_t linkType = 0;
  std::int32_t linkUnique = 0;
  std::int32_t linkBit = 0;  // 0..31
  std::int32_t linkValue = 0;
};
