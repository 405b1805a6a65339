#pragma once
// The plain sub-records of a person record. Fields given only by shape are
// carried for the dialogs and message handlers that read them; the record
// stores, resets and copies them.
#include <cstdint>

#include "game/item/cltItem.h"
#include "game/magic/MagicRecords.h"
#include "game/magic/cltStatusFlags.h"
#include "game/time/cltPeriod.h"

struct cltMapPos {
  std::int16_t map = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct cltPersonNameInfo {
  static constexpr int kNameLength = 24;
  std::int32_t personId = 0;
  char16_t name[kNameLength] = u"NOPERSONNAME";
};

struct cltStat4 {
  std::int32_t v[4] = {};
};

struct cltReduceMode {
  std::int32_t value = 0;
  std::uint8_t mode = 0;
  // Mode 2 halves (never below 1), mode 3 gives 0, others keep the quantity.
  std::int32_t Apply(std::int32_t quantity) const {
    if (mode == 2) return quantity / 2 < 1 ? 1 : quantity / 2;
    if (mode == 3) return 0;
    return quantity;
  }
};

struct cltTermRecord {
  std::uint8_t value = 0;
  std::uint8_t bytes[7] = {};
  cltPeriod period;
};

struct cltPersonBasicInfo {
  static constexpr int kFirstTextLength = 64;
  static constexpr int kSecondTextLength = 128;
  static constexpr int kGuildNameLength = 20;
  static constexpr int kCounterKinds = 22;

  std::int32_t recordKey = 0;
  char16_t firstText[kFirstTextLength] = {};
  std::uint8_t bytes3[3] = {};
  std::int32_t value136 = 0;
  std::int64_t money = 0;
  std::int32_t values152[2] = {};
  std::int64_t value160 = 0;
  std::uint8_t value168 = 0;
  cltMapPos position;
  std::int32_t value176 = 0;
  cltMapPos secondPosition;
  cltPersonNameInfo person;
  std::int32_t values240[10] = {};
  std::int16_t legacyGuildIndex = -1;
  char16_t secondText[kSecondTextLength] = {};
  cltStat4 records540[30];
  std::int32_t value1020 = 0;
  std::int32_t pair1024[2] = {};
  std::int32_t values1032[2] = {};
  std::int16_t counters[kCounterKinds] = {};
  cltReduceMode reduceMode;
  std::uint8_t value1092[12] = {};  // kept by the reset
  std::uint8_t value1104 = 0;
  cltTermRecord terms[5];
  std::uint8_t value1188 = 0;  // kept by the reset
  std::int32_t values1192[2] = {};
  std::int32_t guildUnique = 0;
  char16_t guildName[kGuildNameLength] = {};
  std::int32_t guildRank = 0;  // kept by the reset and by received data
  std::uint8_t guildKey[8] = {};
};

// The player's own craft job (44 bytes on the wire).
struct cltCraftJob {
  std::int16_t productUnique = 0;  // 0 or less = no job
  std::int16_t perCraft = 0;
  std::uint8_t bytes[28] = {};
  std::int32_t total = 0;
  std::int32_t remaining = 0;
  std::uint8_t running = 0;
  std::uint8_t tail[3] = {};
  bool IsRunning() const { return running == 1; }
};

struct cltSkillLevelEntry {
  std::uint8_t level = 0;
  std::uint8_t bytes[7] = {};
  std::int64_t exp = 0;
};

struct cltQuestEntry {
  std::int32_t value = 0;
  std::int16_t questUnique = 0;
  std::int16_t state = 0;
  std::int16_t value8 = 0;
  std::int16_t value10 = 0;
  std::int32_t value12 = 0;
};

struct cltPersonQuestInfo {
  static constexpr int kQuests = 250;
  std::int32_t value = 0;
  std::uint8_t current[72] = {};
  cltQuestEntry quests[kQuests];
  std::int32_t tail = -1;
  std::int32_t tailValues[2] = {};
};

struct cltEmotionRecord {
  std::uint8_t bytes[108] = {};
};

struct cltItemRefPage {
  std::uint8_t header[8] = {};
  std::uint8_t entries[15][8] = {};
};

struct cltServiceState {
  std::int32_t kind = 43;  // 43 = none
  cltPeriod expiry;
  std::uint32_t flags = 0;
};

struct cltServiceStateSet {
  static constexpr int kKinds = 43;
  cltServiceState states[kKinds];
  std::int32_t slots[3] = {43, 43, 43};
  std::int32_t values[kKinds] = {};
  void Reset() {
    for (int i = 0; i < kKinds; ++i) states[i] = cltServiceState{i, cltPeriod{}, 0};
    for (std::int32_t& s : slots) s = kKinds;
    for (std::int32_t& v : values) v = 0;
  }
};

struct cltSolEffect {
  std::int16_t values[3] = {};
  std::uint8_t bytes[2] = {};
  std::int32_t value = 0;
  MagicAttributeRecord effect;  // a whole copy of the causing magic's record
};

struct cltSolEffectList {
  static constexpr int kEffects = 7;
  std::int32_t count = 0;
  cltSolEffect effects[kEffects];
  void Reset() {
    count = 0;
    for (cltSolEffect& e : effects) {
      e = cltSolEffect{};
      e.effect.value62 = -1;  // the cleared marker
    }
  }
};

struct cltSolBattleState {
  std::int8_t valueA = 0;
  std::int8_t valueB = 1;  // charges 0..4
  std::int16_t valueC = 0;
  std::int8_t valueD = 0;
  std::uint8_t turnDone = 1;
  std::int8_t valueE = 0;
  std::int8_t valueF = 0;
  std::int32_t value = -1;
  std::int16_t pendingItem = 0;
  std::uint8_t pendingBytes[3] = {};
  cltStatusFlags status;
};

struct cltFriendEntry {
  cltPersonNameInfo person;
};

struct cltCommunityInfo {
  static constexpr int kFriends = 50;
  static constexpr int kPupils = 10;
  cltPersonNameInfo friends[kFriends];
  char16_t friendTexts[kFriends][64] = {};
  std::uint8_t unused[200] = {};
  std::int32_t friendValues[kFriends] = {};
  std::uint8_t friendOnline[kFriends] = {};
  std::uint8_t friendBytes[kFriends] = {};
  cltPersonNameInfo mentor;
  std::int16_t mentorValue = 0;
  std::uint8_t mentorBytes[126] = {};
  std::uint8_t mentorFlags[2] = {};
  char16_t mentorText[64] = {};
  cltPersonNameInfo pupils[kPupils];
  std::uint8_t pupilBytes[kPupils] = {};
  cltPersonNameInfo recommender;
};

struct cltLeagueRecord {
  std::uint8_t value = 0;
  std::int32_t count = 0;
  std::uint8_t results[20] = {};
};
