#pragma once
// The editions of the game and the registry key in which each keeps its
// installation record (values PATH, VERSION, FILENAME and LITECHECK, written
// by the installation and the client). The launcher reads and clears only
// LITECHECK, which marks a lite installation. An edition is found by the
// installation state's langcode.
#include <cstdint>
#include <string_view>

#include "platform/Registry.h"

class PatchState;

class ServiceTable {
 public:
  static constexpr int kRows = 8;
  static constexpr int kCodeLength = 10;  // 9 letters and a terminator

  struct Row {
    char16_t code[kCodeLength];
    platform::RegistryRoot root;
    const char16_t* subkey;
  };

  static const Row& RowAt(int index) { return kTable[index]; }

  // The row of the edition code: its first 9 characters, upper-cased, equal
  // to a row's code; null when none is.
  static const Row* FindService(std::u16string_view langcode);
  static const Row* FindService(const PatchState& state);

  // Sets `liteFlag` to whether the edition's LITECHECK is 1 (a missing key or
  // value gives false); without an edition the flag is left alone.
  static void ReadLiteCheck(const PatchState& state, bool& liteFlag);
  // Writes 0 to the edition's LITECHECK when its key exists (the key is not
  // made). Failures are silent.
  static void ClearLiteCheck(const PatchState& state);

 private:
  static const Row kTable[kRows];
};
