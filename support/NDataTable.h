#pragma once
// Reader of the game's .ndt tables: UTF-16LE text whose data rows follow the
// first line that begins with "<data>", one row a line (CR LF), cells split
// by TAB, up to a row that begins with "<end>". A loader binds its own
// variables to the columns and reads row after row; each cell is converted
// straight into the bound variable. The file is read whole with one read and
// split in place; nothing is allocated per row or cell.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "support/NDataColumn.h"

class NDataTable {
 public:
  static constexpr int kMaxColumns = 100;
  // The launcher's build: 70 columns.
  static constexpr int kLauncherMaxColumns = 70;

  // Process-wide, set by the launcher's start-up: tables bind at most 70
  // columns, and a list longer than that shows "DATA TYPE COLUMN OVER" once
  // and binds its first 70.
  static void UseLauncherColumnLimit(bool on);

  NDataTable();
  ~NDataTable();
  NDataTable(const NDataTable&) = delete;
  NDataTable& operator=(const NDataTable&) = delete;

  // Reads the whole file; false when it cannot be opened or read completely.
  // Opening again replaces the previous file; the bound columns stay.
  bool Open(std::u16string_view path);
  bool Open(std::string_view path);  // the platform's (UTF-8) path form
  // The same for a file already in memory (the bytes are copied).
  bool OpenMemory(const void* data, std::size_t size);

  // Binds the columns of a list ended by an entry of type 0. At most 100 are
  // taken; taking the 100th shows "DATA TYPE COLUMN OVER".
  void BindColumns(const NDataColumn* columns);
  int BoundColumnCount() const { return columnCount_; }

  // Moves past the first line that begins with "<data>" and n lines more.
  void SkipToData(int n);
  // Moves to the first line at or after the read position that begins with
  // `marker` (without regard to case), then past n + 1 lines (n = -1 keeps
  // the marker line as the next row). False at the end of the data.
  bool SeekSection(const char16_t* marker, int n);
  void SkipLines(int n);

  // Reads the next row into the bound columns; false at the end of the data
  // or at the "<end>" row.
  bool ReadRow();
  bool IsEnd() const { return pos_ >= end_; }

  void FreeBuffer();

 private:
  bool TakeBuffer(std::size_t byteSize);
  void Prepare(std::size_t size);
  const char16_t* LineAfter(const char16_t* p) const;
  void ConvertCell(int column, const char16_t* begin, const char16_t* end);

  NDataColumn columns_[kMaxColumns];
  int columnCount_ = 0;
  bool dataStarted_ = false;
  std::unique_ptr<char16_t[]> buffer_;
  const char16_t* rowStart_ = nullptr;
  const char16_t* pos_ = nullptr;
  const char16_t* end_ = nullptr;
};
