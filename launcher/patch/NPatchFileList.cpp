#include "launcher/patch/NPatchFileList.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"

namespace {

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Eight bytes at a time: the words below are read little-endian.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t LoadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The last `count` (1 to 7) bytes of a text of `size` bytes, in the low
// lanes of a word whose other lanes are zero.
std::uint64_t LoadTail(const char* text, std::size_t size, std::size_t count) {
  if (size >= 8) return LoadWord(text + size - 8) >> (8 * (8 - count));
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(text[size - count + i])) << (8 * i);
  }
  return word;
}

// The bytes of a list being read: words around a cell may be read as long
// as they stay inside.
struct ListBytes {
  const char* begin;
  const char* end;
};

// Up to eight bytes at `at` in the low lanes of a word whose other lanes are
// zero.
std::uint64_t LoadLanes(const char* at, std::size_t count, const ListBytes& list) {
  if (count == 0) return 0;
  if (count >= 8) return LoadWord(at);
  if (list.end - at >= 8) return LoadWord(at) & ((std::uint64_t{1} << (8 * count)) - 1);
  if (at + count - list.begin >= 8) return LoadWord(at + count - 8) >> (8 * (8 - count));
  return LoadTail(at, count, count);
}

// The value of 1 to 8 decimal digits in the low lanes of a word; false when
// a lane is not a digit.
bool ReadDigits(std::uint64_t word, std::size_t count, std::uint64_t& value) {
  const std::uint64_t padding = count == 8 ? 0 : (kOnes * '0') >> (8 * count);
  word = (word << (8 * (8 - count))) | padding;
  constexpr std::uint64_t kNibbles = 0xF0F0F0F0F0F0F0F0ull;
  if ((word & kNibbles) != kOnes * '0' || ((word + kOnes * 6) & kNibbles) != kOnes * '0') return false;
  word -= kOnes * '0';
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFull;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFull;
  value = (word * 10000 + (word >> 32)) & 0xFFFFFFFFull;
  return true;
}

// A number cell read by the C library's rules: leading white space, an
// optional sign, then the digits up to the first other character ("123abc"
// is 123, "abc" is 0); a value beyond the 64-bit range is held at its end.
std::int64_t ReadNumber(std::string_view text, const ListBytes& list) {
  // The usual cell: up to 16 digits and nothing else, eight at a time.
  const std::size_t size = text.size();
  if (size != 0 && size <= 16) {
    const std::size_t head = size > 8 ? size - 8 : size;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (ReadDigits(LoadLanes(text.data(), head, list), head, high)) {
      if (size <= 8) return static_cast<std::int64_t>(high);
      if (ReadDigits(LoadWord(text.data() + head), 8, low)) {
        return static_cast<std::int64_t>(high * 100000000u + low);
      }
    }
  }
  std::size_t at = 0;
  while (at < text.size() && IsCSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  std::uint64_t value = 0;
  bool over = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const std::uint64_t digit = static_cast<std::uint64_t>(text[at] - '0');
    if (value > (static_cast<std::uint64_t>(INT64_MAX) + 1 - digit) / 10) {
      over = true;
    } else {
      value = value * 10 + digit;
    }
  }
  if (negative) {
    if (over || value > static_cast<std::uint64_t>(INT64_MAX)) return INT64_MIN;
    return -static_cast<std::int64_t>(value);
  }
  if (over || value > static_cast<std::uint64_t>(INT64_MAX)) return INT64_MAX;
  return static_cast<std::int64_t>(value);
}

