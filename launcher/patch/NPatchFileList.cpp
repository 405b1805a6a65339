#include "launcher/patch/NPatchFileList.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"

namespace {

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number cell read by the C library's rules: leading white space, an
// optional sign, then the digits up to the first other character ("123abc"
// is 123, "abc" is 0); a value beyond the 64-bit range is held at its end.
std::int64_t ReadNumber(std::string_view text) {
  // The usual cell: up to 18 digits and nothing else.
  if (!text.empty() && text.size() <= 18) {
    std::int64_t value = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      const unsigned digit = static_cast<unsigned>(static_cast<std::uint8_t>(text[i])) - '0';
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    if (i == text.size()) return value;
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
std::int32_t ReadNumber32(std::string_view text) {
  const std::int64_t value = ReadNumber(text);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// An unsigned 32-bit cell (a size): the C library's unsigned long rules.
std::uint32_t ReadUnsigned32(std::string_view text) {
  const std::int64_t value = ReadNumber(text);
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

// The ANSI text of a cell in UTF-16; plain ASCII is widened directly.
void Convert(std::string_view cell, std::u16string& out) {
  if (IsAscii(cell)) {
    out.assign(cell.begin(), cell.end());
  } else {
    out = platform::AnsiToUtf16(cell);
  }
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
int SafeAsciiName(std::string_view name) {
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

// The position of the next TAB, CR, LF or byte with its high bit set at or
// after `at`, or `length`.
std::size_t NextSpecial(const std::uint8_t* text, std::size_t at, std::size_t length) {
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (at + 16 <= length) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                                     _mm_cmpeq_epi8(bytes, lf));
    const int mask = _mm_movemask_epi8(hit) | _mm_movemask_epi8(bytes);
    if (mask != 0) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    at += 16;
  }
#endif
  while (at < length) {
    const std::uint8_t byte = text[at];
    if (byte == '\t' || byte == '\r' || byte == '\n' || (byte & 0x80) != 0) return at;
    ++at;
  }
  return length;
}

}  // namespace

bool NPatchFileList::NameIsSafe(std::string_view cell, const std::u16string& folder) {
  const int ascii = SafeAsciiName(cell);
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
  std::uint32_t hash = 0;
  for (char16_t c : name) hash = hash * 33u + FoldCase(c);
  return Spread(hash);
}

std::uint32_t NPatchFileList::NameHash(std::string_view asciiName) {
  std::uint32_t hash = 0;
  for (char c : asciiName) hash = hash * 33u + FoldCase(static_cast<char16_t>(static_cast<std::uint8_t>(c)));
  return Spread(hash);
}

bool NPatchFileList::SameName(std::u16string_view a, std::string_view asciiB) {
  if (a.size() != asciiB.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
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

void NPatchFileList::PrefetchSlot(std::uint32_t hash) const {
#if defined(__GNUC__)
  if (!names_.empty()) __builtin_prefetch(&names_[hash & (names_.size() - 1)]);
#else
  (void)hash;
#endif
}

void NPatchFileList::PrefetchEntry(std::uint32_t hash) const {
#if defined(__GNUC__)
  if (names_.empty()) return;
  const NameSlot& slot = names_[hash & (names_.size() - 1)];
  if (slot.entry != nullptr && slot.hash == hash) {
    __builtin_prefetch(slot.entry);
    __builtin_prefetch(slot.entry->targetName.data());
    __builtin_prefetch(slot.entry->downloadName.data(), 1);
  }
#else
  (void)hash;
#endif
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

void NPatchFileList::AddName(NPatchFileInfo* entry, std::uint32_t hash) {
  if ((nameCount_ + 1) * 2 > names_.size()) {
    // At most half full: double and place every name again.
    std::vector<NameSlot> old;
    old.swap(names_);
    names_.assign(std::max<std::size_t>(old.size() * 2, 4096), NameSlot{});
    nameCount_ = 0;
    for (const NameSlot& slot : old) {
      if (slot.entry != nullptr) AddName(slot.entry, slot.hash);
    }
  }
  const std::size_t mask = names_.size() - 1;
  std::size_t at = hash & mask;
  while (names_[at].entry != nullptr) at = (at + 1) & mask;
  names_[at] = NameSlot{hash, entry};
  ++nameCount_;
}

bool NPatchFileList::LoadList(std::uint32_t version, const std::uint8_t* text, std::size_t length) {
  badLine_ = 0;
  const char* chars = reinterpret_cast<const char*>(text);
  // First pass: the lines to take, checked; nothing is stored before the
  // whole list has passed.
  lines_.clear();
  std::string_view cells[kCellCount];
  std::size_t cellIndex = 0;
  std::size_t cellStart = 0;
  std::size_t lineNumber = 1;
  auto endCell = [&](std::size_t end) {
    if (cellIndex < kCellCount && end > cellStart) {
      cells[cellIndex] = std::string_view(chars + cellStart, end - cellStart);
    }
    ++cellIndex;
  };
  // False when the list cannot be trusted (a name outside its folder).
  auto endLine = [&]() -> bool {
    if (!cells[0].empty() && !cells[1].empty() && !cells[2].empty()) {
      bool tooLong = false;
      for (std::size_t i = 0; i < kCellCount; ++i) {
        // A byte gives at most one character.
        if (cells[i].size() > kMaxCellChars && platform::AnsiToUtf16(cells[i]).size() > kMaxCellChars) {
          tooLong = true;
        }
      }
      if (!tooLong) {
        // The names are joined to the download and install folders.
        if (!NameIsSafe(cells[0], downloadDir_) || !NameIsSafe(cells[1], installDir_)) return false;
        PendingLine line;
        line.download = cells[0];
        line.target = cells[1];
        line.size = ReadUnsigned32(cells[2]);
        if (!cells[3].empty() && !cells[4].empty()) {
          line.timeHigh = static_cast<std::uint32_t>(ReadNumber(cells[3]));
          line.timeLow = static_cast<std::uint32_t>(ReadNumber(cells[4]));
        }
        if (!cells[5].empty()) line.extra = ReadNumber32(cells[5]);
        lines_.push_back(line);
      }
    }
    for (auto& cell : cells) cell = std::string_view();
    cellIndex = 0;
    return true;
  };
  std::size_t i = 0;
  while (i < length) {
    i = NextSpecial(text, i, length);
    if (i >= length) break;
    const std::uint8_t byte = text[i];
    if (byte & 0x80) {
      // A double-byte character: its second byte is never a separator, and
      // a lead byte at the very end takes nothing after the list.
      i += (i + 1 < length) ? 2 : 1;
      continue;
    }
    if (byte == '\t') {
      endCell(i);
      cellStart = i + 1;
    } else if (byte == '\r' || byte == '\n') {
      endCell(i);
      if (!endLine()) {
        badLine_ = lineNumber;
        lines_.clear();
        return false;
      }
      cellStart = i + 1;
      if (byte == '\n') ++lineNumber;
    }
    ++i;
  }
  // A last line without a line end is not taken. Second pass: the merge.
  for (PendingLine& line : lines_) {
    line.ascii = IsAscii(line.target);
    if (line.ascii) {
      line.hash = NameHash(line.target);
    } else {
      Convert(line.target, target_);
      line.hash = NameHash(target_);
    }
  }
  // The name table is far larger than the caches: its slots, and the entries
  // they hold, are asked for some lines ahead of their use.
  constexpr std::size_t kSlotAhead = 16;
  constexpr std::size_t kEntryAhead = 8;
  const std::size_t count = lines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kSlotAhead < count) PrefetchSlot(lines_[i + kSlotAhead].hash);
    if (i + kEntryAhead < count) PrefetchEntry(lines_[i + kEntryAhead].hash);
    const PendingLine& line = lines_[i];
    const std::uint32_t hash = line.hash;
    NPatchFileInfo* found = nullptr;
    if (line.ascii) {
      found = FindName(line.target, hash);
    } else {
      Convert(line.target, target_);
      found = FindName(std::u16string_view(target_), hash);
    }
    if (NPatchFileInfo* info = found; info != nullptr) {
      if (version > static_cast<std::uint32_t>(info->version)) {
        Convert(line.download, info->downloadName);
        info->size = line.size;
        info->version = static_cast<std::int32_t>(version);
        info->fileTimeHigh = line.timeHigh;
        info->fileTimeLow = line.timeLow;
        info->extra = line.extra;
      }
      continue;
    }
    auto info = std::make_unique<NPatchFileInfo>();
    if (line.ascii) {
      info->targetName.assign(line.target.begin(), line.target.end());
    } else {
      Convert(line.target, info->targetName);
    }
    Convert(line.download, info->downloadName);
    info->size = line.size;
    info->version = static_cast<std::int32_t>(version);
    info->fileTimeHigh = line.timeHigh;
    info->fileTimeLow = line.timeLow;
    info->extra = line.extra;
    info->installFlags = 0;
    AddName(info.get(), hash);
    entries_.push_back(std::move(info));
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
