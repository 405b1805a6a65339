#pragma once
// The colours of the item grades: one 0x00BBGGRR colour for each grade
// NORMAL 0, HIGH 1, LUXURY 2, RARE 3 and LEGEND 4, read from
// "Item/Help/ColorGrade.ndt" (grade code, a note, red, green, blue). All
// five are 0 until a table is read.
#include <cstdint>
#include <string>

class NDataTable;

class cltColorGradeTable {
 public:
  static constexpr int kGrades = 5;
  static constexpr const char16_t* kFileName = u"Item/Help/ColorGrade.ndt";

  // Reads the file; a file that cannot be opened leaves the colours as
  // they are, silently.
  void Load(const std::string& path);
  // Reads every data row: the grade code gives the grade (an unknown code
  // gives 0) and the three values, cut to 8 bits, its colour; a later row
  // of the same grade replaces the earlier one.
  void ReadTable(NDataTable& table);

  // The colour of the grade, 0 outside 0..4.
  std::uint32_t GetColor(int grade) const;

 private:
  std::uint32_t colors_[kGrades] = {};
};
