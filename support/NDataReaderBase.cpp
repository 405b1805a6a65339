#include "support/NDataReaderBase.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/NDataCell.h"
#include "support/NPath.h"
#include "support/NcrHeader.h"

namespace {

template <typename C>
C LowerAscii(C c) {
  return c >= 'A' && c <= 'Z' ? static_cast<C>(c + 32) : c;
}

template <typename C>
bool IsBlankChar(C c) {
  return c == ' ' || c == '\t';
}

// The text [p, end) with blanks and TABs dropped on both sides, cut to 127
// characters and lower-cased, into `out` (128 characters).
template <typename C>
std::size_t TrimmedLower(const C* p, const C* end, C* out) {
  while (p < end && IsBlankChar(*p)) ++p;
  while (end > p && IsBlankChar(end[-1])) --end;
  std::size_t n = static_cast<std::size_t>(end - p);
  if (n > 127) n = 127;
  for (std::size_t i = 0; i < n; ++i) out[i] = LowerAscii(p[i]);
  out[n] = 0;
  return n;
}

template <typename C>
std::size_t LowerName(const C* name, C* out) {
  std::size_t n = 0;
  if (name != nullptr) {
    while (n < 127 && name[n] != 0) {
      out[n] = LowerAscii(name[n]);
      ++n;
    }
  }
  out[n] = 0;
  return n;
}

struct Mark {
  std::uint8_t bytes[4];
  std::size_t length;
  std::int32_t code;
};

// In the order they are tested: FF FE first, so a UTF-32LE mark reads as
// UTF-16LE.
constexpr Mark kMarks[] = {
    {{0xFF, 0xFE}, 2, 2},       {{0xFE, 0xFF}, 2, 3},        {{0x00, 0x00, 0xFE, 0xFF}, 4, 5},
    {{0xEF, 0xBB, 0xBF}, 3, 6}, {{0x2B, 0x2F, 0x76}, 3, 7},  {{0xDD, 0x73, 0x66, 0x73}, 4, 8},
    {{0x0E, 0xFE, 0xFF}, 3, 9}, {{0xFB, 0xEE, 0x28}, 3, 10},
};

template <typename C>
std::string PathText(const C* path);

template <>
std::string PathText<char16_t>(const char16_t* path) {
  return platform::Utf16ToUtf8(path);
}

template <>
std::string PathText<char>(const char* path) {
  return path;
}

}  // namespace

template <typename C>
NDataReaderBase<C>::NDataReaderBase() {
  std::memset(columns_, 0, sizeof(columns_));
  lines_.reserve(50);
}

template <typename C>
NDataReaderBase<C>::~NDataReaderBase() = default;

template <typename C>
void NDataReaderBase<C>::FreeBuffer() {
  text_.reset();
  textLength_ = 0;
  lines_.clear();
  nextLine_ = 1;
  scanOffset_ = 0;
  current_ = 0;
  currentStart_ = -1;
  sectionLine_ = 0;
}

template <typename C>
bool NDataReaderBase<C>::Open(const C* path) {
  if (path == nullptr) return false;
  C full[NPath::kCapacity];
  std::size_t n = 0;
  while (n + 1 < static_cast<std::size_t>(NPath::kCapacity) && path[n] != 0) {
    full[n] = path[n];
    ++n;
  }
  full[n] = 0;
  if (NPath::IsRelative(full)) NPath::MakeAbsolute(full, nullptr);
  platform::File file;
  if (!file.Open(PathText<C>(full), platform::OpenMode::Read)) return false;
  const std::int64_t size = file.Size();
  if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != size) return false;
  file.Close();
  return Load(bytes.data(), bytes.size(), path);
}

template <typename C>
bool NDataReaderBase<C>::Load(const std::uint8_t* data, std::size_t size, const C* /*name*/) {
  FreeBuffer();
  encoding_ = 0;
  if (data == nullptr && size != 0) return false;
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) return false;
  NcrHeader header;
  const bool headed = NcrHeader::Test(data, size, &header);
  const std::size_t headerLength = headed ? NcrHeader::kSize : 0;
  // Everything after the header is the body; decoded before its byte-order
  // mark is examined.
  std::vector<std::uint8_t> body(data + headerLength, data + size);
  if (headed) NcrDecodeInPlace(body.data(), body.size(), header.parameter);
  encoding_ = kNoMark;
  std::size_t markLength = 0;
  for (const Mark& m : kMarks) {
    if (body.size() >= m.length && std::memcmp(body.data(), m.bytes, m.length) == 0) {
      encoding_ = m.code;
      markLength = m.length;
      break;
    }
  }
  const std::size_t textBytes = body.size() - markLength;
  const std::size_t chars = textBytes / sizeof(C);
  text_.reset(new C[chars + 1]);
  if (chars > 0) std::memcpy(text_.get(), body.data() + markLength, chars * sizeof(C));
  text_[chars] = 0;
  textLength_ = static_cast<std::int32_t>(chars + 1);
  lines_.assign(1, LineRecord{-1, 0, kOrdinary});
  nextLine_ = 1;
  scanOffset_ = 0;
  current_ = 0;
  sectionLine_ = 0;
  IndexLines(1);
  return true;
}

