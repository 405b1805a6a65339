#pragma once
// The 52-byte record of one cast that the battle scene hands to the magic
// manager, and its field-by-field reader.
#include <cstddef>
#include <cstdint>

// The action's parameter record: handed unchanged to the battle's result
// application and to every projectile of the cast.
struct MagicParamRecord {
  std::int32_t action = 0;  // 0 = none
  std::int16_t value1 = 0;
  std::int16_t value2 = 0;
};

struct MagicEvent {
  static constexpr std::size_t kByteSize = 52;

  std::int32_t magicKind = 0;
  std::int32_t extraKind = 0;  // the creature kind of a stampede
  std::int32_t grade = 0;
  std::int32_t ruleMode = 0;  // 0 normal, 1 PvP, 2 PvP at the top grade
  std::int32_t recordSize = static_cast<std::int32_t>(kByteSize);
  std::int32_t caster = 0;  // battle slot, or battle-field index
  std::int32_t target = 0;
  std::int32_t further = 0;
  std::int32_t value = 0;
  MagicParamRecord param;
  std::int32_t cellX = -1;  // target cell on the battle-field map; -1 = none
  std::int32_t cellY = -1;

  // Reads the record from `kByteSize` little-endian bytes.
  static MagicEvent Read(const std::uint8_t* bytes);
  // Writes the record as `kByteSize` little-endian bytes.
  void Write(std::uint8_t* bytes) const;
};
