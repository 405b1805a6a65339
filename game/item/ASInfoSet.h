#pragma once
// The atlas-stone information of the nine kinds of action, loaded from the
// key=value file "Item/AtlasStoneInfo.ndt" by the item information manager.
#include <cstdint>
#include <memory>

#include "game/item/ASInfo.h"
#include "game/item/ASInfoCharacter.h"

class ASInfoSet {
 public:
  static constexpr const char16_t* kFileName = u"Item/AtlasStoneInfo.ndt";

  ASInfoSet();
  ~ASInfoSet();
  ASInfoSet(const ASInfoSet&) = delete;
  ASInfoSet& operator=(const ASInfoSet&) = delete;

  // Makes the object of a type; a type outside 0..8 shows "ASInfo Create
  // Error" and gives none.
  static std::unique_ptr<ASInfo> CreateInfo(int type);

  // False when the file cannot be read (or has the wrong encoding); then
  // nothing more is loaded.
  bool Load(const char16_t* path = kFileName);

  std::int32_t GetItemUnique() const { return itemUnique_; }
  ASInfo* GetInfo(int type) const;
  int GetItemCount(int type, int value) const;
  // Whether the character carries the stones an action of the type needs at
  // its level; a needed count of 255 (no matching range) asks for nothing.
  bool HasEnoughStones(int type, const ASInfoCharacter* character) const;
  // Whether the character's uses of the type are below the limit for the
  // value; a limit of 255 never allows use.
  bool CanUse(int type, const ASInfoCharacter* character, int value) const;
  // The add count of the range holding the value (255 when none); 0 for the
  // other kinds.
  int GetAddCount(int type, int value) const;
  // The time of a personal dungeon's entry in ms; -1 outside 0..9.
  std::int32_t GetPersonIndunTime(int dungeon) const;

 private:
  std::int32_t itemUnique_ = 0;
  std::unique_ptr<ASInfo> infos_[ASInfo::kTypeCount];
};