template <typename C>
void NDataReaderBase<C>::IndexLines(std::int32_t n) {
  if (n < 1) n = 1;
  if (static_cast<std::size_t>(n) + 1 >= lines_.size()) {
    lines_.resize(static_cast<std::size_t>(n) + 100, LineRecord{-1, 0, kOrdinary});
  }
  const std::int32_t last = textLength_ - 1;  // the appended NUL
  C* const text = text_.get();
  while (nextLine_ <= n) {
    LineRecord& line = lines_[static_cast<std::size_t>(nextLine_)];
    line.start = scanOffset_;
    line.kind = kOrdinary;
    std::int32_t length = 0;
    if (scanOffset_ < last) {
      const C first = text[scanOffset_];
      if (first == '#' || (first == '/' && scanOffset_ + 1 < last && text[scanOffset_ + 1] == '/')) {
        line.kind = kComment;
      } else if (first == '[') {
        line.kind = kSection;
      }
      while (scanOffset_ < last) {
        const C c = text[scanOffset_];
        if (c == '\r' || c == '\n') {
          text[scanOffset_] = 0;
          if (scanOffset_ + 1 < last && (text[scanOffset_ + 1] == '\r' || text[scanOffset_ + 1] == '\n')) {
            text[++scanOffset_] = 0;
          }
          ++scanOffset_;
          break;
        }
        ++length;
        ++scanOffset_;
      }
    }
    line.length = length;
    if (line.kind == kOrdinary) {
      bool blank = true;
      for (std::int32_t i = 0; i < length && blank; ++i) blank = IsBlankChar(text[line.start + i]);
      if (blank) line.kind = kBlank;
    }
    ++nextLine_;
  }
  current_ = n;
  currentStart_ = lines_[static_cast<std::size_t>(n)].start;
}

template <typename C>
void NDataReaderBase<C>::NextLine() {
  if (!text_) return;
  IndexLines(current_ + 1);
}

template <typename C>
void NDataReaderBase<C>::Rewind() {
  if (!text_) return;
  IndexLines(1);
}

template <typename C>
bool NDataReaderBase<C>::IsEnd() const {
  return !text_ || currentStart_ >= textLength_ - 1;
}

template <typename C>
std::int32_t NDataReaderBase<C>::GetLineKind() const {
  return text_ ? Current().kind : 0;
}

template <typename C>
bool NDataReaderBase<C>::IsSectionEnd() {
  if (IsEnd()) return true;
  return Current().kind == kSection && current_ != sectionLine_;
}

template <typename C>
bool NDataReaderBase<C>::FindSection(const C* name) {
  sectionLine_ = 0;
  if (!text_) return false;
  C wanted[128];
  C found[128];
  const std::size_t wantedLength = LowerName(name, wanted);
  for (Rewind(); !IsEnd(); NextLine()) {
    const LineRecord& line = Current();
    if (line.kind != kSection) continue;
    const C* p = text_.get() + line.start + 1;
    const C* end = text_.get() + line.start + line.length;
    const C* close = std::find(p, end, static_cast<C>(']'));
    const std::size_t n = TrimmedLower(p, close, found);
    if (n == wantedLength && std::char_traits<C>::compare(found, wanted, n) == 0) {
      sectionLine_ = current_;
      NextLine();
      return true;
    }
  }
  return false;
}

template <typename C>
bool NDataReaderBase<C>::GetValue(const C* key, void* out, std::int32_t type, std::int32_t size) {
  if (!text_ || sectionLine_ == 0 || out == nullptr) return false;
  if (size == 0) {
    if (type == NDataColumn::kInt32 || type == NDataColumn::kFloat || type == NDataColumn::kHex32) size = 4;
    if (type == NDataColumn::kInt64 || type == NDataColumn::kDouble) size = 8;
  }
  C wanted[128];
  C found[128];
  const std::size_t wantedLength = LowerName(key, wanted);
  const std::int32_t saved = current_;
  bool result = false;
  for (IndexLines(sectionLine_); !IsSectionEnd(); NextLine()) {
    const LineRecord& line = Current();
    if (line.kind != kOrdinary) continue;
    const C* p = text_.get() + line.start;
    const C* end = p + line.length;
    const C* equals = std::find(p, end, static_cast<C>('='));
    if (equals == end) continue;
    const std::size_t n = TrimmedLower(p, equals, found);
    if (n != wantedLength || std::char_traits<C>::compare(found, wanted, n) != 0) continue;
    ndatacell::Convert(type, equals + 1, end, out, size);
    result = true;
    break;
  }
  IndexLines(saved);
  return result;
}

template <typename C>
void NDataReaderBase<C>::BindColumns(const NDataColumn* columns) {
  columnCount_ = 0;
  if (columns == nullptr) return;
  while (columnCount_ < kMaxColumns && columns[columnCount_].type != NDataColumn::kEnd) {
    columns_[columnCount_] = columns[columnCount_];
    ++columnCount_;
  }
}

template <typename C>
bool NDataReaderBase<C>::ReadRow() {
  if (columnCount_ == 0 || IsSectionEnd() || Current().kind != kOrdinary) return false;
  const LineRecord& line = Current();
  const C* p = text_.get() + line.start;
  const C* const end = p + line.length;
  for (int column = 0; column < columnCount_; ++column) {
    const C* cellEnd = std::find(p, end, separator_);
    const NDataColumn& c = columns_[column];
    ndatacell::Convert(c.type, p, cellEnd, c.buffer, c.size);
    if (cellEnd == end) break;
    p = cellEnd + 1;
  }
  return true;
}

template class NDataReaderBase<char16_t>;
template class NDataReaderBase<char>;