// A 32-bit cell: the C library's long conversion held to the 32-bit range.
std::int32_t ReadNumber32(std::string_view text, const ListBytes& list) {
  const std::int64_t value = ReadNumber(text, list);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// An unsigned 32-bit cell (a size): the C library's unsigned long rules.
std::uint32_t ReadUnsigned32(std::string_view text, const ListBytes& list) {
  const std::int64_t value = ReadNumber(text, list);
  if (value > static_cast<std::int64_t>(UINT32_MAX)) return UINT32_MAX;
  if (value < -static_cast<std::int64_t>(UINT32_MAX)) return UINT32_MAX;
  return static_cast<std::uint32_t>(value);
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<std::uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

// Plain ASCII widened into `out`, reusing its buffer when the text fits.
void Widen(std::string_view ascii, std::u16string& out) {
  out.resize(ascii.size());
  char16_t* to = out.data();
  for (std::size_t i = 0; i < ascii.size(); ++i) to[i] = static_cast<std::uint8_t>(ascii[i]);
}

// The ANSI text of a cell in UTF-16; plain ASCII is widened directly.
void Convert(std::string_view cell, std::u16string& out) {
  if (IsAscii(cell)) {
    Widen(cell, out);
  } else {
    out = platform::AnsiToUtf16(cell);
  }
}

// The high bit of every lane equal to `c`; exact for lanes below 0x80.
std::uint64_t LanesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kOnes * static_cast<std::uint8_t>(c));
  return ~(x + kOnes * 0x7F) & kHighs;
}

// "A" to "Z" lowered in every lane; lanes must be below 0x80.
std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t upper = (word + kOnes * 0x3F) & ~(word + kOnes * 0x25) & kHighs;
  return word | (upper >> 2);
}

// The hash of a name in plain ASCII, "A" to "Z" taken as "a" to "z".
std::uint32_t AsciiHash(std::string_view name, const ListBytes& list) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = name.size() * kMultiplier;
  const std::size_t whole = name.size() & ~std::size_t{7};
  for (std::size_t at = 0; at < whole; at += 8) {
    hash = (hash ^ FoldWord(LoadWord(name.data() + at))) * kMultiplier;
    hash ^= hash >> 32;
  }
  if (whole < name.size()) {
    hash = (hash ^ FoldWord(LoadLanes(name.data() + whole, name.size() - whole, list))) * kMultiplier;
    hash ^= hash >> 32;
  }
  hash *= 0xFF51AFD7ED558CCDull;
  return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

namespace {

// Byte classes of a name in plain ASCII.
enum : std::uint8_t { kPlain, kSeparator, kDotOrBlank, kRefused, kNotAscii };

struct NameBytes {
  std::uint8_t kind[256];
  constexpr NameBytes() : kind() {
    for (int c = 0; c < 256; ++c) {
      kind[c] = c >= 0x80               ? kNotAscii
                : c < 0x20 || c == ':'  ? kRefused
                : c == '\\' || c == '/' ? kSeparator
                : c == '.' || c == ' '  ? kDotOrBlank
                                        : kPlain;
    }
  }
};
constexpr NameBytes kNameBytes;

// One pass over a name's bytes: 1 when it is a relative path whose every
// component stays in place (no root, no ":", no control character, no
// component made only of dots and blanks, so no ".."), 0 when it is not,
// -1 when it is not plain ASCII. A name that passes stays inside any folder
// it is joined to: it has no root and nothing in it climbs.
int SafeAsciiNameByBytes(std::string_view name) {
  if (name.empty()) return 0;
  bool onlyDots = true;
  bool inComponent = false;
  bool safe = kNameBytes.kind[static_cast<std::uint8_t>(name[0])] != kSeparator;
  for (char ch : name) {
    switch (kNameBytes.kind[static_cast<std::uint8_t>(ch)]) {
      case kPlain:
        onlyDots = false;
        inComponent = true;
        break;
      case kDotOrBlank:
        inComponent = true;
        break;
      case kSeparator:
        if (inComponent && onlyDots) safe = false;
        onlyDots = true;
        inComponent = false;
        break;
      case kRefused:
        safe = false;
        break;
      default:
        return -1;
    }
  }
  if (inComponent && onlyDots) safe = false;
  return safe ? 1 : 0;
}

// The same answer, eight bytes at a time for the usual name: one with no
// refused byte, no separator in front, and no component that begins with a
// dot or a blank is safe as it stands (each of its components begins with a
// plain byte). Other names take the byte walk.
int SafeAsciiName(std::string_view name, const ListBytes& list) {
  const std::size_t size = name.size();
  if (size == 0) return 0;
  std::uint64_t high = 0;
  std::uint64_t bad = 0;
  // The high bit of lane 0 when the byte before it opens a component: at
  // the start, and after a separator.
  std::uint64_t opens = 0x80;
  for (std::size_t at = 0; at < size; at += 8) {
    const std::size_t count = std::min<std::size_t>(8, size - at);
    const std::uint64_t word = LoadLanes(name.data() + at, count, list);
    const std::uint64_t lanes = count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
    high |= word & kHighs & lanes;
    // Lanes with the high bit set make the rest inexact; such a name is
    // not plain ASCII whatever they say.
    const std::uint64_t control = ~(word + kOnes * 0x60) & kHighs;
    const std::uint64_t separator = LanesEqual(word, '\\') | LanesEqual(word, '/');
    const std::uint64_t dot = LanesEqual(word, '.') | LanesEqual(word, ' ');
    const std::uint64_t first = (separator << 8) | opens;
    bad |= (control | LanesEqual(word, ':') | (dot & first)) & lanes;
    if (at == 0) bad |= separator & 0x80;
    opens = (separator >> 56) & 0x80;
  }
  if (high != 0) return -1;
  if (bad == 0) return 1;
  return SafeAsciiNameByBytes(name);
}

// The bits of the TAB, CR, LF and high-bit bytes among 64 bytes.
std::uint64_t SpecialBits(const std::uint8_t* text) {
  std::uint64_t bits = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                                     _mm_cmpeq_epi8(bytes, lf));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(hit) | _mm_movemask_epi8(bytes));
    bits |= static_cast<std::uint64_t>(mask) << (16 * part);
  }
