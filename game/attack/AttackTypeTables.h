#pragma once
// The combat vocabulary: built-in name tables that turn the symbolic names
// of the data files (attack types, battle-field attack types, classes,
// attack categories, creature types, attack-area shapes, job kinds, range
// and reach keywords) into numbers, and numbers into display texts (keys of
// the AttackType text table). Names are compared exactly.
#include <cstdint>

inline constexpr int kAttackTypeCount = 122;
inline constexpr int kBFAttackTypeCount = 10;
inline constexpr int kClassCount = 38;
inline constexpr int kAttackCategoryCount = 8;
inline constexpr int kCreatureTypeCount = 11;

// Each gives -1 for an unknown name (job kinds: 0).
int FindAttackType(const char16_t* name);
int FindBFAttackType(const char16_t* name);
int FindAttackCategory(const char16_t* name);
int FindCreatureType(const char16_t* name);
int FindAttackArea(const char16_t* name);
int FindBFAttackArea(const char16_t* name);
int FindJobKind(const char16_t* name);
// "AT_RANGE_*" 1..4 and "AT_REACH_*" 0..2; -1 when unknown.
int FindRangeKeyword(const char16_t* name);
int FindReachKeyword(const char16_t* name);

// The class's bit, or every bit when the name is unknown.
std::uint64_t FindClassMask(const char16_t* name);
// The display texts of the classes in the mask, in table order, joined by
// "/" (at most 255 characters); false, text untouched, when the mask is 0,
// the text is null or no class matched.
bool GetClassNames(std::uint64_t mask, char16_t* text);
// The display text of the class whose mask equals the value exactly.
bool GetClassName(std::uint64_t mask, char16_t* text);
// The group of the first class (bits 0..31 only) in the mask; 0 for none.
int GetClassGroup(std::uint32_t mask);

const char16_t* GetCreatureTypeText(int number);
// The creature type's percentage for an attack category 0..7; 100 for an
// unknown creature type or category.
int GetCreatureTypePercent(int creatureType, int category);
const char16_t* GetAttackAreaText(int number);
// Picture value 1, values 2 and 3 through the outputs; 0 (outputs untouched)
// for an unknown shape.
int GetAttackAreaPicture(int number, int* value2, int* value3);
const char16_t* GetJobKindText(int number);
