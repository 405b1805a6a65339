#include "game/char/cltPersonInfo.h"

#include <cstring>

#include "game/char/CharServices.h"
#include "platform/LittleEndian.h"

namespace {

using platform::le::ReadI16;
using platform::le::ReadI32;
using platform::le::ReadI64;
using platform::le::ReadU32;

// A UTF-16 text of `chars` characters at p, cut to fit `capacity`.
void ReadWireText(const std::uint8_t* p, int chars, char16_t* out, int capacity) {
  int n = 0;
  for (; n < chars && n < capacity - 1; ++n) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p + 2 * n));
    if (c == 0) break;
    out[n] = c;
  }
  for (; n < capacity; ++n) out[n] = 0;
}

void ReadMapPos(const std::uint8_t* p, cltMapPos& out) {
  out.map = ReadI16(p);
  out.x = ReadI16(p + 2);
  out.y = ReadI16(p + 4);
}

void ReadBasicInfo(const std::uint8_t* p, cltPersonBasicInfo& b) {
  b.recordKey = ReadI32(p + 0);
  ReadWireText(p + 4, 64, b.firstText, cltPersonBasicInfo::kFirstTextLength);
  std::memcpy(b.bytes3, p + 132, 3);
  b.value136 = ReadI32(p + 136);
  b.money = ReadI64(p + 144);
  b.values152[0] = ReadI32(p + 152);
  b.values152[1] = ReadI32(p + 156);
  b.value160 = ReadI64(p + 160);
  b.value168 = p[168];
  ReadMapPos(p + 170, b.position);
  b.value176 = ReadI32(p + 176);
  ReadMapPos(p + 180, b.secondPosition);
  b.person.personId = ReadI32(p + 188);
  ReadWireText(p + 192, 24, b.person.name, cltPersonNameInfo::kNameLength);
  for (int i = 0; i < 10; ++i) b.values240[i] = ReadI32(p + 240 + 4 * i);
  b.legacyGuildIndex = ReadI16(p + 280);
  ReadWireText(p + 282, 128, b.secondText, cltPersonBasicInfo::kSecondTextLength);
  for (int r = 0; r < 30; ++r) {
    for (int i = 0; i < 4; ++i) b.records540[r].v[i] = ReadI32(p + 540 + 16 * r + 4 * i);
  }
  b.value1020 = ReadI32(p + 1020);
  b.pair1024[0] = ReadI32(p + 1024);
  b.pair1024[1] = ReadI32(p + 1028);
  b.values1032[0] = ReadI32(p + 1032);
  b.values1032[1] = ReadI32(p + 1036);
  for (int i = 0; i < cltPersonBasicInfo::kCounterKinds; ++i) b.counters[i] = ReadI16(p + 1040 + 2 * i);
  b.reduceMode.value = ReadI32(p + 1084);
  b.reduceMode.mode = p[1088];
  std::memcpy(b.value1092, p + 1092, 12);
  b.value1104 = p[1104];
  for (int r = 0; r < 5; ++r) {
    const std::uint8_t* t = p + 1108 + 16 * r;
    b.terms[r].value = t[0];
    std::memcpy(b.terms[r].bytes, t + 1, 7);
    b.terms[r].period.start = ReadI32(t + 8);
    b.terms[r].period.length = ReadI32(t + 12);
  }
  b.value1188 = p[1188];
  b.values1192[0] = ReadI32(p + 1192);
  b.values1192[1] = ReadI32(p + 1196);
  b.guildUnique = ReadI32(p + 1200);
  ReadWireText(p + 1204, 20, b.guildName, cltPersonBasicInfo::kGuildNameLength);
  std::memcpy(b.guildKey, p + 1248, 8);
}

void ReadItem(const std::uint8_t* p, cltItem& item) { item.Read(p); }

}  // namespace

