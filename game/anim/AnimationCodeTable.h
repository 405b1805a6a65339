#pragma once
// The character animation vocabulary shared by all character code: the 113
// animation codes with their names and group flags, the instant key names
// and the three looped actions, plus the arithmetic of animation indices.
#include <cstdint>

struct AnimationCodeRow {
  std::int32_t code;
  const char16_t* name;
  bool walk;
  bool peace;
  bool battle;
  bool weaponIndependent;
};

struct ActionAnimationRow {
  int action;
  int start;
  int loop;
  int end;
};

inline constexpr int kAnimationCodeCount = 113;
inline constexpr int kInstantKeyCount = 10;
// Codes 1..100 and 1001..1013; every code is below this.
inline constexpr int kAnimationCodeLimit = 1014;
// Indices of set 0 run to (1013 - 1) * 10 + 10.
inline constexpr int kAnimationIndexLimit = 10131;

const AnimationCodeRow* GetAnimationCodeRow(int position);  // 0..112, null outside
// The code of the row with exactly this name (case-sensitive); 0 when absent.
int FindAnimationCode(const char16_t* name);
bool IsWalkAnimation(int code);
bool IsPeaceAnimation(int code);
bool IsBattleAnimation(int code);
bool IsWeaponIndependentAnimation(int code);
// True for the indices of the mounted sets, 1001..10000.
bool IsAnimationSetIndex(int index);
// "INSTANT", "INSTANT1" .. "INSTANT9"; null outside 0..9.
const char* GetInstantKeyName(int key);
// The row of actions 1 (sit), 2 (make), 3 (fish); null for any other.
const ActionAnimationRow* GetActionAnimations(int action);