#else
  for (int i = 0; i < 64; ++i) {
    const std::uint8_t byte = text[i];
    if (byte == '\t' || byte == '\r' || byte == '\n' || (byte & 0x80) != 0) bits |= std::uint64_t{1} << i;
  }
#endif
  return bits;
}

}  // namespace

bool NPatchFileList::NameIsSafe(std::string_view cell, int ascii, const std::u16string& folder) {
  if (ascii >= 0) return ascii == 1;
  Convert(cell, download_);
  return IsContainedRelativePath(download_) && (folder.empty() || IsPathInsideFolder(folder, download_));
}

namespace {

// Spreads the low bits, which pick the slot.
std::uint32_t Spread(std::uint32_t hash) {
  hash ^= hash >> 15;
  hash *= 0x2C1B3C6Du;
  hash ^= hash >> 12;
  return hash;
}

}  // namespace

std::uint32_t NPatchFileList::NameHash(std::u16string_view name) {
  // A name in plain ASCII hashes as its bytes do.
  if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; })) {
    std::string bytes(name.size(), '\0');
    for (std::size_t i = 0; i < name.size(); ++i) bytes[i] = static_cast<char>(name[i]);
    return NameHash(std::string_view(bytes));
  }
  std::uint32_t hash = 0;
  for (char16_t c : name) hash = hash * 33u + FoldCase(c);
  return Spread(hash);
}

std::uint32_t NPatchFileList::NameHash(std::string_view asciiName) {
  return AsciiHash(asciiName, ListBytes{asciiName.data(), asciiName.data() + asciiName.size()});
}

bool NPatchFileList::SameName(std::u16string_view a, std::string_view asciiB) {
  const std::size_t size = a.size();
  if (size != asciiB.size()) return false;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Eight characters at a time: the bytes widened, both sides lowered.
  const __m128i zero = _mm_setzero_si128();
  const __m128i beforeA = _mm_set1_epi16('A' - 1);
  const __m128i afterZ = _mm_set1_epi16('Z' + 1);
  const __m128i caseBit = _mm_set1_epi16(0x20);
  const auto lower = [&](__m128i units) {
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(units, beforeA), _mm_cmplt_epi16(units, afterZ));
    return _mm_or_si128(units, _mm_and_si128(upper, caseBit));
  };
  for (; i + 8 <= size; i += 8) {
    const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data() + i));
    const __m128i bytes =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(asciiB.data() + i)), zero);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(lower(wide), lower(bytes))) != 0xFFFF) return false;
  }
