#pragma once
// One of the item types: its slot number, flag word, small type value,
// display name and code name ("SWORD").
#include <cstdint>

struct cltItemTypeInfo {
  static constexpr int kTextSize = 128;
  // The type's items carry per-piece data (enchant, grade, durability) and
  // never stack.
  static constexpr std::uint32_t kFlagInstanceData = 0x1;
  static constexpr std::uint32_t kFlagWeaponSlot = 0x10;
  static constexpr std::uint32_t kFlagVariants = 0x200000;

  std::int32_t typeIndex = 0;
  std::uint32_t typeFlags = 0;
  std::int32_t typeValue = 0;
  char16_t typeName[kTextSize] = {};
  char16_t typeCode[kTextSize] = {};
};
