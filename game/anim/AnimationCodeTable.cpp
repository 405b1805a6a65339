#include "game/anim/AnimationCodeTable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct CodeName {
  int code;
  const char16_t* name;
};

constexpr CodeName kNames[kAnimationCodeCount] = {
    {1, u"WAIT1"},
    {2, u"WAIT2"},
    {3, u"BWAIT1"},
    {4, u"BWAIT2"},
    {5, u"WALK1"},
    {6, u"RUN1"},
    {7, u"ATTACK1"},
    {8, u"ATTACK2"},
    {9, u"MAGIC1"},
    {10, u"MAGIC2"},
    {11, u"DAMAGE1"},
    {12, u"DAMAGE2"},
    {13, u"CRIDAMAGE1"},
    {14, u"DIE1"},
    {15, u"TIRED1"},
    {16, u"SITDOWN1"},
    {17, u"SITLOOP1"},
    {18, u"CRIATTACK1"},
    {19, u"EXTATTACK1"},
    {20, u"MAGICATK1"},
    {21, u"MAGICBUF1"},
    {22, u"STANDUP1"},
    {23, u"LEFTSTEP1"},
    {24, u"RIGHTSTEP1"},
    {25, u"BACKSTEP1"},
    {26, u"JUMP1"},
    {27, u"SWIMMING1"},
    {28, u"SWIMWAIT1"},
    {29, u"LEFTFRONT1"},
    {30, u"RIGHTFRONT1"},
    {31, u"EVADE1"},
    {32, u"BRUN1"},
    {33, u"DEFENCE1"},
    {34, u"LEFTBACK1"},
    {35, u"RIGHTBACK1"},
    {36, u"MAKESTART1"},
    {37, u"MAKING1"},
    {38, u"MAKING2"},
    {39, u"MAKEEND1"},
    {40, u"FISHSTART1"},
    {41, u"FISHING1"},
    {42, u"FISHING2"},
    {43, u"FISHEND1"},
    {44, u"HAPPY1"},
    {45, u"DISCOURAGE1"},
    {46, u"DIRECTING1"},
    {47, u"EACTION1"},
    {48, u"EACTION2"},
    {49, u"EACTION3"},
    {50, u"EACTION4"},
    {51, u"EACTION5"},
    {52, u"EACTION6"},
    {53, u"EACTION7"},
    {54, u"EACTION8"},
    {55, u"EACTION9"},
    {56, u"BFCRAFT1"},
    {57, u"BFCRAFT2"},
    {58, u"BFDMGWAIT1"},
    {59, u"BFDMGMOVE1"},
    {60, u"BFDMGATTACK1"},
    {61, u"BFDMGDAMAGE1"},
    {62, u"BFREPAIR1"},
    {63, u"BFHV1"},
    {64, u"BFHVWAIT1"},
    {65, u"BFHVMOVE1"},
    {66, u"HESITCHAIR1"},
    {67, u"HESITCHAIRWAIT1"},
    {68, u"HESITCHAIREAT1"},
    {69, u"HESTANDUP1"},
    {70, u"HESTANDEAT1"},
    {71, u"HESLEEP1"},
    {72, u"HESLEEPWAIT1"},
    {73, u"HESLEEPSTAND1"},
    {74, u"MAGIC3"},
    {75, u"BFTREEWIND"},
    {76, u"BFTREEAXE"},
    {77, u"BFTREEDIE"},
    {78, u"HEMINING1"},
    {79, u"HEFELLING1"},
    {80, u"HEGCOLLECT1"},
    {81, u"HEWORK1"},
    {82, u"HESATISFIED1"},
    {83, u"HEUNSATISFIED1"},
    {84, u"HEANGRY1"},
    {85, u"HEREST1"},
    {86, u"BFVICTORY1"},
    {87, u"BFDEFEAT1"},
    {88, u"HEREJECT1"},
    {89, u"HESTARTLED1"},
    {90, u"HESALUTE1"},
    {91, u"HEGREET1"},
    {92, u"HECHEERING1"},
    {93, u"HEHUMOR1"},
    {94, u"HEHAUGHTY1"},
    {95, u"HESMILE1"},
    {96, u"HECRY1"},
    {97, u"HEHANDSALUTE1"},
    {98, u"HEPROPOSE1"},
    {99, u"HEAPPEAL1"},
    {100, u"HETRIBUTE1"},
    {1001, u"HEDISREGARD1"},
    {1002, u"HETEDIOUS1"},
    {1003, u"HEMOCKERY1"},
    {1004, u"HEHUNGRY1"},
    {1005, u"HEDANCE1"},
    {1006, u"HEDANCE2"},
    {1007, u"HEDANCE3"},
    {1008, u"HEGUITARIST1"},
    {1009, u"TBSEVENT1"},
    {1010, u"TBSEVENT2"},
    {1011, u"TBSEVENT3"},
    {1012, u"BFMAGICTOWERON"},
    {1013, u"BFMAGICTOWEROFF"},
};