#endif
  for (; i < size; ++i) {
    if (FoldCase(a[i]) != FoldCase(static_cast<char16_t>(static_cast<std::uint8_t>(asciiB[i])))) return false;
  }
  return true;
}

NPatchFileInfo* NPatchFileList::FindName(std::string_view asciiName, std::uint32_t hash) const {
  if (names_.empty()) return nullptr;
  const std::size_t mask = names_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const NameSlot& slot = names_[at];
    if (slot.entry == nullptr) return nullptr;
    if (slot.hash == hash && SameName(slot.entry->targetName, asciiName)) return slot.entry;
  }
}

bool NPatchFileList::SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

NPatchFileInfo* NPatchFileList::FindName(std::u16string_view name, std::uint32_t hash) const {
  if (names_.empty()) return nullptr;
  const std::size_t mask = names_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const NameSlot& slot = names_[at];
    if (slot.entry == nullptr) return nullptr;
    if (slot.hash == hash && SameName(slot.entry->targetName, name)) return slot.entry;
  }
}

void NPatchFileList::ReserveNames(std::size_t count) {
  if (count * 4 <= names_.size() * 3) return;
  // At most three quarters full: a power of two, every name placed again.
  std::size_t size = std::max<std::size_t>(names_.size(), 4096);
  while (size * 3 < count * 4) size *= 2;
  std::vector<NameSlot> old(size);
  old.swap(names_);
  nameCount_ = 0;
  for (const NameSlot& slot : old) {
    if (slot.entry != nullptr) AddName(slot.entry, slot.hash);
  }
}

void NPatchFileList::AddName(NPatchFileInfo* entry, std::uint32_t hash) {
  ReserveNames(nameCount_ + 1);
  const std::size_t mask = names_.size() - 1;
  std::size_t at = hash & mask;
  while (names_[at].entry != nullptr) at = (at + 1) & mask;
  names_[at] = NameSlot{hash, entry};
  ++nameCount_;
}

bool NPatchFileList::TakeLine(const std::string_view (&cells)[kCellCount]) {
  if (cells[0].empty() || cells[1].empty() || cells[2].empty()) return true;
  for (const std::string_view& cell : cells) {
    // A byte gives at most one character.
    if (cell.size() > kMaxCellChars && platform::AnsiToUtf16(cell).size() > kMaxCellChars) return true;
  }
  // The names are joined to the download and install folders.
  const ListBytes list{listBegin_, listEnd_};
  const int download = SafeAsciiName(cells[0], list);
  const int target = SafeAsciiName(cells[1], list);
  if (!NameIsSafe(cells[0], download, downloadDir_) || !NameIsSafe(cells[1], target, installDir_)) {
    return false;
  }
  PendingLine& line = lines_.emplace_back();
  line.download = cells[0];
  line.target = cells[1];
  line.size = ReadUnsigned32(cells[2], list);
  if (!cells[3].empty() && !cells[4].empty()) {
    line.timeHigh = static_cast<std::uint32_t>(ReadNumber(cells[3], list));
    line.timeLow = static_cast<std::uint32_t>(ReadNumber(cells[4], list));
  }
  if (!cells[5].empty()) line.extra = ReadNumber32(cells[5], list);
  line.downloadAscii = download >= 0;
  line.ascii = target >= 0;
  if (line.ascii) line.hash = AsciiHash(line.target, list);
  return true;
}

