#pragma once
// The fixed name tables of the item tables: grades, map codes, use codes
// and use sub-codes, and the service kind of a use code. Names compare
// exactly over at most 32 characters; a null text, an empty text, "NULL"
// and an unknown name give 0.
#include <cstdint>

int GradeFromName(const char16_t* name);
int MapCodeFromName(const char* name);
// "MAP00" or "MAP01"; "MAP00" for any other number.
const char* MapCodeName(int code);
int UseCodeFromName(const char16_t* name);
int UseSubCodeFromName(const char16_t* name);
// The craft skill of a craft-skill code name ("MAKESKILL_SWORD" ...).
int CraftSkillFromName(const char16_t* name);
// "HEALEFT_NOFIRSTATTACK" 1, "HEALEFT_UNFREEZE" 2, "HEALEFT_PREMIUM" 3.
int HealEffectFromName(const char16_t* name);
// "EVENTAREA_GROUP1" 0 up to "EVENTAREA_GROUP50" 49; -1 for any other text.
int EventAreaGroupFromName(const char16_t* name);
// The entry scopes of keys ("SOLO" 1 .. "RAIDGROUP" 6) and the instance
// dungeons ("JINTOMB" 1 .. "TEST" 9), compared exactly; 0 when unknown.
int KeyGroupKindFromName(const char16_t* name);
int KeyDungeonFromName(const char16_t* name);
// The decimal number at the start of a text (blanks and a sign allowed);
// 0 when there is none.
int LeadingNumber(const char16_t* text);
// The service kind (0..42) of a use code; 43 when the code has none.
int ServiceKindOfUseCode(int useCode);

// Use codes the item code itself tests.
inline constexpr int kUseAddExpBook = 30;
inline constexpr int kUseAddCraftExpBook = 34;
inline constexpr int kUseMapBuff = 58;
inline constexpr int kUseNpcBuying = 61;
inline constexpr int kUseSubNpcBuyingInterest = 30;
