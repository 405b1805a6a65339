#pragma once
// The magic kinds 1..337 and their code names ("MAGIC_SILENCE",
// "TBS_FIRETRAP", ...), and the names of the magic effect objects.

inline constexpr int kMagicKindCount = 338;  // kinds 1..337; 0 = none
inline constexpr int kMagicKindMax = 337;

extern const char16_t* const kMagicCodeNames[kMagicKindCount];

// The kind of a code name (exact, case-sensitive); -1 when unknown.
int FindMagicCode(const char16_t* codeName);
// The code name of a kind 1..337; null otherwise.
const char16_t* GetMagicCodeName(int kind);
// OBJ_THUNDER 0 .. OBJ_RUSH 7; -1 for no name or an unknown one.
int FindMagicObjectType(const char16_t* name);