bool InList(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
bool InRange(int code, int low, int high) { return code >= low && code <= high; }

bool WalkFlag(int c) { return InList(c, {1, 2, 5, 6, 23, 24, 25, 29, 30, 34, 35}); }
bool PeaceFlag(int c) {
  return InList(c, {1, 2, 5, 6, 16, 17, 22, 23, 24, 25, 27, 28, 29, 30, 34, 35, 62, 78, 79, 80}) ||
         InRange(c, 36, 45) || InRange(c, 66, 73);
}
bool BattleFlag(int c) { return InList(c, {3, 4, 7, 8, 9, 10, 11, 12, 13, 15, 18, 19, 20, 21, 31, 32, 33}); }
bool WeaponIndependentFlag(int c) {
  return InList(c, {1, 5, 6, 23, 24, 25, 27, 28, 29, 30, 34, 35, 62, 78, 79, 80, 86, 87}) ||
         InRange(c, 36, 45) || InRange(c, 66, 73);
}

std::array<AnimationCodeRow, kAnimationCodeCount> BuildRows() {
  std::array<AnimationCodeRow, kAnimationCodeCount> rows{};
  for (int i = 0; i < kAnimationCodeCount; ++i) {
    const int c = kNames[i].code;
    rows[i] = {c, kNames[i].name, WalkFlag(c), PeaceFlag(c), BattleFlag(c), WeaponIndependentFlag(c)};
  }
  return rows;
}

const std::array<AnimationCodeRow, kAnimationCodeCount>& Rows() {
  static const std::array<AnimationCodeRow, kAnimationCodeCount> rows = BuildRows();
  return rows;
}

const AnimationCodeRow* FindRow(int code) {
  for (const AnimationCodeRow& row : Rows()) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

bool SameText(const char16_t* a, const char16_t* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

constexpr const char* kInstantKeys[kInstantKeyCount] = {"INSTANT",  "INSTANT1", "INSTANT2", "INSTANT3",
                                                        "INSTANT4", "INSTANT5", "INSTANT6", "INSTANT7",
                                                        "INSTANT8", "INSTANT9"};

constexpr ActionAnimationRow kActions[3] = {{1, 16, 17, 22}, {2, 36, 37, 39}, {3, 40, 41, 43}};

}  // namespace

const AnimationCodeRow* GetAnimationCodeRow(int position) {
  if (position < 0 || position >= kAnimationCodeCount) return nullptr;
  return &Rows()[static_cast<std::size_t>(position)];
}

int FindAnimationCode(const char16_t* name) {
  if (name == nullptr) return 0;
  for (const AnimationCodeRow& row : Rows()) {
    if (SameText(row.name, name)) return row.code;
  }
  return 0;
}

bool IsWalkAnimation(int code) {
  const AnimationCodeRow* row = FindRow(code);
  return row != nullptr && row->walk;
}
bool IsPeaceAnimation(int code) {
  const AnimationCodeRow* row = FindRow(code);
  return row != nullptr && row->peace;
}
bool IsBattleAnimation(int code) {
  const AnimationCodeRow* row = FindRow(code);
  return row != nullptr && row->battle;
}
bool IsWeaponIndependentAnimation(int code) {
  const AnimationCodeRow* row = FindRow(code);
  return row != nullptr && row->weaponIndependent;
}

bool IsAnimationSetIndex(int index) { return index >= 1001 && index <= 10000; }

const char* GetInstantKeyName(int key) {
  if (key < 0 || key >= kInstantKeyCount) return nullptr;
  return kInstantKeys[key];
}

const ActionAnimationRow* GetActionAnimations(int action) {
  for (const ActionAnimationRow& row : kActions) {
    if (row.action == action) return &row;
  }
  return nullptr;
}