bool NPatchFileList::LoadList(std::uint32_t version, const std::uint8_t* text, std::size_t length) {
  badLine_ = 0;
  const char* chars = reinterpret_cast<const char*>(text);
  listBegin_ = chars;
  listEnd_ = chars + length;
  // First pass: the lines to take, checked; nothing is stored before the
  // whole list has passed. The separators are found 64 bytes at a time.
  lines_.clear();
  std::string_view cells[kCellCount];
  std::size_t cellIndex = 0;
  std::size_t cellStart = 0;
  std::size_t lineNumber = 1;
  bool skipFirst = false;
  for (std::size_t block = 0; block < length; block += 64) {
    std::uint64_t bits;
    if (length - block >= 64) {
      bits = SpecialBits(text + block);
    } else {
      // The last bytes, padded with zeros (which are no separators).
      std::uint8_t last[64] = {};
      std::memcpy(last, text + block, length - block);
      bits = SpecialBits(last);
    }
    if (skipFirst) {
      bits &= ~std::uint64_t{1};
      skipFirst = false;
    }
    while (bits != 0) {
      const int bit = std::countr_zero(bits);
      bits &= bits - 1;
      const std::size_t at = block + static_cast<std::size_t>(bit);
      const std::uint8_t byte = text[at];
      if (byte & 0x80) {
        // A double-byte character: its second byte is never a separator, and
        // a lead byte at the very end takes nothing after the list.
        if (bit == 63) {
          skipFirst = true;
        } else {
          bits &= ~(std::uint64_t{2} << bit);
        }
        continue;
      }
      if (cellIndex < kCellCount && at > cellStart) {
        cells[cellIndex] = std::string_view(chars + cellStart, at - cellStart);
      }
      ++cellIndex;
      cellStart = at + 1;
      if (byte == '\t') continue;
      if (!TakeLine(cells)) {
        badLine_ = lineNumber;
        lines_.clear();
        return false;
      }
      for (auto& cell : cells) cell = std::string_view();
      cellIndex = 0;
      if (byte == '\n') ++lineNumber;
    }
  }
  // A last line without a line end is not taken. Second pass: the merge.
  const std::size_t count = lines_.size();
  if (count == 0) return true;
  for (PendingLine& line : lines_) {
    if (!line.ascii) {
      Convert(line.target, target_);
      line.hash = NameHash(target_);
    }
  }
  ReserveNames(nameCount_ + count);
  // The name table and the entries are far larger than the caches: a
  // line's slot is asked for well ahead of its use, the entry that slot
  // holds some lines later, and the entry's names after that.
  constexpr std::size_t kSlotAhead = 24;
  constexpr std::size_t kEntryAhead = 16;
  constexpr std::size_t kNamesAhead = 8;
  const std::size_t mask = names_.size() - 1;
  const auto matching = [&](std::size_t i) -> NPatchFileInfo* {
    const NameSlot& slot = names_[lines_[i].hash & mask];
    return slot.hash == lines_[i].hash ? slot.entry : nullptr;
  };
  for (std::size_t i = 0; i < count; ++i) {
#if defined(__GNUC__)
    if (i + kSlotAhead < count) __builtin_prefetch(&names_[lines_[i + kSlotAhead].hash & mask]);
    if (i + kEntryAhead < count) {
      if (const NPatchFileInfo* ahead = matching(i + kEntryAhead)) __builtin_prefetch(ahead);
    }
    if (i + kNamesAhead < count) {
      if (const NPatchFileInfo* ahead = matching(i + kNamesAhead)) {
        __builtin_prefetch(ahead->targetName.data());
        __builtin_prefetch(ahead->downloadName.data(), 1);
      }
    }
#endif
    const PendingLine& line = lines_[i];
    NPatchFileInfo* info = nullptr;
    if (line.ascii) {
      info = FindName(line.target, line.hash);
    } else {
      Convert(line.target, target_);
      info = FindName(std::u16string_view(target_), line.hash);
    }
    if (info == nullptr) {
      auto fresh = std::make_unique<NPatchFileInfo>();
      if (line.ascii) {
        Widen(line.target, fresh->targetName);
      } else {
        fresh->targetName = target_;
      }
      fresh->installFlags = 0;
      info = fresh.get();
      AddName(info, line.hash);
      entries_.push_back(std::move(fresh));
    } else if (version <= static_cast<std::uint32_t>(info->version)) {
      continue;
    }
    if (line.downloadAscii) {
      Widen(line.download, info->downloadName);
    } else {
      info->downloadName = platform::AnsiToUtf16(line.download);
    }
    info->size = line.size;
    info->version = static_cast<std::int32_t>(version);
    info->fileTimeHigh = line.timeHigh;
    info->fileTimeLow = line.timeLow;
    info->extra = line.extra;
  }
  lines_.clear();
  return true;
}

