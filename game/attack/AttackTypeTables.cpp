#include "game/attack/AttackTypeTables.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "support/TextTables.h"

namespace {

struct NameNumber {
  const char16_t* name;
  int number;
};

constexpr NameNumber kAttackTypes[kAttackTypeCount] = {
#include "game/attack/AttackTypes.inc"
};

constexpr NameNumber kBFAttackTypes[kBFAttackTypeCount] = {
    {u"BF_ATTACKTYPE_SWORD", 1},       {u"BF_ATTACKTYPE_AXE", 2},    {u"BF_ATTACKTYPE_SPEAR", 3},
    {u"BF_ATTACKTYPE_BOW", 4},         {u"BF_ATTACKTYPE_GUN", 5},    {u"BF_ATTACKTYPE_CANNON", 6},
    {u"BF_ATTACKTYPE_STAFF", 7},       {u"BF_ATTACKTYPE_GUITAR", 8}, {u"BF_ATTACKTYPE_SAW", 9},
    {u"BF_ATTACKTYPE_GUARDTOWER", 10},
};

struct ClassRow {
  const char16_t* name;
  int bit;
  int textKey;
  int group;
};

constexpr ClassRow kClasses[kClassCount] = {
    {u"CLS_FENCER", 0, 15, 0},       {u"CLS_LANCER", 1, 16, 0},     {u"CLS_AXEMAN", 2, 17, 0},
    {u"CLS_ARCHER", 3, 18, 0},       {u"CLS_GUNNER", 4, 19, 0},     {u"CLS_ARTLY", 5, 20, 0},
    {u"CLS_MONK", 6, 21, 0},         {u"CLS_MIKO", 7, 22, 0},       {u"CLS_WITCH", 8, 23, 1},
    {u"CLS_BEASTMASTER", 9, 24, 1},  {u"CLS_RAINMAKER", 10, 25, 2}, {u"CLS_PROPHET", 11, 26, 1},
    {u"CLS_COUNTERMAGI", 12, 27, 1}, {u"CLS_PRINCESS", 13, 49, 1},  {u"CLS_ORACLE", 14, 54, 1},
    {u"CLS_INVENTOR", 15, 56, 1},    {u"CLS_BIGARTLY", 16, 57, 1},  {u"CLS_DAME", 17, 58, 1},
    {u"CLS_JANISSARY", 18, 59, 1},   {u"CLS_SPARTAN", 19, 60, 2},   {u"CLS_PIRATE", 20, 61, 2},
    {u"CLS_GUITARIST", 21, 87, 1},   {u"CLS_POWERSAW", 22, 88, 1},  {u"CLS_AXEEXPERT", 23, 64, 1},
    {u"CLS_BOWEXPERT", 24, 65, 1},   {u"CLS_HWARANG", 25, 70, 1},   {u"CLS_BANDSMAN", 26, 71, 1},
    {u"CLS_FIGHTER", 27, 72, 1},     {u"CLS_HIMIKO", 28, 73, 2},    {u"CLS_DRUIDES", 29, 74, 3},
    {u"CLS_VALKYRIE", 30, 75, 3},    {u"CLS_HEROSWD", 31, 76, 1},   {u"CLS_HEROSPR", 32, 77, 1},
    {u"CLS_HEROAXE", 33, 78, 1},     {u"CLS_HEROBOW", 34, 79, 1},   {u"CLS_HEROGUN", 35, 80, 1},
    {u"CLS_HEROCAN", 36, 81, 1},     {u"CLS_HEROSTF", 37, 82, 1},
};

constexpr NameNumber kCategories[kAttackCategoryCount] = {
    {u"CTGRY_NONE", 0},  {u"CTGRY_NORMAL", 1}, {u"CTGRY_VICE", 2},   {u"CTGRY_DEVINE", 3},
    {u"CTGRY_FROST", 4}, {u"CTGRY_FLAME", 5},  {u"CTGRY_POISON", 6}, {u"CTGRY_THUNDER", 7},
};

struct CreatureRow {
  const char16_t* name;
  int number;
  int textKey;
  int percent[kAttackCategoryCount];
};

constexpr CreatureRow kCreatures[kCreatureTypeCount] = {
    {u"SYN_HUMAN", 1, 40, {0, 100, 100, 100, 100, 120, 120, 120}},
    {u"SYN_BEAST", 2, 41, {0, 100, 25, 25, 100, 100, 50, 100}},
    {u"SYN_METAL", 3, 42, {0, 75, 75, 75, 75, 75, 0, 125}},
    {u"SYN_ELEM", 4, 43, {0, 100, 100, 100, 100, 100, 0, 100}},
    {u"SYN_PLANT", 5, 44, {0, 100, 50, 50, 100, 150, 50, 50}},
    {u"SYN_FIRE", 6, 45, {0, 100, 100, 100, 125, 50, 50, 100}},
    {u"SYN_FROST", 7, 46, {0, 100, 100, 100, 50, 125, 50, 100}},
    {u"SYN_DEVIL", 8, 47, {0, 100, -50, -50, 100, 100, 100, 100}},
    {u"SYN_BOSS", 9, 48, {0, 35, 30, 30, 30, 30, 30, 30}},
    {u"SYN_GHOST", 10, 66, {0, 75, -100, -125, 75, 75, 75, 75}},
    {u"SYN_DEVINE", 11, 67, {0, 75, 25, 100, 75, 75, 75, 75}},
};

struct AreaRow {
  const char16_t* name;
  int number;
  int textKey;
  int picture[3];
};

constexpr AreaRow kAreas[] = {
    {u"AT_GRID_ONE", 1, 1, {7, 1, 0}},
    {u"AT_GRID_CROSS", 2, 2, {10, 1, 4}},
    {u"AT_GRID_CROSS2", 3, 2, {10, 1, 4}},
    {u"AT_GRID_COLUMN", 9, 3, {12, 1, 2}},
    {u"AT_GRID_COLUMN2", 10, 3, {12, 1, 2}},
    {u"AT_GRID_LINE", 11, 4, {8, 1, 1}},
    {u"AT_GRID_STTWO", 4, 5, {9, 1, 3}},
    {u"AT_GRID_STTWO2", 5, 5, {9, 1, 3}},
    {u"AT_GRID_ABR", 6, 6, {8, 1, 1}},
    {u"AT_GRID_ALL", 7, 7, {11, 1, 5}},
    {u"AT_GRID_ALLEXCEPTSELF", 8, 55, {11, 1, 5}},
    {u"AT_GRID_SWD", 12, 8, {11, 2, 0}},
    {u"AT_GRID_SPR", 13, 9, {11, 2, 1}},
    {u"AT_GRID_AXE", 14, 10, {11, 2, 2}},
    {u"AT_GRID_GUN", 15, 11, {11, 2, 5}},
    {u"AT_GRID_BOW", 16, 12, {11, 2, 4}},
    {u"AT_GRID_CAN", 17, 13, {11, 2, 6}},
    {u"AT_GRID_STF", 18, 14, {11, 2, 7}},
    {u"AT_GRID_GTR", 19, 69, {11, 2, 8}},
    {u"AT_GRID_SAW", 20, 68, {11, 2, 3}},
    {u"AT_GRID_RANGE", 21, 50, {11, 1, 7}},
    {u"AT_GRID_MELEE", 22, 51, {11, 1, 6}},
    {u"AT_GRID_MAGIC", 23, 52, {11, 2, 7}},
    {u"AT_GRID_HERO", 24, 53, {11, 1, 0}},
};

constexpr NameNumber kBFAreas[] = {
    {u"BF_AT_GRID_ONE", 1},    {u"BF_AT_GRID_STTWO", 2},    {u"BF_AT_GRID_COLUMN", 3},
    {u"BF_AT_GRID_LINE", 4},   {u"BF_AT_GRID_TRIANGLE", 5}, {u"BF_AT_GRID_CROSS", 6},
    {u"BF_AT_GRID_WIDTH", 7},  {u"BF_AT_GRID_HEIGHT", 8},   {u"BF_AT_GRID_DIA", 9},
    {u"BF_AT_GRID_BOX", 10},   {u"BF_AT_GRID_SWD", 11},     {u"BF_AT_GRID_SPR", 12},
    {u"BF_AT_GRID_AXE", 13},   {u"BF_AT_GRID_GUN", 14},     {u"BF_AT_GRID_BOW", 15},
    {u"BF_AT_GRID_CAN", 16},   {u"BF_AT_GRID_STF", 17},     {u"BF_AT_GRID_GTR", 18},
    {u"BF_AT_GRID_SAW", 19},   {u"BF_AT_GRID_RANGE", 20},   {u"BF_AT_GRID_MELEE", 21},
    {u"BF_AT_GRID_MAGIC", 22}, {u"BF_AT_GRID_HERO", 23},    {u"BF_AT_GRID_ALLEXCEPTSELF", 24},
};

struct JobRow {
  const char16_t* name;
  int number;
  int textKey;
};

constexpr JobRow kJobs[] = {
    {u"JT_MELEE", 1, 36}, {u"JT_RANGE", 2, 37}, {u"JT_MAGIC", 3, 38}, {u"JT_BOMB", 4, 39}};

constexpr NameNumber kRanges[] = {
    {u"AT_RANGE_MELEE", 1}, {u"AT_RANGE_RANGE", 2}, {u"AT_RANGE_BOMB", 3}, {u"AT_RANGE_MAGIC", 4}};
constexpr NameNumber kReaches[] = {{u"AT_REACH_0", 0}, {u"AT_REACH_1", 1}, {u"AT_REACH_2", 2}};

template <typename Row, std::size_t N>
const Row* FindByName(const Row (&rows)[N], const char16_t* name) {
  if (name == nullptr) return nullptr;
  const std::u16string_view wanted(name);
  for (const Row& row : rows) {
    if (wanted == row.name) return &row;
  }
  return nullptr;
}

template <typename Row, std::size_t N>
const Row* FindByNumber(const Row (&rows)[N], int number) {
  for (const Row& row : rows) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

template <typename Row, std::size_t N>
int NumberOf(const Row (&rows)[N], const char16_t* name, int unknown) {
  const Row* row = FindByName(rows, name);
  return row != nullptr ? row->number : unknown;
}

// Appends at most `capacity - 1` characters in total.
void Append(char16_t* text, std::size_t& length, std::size_t capacity, const char16_t* part) {
  for (; part != nullptr && *part != 0 && length + 1 < capacity; ++part) text[length++] = *part;
  text[length] = 0;
}

constexpr std::size_t kClassTextCapacity = 256;

}  // namespace

int FindAttackType(const char16_t* name) {
  if (name == nullptr) return -1;
  // Name -> number, filled in table order so that the first of equal names
  // would win, as the search in order does.
  static const std::unordered_map<std::u16string_view, int> index = [] {
    std::unordered_map<std::u16string_view, int> names;
    names.reserve(kAttackTypeCount);
    for (const NameNumber& row : kAttackTypes) names.emplace(row.name, row.number);
    return names;
  }();
  const auto found = index.find(std::u16string_view(name));
  return found != index.end() ? found->second : -1;
}
int FindBFAttackType(const char16_t* name) { return NumberOf(kBFAttackTypes, name, -1); }
int FindAttackCategory(const char16_t* name) { return NumberOf(kCategories, name, -1); }
int FindCreatureType(const char16_t* name) { return NumberOf(kCreatures, name, -1); }
int FindAttackArea(const char16_t* name) { return NumberOf(kAreas, name, -1); }
int FindBFAttackArea(const char16_t* name) { return NumberOf(kBFAreas, name, -1); }
int FindJobKind(const char16_t* name) { return NumberOf(kJobs, name, 0); }
int FindRangeKeyword(const char16_t* name) { return NumberOf(kRanges, name, -1); }
int FindReachKeyword(const char16_t* name) { return NumberOf(kReaches, name, -1); }

std::uint64_t FindClassMask(const char16_t* name) {
  const ClassRow* row = FindByName(kClasses, name);
  return row != nullptr ? std::uint64_t{1} << row->bit : ~std::uint64_t{0};
}

bool GetClassNames(std::uint64_t mask, char16_t* text) {
  if (mask == 0 || text == nullptr) return false;
  char16_t work[kClassTextCapacity];
  std::size_t length = 0;
  work[0] = 0;
  bool any = false;
  for (const ClassRow& row : kClasses) {
    if ((mask & (std::uint64_t{1} << row.bit)) == 0) continue;
    if (any) Append(work, length, kClassTextCapacity, u"/");
    Append(work, length, kClassTextCapacity, GetAttackTypeText(row.textKey));
    any = true;
  }
  if (!any) return false;
  for (std::size_t i = 0; i <= length; ++i) text[i] = work[i];
  return true;
}

bool GetClassName(std::uint64_t mask, char16_t* text) {
  if (text == nullptr) return false;
  for (const ClassRow& row : kClasses) {
    if (mask != (std::uint64_t{1} << row.bit)) continue;
    std::size_t length = 0;
    Append(text, length, kClassTextCapacity, GetAttackTypeText(row.textKey));
    return true;
  }
  return false;
}

int GetClassGroup(std::uint32_t mask) {
  if (mask == 0) return 0;
  for (const ClassRow& row : kClasses) {
    if (row.bit < 32 && (mask & (std::uint32_t{1} << row.bit)) != 0) return row.group;
  }
  return 0;
}

const char16_t* GetCreatureTypeText(int number) {
  const CreatureRow* row = FindByNumber(kCreatures, number);
  return row != nullptr ? GetAttackTypeText(row->textKey) : nullptr;
}

int GetCreatureTypePercent(int creatureType, int category) {
  const CreatureRow* row = FindByNumber(kCreatures, creatureType);
  if (row == nullptr || category < 0 || category >= kAttackCategoryCount) return 100;
  return row->percent[category];
}

const char16_t* GetAttackAreaText(int number) {
  const AreaRow* row = FindByNumber(kAreas, number);
  return row != nullptr ? GetAttackTypeText(row->textKey) : nullptr;
}

int GetAttackAreaPicture(int number, int* value2, int* value3) {
  const AreaRow* row = FindByNumber(kAreas, number);
  if (row == nullptr) return 0;
  if (value2 != nullptr) *value2 = row->picture[1];
  if (value3 != nullptr) *value3 = row->picture[2];
  return row->picture[0];
}

const char16_t* GetJobKindText(int number) {
  const JobRow* row = FindByNumber(kJobs, number);
  return row != nullptr ? GetAttackTypeText(row->textKey) : nullptr;
}
