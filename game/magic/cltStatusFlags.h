#pragma once
// A set of character statuses: one bit per status in five 32-bit words.
#include <cstdint>

struct cltStatusFlags {
  std::uint32_t words[5] = {};

  bool IsEmpty() const {
    for (std::uint32_t w : words) {
      if (w != 0) return false;
    }
    return true;
  }
  bool Intersects(const cltStatusFlags& other) const {
    for (int i = 0; i < 5; ++i) {
      if ((words[i] & other.words[i]) != 0) return true;
    }
    return false;
  }
  bool operator==(const cltStatusFlags& other) const {
    for (int i = 0; i < 5; ++i) {
      if (words[i] != other.words[i]) return false;
    }
    return true;
  }
};
