#pragma once
// One column binding of the table readers: which conversion a cell gets and
// where the converted value goes.
#include <cstdint>

struct NDataColumn {
  // Column types: what the caller's buffer holds.
  enum Type : std::int32_t {
    kEnd = 0,      // ends a binding list
    kInt32 = 1,    // 32-bit signed integer, decimal text
    kInt64 = 2,    // 64-bit signed integer, decimal text
    kFloat = 3,    // 32-bit float
    kDouble = 4,   // 64-bit double
    kString = 5,   // 8-bit text in the system code page, `size` bytes
    kWString = 6,  // UTF-16 text, `size` bytes
    kHex32 = 7,    // 32-bit unsigned integer, hexadecimal text
  };

  std::int32_t type;
  void* buffer;
  std::int32_t size;  // bytes; used by the two text types only
};

// Bytes an empty cell clears, by column type (0 for unknown types).
inline int NDataColumnClearSize(std::int32_t type) {
  static constexpr int kWidth[8] = {0, 4, 8, 4, 8, 1, 2, 4};
  return type >= 0 && type < 8 ? kWidth[type] : 0;
}
