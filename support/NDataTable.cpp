#include "support/NDataTable.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <new>
#include <string>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/NDataCell.h"
#include "support/NcrHeader.h"

static_assert(std::endian::native == std::endian::little, "the tables are UTF-16LE and are read in place");

namespace {

inline char16_t LowerAscii(char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c; }

// True when the text at p (which ends at `end`) begins with `lowerText`
// (`length` characters, lower case) without regard to case.
inline bool StartsWithNoCase(const char16_t* p, const char16_t* end, const char16_t* lowerText,
                             std::size_t length) {
  if (static_cast<std::size_t>(end - p) < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (LowerAscii(p[i]) != LowerAscii(lowerText[i])) return false;
  }
  return true;
}

// The first TAB or CR in [p, end), or end. Four code units at a time: a
// word with no unit below 14 holds neither, so most text is passed over
// without looking at each unit.
inline const char16_t* FindSeparator(const char16_t* p, const char16_t* end) {
  constexpr std::uint64_t kOnes = 0x0001000100010001ull;
  constexpr std::uint64_t kHigh = 0x8000800080008000ull;
  for (;;) {
    while (end - p >= 4) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof(word));
      if (((word - kOnes * 14) & ~word & kHigh) != 0) break;
      p += 4;
    }
    // A unit below 14 is near (or the data ends within four units).
    const char16_t* stop = end - p >= 4 ? p + 4 : end;
    for (; p < stop; ++p) {
      if (*p == u'\t' || *p == u'\r') return p;
    }
    if (p >= end) return end;
  }
}

}  // namespace

NDataTable::NDataTable() { std::memset(columns_, 0, sizeof(columns_)); }

NDataTable::~NDataTable() { FreeBuffer(); }

void NDataTable::FreeBuffer() {
  buffer_.reset();
  rowStart_ = pos_ = end_ = nullptr;
  dataStarted_ = false;
}

bool NDataTable::Open(std::u16string_view path) { return Open(platform::Utf16ToUtf8(path)); }

bool NDataTable::Open(std::string_view path) {
  FreeBuffer();
  platform::File file;
  if (!file.Open(path, platform::OpenMode::Read)) return false;
  const std::int64_t fileSize = file.Size();
  if (fileSize < 0) return false;
  const auto size = static_cast<std::size_t>(static_cast<std::uint32_t>(fileSize));
  if (!TakeBuffer(size)) return false;
  if (size > 0 && file.Read(buffer_.get(), size) != static_cast<std::int64_t>(size)) {
    FreeBuffer();
    return false;
  }
  file.Close();
  Prepare(size);
  return true;
}

bool NDataTable::OpenMemory(const void* data, std::size_t size) {
  FreeBuffer();
  if (!TakeBuffer(size)) return false;
  if (size > 0) std::memcpy(buffer_.get(), data, size);
  Prepare(size);
  return true;
}

void NDataTable::Prepare(std::size_t size) {
  // A valid header switches on the decoding of its body, which then becomes
  // the data; anything else is read as plain UTF-16, header bytes included.
  auto* bytes = reinterpret_cast<std::uint8_t*>(buffer_.get());
  std::size_t dataBytes = size;
  NcrHeader header;
  if (NcrHeader::Test(bytes, size, &header)) {
    NcrDecode(bytes + NcrHeader::kSize, bytes, header.bodyLength, header.parameter);
    dataBytes = header.bodyLength;
  }
  rowStart_ = pos_ = buffer_.get();
  end_ = buffer_.get() + dataBytes / 2;  // an odd last byte does not count
  // A byte-order mark is no part of the first line, which may be the
  // "<data>" line itself.
  if (pos_ < end_ && *pos_ == 0xFEFF) rowStart_ = ++pos_;
  dataStarted_ = false;
}

bool NDataTable::TakeBuffer(std::size_t byteSize) {
  // Room for every byte of the file (an odd last byte included); the data
  // itself is never read past its end, so no further slack is needed.
  const std::size_t units = byteSize / 2 + 1;
  buffer_.reset(new (std::nothrow) char16_t[units]);
  return buffer_ != nullptr;
}