void CopyRecordText(char16_t* out, int capacity, const char16_t* text) {
  int n = 0;
  if (text != nullptr) {
    for (; n < capacity - 1 && text[n] != 0; ++n) out[n] = text[n];
  }
  for (; n < capacity; ++n) out[n] = 0;
}

int PartyLimitOfLevel(int level) {
  if (level < 2) return 3;
  if (level < 10) return 4;
  if (level < 20) return 5;
  if (level < 30) return 6;
  if (level < 40) return 7;
  if (level < 50) return 8;
  return 9;
}

cltPersonInfo::cltPersonInfo() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  Reset();
}

void cltPersonInfo::Reset() {
  // The basic info: every field to its reset value except the kept ones.
  {
    cltPersonBasicInfo fresh;
    std::memcpy(fresh.value1092, basic.value1092, sizeof(fresh.value1092));
    fresh.value1188 = basic.value1188;
    fresh.guildRank = basic.guildRank;
    basic = fresh;
  }
  flagByte = 0;
  flagValue = 0;
  twoBytes[0] = twoBytes[1] = 0;
  for (cltItem& item : smallItems) item.Clear();
  for (std::int32_t& v : smallValues) v = 0;
  for (std::int32_t& v : record24) v = 0;
  record24Value = 0;
  record24Tail = 0;
  std::memset(pairs, 0, sizeof(pairs));
  for (cltItem& item : pairItems) item.Clear();
  quest = cltPersonQuestInfo{};
  craft = cltCraftJob{};
  for (cltSkillLevelEntry& e : skillLevelsA) e.level = 0, e.exp = 0;
  for (cltSkillLevelEntry& e : skillLevelsB) e.level = 0, e.exp = 0;
  std::memset(record12, 0, sizeof(record12));
  emotion = cltEmotionRecord{};
  for (cltItemRefPage& page : itemPages) page = cltItemRefPage{};
  std::memset(records40, 0, sizeof(records40));
  std::memset(flagWords, 0, sizeof(flagWords));
  for (cltSolInfo& sol : sols) sol.Init();
  std::memset(indexedValues, 0, sizeof(indexedValues));
  services.Reset();
  serviceTier = 0;
  value26 = -1;
  std::memset(text26, 0, sizeof(text26));
  std::memset(sixBytes, 0, sizeof(sixBytes));
  std::memset(threeValues, 0, sizeof(threeValues));
  for (int i = 8; i < kSolSlots; ++i) summonerSlots[i] = -1;
  for (cltSolBattleState& state : battleStates) state = cltSolBattleState{};
  for (cltSolEffectList& list : effects) list.Reset();
  for (cltStoredSolInfo& stored : storedSols) std::memset(static_cast<void*>(&stored), 0, sizeof(stored));
  structureValue = 0;
  structureIndex = -1;
  for (cltItem& item : structureItems) item.Clear();
  for (cltLeagueRecord& league : leagues) league = cltLeagueRecord{};
  timedState = 0;
  std::memset(timedBytes, 0, sizeof(timedBytes));
  timedStart = 0;
  itemBox.Reset();
  std::memset(block140, 0, sizeof(block140));
  std::memset(block35, 0, sizeof(block35));
  std::memset(block172, 0, sizeof(block172));
  values40[0] = values40[1] = 0;
}

void cltPersonInfo::CopyBasicInfo(const cltPersonBasicInfo& received) {
  const std::int32_t rank = basic.guildRank;
  basic = received;
  CopyRecordText(basic.firstText, cltPersonBasicInfo::kFirstTextLength, received.firstText);
  CopyRecordText(basic.secondText, cltPersonBasicInfo::kSecondTextLength, received.secondText);
  CopyRecordText(basic.guildName, cltPersonBasicInfo::kGuildNameLength, received.guildName);
  CopyRecordText(basic.person.name, cltPersonNameInfo::kNameLength, received.person.name);
  basic.guildRank = rank;
}

