#pragma once
// The personal instance dungeons by code name, as the atlas-stone table
// names them.
namespace personindun {

inline constexpr int kCount = 10;  // indices 0..9; 0 stands for "none"

// The index of a code ("SECRET" 1, "ARACHNE" 2, "DEATH" 3, "TOWER1" 4,
// "TOWER2" 5, "TOWER3" 6, "LERNA" 7, "CONSTAN" 8, "TEST" 9), compared
// exactly over at most 128 characters; 0 for any other name or null.
int IndexByCode(const char16_t* code);

}  // namespace personindun