namespace {

std::atomic<bool> g_launcherColumnLimit{false};

}  // namespace

void NDataTable::UseLauncherColumnLimit(bool on) { g_launcherColumnLimit.store(on); }

void NDataTable::BindColumns(const NDataColumn* columns) {
  columnCount_ = 0;
  if (columns == nullptr) return;
  if (g_launcherColumnLimit.load()) {
    for (const NDataColumn* c = columns; c->type != NDataColumn::kEnd; ++c) {
      if (columnCount_ == kLauncherMaxColumns) {
        platform::ShowMessageBox(nullptr, u"DATA TYPE COLUMN OVER", u"ERROR", platform::mb::Ok);
        break;
      }
      columns_[columnCount_++] = *c;
    }
    return;
  }
  for (const NDataColumn* c = columns; c->type != NDataColumn::kEnd; ++c) {
    columns_[columnCount_++] = *c;
    if (columnCount_ == kMaxColumns) {
      platform::ShowMessageBox(nullptr, u"DATA TYPE COLUMN OVER", u"ERROR", platform::mb::Ok);
      break;
    }
  }
}

const char16_t* NDataTable::LineAfter(const char16_t* p) const {
  const char16_t* const end = end_;
  while (p < end && *p != u'\r') ++p;
  // Step over the CR and the unit after it, never past the data.
  return end - p >= 2 ? p + 2 : end;
}

void NDataTable::SkipToData(int n) {
  const char16_t* p = pos_;
  while (p < end_) {
    if (StartsWithNoCase(p, end_, u"<data>", 6)) {
      p = LineAfter(p);
      for (int i = 0; i < n; ++i) p = LineAfter(p);
      rowStart_ = pos_ = p;
      dataStarted_ = true;
      return;
    }
    p = LineAfter(p);
  }
  rowStart_ = pos_ = end_;
}

bool NDataTable::SeekSection(const char16_t* marker, int n) {
  std::size_t length = 0;
  if (marker != nullptr) {
    while (length < 128 && marker[length] != 0) ++length;
    if (length >= 128) length = 0;
  }
  const char16_t* p = pos_;
  while (p < end_) {
    if (StartsWithNoCase(p, end_, marker, length)) {
      for (int i = 0; i < n + 1; ++i) p = LineAfter(p);
      rowStart_ = pos_ = p;
      dataStarted_ = true;
      return true;
    }
    p = LineAfter(p);
  }
  rowStart_ = pos_ = end_;
  return false;
}

void NDataTable::SkipLines(int n) {
  for (int i = 0; i < n && pos_ < end_; ++i) pos_ = LineAfter(pos_);
  rowStart_ = pos_;
}

inline void NDataTable::ConvertCell(int column, const char16_t* begin, const char16_t* end) {
  if (column >= columnCount_) return;
  const NDataColumn& c = columns_[column];
  if (begin == end) {
    ndatacell::Clear(c.type, c.buffer, c.size);
  } else {
    ndatacell::Convert(c.type, begin, end, c.buffer, c.size);
  }
}

bool NDataTable::ReadRow() {
  if (!dataStarted_) SkipToData(1);
  const char16_t* p = pos_;
  const char16_t* const end = end_;
  if (p >= end) return false;
  if (*p != 0 && StartsWithNoCase(p, end, u"<end>", 5)) {
    end_ = rowStart_ = pos_ = p;
    return false;
  }
  const char16_t* cell = p;
  int column = 0;
  for (;;) {
    p = FindSeparator(p, end);
    if (p >= end) {
      // A last line without CR LF: its last cell still counts.
      ConvertCell(column++, cell, p);
      break;
    }
    ConvertCell(column++, cell, p);
    if (*p == u'\t') {
      cell = ++p;
      continue;
    }
    p = end - p >= 2 ? p + 2 : end;
    break;
  }
  rowStart_ = pos_ = p;
  for (; column < columnCount_; ++column) {
    ndatacell::Clear(columns_[column].type, columns_[column].buffer, columns_[column].size);
  }
  return true;
}