bool cltPersonInfo::ReadPersonData(const std::uint8_t* payload, std::size_t size) {
  if (payload == nullptr || size < kPersonDataSize) return false;
  const std::uint8_t* p = payload;
  cltPersonBasicInfo received;
  ReadBasicInfo(p, received);
  CopyBasicInfo(received);

  flagByte = p[1256];
  flagValue = ReadI32(p + 1260);
  twoBytes[0] = p[1264];
  twoBytes[1] = p[1265];
  for (int i = 0; i < 3; ++i) record24[i] = ReadI32(p + 1640 + 4 * i);
  record24Value = ReadI64(p + 1652);
  record24Tail = ReadI32(p + 1660);
  for (int i = 0; i < 16; ++i) {
    pairs[i][0] = ReadI32(p + 1664 + 8 * i);
    pairs[i][1] = ReadI32(p + 1668 + 8 * i);
  }
  for (int i = 0; i < 16; ++i) ReadItem(p + 1792 + cltItem::kRecordSize * i, pairItems[i]);

  quest.value = ReadI32(p + 2304);
  std::memcpy(quest.current, p + 2312, sizeof(quest.current));
  for (int i = 0; i < cltPersonQuestInfo::kQuests; ++i) {
    const std::uint8_t* q = p + 2384 + 16 * i;
    cltQuestEntry& e = quest.quests[i];
    e.value = ReadI32(q);
    e.questUnique = ReadI16(q + 4);
    e.state = ReadI16(q + 6);
    e.value8 = ReadI16(q + 8);
    e.value10 = ReadI16(q + 10);
    e.value12 = ReadI32(q + 12);
  }

  const std::uint8_t* c = p + 6400;
  craft.productUnique = ReadI16(c);
  craft.perCraft = ReadI16(c + 2);
  std::memcpy(craft.bytes, c + 4, sizeof(craft.bytes));
  craft.total = ReadI32(c + 32);
  craft.remaining = ReadI32(c + 36);
  craft.running = c[40];
  std::memcpy(craft.tail, c + 41, sizeof(craft.tail));

  for (int i = 0; i < 50; ++i) {
    skillLevelsA[i].level = p[6448 + 16 * i];
    skillLevelsA[i].exp = ReadI64(p + 6448 + 16 * i + 8);
  }
  for (int i = 0; i < 6; ++i) {
    skillLevelsB[i].level = p[7248 + 16 * i];
    skillLevelsB[i].exp = ReadI64(p + 7248 + 16 * i + 8);
  }
  for (int b = 0; b < 4; ++b) {
    for (int w = 0; w < 40; ++w) bookFlags[b][w] = ReadU32(p + 7344 + 160 * b + 4 * w);
  }
  std::memcpy(record12, p + 7984, sizeof(record12));
  std::memcpy(emotion.bytes, p + 7996, sizeof(emotion.bytes));
  for (int w = 0; w < 10; ++w) visitedMaps[w] = ReadU32(p + 8104 + 4 * w);
  progressFlags[0] = ReadU32(p + 8144);
  progressFlags[1] = ReadU32(p + 8148);
  std::memcpy(progressValue, p + 8152, sizeof(progressValue));
  for (int page = 0; page < 4; ++page) {
    std::memcpy(itemPages[page].header, p + 8160 + 128 * page, 8);
    std::memcpy(itemPages[page].entries, p + 8168 + 128 * page, 120);
  }
  for (int set = 0; set < 2; ++set) {
    for (int w = 0; w < 7; ++w) titleBits[set][w] = ReadU32(p + 8672 + 28 * set + 4 * w);
  }
  std::memcpy(records40, p + 8728, sizeof(records40));
  return true;
}

cltStoredSolInfo* cltPersonInfo::GetStoredSol(int index) {
  const auto i = static_cast<std::int8_t>(index);
  return i >= 0 && i < kStoredSols ? &storedSols[i] : nullptr;
}

