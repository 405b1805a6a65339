#pragma once
// The character manager: the characters of the map. The client creates it once at start-up, in
// its fixed order, and destroys it with the client. Character ids run from 1 (the hero) to
// 16499; an id is valid while a character holds it.
#include <bitset>

class cltCharManager {
 public:
  static constexpr int kMaxCharId = 16499;
  static constexpr int kHeroId = 1;

  cltCharManager();
  ~cltCharManager();
  cltCharManager(const cltCharManager&) = delete;
  cltCharManager& operator=(const cltCharManager&) = delete;

  // False outside 1..16499.
  bool IsValidID(int id) const;
  void SetValid(int id, bool valid);
  // Every id becomes free.
  void Reset() { m_Valid.reset(); }

 private:
  std::bitset<kMaxCharId + 1> m_Valid;
};
