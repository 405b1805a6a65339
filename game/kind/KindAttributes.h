#pragma once
// The attribute bits of a kind and the names the attack data file uses for
// them.
#include <cstdint>

inline constexpr std::uint64_t KindBit(int bit) { return std::uint64_t{1} << bit; }

inline constexpr std::uint64_t kAttrHero = KindBit(0);
inline constexpr std::uint64_t kAttrSol = KindBit(1);
inline constexpr std::uint64_t kAttrMonster = KindBit(2);
inline constexpr std::uint64_t kAttrSystemNpc = KindBit(3);
inline constexpr std::uint64_t kAttrBoss = KindBit(4);
inline constexpr std::uint64_t kAttrPartyMonster = KindBit(21);
inline constexpr std::uint64_t kAttrNoStern = KindBit(25);
inline constexpr std::uint64_t kAttrCallGhost = KindBit(27);
inline constexpr std::uint64_t kAttrCurseAztek = KindBit(35);
inline constexpr std::uint64_t kAttrCurseNature = KindBit(36);
inline constexpr std::uint64_t kAttrCurseSnake = KindBit(37);
inline constexpr std::uint64_t kAttrCurseGhost = KindBit(38);
inline constexpr std::uint64_t kAttrWillPower = KindBit(40);
inline constexpr std::uint64_t kAttrUserChar = KindBit(41);

// The value of an attribute name (exact comparison; "NULL" is 0); false
// when the name is not in the table.
bool FindKindAttribute(const char16_t* name, std::uint64_t* value);