bool cltPersonInfo::IsStoredSolValid(int index) const {
  if (index < 0 || index >= kStoredSols) return false;
  const cltGameDate* date = CurrentCharServices().gameDate;
  if (date == nullptr) return storedSols[index].term.length < 0;
  return !storedSols[index].term.IsExpired(*date);
}

int cltPersonInfo::GetAverageSolLevel() const {
  int count = 0;
  int total = 0;
  for (int s = 0; s < kSearchSlots; ++s) {
    if (sols[s].kind <= 0) continue;
    ++count;
    total += sols[s].level;
  }
  return count > 0 ? total / count : 0;
}

int cltPersonInfo::GetPartyLimit() const { return PartyLimitOfLevel(sols[0].level); }

bool cltPersonInfo::FindFreeInventorySlot(int* outSlot, int* outItemSlot, int excludedSlot) const {
  for (int s = 0; s < kSearchSlots; ++s) {
    if (excludedSlot >= 0 && s == excludedSlot) continue;
    if (sols[s].kind <= 0) continue;
    for (int j = 15; j < 25; ++j) {
      if (sols[s].items[j].unique == 0) {
        if (outSlot != nullptr) *outSlot = s;
        if (outItemSlot != nullptr) *outItemSlot = j;
        return true;
      }
    }
  }
  return false;
}

bool cltPersonInfo::FindItemSlot(int unique, int* outSlot, int* outItemSlot) const {
  for (int s = 0; s < kSearchSlots; ++s) {
    if (sols[s].kind <= 0) continue;
    for (int j = 15; j < 25; ++j) {
      if (sols[s].items[j].unique == unique) {
        if (outSlot != nullptr) *outSlot = s;
        if (outItemSlot != nullptr) *outItemSlot = j;
        return true;
      }
    }
  }
  return false;
}

int cltPersonInfo::GetItemCount(int unique, int mode) const {
  if (mode != 0 && mode != 1) return 0;
  if (mode == 0 && unique <= 0) return 0;
  int total = 0;
  for (int s = 0; s < kSearchSlots; ++s) {
    if (sols[s].kind <= 0) continue;
    for (int j = 15; j < 25; ++j) {
      const cltItem& item = sols[s].items[j];
      if (mode == 0 && item.unique == unique) total += item.count;
      if (mode == 1 && item.unique > 0) total += item.subValue;
    }
  }
  return total;
}

int cltPersonInfo::CountSolsWithItemAt(int itemSlot) const {
  if (itemSlot < 0 || itemSlot >= cltSolInfo::kItemCount) return 0;
  int n = 0;
  for (int s = 0; s < kSearchSlots; ++s) {
    if (sols[s].kind > 0 && sols[s].items[itemSlot].unique != 0) ++n;
  }
  return n;
}

bool cltPersonInfo::HasEquipment(int slot) const {
  if (slot < 0 || slot >= kSearchSlots || sols[slot].kind <= 0) return false;
  for (int j = 0; j < 15; ++j) {
    if (sols[slot].items[j].unique > 0) return true;
  }
  return false;
}

bool cltPersonInfo::GetItemByLocation(const cltItemPos* position, cltItem* out) const {
  if (out == nullptr) return false;
  out->Clear();
  if (position == nullptr) return false;
  const unsigned slot = static_cast<std::uint8_t>(position->slot);
  const unsigned index = static_cast<std::uint8_t>(position->index);
  if (position->extra != 0) {
    if (slot > 3 || index > 14) return false;
    // A page entry holds the first 8 bytes of an item.
    const std::uint8_t* entry = itemPages[slot].entries[index];
    out->unique = platform::le::ReadI16(entry);
    out->count = platform::le::ReadI16(entry + 2);
    out->instanceData = platform::le::ReadU32(entry + 4);
    return true;
  }
  if (position->quick != 0) {
    if (slot >= kSearchSlots || index > 4) return false;
    *out = sols[slot].items[25 + index];
    return true;
  }
  if (slot >= kSearchSlots || index > 24) return false;
  *out = sols[slot].items[index];
  return true;
}
