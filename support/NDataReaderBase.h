#pragma once
// Reader of the INI-like key=value files: "[name]" section lines, key=value
// lines, comment lines ("//" or "#") and TAB-separated rows inside a section.
// Instantiated for UTF-16LE files (NDataReaderW) and 8-bit files
// (NDataReaderA). The file is read whole; lines are indexed lazily, as far
// as a caller has stepped, and remembered, so sections can be searched
// again without rescanning the text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/NDataColumn.h"

template <typename C>
class NDataReaderBase {
 public:
  enum LineKind : std::int32_t { kComment = 1, kSection = 2, kBlank = 3, kOrdinary = 4 };
  // Encodings told apart by their byte-order marks.
  enum Encoding : std::int32_t {
    kNoMark = 1,
    kUtf16LE = 2,
    kUtf16BE = 3,
    kUtf32BE = 5,
    kUtf8 = 6,
    kUtf7 = 7,
    kUtfEbcdic = 8,
    kScsu = 9,
    kBocu1 = 10,
  };
  static constexpr int kMaxColumns = 19;
  static constexpr int kNameLength = 127;

  NDataReaderBase();
  virtual ~NDataReaderBase();
  NDataReaderBase(const NDataReaderBase&) = delete;
  NDataReaderBase& operator=(const NDataReaderBase&) = delete;

  // Reads the file (a relative path is taken from the current folder) and
  // hands its bytes to Load; false when it is missing or cannot be read.
  bool Open(const C* path);
  // Parses a whole file's bytes; `name` is the file name for messages.
  virtual bool Load(const std::uint8_t* data, std::size_t size, const C* name);

  bool FindSection(const C* name);
  // The value after "key=" in the current section, converted by column
  // type; size 0 with a numeric type means the type's own width.
  bool GetValue(const C* key, void* out, std::int32_t type, std::int32_t size);
  void BindColumns(const NDataColumn* columns);
  // Splits the current line into the bound columns; false when nothing is
  // bound, the section has ended or the line is not an ordinary one.
  bool ReadRow();
  void NextLine();
  bool IsSectionEnd();
  bool IsEnd() const;
  void Rewind();
  std::int32_t GetLineKind() const;
  std::int32_t GetEncoding() const { return encoding_; }

 protected:
  void FreeBuffer();

 private:
  struct LineRecord {
    std::int32_t start;
    std::int32_t length;
    std::int32_t kind;
  };

  void IndexLines(std::int32_t n);
  const LineRecord& Current() const { return lines_[static_cast<std::size_t>(current_)]; }

  std::unique_ptr<C[]> text_;
  std::int32_t textLength_ = 0;  // characters, the appended NUL included
  std::int32_t encoding_ = 0;
  C separator_ = '\t';
  NDataColumn columns_[kMaxColumns + 1];
  int columnCount_ = 0;
  std::vector<LineRecord> lines_;
  std::int32_t nextLine_ = 1;
  std::int32_t scanOffset_ = 0;
  std::int32_t current_ = 0;
  std::int32_t currentStart_ = -1;
  std::int32_t sectionLine_ = 0;
};

extern template class NDataReaderBase<char16_t>;
extern template class NDataReaderBase<char>;
