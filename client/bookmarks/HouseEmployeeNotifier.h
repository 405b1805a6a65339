#pragma once
// Announces events of the player's three house employees: a waiting reward
// once per place, and each experience gain with the reward item. One object
// per process, created before the client object; main thread only.
#include <cstdint>

#include "client/bookmarks/HouseEmployeeLinks.h"

class HouseEmployeeNotifier {
 public:
  static constexpr int kRewardNotice = 1785;
  static constexpr int kExpNotice = 1786;
  static constexpr std::uint32_t kHousePlace = 30;
  static constexpr std::int32_t kLastKind = 2199;

  explicit HouseEmployeeNotifier(HouseEmployeeLinks* links = nullptr) : links_(links) {}

  void SetLinks(HouseEmployeeLinks* links) { links_ = links; }

  // Slot 0..2: that employee's reward flag; any other value: 1 when any
  // of the three waits for a reward.
  std::uint8_t HasEmployeeReward(int slot) const;
  // After the server sent the rewards' state: the notice, once per place.
  void NotifyEmployeeRewards();
  // An employee's experience gain (server message).
  void AddEmployeeExp(int slot, std::int64_t experience);
  // A motion number for an employee in the house: 1, 2, 7, 8 or 10.
  int PickEmployeeMotion() const;

  static int MotionForDraw(int draw);

 private:
  HouseEmployeeLinks* links_;
  // The lower half of the location value at the last notice; -1 matches
  // no place value.
  std::int32_t place_ = -1;
};
