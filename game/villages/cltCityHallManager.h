#pragma once
// The city hall structures of the villages.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/villages/cltStructureManager.h"

class cltCityHallManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 1;

  // `owner` is the client object that creates it; `name` may be null.
  cltCityHallManager(void* owner, const char16_t* name);
  ~cltCityHallManager() override;

  // The city hall list: 50 entries of the 24 bytes the server sends and a
  // local mark each, two list-received flags, and one value with its flag.
  static constexpr int kListEntries = 50;
  static constexpr std::size_t kEntrySize = 24;
  struct ListEntry {
    std::array<std::uint8_t, kEntrySize> bytes{};
    std::uint16_t mark = 0;
  };
  std::array<ListEntry, kListEntries> list_{};
  std::uint8_t listReceived_[2] = {};
  std::int16_t value_ = 0;
  std::uint8_t valueReceived_ = 0;
};