bool NPatchFileList::Admits(NPatchFileInfo& entry) const {
  if (extraFlag == 0) return true;
  if (extraInstallFlag == 0) return entry.extra == 0 && entry.version > versionThreshold;
  if (entry.version == 0) entry.extra = 1;
  return entry.extra == 1;
}

void NPatchFileList::BuildQueues(std::u16string_view downloadDir) {
  totalSize_ = 0;
  presentSize_ = 0;
  downloadQueue_.clear();
  installQueue_.clear();
  for (const auto& owned : entries_) {
    NPatchFileInfo* entry = owned.get();
    if (!Admits(*entry)) continue;
    totalSize_ += entry->size;
    const std::u16string probe = CombinePathW(downloadDir, entry->downloadName);
    const std::int64_t size = platform::FileSize(NativePathOf(probe));
    if (size >= 0 && platform::FileExists(NativePathOf(probe)) &&
        static_cast<std::uint32_t>(size) == entry->size) {
      installQueue_.push_back(entry);
      presentSize_ += entry->size;
    } else {
      downloadQueue_.push_back(entry);
    }
  }
}

void NPatchFileList::CountExtra() {
  if (extraFlag == 0) return;
  extraCount = 0;
  extraPresentCount = 0;
  extraTotalSize = 0;
  extraPresentSize = 0;
  for (NPatchFileInfo* entry : downloadQueue_) {
    if (!Admits(*entry)) continue;
    ++extraCount;
    extraTotalSize += entry->size;
  }
  for (NPatchFileInfo* entry : installQueue_) {
    if (!Admits(*entry)) continue;
    ++extraCount;
    extraTotalSize += entry->size;
    ++extraPresentCount;
    extraPresentSize += entry->size;
  }
}

std::vector<NPatchFileInfo*> NPatchFileList::AdmittedToDownload() {
  std::vector<NPatchFileInfo*> out;
  for (NPatchFileInfo* entry : downloadQueue_) {
    if (Admits(*entry)) out.push_back(entry);
  }
  return out;
}

void NPatchFileList::MarkDownloaded(NPatchFileInfo* entry) {
  // An entry is queued once; the download walks the queue from its front.
  const auto found = std::find(downloadQueue_.begin(), downloadQueue_.end(), entry);
  if (found == downloadQueue_.end()) return;
  downloadQueue_.erase(found);
  installQueue_.push_back(entry);
  presentSize_ += entry->size;
  if (extraFlag != 0 && Admits(*entry)) {
    ++extraPresentCount;
    extraPresentSize += entry->size;
  }
}

NPatchFileInfo* NPatchFileList::FindToInstall(std::u16string_view text) {
  const std::u16string wanted = AsciiLower(text);
  for (auto it = installQueue_.begin(); it != installQueue_.end(); ++it) {
    if (AsciiLower((*it)->targetName).find(wanted) != std::u16string::npos) {
      NPatchFileInfo* entry = *it;
      installQueue_.erase(it);
      installQueue_.push_back(entry);
      return entry;
    }
  }
  return nullptr;
}

NPatchFileInfo* NPatchFileList::Find(std::u16string_view targetName) const {
  return FindName(targetName, NameHash(targetName));
}

void NPatchFileList::Clear() {
  downloadQueue_.clear();
  installQueue_.clear();
  names_.clear();
  nameCount_ = 0;
  entries_.clear();
  totalSize_ = 0;
  presentSize_ = 0;
  extraCount = 0;
  extraPresentCount = 0;
  extraTotalSize = 0;
  extraPresentSize = 0;
}
