#pragma once
// What the atlas-stone checks read of a character: its player record's
// hero level, how many of an item its mercenaries carry and how often each
// atlas-stone action has been used. The character classes fill it in.
class ASInfoCharacter {
 public:
  virtual ~ASInfoCharacter() = default;
  virtual bool HasPersonInfo() const = 0;
  virtual int GetLevel() const = 0;
  virtual int GetItemCount(int itemUnique) const = 0;
  // Uses made of an atlas-stone information type (0..8).
  virtual int GetAtlasStoneUseCount(int type) const = 0;
};
