#include "client/bookmarks/HouseEmployeeNotifier.h"

#include "support/FormatParamText.h"
#include "support/GetRandomNumber.h"
#include "support/TextTables.h"

int HouseEmployeeLinks::Random100() { return GetRandomNumber(100); }

std::uint8_t HouseEmployeeNotifier::HasEmployeeReward(int slot) const {
  if (links_ == nullptr) return 0;
  if (slot >= 0 && slot < HouseEmployeeLinks::kEmployees) return links_->RewardFlag(slot);
  for (int s = 0; s < HouseEmployeeLinks::kEmployees; ++s) {
    if (links_->RewardFlag(s) == 1) return 1;
  }
  return 0;
}

void HouseEmployeeNotifier::NotifyEmployeeRewards() {
  if (links_ == nullptr) return;
  const std::uint32_t location = links_->LocationValue();
  const std::int32_t place = static_cast<std::int32_t>(location & 0xFFFF);
  if ((location >> 16) != kHousePlace || place == place_ || HasEmployeeReward(-1) != 1) return;
  links_->ShowScrollingNotice(GetNotifyText(kRewardNotice), 1, 1);
  place_ = place;
}

void HouseEmployeeNotifier::AddEmployeeExp(int slot, std::int64_t experience) {
  if (links_ == nullptr || slot < 0 || slot >= HouseEmployeeLinks::kEmployees) return;
  HouseEmployeeRecord* employee = links_->Employee(slot);
  if (employee == nullptr) return;
  employee->totalExp += experience;
  if (std::int64_t* counter = links_->SlotExp(slot)) *counter += experience;

  const char16_t* name = employee->name;
  if (name[0] == 0) {
    if (employee->kind > kLastKind) return;
    name = links_->KindName(employee->kind);
  }
  const char16_t* itemName = nullptr;
  if (employee->reward.itemUnique > 0) {
    itemName = links_->ItemName(employee->reward.itemUnique);
    if (itemName == nullptr) return;
  }
  // Without a reward item the text stays empty and an empty notice shows.
  char16_t text[512] = {};
  const char16_t* templ = GetNotifyText(kExpNotice);
  if (templ != nullptr) {
    FormatParamText(text, 512, templ, u"itemname", itemName, u"solname", name, u"$exp",
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(experience & 0xFFFFFFFF)));
  }
  links_->ShowScrollingNotice(text, 0, 1);
  employee->reward = HouseEmployeeRecord::Reward{};
}

int HouseEmployeeNotifier::MotionForDraw(int draw) {
  if (draw < 30) return 1;
  if (draw < 60) return 2;
  if (draw < 75) return 7;
  if (draw < 90) return 8;
  return 10;
}

int HouseEmployeeNotifier::PickEmployeeMotion() const {
  const int draw = links_ != nullptr ? links_->Random100() : GetRandomNumber(100);
  return MotionForDraw(draw);
}
