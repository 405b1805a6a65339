#pragma once
// What the house-employee notices read of the rest of the client: the
// house manager's three employee slots, the kind and item names, the
// server-given location value, the scrolling notice and the random draw.
// Every operation has the behaviour of a missing part here.
#include <cstdint>

// The record of one house employee, kept by the house manager.
struct HouseEmployeeRecord {
  static constexpr int kNameCapacity = 25;  // 24 characters and the terminator

  char16_t name[kNameCapacity] = {};
  std::int32_t kind = 0;
  std::int64_t totalExp = 0;
  // The reward waiting for the player; its first value is an item unique.
  struct Reward {
    std::int32_t itemUnique = 0;
    std::int32_t count = 0;
  } reward;
};

class HouseEmployeeLinks {
 public:
  static constexpr int kEmployees = 3;

  virtual ~HouseEmployeeLinks() = default;

  // Slot 0..2 of the house manager: its reward flag (1 = a reward waits),
  // its employee record and the slot's second experience counter; null
  // pointers without a house manager.
  virtual std::uint8_t RewardFlag(int /*slot*/) { return 0; }
  virtual HouseEmployeeRecord* Employee(int /*slot*/) { return nullptr; }
  virtual std::int64_t* SlotExp(int /*slot*/) { return nullptr; }

  // The character kind's name; the item's name (null when unknown).
  virtual const char16_t* KindName(std::int32_t /*kind*/) { return nullptr; }
  virtual const char16_t* ItemName(std::int32_t /*itemUnique*/) { return nullptr; }

  // The client's server-given location value (0 without a client).
  virtual std::uint32_t LocationValue() { return 0; }
  // The client's scrolling notice.
  virtual void ShowScrollingNotice(const char16_t* /*text*/, int /*first*/, int /*second*/) {}
  // A pseudo-random value 0..99.
  virtual int Random100();
};
