#pragma once
// The client's copy of one player's whole state: basic data, twelve
// mercenary blocks, stored mercenaries, service states, battle states and
// effect lists per slot, quest, skill, title and book progress, friends and
// the item box. A plain record without heap memory; construction zero-fills
// it and applies the reset.
#include <cstddef>
#include <cstdint>

#include "game/char/PersonRecordParts.h"
#include "game/char/cltItemBox12.h"
#include "game/char/cltSolInfo.h"

struct cltStoredSolInfo {
  cltSolInfo sol;
  cltPeriod term;
  std::uint8_t bytes[8] = {};
};

// The position of an item in the player's containers: an item reference
// page (extra), one of the five extra slots (quick) or an item slot of a
// mercenary.
struct cltItemPos {
  std::uint8_t valid = 0;
  std::uint8_t extra = 0;
  std::uint8_t quick = 0;
  std::int8_t slot = 0;  // mercenary slot 0..8, or the page 0..3 when extra is set
  std::int16_t index = 0;
  std::int64_t owner = 0;
  // Copies every field, then marks the position valid; null changes nothing.
  void CopyFrom(const cltItemPos* other) {
    if (other == nullptr) return;
    *this = *other;
    valid = 1;
  }
};

struct cltPersonInfo {
  static constexpr int kSolSlots = 12;
  static constexpr int kSearchSlots = 9;  // slots 0..8 are searched
  static constexpr int kStoredSols = 20;
  // The size of the front part that the person data message carries.
  static constexpr std::size_t kPersonDataSize = 9328;

  cltPersonBasicInfo basic;   // 1
  std::uint8_t flagByte = 0;  // 2
  std::int32_t flagValue = 0;
  std::uint8_t twoBytes[2] = {};     // 3
  cltItem smallItems[10];            // 4
  std::uint8_t smallBytes[40] = {};  //   kept
  std::int32_t smallValues[3] = {};
  std::int32_t record24[3] = {};  // 5
  std::int64_t record24Value = 0;
  std::int32_t record24Tail = 0;
  std::int32_t pairs[16][2] = {};  // 6
  cltItem pairItems[16];
  cltPersonQuestInfo quest;             // 7
  cltCraftJob craft;                    // 8
  cltSkillLevelEntry skillLevelsA[50];  // 9
  cltSkillLevelEntry skillLevelsB[6];   // 10
  std::uint32_t bookFlags[4][40] = {};  // 11 kept
  std::uint8_t record12[12] = {};       // 12
  cltEmotionRecord emotion;             // 13
  std::uint32_t visitedMaps[10] = {};   // 14 kept
  std::uint32_t progressFlags[2] = {};  // 15 kept
  std::uint8_t progressValue[8] = {};
  cltItemRefPage itemPages[4];          // 16
  std::uint32_t titleBits[2][7] = {};   // 17 kept
  std::uint8_t records40[15][40] = {};  // 18
  std::uint32_t flagWords[6] = {};      // 19
  std::int32_t value20 = 0;             // 20 kept
  std::uint32_t date20 = 0;
  cltSolInfo sols[kSolSlots];          // 21
  std::int32_t indexedValues[9] = {};  // 22
  std::int32_t serviceTier = 0;
  cltServiceStateSet services;               // 23
  cltStoredSolInfo storedSols[kStoredSols];  // 24
  std::int32_t levelItems[5] = {};           // 25 kept
  std::int32_t value26 = -1;                 // 26
  char16_t text26[20] = {};
  cltSolEffectList effects[kSolSlots];        // 27
  cltSolBattleState battleStates[kSolSlots];  // 28
  cltCommunityInfo community;                 // 29 kept
  std::uint8_t sixBytes[6] = {};              // 30
  std::int16_t threeValues[3] = {};           // 31
  std::int32_t structureValue = 0;            // 32
  std::int32_t structureIndex = -1;
  cltItem structureItems[24];
  cltLeagueRecord leagues[5];                  // 33
  std::int32_t summonerSlots[kSolSlots] = {};  // 34
  std::int32_t timedState = 0;                 // 35
  std::uint8_t timedBytes[14] = {};
  std::int64_t timedStart = 0;
  cltItemBox12 itemBox;             // 36
  std::uint8_t block140[140] = {};  // 37
  std::uint8_t block35[35] = {};
  std::uint8_t block172[172] = {};   // 38
  std::uint8_t searchNotes[3] = {};  // 39 kept
  std::int32_t values40[2] = {};     // 40
  std::uint32_t optionFlags = 0;     // the option-flag word

  cltPersonInfo();

  // Resets every row except those kept (books, visited maps, progress
  // flags, title bits, row 20, level items, community, search notes).
  void Reset();

  // Copies a received basic info; the guild rank keeps its value and the
  // texts are cut to their capacities.
  void CopyBasicInfo(const cltPersonBasicInfo& received);

  // Fills the front part from a person data message payload, field by
  // field. False, with the record unchanged, for a payload shorter than
  // kPersonDataSize.
  bool ReadPersonData(const std::uint8_t* payload, std::size_t size);

  cltStoredSolInfo* GetStoredSol(int index);
  bool IsStoredSolValid(int index) const;

  // The mean level of the mercenaries of slots 0..8 that hold one (kind
  // above 0); 0 when none.
  int GetAverageSolLevel() const;
  // Copies bits 2..5 of the word into the option-flag word; no other bit
  // changes.
  void SetOptionFlags(std::uint32_t word) { optionFlags = (optionFlags & ~0x3Cu) | (word & 0x3Cu); }
  // The person's guild index (negative: no guild).
  int GetGuildIndex() const { return basic.legacyGuildIndex; }

  // The record's party limit by the hero's level.
  int GetPartyLimit() const;

  int AddToItemBox(const cltItemManager& manager, const cltItem& item) { return itemBox.Add(manager, item); }

  // Inventory searches over the mercenaries of slots 0..8 with a kind.
  bool FindFreeInventorySlot(int* outSlot, int* outItemSlot, int excludedSlot) const;
  bool FindItemSlot(int unique, int* outSlot, int* outItemSlot) const;
  // Mode 0: the counts of the unique; mode 1: the second values of every
  // inventory item; other modes 0.
  int GetItemCount(int unique, int mode) const;
  int CountSolsWithItemAt(int itemSlot) const;
  bool HasEquipment(int slot) const;
  // The item at a position: a page entry 0..14 of page 0..3, an extra slot
  // 0..4 or an item slot 0..24 of mercenary slot 0..8 (the low 8 bits of
  // slot and index, unsigned). False, with `out` cleared, for anything else.
  bool GetItemByLocation(const cltItemPos* position, cltItem* out) const;
};

// The party limit of a hero level: 3 below level 2, then one more for every
// ten levels, 9 from level 50.
int PartyLimitOfLevel(int level);
// Copies a text into a buffer of `capacity` characters, cut to capacity - 1
// and always ended by a zero.
void CopyRecordText(char16_t* out, int capacity, const char16_t* text);
