#pragma once
// The lowest graphics-driver versions the launcher accepts before play, by
// adapter vendor, from "PatchInfo/Graphics.ndt": three whole-number columns;
// each row read replaces the one before, so the last row counts. A missing
// file gives zeros, which accept every driver.
#include <cstdint>
#include <string_view>

class NDataTable;

class GraphicsVersions {
 public:
  // Always true: a missing file only leaves the three versions at 0.
  bool Load(std::u16string_view path = u"PatchInfo/Graphics.ndt");
  void Read(NDataTable& table);

  std::int32_t nvidia = 0;
  std::int32_t ati = 0;
  std::int32_t intel = 0;
};
