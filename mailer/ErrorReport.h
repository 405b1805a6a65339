#pragma once
// The text of an error report: a first line, the installed version from the
// version file and the position lines from the position file.
//
// The text is limited to 511 characters; whatever would go beyond is cut.
// Its first line and the lines taken over from files end in LF, the lines the
// report adds in CR LF; the text is mailed with these line ends as they are.
#include <cstddef>
#include <string>
#include <string_view>

class ErrorReport {
 public:
  static constexpr std::size_t kMaxLength = 511;
  static constexpr std::string_view kTitle = "Verimonde Error Report\n";
  static constexpr std::string_view kPureCallTitle = "Virtual Pure function Call Verimnde Error\n";

  explicit ErrorReport(std::string_view firstLine);

  // From the third line of the version file on, every line with a '='
  // becomes "version : " and the text after the first '='. False when the
  // file cannot be opened (the report then goes without it).
  bool AddVersionFile(std::string_view path);
  // Line 1 gives the person number, put after ", " at the end of the last
  // line; line 2 the map indices, cell and battle index; further lines are
  // copied. False when the file cannot be opened.
  bool AddPositionFile(std::string_view path);

  const std::string& Text() const { return text_; }

 private:
  void Append(std::string_view piece);

  std::string text_;
};
