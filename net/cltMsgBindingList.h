#pragma once
// The game-server message numbers the client binds in its dispatch table,
// and those among them bound to the one handler that accepts and ignores a
// message. The client's registration binds each of them once; these lists
// let it bind the ignored ones in one pass and let tests check the table.
#include <cstdint>
#include <span>
#include <vector>

class cltMsgBindingList {
 public:
  struct Range {
    std::uint16_t first;
    std::uint16_t last;
  };
  // Every bound number as closed ranges, ascending (738 numbers).
  static std::span<const Range> BoundRanges();
  static std::vector<std::uint16_t> BoundNumbers();
  // The 38 numbers accepted and ignored.
  static std::span<const std::uint16_t> IgnoredNumbers();
  static bool IsBound(std::uint16_t number);
  static bool IsIgnored(std::uint16_t number);
};
