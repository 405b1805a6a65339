#include "game/item/ASInfo.h"

const char16_t* ASInfo::SectionName(int type) {
  static constexpr const char16_t* kSections[kTypeCount] = {
      u"ItemAnalysis", u"PersonIndun", u"QuestReward",      u"LeagueReward", u"MonsterInstruct",
      u"ObsReward",    u"FishReward",  u"TravelingSolTalk", u"Favorite",
  };
  return type >= 0 && type < kTypeCount ? kSections[type] : nullptr;
}
