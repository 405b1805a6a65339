#pragma once
// One item instance: a 32-byte value record, copied whole, compared field
// by field and cleared in place. Read and written field by field in the
// 32-byte little-endian layout that server messages and stored data use.
#include <cstdint>

struct cltItem {
  static constexpr int kRecordSize = 32;
  static constexpr int kMaxCount = 10000;
  static constexpr std::uint8_t kEnchantBias = 5;

  std::int16_t unique = 0;  // 1..29999; 0 or less = empty
  std::uint16_t count = 0;  // 0..10000
  std::uint8_t raw4[4] = {};  // carried, not interpreted
  std::int16_t variant = 0;   // 0..19
  std::int16_t value2 = 0;
  std::int32_t expiryStart = 0;   // game-clock hour number; 0 = none
  std::int32_t expiryPeriod = 0;  // game-clock hours; 0 = none
  std::uint8_t grade = 0;         // 0..4
  std::uint8_t enchant = kEnchantBias;  // enchant level + 5
  std::int16_t value3 = 0;
  std::int16_t value4 = 0;
  std::uint8_t marker = 0;
  std::uint8_t raw27[5] = {};  // carried, not interpreted

  // All fields 0, then enchant 5 and marker 0.
  void Clear();
  // Clears the expiry pair, then Clear.
  void Reset();
  // Stores the count clamped to 0..10000.
  void SetCount(int value);
  int GetEnchantLevel() const { return static_cast<int>(enchant) - kEnchantBias; }
  void SetEnchantLevel(int level);

  void Write(std::uint8_t out[kRecordSize]) const;
  void Read(const std::uint8_t in[kRecordSize]);
};

// Copies the whole record when the source is not null; the destination, or
// null for a null source.
cltItem* CopyItem32(cltItem* destination, const cltItem* source);
