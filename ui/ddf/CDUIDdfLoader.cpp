#include "ui/ddf/CDUIDdfLoader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/TextTables.h"
#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUIComboBox.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/controls/CDUIIMEEditBox.h"
#include "ui/controls/CDUIImageStatic.h"
#include "ui/controls/CDUIListBox.h"
#include "ui/controls/CDUIListView.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/controls/CDUIStatic.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"

namespace {
constexpr const char16_t* kKindKeywords[] = {
    u"dialog>dialog",         u"button>button",           u"combobox>combobox", u"editbox>editbox",
    u"statictext>statictext", u"colorstatic>colorstatic", u"slider>slider",     u"imagestatic>imagestatic",
    u"listbox>listbox",       u"listview>listview",       u"checkbox>checkbox", u"radiobutton>radiobutton",
    u"outline>outline",       u"imeedit>imeedit",
};

// A decimal integer as the C run-time's wide atoi reads it: leading blanks
// skipped, an optional sign, digits up to the first other character; a
// value beyond the 32-bit range is held at its limit. The text ends at `end`
// (a terminator also stops it). Bytes of the file are read as they stand:
// every ANSI code page keeps the 7-bit characters.
template <class Char>
std::int32_t ParseInt(const Char* text, const Char* end) {
  if (text == nullptr) return 0;
  while (text < end && (*text == ' ' || (*text >= '\t' && *text <= '\r'))) ++text;
  bool negative = false;
  if (text < end && (*text == '+' || *text == '-')) negative = *text++ == '-';
  std::int64_t value = 0;
  for (; text < end && *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseInt(const char16_t* text) {
  return ParseInt(text, text + DUITextLength(text, std::numeric_limits<std::size_t>::max()));
}

// Positions and sizes are held to what a screen can hold, so that a
// position plus a size, or a rectangle's width times three, stays in range.
constexpr std::int32_t kMaxCoordinate = 32767;
std::int32_t ToCoordinate(std::int32_t value) {
  if (value > kMaxCoordinate) return kMaxCoordinate;
  if (value < -kMaxCoordinate - 1) return -kMaxCoordinate - 1;
  return value;
}

// What a field of a record is read into, by kind and field number.
enum class FieldOp : std::uint8_t {
  kNone,
  kName,
  kX,
  kY,
  kWidth,
  kHeight,
  kTexture,
  kField7,
  kField8,
  kDrawMode,
  kSliceCount,
  kField11,
  kField12,
  kSecondName,
  kFontHeight,
  kRectLeft,
  kRectTop,
  kRectRight,
  kRectBottom,
  kAlpha,
  kField15,
  kTextId,
  kRed,
  kGreen,
  kBlue,
  kFontWeight,
  kDraggable,
  kCaptionButtons,
  kFlagAByte,
  kFlagA,
  kFlagB,
  kFlagAInverted,
  kDropHeight,
  kComboField17,
  kRowHeight,
  kListFlag16,
  kListFlag17,
  kListFlag19,
  kDirectSelect,
  kViewFlag17,
  kViewFlag18,
  kViewValue19,
  kViewValue20,
  kCellLeft,
  kCellTop,
  kGapX,
  kGapY,
  kCellWidth,
  kCellHeight,
  kRadioGroup,
};

constexpr int kOpFields = 36;  // no kind reads a field beyond 35
constexpr int kOpKinds = 15;   // the unknown kind, then 0..13
using FieldOps = std::array<std::array<FieldOp, kOpFields>, kOpKinds>;

FieldOps BuildFieldOps() {
  // The texture rectangle's first field and the alpha field of each kind.
  struct RectFields {
    int rect;
    int alpha;
  };
  constexpr RectFields kRectFields[] = {
      {19, 23},  // dialog
      {22, 26},  // button
      {22, 26},  // combo box
      {23, 27},  // edit box
      {21, 25},  // static text
      {21, 25},  // colour static
      {16, 20},  // slider
      {20, 24},  // picture
      {24, 28},  // list box
      {31, 35},  // list view
      {23, 27},  // check box
      {22, 26},  // radio button
      {21, 25},  // outline
      {23, 27},  // IME edit box
  };
  constexpr FieldOp kCommon[] = {
      FieldOp::kNone,       FieldOp::kName,    FieldOp::kX,       FieldOp::kY,          FieldOp::kWidth,
      FieldOp::kHeight,     FieldOp::kTexture, FieldOp::kField7,  FieldOp::kField8,     FieldOp::kDrawMode,
      FieldOp::kSliceCount, FieldOp::kField11, FieldOp::kField12, FieldOp::kSecondName, FieldOp::kFontHeight,
  };
  FieldOps ops{};
  for (int k = 0; k < kOpKinds; ++k) {
    const int kind = k - 1;
    auto& row = ops[k];
    for (int f = 1; f < 15; ++f) row[f] = kCommon[f];
    if (kind < 0) continue;
    const RectFields& r = kRectFields[kind];
    row[r.rect] = FieldOp::kRectLeft;
    row[r.rect + 1] = FieldOp::kRectTop;
    row[r.rect + 2] = FieldOp::kRectRight;
    row[r.rect + 3] = FieldOp::kRectBottom;
    row[r.alpha] = FieldOp::kAlpha;
    if (kind != kDdfDialog) row[15] = FieldOp::kField15;
    auto colour = [&row](int first) {
      row[first] = FieldOp::kRed;
      row[first + 1] = FieldOp::kGreen;
      row[first + 2] = FieldOp::kBlue;
    };
    switch (kind) {
      case kDdfDialog:
        row[17] = FieldOp::kDraggable;
        row[18] = FieldOp::kCaptionButtons;
        break;
      case kDdfButton:
        row[16] = FieldOp::kTextId;
        row[17] = FieldOp::kFlagAByte;
        colour(18);
        row[21] = FieldOp::kFontWeight;
        break;
      case kDdfComboBox:
        row[16] = FieldOp::kDropHeight;
        row[17] = FieldOp::kComboField17;
        colour(18);
        row[21] = FieldOp::kFontWeight;
        break;
      case kDdfEditBox:
      case kDdfIMEEdit:
        row[16] = FieldOp::kTextId;
        row[17] = FieldOp::kFlagA;
        row[18] = FieldOp::kFlagB;
        colour(19);
        row[22] = FieldOp::kFontWeight;
        break;
      case kDdfStaticText:
      case kDdfOutline:
      case kDdfCheckBox:
      case kDdfColorStatic:
        row[16] = FieldOp::kTextId;
        colour(17);
        row[20] = FieldOp::kFontWeight;
        if (kind == kDdfColorStatic) row[26] = FieldOp::kFlagAInverted;
        break;
      case kDdfImageStatic:
        colour(16);
        row[19] = FieldOp::kFontWeight;
        break;
      case kDdfListBox:
        row[16] = FieldOp::kListFlag16;
        row[17] = FieldOp::kListFlag17;
        row[18] = FieldOp::kRowHeight;
        row[19] = FieldOp::kListFlag19;
        colour(20);
        row[23] = FieldOp::kFontWeight;
        break;
      case kDdfListView: {
        constexpr FieldOp kView[] = {
            FieldOp::kDirectSelect, FieldOp::kViewFlag17, FieldOp::kViewFlag18, FieldOp::kViewValue19,
            FieldOp::kViewValue20,  FieldOp::kCellLeft,   FieldOp::kCellTop,    FieldOp::kGapX,
            FieldOp::kGapY,         FieldOp::kCellWidth,  FieldOp::kCellHeight,
        };
        for (int i = 0; i < static_cast<int>(std::size(kView)); ++i) row[16 + i] = kView[i];
        colour(27);
        row[30] = FieldOp::kFontWeight;
        break;
      }
      case kDdfRadioButton:
        row[16] = FieldOp::kTextId;
        row[17] = FieldOp::kRadioGroup;
        colour(18);
        row[21] = FieldOp::kFontWeight;
        break;
      default:
        break;
    }
  }
  return ops;
}

const FieldOps& TheFieldOps() {
  static const FieldOps ops = BuildFieldOps();
  return ops;
}

char16_t ToLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Four characters in one word with the ASCII capitals lowered: in each
// 16-bit lane, a character of 'A'..'Z' gets 0x20 added. The sums that test
// the range work on the low 15 bits of each lane, so that none carries into
// the next lane; a lane with its top bit set holds no capital.
std::uint64_t LowerFourCharacters(std::uint64_t word) {
  constexpr std::uint64_t kLow15 = 0x7FFF7FFF7FFF7FFFull;
  constexpr std::uint64_t kTop = 0x8000800080008000ull;
  constexpr std::uint64_t kFromA = 0x0001000100010001ull * (0x8000u - u'A');
  constexpr std::uint64_t kBeyondZ = 0x0001000100010001ull * (0x8000u - u'Z' - 1u);
  const std::uint64_t low = word & kLow15;
  const std::uint64_t capitals = (low + kFromA) & ~(low + kBeyondZ) & ~word & kTop;
  return word + (capitals >> 10);
}

// A hash of the name with ASCII letters lowered: names equal ignoring case
// hash the same. The name is taken four characters at a time (the last
// word padded with zeroes), each word costing a rotation and an exclusive
// or; the sum is mixed once at the end so that every character reaches the
// low bits that choose a slot.
std::uint32_t NameHash(const char16_t* name) {
  const std::size_t length = DUITextLength(name, std::numeric_limits<std::size_t>::max());
  std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
  std::size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, name + i, sizeof(word));
    hash = std::rotl(hash, 17) ^ LowerFourCharacters(word);
  }
  if (i < length) {
    std::uint64_t word = 0;
    for (std::size_t k = 0; i + k < length; ++k) word |= static_cast<std::uint64_t>(name[i + k]) << (16 * k);
    hash = std::rotl(hash, 17) ^ LowerFourCharacters(word);
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ull;
  hash ^= hash >> 33;
  return static_cast<std::uint32_t>(hash);
}

// Each byte of the file becomes one UTF-16 character of the ANSI code page.
struct AnsiCodePage {
  std::array<char16_t, 256> table{};
  // Bytes 1..127 convert to the same character (as every ANSI code page
  // does), so that 7-bit text is widened without the table.
  bool keepsSevenBit = false;
};

const AnsiCodePage& Ansi() {
  static const AnsiCodePage page = [] {
    AnsiCodePage p;
    p.keepsSevenBit = true;
    for (int b = 0; b < 256; ++b) {
      std::u16string one = platform::AnsiToUtf16(std::string(1, static_cast<char>(b)));
      p.table[b] = one.empty() ? u'\uFFFD' : one[0];
      if (b > 0 && b < 0x80 && p.table[b] != b) p.keepsSevenBit = false;
    }
    return p;
  }();
  return page;
}

// True when every one of the bytes is below 0x80.
bool SevenBit(const std::uint8_t* text, std::size_t length) {
  std::uint8_t any = 0;
  for (std::size_t i = 0; i < length; ++i) any |= text[i];
  return any < 0x80;
}

// The low `n` bytes of a word set, for n of 0 to 8.
constexpr std::array<std::uint64_t, 9> kLowBytes = [] {
  std::array<std::uint64_t, 9> masks{};
  for (int n = 0; n < 8; ++n) masks[n] = (std::uint64_t{1} << (8 * n)) - 1;
  masks[8] = ~std::uint64_t{0};
  return masks;
}();

// Copies a field's bytes (none when the field reads as empty) into a record
// text of `capacity` characters with its terminator, each byte converted by
// itself from the ANSI code page. The seven bytes after the field are
// readable.
void CopyField(char16_t* destination, int capacity, const std::uint8_t* text, std::size_t length,
               const AnsiCodePage& ansi, bool sevenBitLine) {
  const std::size_t kept = length < static_cast<std::size_t>(capacity - 1) ? length : capacity - 1;
  if (ansi.keepsSevenBit && (sevenBitLine || SevenBit(text, kept))) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Eight bytes at a time, widened to eight characters; of the last
    // eight only those of the field are kept, the others written as zero,
    // as far as the text has room.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= static_cast<std::size_t>(capacity) && i < kept; i += 8) {
      __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + i));
      if (kept - i < 8) {
        const __m128i keep = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kLowBytes[kept - i]));
        bytes = _mm_and_si128(bytes, keep);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_unpacklo_epi8(bytes, zero));
    }
#endif
    for (; i < kept; ++i) destination[i] = text[i];
  } else {
    for (std::size_t i = 0; i < kept; ++i) destination[i] = ansi.table[text[i]];
  }
  destination[kept] = 0;
}

static_assert(std::endian::native == std::endian::little, "numbers are read as little-endian words");

#if defined(__SSE2__)
// For each byte value, the positions of its set bits, lowest first, one per
// byte of the entry.
constexpr std::array<std::uint64_t, 256> kBitPositions = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    std::uint64_t entry = 0;
    unsigned kept = 0;
    for (unsigned bit = 0; bit < 8; ++bit)
      if (bits & (1u << bit)) entry |= static_cast<std::uint64_t>(bit) << (8 * kept++);
    table[bits] = entry;
  }
  return table;
}();
constexpr std::array<std::uint8_t, 256> kBitCounts = [] {
  std::array<std::uint8_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) table[bits] = static_cast<std::uint8_t>(std::popcount(bits));
  return table;
}();
#endif

// The bytes that end a field.
using SeparatorTable = std::array<bool, 256>;
constexpr SeparatorTable kSeparators = [] {
  SeparatorTable t{};
  t[','] = true;
  t[';'] = true;
  return t;
}();

constexpr std::size_t kKindKeywordCount = std::size(kKindKeywords);
constexpr std::array<std::size_t, kKindKeywordCount> kKindKeywordLengths = [] {
  std::array<std::size_t, kKindKeywordCount> lengths{};
  for (std::size_t i = 0; i < kKindKeywordCount; ++i)
    lengths[i] = std::char_traits<char16_t>::length(kKindKeywords[i]);
  return lengths;
}();

// The keywords' bytes.
constexpr std::size_t kLongestKeyword = 23;  // "radiobutton>radiobutton"
constexpr std::array<std::array<char, kLongestKeyword>, kKindKeywordCount> kKindKeywordBytes = [] {
  std::array<std::array<char, kLongestKeyword>, kKindKeywordCount> bytes{};
  for (std::size_t i = 0; i < kKindKeywordCount; ++i)
    for (std::size_t j = 0; j < kKindKeywordLengths[i]; ++j)
      bytes[i][j] = static_cast<char>(kKindKeywords[i][j]);
  return bytes;
}();
static_assert(std::ranges::max(kKindKeywordLengths) == kLongestKeyword);

// Each keyword as three words of eight bytes: its first eight, its next
// eight and its last eight. Every keyword is 13 to 23 bytes long, so that
// these words cover it whole.
struct KeywordWords {
  std::size_t length;
  std::uint64_t head;
  std::uint64_t middle;
  std::uint64_t tail;
};
constexpr std::size_t kShortestKeyword = 13;  // "dialog>dialog"
static_assert(std::ranges::min(kKindKeywordLengths) == kShortestKeyword);
static_assert(kShortestKeyword >= 8 && kLongestKeyword <= 24, "three words cover every keyword");
constexpr std::uint64_t WordOf(const std::array<char, kLongestKeyword>& bytes, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t j = 0; j < 8; ++j)
    word |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[from + j])) << (8 * j);
  return word;
}
constexpr std::array<KeywordWords, kKindKeywordCount> kKeywordWords = [] {
  std::array<KeywordWords, kKindKeywordCount> words{};
  for (std::size_t i = 0; i < kKindKeywordCount; ++i) {
    const std::size_t n = kKindKeywordLengths[i];
    words[i] = {n, WordOf(kKindKeywordBytes[i], 0), n > 16 ? WordOf(kKindKeywordBytes[i], 8) : 0,
                WordOf(kKindKeywordBytes[i], n - 8)};
  }
  return words;
}();

std::uint64_t LoadWord(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof(word));
  return word;
}

// The kind of a record from the bytes of its field 0, as GetKind reads the
// field's text: the text ends at the first character that converts to a
// terminator. `zeroInLine`: the line holds a byte 0.
int KindOfField(const std::uint8_t* text, std::size_t length, const AnsiCodePage& ansi, bool sevenBitLine,
                bool zeroInLine) {
  if (ansi.keepsSevenBit && (sevenBitLine || SevenBit(text, length))) {
    // Only byte 0 converts to a terminator; the keywords are 7-bit.
    std::size_t n = length;
    if (zeroInLine) {
      const void* terminator = std::memchr(text, 0, length);
      if (terminator != nullptr)
        n = static_cast<std::size_t>(static_cast<const std::uint8_t*>(terminator) - text);
    }
    if (n < kShortestKeyword || n > kLongestKeyword) return kDdfUnknown;
    const std::uint64_t head = LoadWord(text);
    const std::uint64_t tail = LoadWord(text + n - 8);
    for (std::size_t i = 0; i < kKindKeywordCount; ++i) {
      const KeywordWords& k = kKeywordWords[i];
      if (k.length == n && k.head == head && k.tail == tail && (n <= 16 || k.middle == LoadWord(text + 8)))
        return static_cast<int>(i);
    }
    return kDdfUnknown;
  }
  std::size_t n = 0;
  while (n < length && ansi.table[text[n]] != 0) ++n;
  if (n == 0) return kDdfUnknown;
  for (std::size_t i = 0; i < kKindKeywordCount; ++i) {
    if (kKindKeywordLengths[i] != n) continue;
    const char16_t* keyword = kKindKeywords[i];
    std::size_t j = 0;
    while (j < n && ansi.table[text[j]] == keyword[j]) ++j;
    if (j == n) return static_cast<int>(i);
  }
  return kDdfUnknown;
}

// Where each kind of field goes: text of a capacity, or a number read,
// held and stored as one byte or four.
enum class Store : std::uint8_t { kNumber, kCoordinate, kLowByte, kFlag, kFlagInverted, kAlpha, kText };
struct FieldTarget {
  Store store;
  std::uint8_t bytes;      // 1 or 4 for numbers
  std::uint16_t capacity;  // characters with the terminator, for text
  std::uint16_t offset;    // in the record
};

constexpr std::array<FieldTarget, 64> BuildFieldTargets() {
  std::array<FieldTarget, 64> t{};
  auto number = [&t](FieldOp op, Store store, std::size_t offset, std::uint8_t bytes) {
    t[static_cast<std::size_t>(op)] = {store, bytes, 0, static_cast<std::uint16_t>(offset)};
  };
  auto text = [&t](FieldOp op, std::size_t offset, std::uint16_t capacity) {
    t[static_cast<std::size_t>(op)] = {Store::kText, 0, capacity, static_cast<std::uint16_t>(offset)};
  };
  using R = CDUIDdfRecord;
  constexpr std::size_t kRect = offsetof(R, m_rcTexture);
  text(FieldOp::kName, offsetof(R, m_szName), std::size(R{}.m_szName));
  text(FieldOp::kTexture, offsetof(R, m_szTexture), std::size(R{}.m_szTexture));
  text(FieldOp::kSecondName, offsetof(R, m_szSecondName), std::size(R{}.m_szSecondName));
  text(FieldOp::kTextId, offsetof(R, m_szTextId), std::size(R{}.m_szTextId));
  number(FieldOp::kX, Store::kCoordinate, offsetof(R, m_x), 4);
  number(FieldOp::kY, Store::kCoordinate, offsetof(R, m_y), 4);
  number(FieldOp::kWidth, Store::kCoordinate, offsetof(R, m_width), 4);
  number(FieldOp::kHeight, Store::kCoordinate, offsetof(R, m_height), 4);
  number(FieldOp::kField7, Store::kNumber, offsetof(R, m_nField7), 4);
  number(FieldOp::kField8, Store::kNumber, offsetof(R, m_nField8), 4);
  number(FieldOp::kDrawMode, Store::kLowByte, offsetof(R, m_byDrawMode), 1);
  number(FieldOp::kSliceCount, Store::kNumber, offsetof(R, m_nSliceCount), 4);
  number(FieldOp::kField11, Store::kNumber, offsetof(R, m_nField11), 4);
  number(FieldOp::kField12, Store::kNumber, offsetof(R, m_nField12), 4);
  number(FieldOp::kFontHeight, Store::kCoordinate, offsetof(R, m_nFontHeight), 4);
  number(FieldOp::kRectLeft, Store::kCoordinate, kRect + offsetof(DUIRect, left), 4);
  number(FieldOp::kRectTop, Store::kCoordinate, kRect + offsetof(DUIRect, top), 4);
  number(FieldOp::kRectRight, Store::kCoordinate, kRect + offsetof(DUIRect, right), 4);
  number(FieldOp::kRectBottom, Store::kCoordinate, kRect + offsetof(DUIRect, bottom), 4);
  number(FieldOp::kAlpha, Store::kAlpha, offsetof(R, m_nAlpha), 4);
  number(FieldOp::kField15, Store::kNumber, offsetof(R, m_nField15), 4);
  number(FieldOp::kRed, Store::kLowByte, offsetof(R, m_byRed), 1);
  number(FieldOp::kGreen, Store::kLowByte, offsetof(R, m_byGreen), 1);
  number(FieldOp::kBlue, Store::kLowByte, offsetof(R, m_byBlue), 1);
  number(FieldOp::kFontWeight, Store::kNumber, offsetof(R, m_nFontWeight), 4);
  number(FieldOp::kDraggable, Store::kFlag, offsetof(R, m_byDraggable), 1);
  number(FieldOp::kCaptionButtons, Store::kLowByte, offsetof(R, m_byCaptionButtons), 1);
  number(FieldOp::kFlagAByte, Store::kLowByte, offsetof(R, m_byFlagA), 1);
  number(FieldOp::kFlagA, Store::kFlag, offsetof(R, m_byFlagA), 1);
  number(FieldOp::kFlagB, Store::kFlag, offsetof(R, m_byFlagB), 1);
  number(FieldOp::kFlagAInverted, Store::kFlagInverted, offsetof(R, m_byFlagA), 1);
  number(FieldOp::kDropHeight, Store::kCoordinate, offsetof(R, m_nDropHeight), 4);
  number(FieldOp::kComboField17, Store::kNumber, offsetof(R, m_nComboField17), 4);
  number(FieldOp::kRowHeight, Store::kCoordinate, offsetof(R, m_nRowHeight), 4);
  number(FieldOp::kListFlag16, Store::kFlag, offsetof(R, m_byListFlag16), 1);
  number(FieldOp::kListFlag17, Store::kFlag, offsetof(R, m_byListFlag17), 1);
  number(FieldOp::kListFlag19, Store::kFlag, offsetof(R, m_byListFlag19), 1);
  number(FieldOp::kDirectSelect, Store::kFlag, offsetof(R, m_byDirectSelect), 1);
  number(FieldOp::kViewFlag17, Store::kFlag, offsetof(R, m_byViewFlag17), 1);
  number(FieldOp::kViewFlag18, Store::kFlag, offsetof(R, m_byViewFlag18), 1);
  number(FieldOp::kViewValue19, Store::kNumber, offsetof(R, m_nViewValue19), 4);
  number(FieldOp::kViewValue20, Store::kNumber, offsetof(R, m_nViewValue20), 4);
  number(FieldOp::kCellLeft, Store::kCoordinate, offsetof(R, m_nCellLeft), 4);
  number(FieldOp::kCellTop, Store::kCoordinate, offsetof(R, m_nCellTop), 4);
  number(FieldOp::kGapX, Store::kCoordinate, offsetof(R, m_nGapX), 4);
  number(FieldOp::kGapY, Store::kCoordinate, offsetof(R, m_nGapY), 4);
  number(FieldOp::kCellWidth, Store::kCoordinate, offsetof(R, m_nCellWidth), 4);
  number(FieldOp::kCellHeight, Store::kCoordinate, offsetof(R, m_nCellHeight), 4);
  number(FieldOp::kRadioGroup, Store::kNumber, offsetof(R, m_nRadioGroup), 4);
  return t;
}
constexpr std::array<FieldTarget, 64> kFieldTargets = BuildFieldTargets();
static_assert(std::size(CDUIDdfRecord{}.m_szTexture) > CDUIDdfLoader::kMaxFieldLength &&
                  std::size(CDUIDdfRecord{}.m_szName) < CDUIDdfLoader::kMaxFieldLength,
              "a texture field is kept whole; names are cut to their record text");
static_assert(static_cast<std::size_t>(FieldOp::kRadioGroup) < kFieldTargets.size());
// Numbers of a store all have one width: four bytes, or one for low bytes
// and flags.
constexpr bool WidthsFollowTheStore() {
  for (const FieldTarget& t : kFieldTargets) {
    if (t.store == Store::kText || (t.store == Store::kNumber && t.bytes == 0)) continue;  // unused entries
    const bool oneByte =
        t.store == Store::kLowByte || t.store == Store::kFlag || t.store == Store::kFlagInverted;
    if (t.bytes != (oneByte ? 1 : 4)) return false;
  }
  return true;
}
static_assert(WidthsFollowTheStore(), "a store's numbers share one width");

// What a kind reads, grouped by how a field is stored, each group in field
// order: the fields of a line are stored group by group with no branch on
// the kind of field. No two fields of a kind write the same place.
struct FieldPlace {
  std::uint8_t field;
  std::uint16_t offset;
  std::uint16_t capacity;  // texts
};
constexpr int kStoreKinds = static_cast<int>(Store::kText) + 1;
struct KindPlan {
  std::uint8_t counts[kStoreKinds] = {};
  FieldPlace places[kStoreKinds][kOpFields] = {};
};
using KindPlans = std::array<KindPlan, kOpKinds>;

const KindPlans& ThePlans() {
  static const KindPlans plans = [] {
    KindPlans built{};
    const FieldOps& ops = TheFieldOps();
    for (int k = 0; k < kOpKinds; ++k) {
      for (int f = 1; f < kOpFields; ++f) {
        if (ops[k][f] == FieldOp::kNone) continue;
        const FieldTarget& t = kFieldTargets[static_cast<std::size_t>(ops[k][f])];
        const int group = static_cast<int>(t.store);
        // One-byte numbers go with the group of their own store.
        built[k].places[group][built[k].counts[group]++] = {static_cast<std::uint8_t>(f), t.offset,
                                                            t.capacity};
      }
    }
    return built;
  }();
  return plans;
}

bool EqualsNoCase(const char16_t* a, const char16_t* b) {
  for (;; ++a, ++b) {
    if (ToLower(*a) != ToLower(*b)) return false;
    if (*a == 0) return true;
  }
}

std::uint32_t TextColor(const CDUIDdfRecord& r) {
  return 0xFF000000u + r.m_byRed * 65536u + r.m_byGreen * 256u + r.m_byBlue;
}

// The control that GetButton and its kin find by the id just given to
// `created`: `created` itself unless an earlier control holds that id.
template <class T>
T* Added(const CDUIDialog& dialog, int id, int type, T* created) {
  CDUIControl* found = dialog.GetAddedControl(id, type, created);
  return found == created ? created : dynamic_cast<T*>(found);
}

bool CanOpenForReading(const char16_t* path) {
  platform::File file;
  return file.Open(platform::Utf16ToUtf8(path), platform::OpenMode::Read);
}
}  // namespace

CDUIDdfLoader::CDUIDdfLoader() {
  for (std::int16_t& slot : m_NameSlots) slot = -1;
}

const CDUIDdfRecord* CDUIDdfLoader::GetRecord(int index) const {
  return index >= 0 && index < m_nRecordCount ? &m_Records[index].record : nullptr;
}

int CDUIDdfLoader::GetKind(const char16_t* keyword) {
  if (keyword == nullptr || keyword[0] == 0) return kDdfUnknown;
  const std::u16string_view word(keyword);
  for (int i = 0; i < static_cast<int>(std::size(kKindKeywords)); ++i)
    if (word[0] == kKindKeywords[i][0] && word == kKindKeywords[i]) return i;
  return kDdfUnknown;
}

namespace {
// The alpha of each percent of 0..100, the values a description writes.
constexpr int kTabledPercents = 101;
constexpr std::array<std::uint8_t, kTabledPercents> kAlphaOfPercent = [] {
  std::array<std::uint8_t, kTabledPercents> alphas{};
  for (int p = 0; p < kTabledPercents; ++p)
    alphas[p] = static_cast<std::uint8_t>(static_cast<double>(p) * 2.549999952316284);
  return alphas;
}();
}  // namespace

std::int32_t CDUIDdfLoader::AlphaFromPercent(std::int32_t percent) {
  if (static_cast<std::uint32_t>(percent) < kTabledPercents) return kAlphaOfPercent[percent];
  // The record keeps the integer part of percent x 2.55 (single precision).
  double scaled = static_cast<double>(percent) * 2.549999952316284;
  if (scaled <= 0.0) return 0;
  if (scaled >= 255.0) return 255;
  return static_cast<std::int32_t>(scaled);
}

bool CDUIDdfLoader::Load(const char16_t* path) {
  if (path == nullptr) return false;
  platform::File file;
  if (!file.Open(platform::Utf16ToUtf8(path), platform::OpenMode::Read)) return false;
  // A file of a known size is read as it stood when it was opened: that
  // many bytes, by requests that stop at its end without asking past it.
  // Without a size the reading goes on until the end is met.
  const std::int64_t expected = file.Size();
  const bool sized = expected > 0;
  std::size_t capacity = sized ? static_cast<std::size_t>(expected) : 16384;
  std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[capacity]);
  std::size_t size = 0;
  for (;;) {
    const std::int64_t got = file.Read(bytes.get() + size, capacity - size);
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
    if (size < capacity || sized) break;
    std::unique_ptr<std::uint8_t[]> larger(new std::uint8_t[capacity * 2]);
    std::memcpy(larger.get(), bytes.get(), size);
    bytes = std::move(larger);
    capacity *= 2;
  }
  file.Close();
  return LoadBytes(bytes.get(), size);
}

namespace {
// What the scan of one line found: where it ends (the CR or LF, or the end
// of the bytes when none follows), how many separators it holds and where
// (for lines of at most kMaxLineLength characters), and whether every byte
// is below 0x80 and whether a byte 0 is among them.
struct LineScan {
  std::size_t end = 0;
  std::size_t count = 0;
  bool sevenBit = true;
  bool zero = false;
};

// Room for the separator positions of a line: one per character of a line
// of the longest length rounded up to sixteen, and eight entries beyond for
// positions written eight at a time.
constexpr std::size_t kSeparatorRoom = CDUIDdfLoader::kMaxLineLength + 1 + 16 + 8;

// Scans the line from `start` for its end and its separators, whose
// positions (from the line's start) go to `separators`. Past the longest
// line length only the end is searched for.
LineScan ScanLine(const std::uint8_t* data, std::size_t size, std::size_t start, std::uint16_t* separators) {
  constexpr std::size_t kLongest = CDUIDdfLoader::kMaxLineLength;
  LineScan scan;
  std::size_t count = 0;
  unsigned high = 0;
  unsigned zero = 0;
  std::size_t i = start;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the separator bits of each half select eight
  // positions from a table, all eight written, as many kept as bits were set.
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i semicolon = _mm_set1_epi8(';');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nothing = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
    // The bytes of the line in this block.
    const unsigned inLine = ends != 0 ? (1u << std::countr_zero(ends)) - 1 : 0xFFFFu;
    const std::size_t offset = i - start;
    if (offset <= kLongest) {
      const unsigned mask = inLine & static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                                         _mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, semicolon))));
      high |= inLine & static_cast<unsigned>(_mm_movemask_epi8(bytes));
      zero |= inLine & static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, nothing)));
      for (unsigned half = 0; half < 2; ++half) {
        const unsigned bits = (mask >> (8 * half)) & 0xFFu;
        const __m128i offsets = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kBitPositions[bits])), nothing);
        const __m128i base = _mm_set1_epi16(static_cast<short>(offset + 8 * half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(separators + count), _mm_add_epi16(offsets, base));
        count += kBitCounts[bits];
      }
    }
    if (ends != 0) {
      scan.end = i + static_cast<std::size_t>(std::countr_zero(ends));
      scan.count = count;
      scan.sevenBit = high == 0;
      scan.zero = zero != 0;
      return scan;
    }
  }
#endif
  for (; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == '\r' || byte == '\n') break;
    if (i - start > kLongest) continue;
    separators[count] = static_cast<std::uint16_t>(i - start);
    count += kSeparators[byte];
    high |= byte & 0x80u;
    zero |= byte == 0;
  }
  scan.end = i;
  scan.count = count;
  scan.sevenBit = high == 0;
  scan.zero = zero != 0;
  return scan;
}

// Whether every byte of `word` under `keep` is a digit. A byte above 0xF9
// may carry into the next one and make it look like no digit; the caller
// then reads the field the long way.
template <class Word>
bool AllDigits(Word word, Word keep) {
  constexpr Word kHighNibbles = static_cast<Word>(0xF0F0F0F0F0F0F0F0ull);
  constexpr Word kThrees = static_cast<Word>(0x3030303030303030ull);
  constexpr Word kSixes = static_cast<Word>(0x0606060606060606ull);
  return ((((word & kHighNibbles) ^ kThrees) | (((word + kSixes) & kHighNibbles) ^ kThrees)) & keep) == 0;
}
}  // namespace

bool CDUIDdfLoader::LoadBytes(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return size == 0;
  const int droppedBefore = m_nDroppedLines + m_nLongLines;
  // Entry 0 stands one before the line, so that field f spans
  // ends[f] + 1 .. ends[f + 1].
  std::uint16_t ends[kSeparatorRoom + 1];
  ends[0] = 0xFFFF;
  std::size_t start = 0;
  while (start < size) {
    const LineScan scan = ScanLine(data, size, start, ends + 1);
    // Characters after the last CR or LF are not read.
    if (scan.end >= size) break;
    const std::size_t length = scan.end - start;
    if (length > static_cast<std::size_t>(kMaxLineLength)) {
      // Outside the format: the line is dropped whole rather than read as a
      // cut-off record.
      ++m_nLongLines;
    } else if (length > 0) {
      ParseLine(data + start, length, scan.end + 8 <= size, ends, scan.count, scan.sevenBit, scan.zero);
    }
    start = scan.end + 1;
  }
  return m_nDroppedLines + m_nLongLines == droppedBefore;
}

void CDUIDdfLoader::ParseLine(const std::uint8_t* line, std::size_t length, bool followedByEightBytes,
                              const std::uint16_t* ends, std::size_t count, bool sevenBitLine,
                              bool zeroInLine) {
  if (m_nRecordCount >= kMaxRecords) {
    ++m_nDroppedLines;
    return;
  }
  // Records are written once, in table order, each into a slot zeroed
  // first.
  CDUIDdfRecord& record = *new (&m_Records[m_nRecordCount].record) CDUIDdfRecord();
  const AnsiCodePage& ansi = Ansi();
  // The line with eight readable bytes after it (copied when the buffer
  // ends sooner).
  std::uint8_t padded[kMaxLineLength + 8];
  if (!followedByEightBytes) {
    std::memcpy(padded, line, length);
    std::memset(padded + length, 0, 8);
    line = padded;
  }
  if (count > static_cast<std::size_t>(kOpFields)) count = kOpFields;
  if (count == 0) {
    // No field: the record keeps its zeroes.
  } else {
    // A field's bytes: 1..127 characters keep their text; others read as
    // empty.
    const auto fieldStart = [ends](std::size_t field) -> std::size_t {
      return static_cast<std::uint16_t>(ends[field] + 1u);
    };
    const auto fieldLength = [ends](std::size_t field, std::size_t start) -> std::size_t {
      const std::size_t n = ends[field + 1] - start;
      return n > static_cast<std::size_t>(kMaxFieldLength) ? 0 : n;
    };
    // A field's number as ParseInt reads it (a field read as empty gives
    // 0), held to the screen range for a coordinate. A field of one to
    // eight digits and nothing else, the common case, is read from one word
    // without a branch per digit: the digits moved to the top bytes, then
    // pairs, fours and eights of them combined. Four digits need no holding.
    const auto number = [&](std::size_t field, bool coordinate) -> std::int32_t {
      const std::size_t start = fieldStart(field);
      const std::size_t n = ends[field + 1] - start;
      if (n - 1 < 4) {
        std::uint32_t word;
        std::memcpy(&word, line + start, sizeof(word));
        const auto keep = static_cast<std::uint32_t>(kLowBytes[n]);
        if (AllDigits<std::uint32_t>(word & keep, keep)) {
          std::uint32_t v = (word & 0x0F0F0F0Fu) << (8 * (4 - n));
          v = (v * 10 + (v >> 8)) & 0x00FF00FFu;
          v = (v * 100 + (v >> 16)) & 0x0000FFFFu;
          static_assert(9999 <= kMaxCoordinate);
          return static_cast<std::int32_t>(v);
        }
      } else if (n - 1 < 8) {
        std::uint64_t word;
        std::memcpy(&word, line + start, sizeof(word));
        const std::uint64_t keep = kLowBytes[n];
        if (AllDigits<std::uint64_t>(word & keep, keep)) {
          std::uint64_t v = (word & 0x0F0F0F0F0F0F0F0Full) << (8 * (8 - n));
          v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
          v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
          v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
          const auto value = static_cast<std::int32_t>(v);
          return coordinate ? ToCoordinate(value) : value;
        }
      }
      if (n == 0 || n > static_cast<std::size_t>(kMaxFieldLength)) return 0;
      const std::int32_t value = ParseInt(line + start, line + start + n);
      return coordinate ? ToCoordinate(value) : value;
    };

    record.m_nKind = KindOfField(line, fieldLength(0, 0), ansi, sevenBitLine, zeroInLine);
    const KindPlan& plan = ThePlans()[record.m_nKind + 1];
    unsigned char* const base = reinterpret_cast<unsigned char*>(&record);
    const auto put4 = [base](std::uint16_t offset, std::int32_t value) {
      std::memcpy(base + offset, &value, sizeof(value));
    };
    const auto put1 = [base](std::uint16_t offset, std::int32_t value) {
      base[offset] = static_cast<unsigned char>(value);
    };
    // Each group of a plan stands in field order: the first place beyond
    // the line's fields ends the group.
    const auto group = [&plan, count](Store store, auto&& write) {
      const int g = static_cast<int>(store);
      const FieldPlace* const places = plan.places[g];
      const int placeCount = plan.counts[g];
      for (int p = 0; p < placeCount; ++p) {
        const FieldPlace place = places[p];
        if (place.field >= count) break;
        write(place);
      }
    };
    group(Store::kNumber, [&](const FieldPlace& p) { put4(p.offset, number(p.field, false)); });
    group(Store::kCoordinate, [&](const FieldPlace& p) { put4(p.offset, number(p.field, true)); });
    group(Store::kLowByte, [&](const FieldPlace& p) { put1(p.offset, number(p.field, false) & 0xFF); });
    group(Store::kFlag, [&](const FieldPlace& p) { put1(p.offset, number(p.field, false) != 0 ? 1 : 0); });
    group(Store::kFlagInverted,
          [&](const FieldPlace& p) { put1(p.offset, number(p.field, false) == 0 ? 1 : 0); });
    group(Store::kAlpha,
          [&](const FieldPlace& p) { put4(p.offset, AlphaFromPercent(number(p.field, false))); });
    group(Store::kText, [&](const FieldPlace& p) {
      const std::size_t start = fieldStart(p.field);
      CopyField(reinterpret_cast<char16_t*>(base + p.offset), p.capacity, line + start,
                fieldLength(p.field, start), ansi, sevenBitLine);
    });
  }
  const std::uint32_t hash = NameHash(record.m_szName);
  m_NameHashes[m_nRecordCount] = hash;
  // Records of one name stand in their chain in table order: the first
  // equal name met is the first record of that name.
  int first = m_nRecordCount;
  std::uint32_t slot = hash % kNameSlots;
  for (; m_NameSlots[slot] >= 0; slot = (slot + 1) % kNameSlots) {
    const int i = m_NameSlots[slot];
    if (first == m_nRecordCount && m_NameHashes[i] == hash &&
        EqualsNoCase(m_Records[i].record.m_szName, record.m_szName))
      first = i;
  }
  m_NameSlots[slot] = static_cast<std::int16_t>(m_nRecordCount);
  m_FirstOfName[m_nRecordCount] = static_cast<std::int16_t>(first);
  ++m_nRecordCount;
}

int CDUIDdfLoader::FindRecord(const char16_t* name) const {
  if (name == nullptr) return -1;
  // A record's own name text.
  const auto address = reinterpret_cast<std::uintptr_t>(name);
  const auto table = reinterpret_cast<std::uintptr_t>(&m_Records[0].record);
  if (address >= table && address - table < sizeof(m_Records)) {
    const std::size_t offset = address - table;
    const std::size_t index = offset / sizeof(CDUIDdfRecord);
    if (offset % sizeof(CDUIDdfRecord) == offsetof(CDUIDdfRecord, m_szName) &&
        index < static_cast<std::size_t>(m_nRecordCount))
      return m_FirstOfName[index];
  }
  const std::uint32_t hash = NameHash(name);
  for (std::uint32_t slot = hash % kNameSlots; m_NameSlots[slot] >= 0; slot = (slot + 1) % kNameSlots) {
    const int i = m_NameSlots[slot];
    if (m_NameHashes[i] == hash && EqualsNoCase(m_Records[i].record.m_szName, name)) return i;
  }
  return -1;
}

void CDUIDdfLoader::ApplyTextureRectDefault(CDUIDdfRecord& record) {
  if (record.m_rcTexture.right <= 0 && record.m_rcTexture.bottom <= 0)
    record.m_rcTexture = {0, 0, record.m_width, record.m_height};
}

void CDUIDdfLoader::ResolveTexturePath(const char16_t* name, const char16_t* languageCode,
                                       char16_t (&path)[kTexturePathLength]) {
  path[0] = 0;
  // Lengths beyond the buffer count as the buffer's.
  const std::size_t length = DUITextLength(name, kTexturePathLength);
  if (length <= 8) return;
  const std::size_t kept = length < kTexturePathLength - 1 ? length : kTexturePathLength - 1;
  std::memcpy(path, name, kept * sizeof(char16_t));
  path[kept] = 0;
  const bool langFolder = ToLower(path[0]) == u'l' && ToLower(path[1]) == u'a' && ToLower(path[2]) == u'n' &&
                          ToLower(path[3]) == u'g';
  if (!langFolder || platform::WLength(languageCode) < 3) return;
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    if (path[5 + i] != languageCode[i]) changed = true;
    path[5 + i] = languageCode[i];
  }
  if (changed && !CanOpenForReading(path)) {
    path[5] = u'k';
    path[6] = u'o';
    path[7] = u'r';
  }
}

std::u16string CDUIDdfLoader::ResolveTexturePath(const char16_t* name, const char16_t* languageCode) {
  char16_t path[kTexturePathLength];
  ResolveTexturePath(name, languageCode, path);
  return path;
}

namespace {
const char16_t* LanguageCode() {
  return DUIServices::s_pClient != nullptr ? DUIServices::s_pClient->GetLanguageCode() : nullptr;
}

IDUIResourceManager* ResourceManager() {
  return DUIServices::s_pManager != nullptr ? DUIServices::s_pManager->GetResourceManager() : nullptr;
}
}  // namespace

bool CDUIDdfLoader::CreateDialog(CDUIDialog* dialog, int dialogId, const char16_t* rootName,
                                 DUIEventCallback callback, int unregistered, std::int16_t batchLayer) {
  const int index = FindRecord(rootName);
  if (index < 0 || m_Records[index].record.m_nKind != kDdfDialog || dialog == nullptr) return false;
  m_pDialog = dialog;
  CDUIDdfRecord& r = m_Records[index].record;
  ApplyTextureRectDefault(r);
  char16_t path[kTexturePathLength];
  ResolveTexturePath(r.m_szTexture, LanguageCode(), path);
  const int kind = unregistered == 0 ? kDUIDialogNormal : kDUIDialogPageHost;
  dialog->Init(ResourceManager(), unregistered == 0);
  const int buttons = r.m_byCaptionButtons;
  dialog->Setup(dialogId, kind, nullptr, callback, path, r.m_byDrawMode, r.m_x, r.m_y, r.m_width, r.m_height,
                r.m_rcTexture.left, r.m_rcTexture.top, r.m_rcTexture.right, r.m_rcTexture.bottom,
                r.m_byDraggable != 0, buttons == 1 || buttons == 3, buttons == 2 || buttons == 3,
                static_cast<std::uint8_t>(r.m_nAlpha), batchLayer);
  if (auto* game = dynamic_cast<cltDialogBase*>(dialog)) game->SetCreated(true);
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->MarkDialogCreated(dialogId, true);
  return true;
}

bool CDUIDdfLoader::CreateChildDialog(CDUIDialog* dialog, int dialogId, const char16_t* rootName,
                                      DUIEventCallback callback, CDUIDialog* parent,
                                      std::int16_t batchLayer) {
  const int index = FindRecord(rootName);
  if (index < 0 || m_Records[index].record.m_nKind != kDdfDialog || dialog == nullptr) return false;
  m_pDialog = dialog;
  CDUIDdfRecord& r = m_Records[index].record;
  ApplyTextureRectDefault(r);
  char16_t path[kTexturePathLength];
  ResolveTexturePath(r.m_szTexture, LanguageCode(), path);
  dialog->Init(ResourceManager(), false);
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->SetDialog(dialogId, dialog);
  dialog->Setup(dialogId, kDUIDialogChild, parent, callback, path, r.m_byDrawMode, r.m_x, r.m_y, r.m_width,
                r.m_height, r.m_rcTexture.left, r.m_rcTexture.top, r.m_rcTexture.right, r.m_rcTexture.bottom,
                r.m_byDraggable != 0, r.m_byCaptionButtons == 1, false, static_cast<std::uint8_t>(r.m_nAlpha),
                batchLayer);
  return true;
}

bool CDUIDdfLoader::BindControl(CDUIControl** member, int controlId, const char16_t* recordName,
                                int recordIndex) {
  if (m_pDialog == nullptr) return false;
  const int index = recordName != nullptr ? FindRecord(recordName) : recordIndex;
  if (index < 0 || index >= m_nRecordCount) return false;
  CDUIDdfRecord& r = m_Records[index].record;
  ApplyTextureRectDefault(r);

  int mode = r.m_byDrawMode;
  if (mode == 1) mode = r.m_nSliceCount == 3 ? 3 : r.m_nSliceCount == 9 ? 5 : 0;
  const bool isDefault = m_pDialog->GetControlCount() == 0;
  char16_t path[kTexturePathLength];
  ResolveTexturePath(r.m_szTexture, LanguageCode(), path);
  CDUIDialog& d = *m_pDialog;
  const DUIRect& rect = r.m_rcTexture;
  const int textNumber = ParseInt(r.m_szTextId);
  const char16_t* text = textNumber > 0 ? GetInterfaceText(textNumber) : nullptr;

  auto store = [member](CDUIControl* control) {
    if (member != nullptr) *member = control;
  };
  // `control` comes typed from the dialog's look-up, so the text goes to
  // the edit box's or the label's SetText without a cast.
  auto finish = [&](auto* control, bool colour, bool withText) {
    using Control = std::remove_pointer_t<decltype(control)>;
    if (control == nullptr) return;
    if (colour) control->SetTextColor(TextColor(r));
    control->SetName(r.m_szName);
    if (withText && text != nullptr) {
      if constexpr (std::is_base_of_v<CDUIEditBox, Control>)
        control->SetText(text, false);
      else if constexpr (std::is_base_of_v<CDUIStatic, Control>)
        control->SetText(text);
    }
  };

  switch (r.m_nKind) {
    case kDdfButton: {
      DUIRect narrowed = rect;
      narrowed.KeepFirstQuarter();
      CDUIButton* created = nullptr;
      d.AddButton(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, narrowed, r.m_nFontHeight,
                  r.m_nFontWeight, 0, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIButton, created), true, true);
      break;
    }
    case kDdfComboBox: {
      CDUIComboBox* created = nullptr;
      d.AddComboBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, r.m_nDropHeight, r.m_nFontHeight,
                    r.m_nFontWeight, 0, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIComboBox, created), false, false);
      break;
    }
    case kDdfEditBox: {
      CDUIEditBox* created = nullptr;
      d.AddEditBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_byFlagA != 0,
                   r.m_byFlagB != 0, rect, r.m_nFontHeight, r.m_nFontWeight, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIEditBox, created), true, true);
      break;
    }
    case kDdfStaticText: {
      CDUIStatic* created = nullptr;
      d.AddStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_nFontHeight,
                  r.m_nFontWeight, rect, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIStatic, created), true, true);
      break;
    }
    case kDdfColorStatic: {
      CDUIColorStatic* created = nullptr;
      const std::uint32_t packed = r.m_byRed | (r.m_byGreen << 8) | (r.m_byBlue << 16);
      d.AddColorStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, r.m_nFontHeight,
                       r.m_nFontWeight, isDefault, packed, r.m_byFlagA, &created);
      store(created);
      if (CDUIColorStatic* control = Added(d, controlId, kDUIColorStatic, created)) {
        control->SetColorValue(r.m_byRed / 255.0f, r.m_byGreen / 255.0f, r.m_byBlue / 255.0f, 1.0f);
        control->SetName(r.m_szName);
        if (text != nullptr) control->SetText(text);
      }
      break;
    }
    case kDdfSlider: {
      CDUISlider* created = nullptr;
      d.AddSlider(controlId, r.m_x, r.m_y, r.m_width, r.m_height, 0, 100, 50, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUISlider, created), false, false);
      break;
    }
    case kDdfImageStatic: {
      CDUIImageStatic* created = nullptr;
      d.AddImageStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIImageStatic, created), true, false);
      break;
    }
    case kDdfListBox: {
      CDUIListBox* created = nullptr;
      d.AddListBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, r.m_nFontHeight,
                   r.m_nFontWeight, static_cast<std::int16_t>(r.m_nRowHeight), 0, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIListBox, created), true, false);
      break;
    }
    case kDdfListView: {
      CDUIListView* created = nullptr;
      d.AddListView(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_nCellLeft, r.m_nCellTop,
                    r.m_nGapX, r.m_nGapY, r.m_nCellWidth, r.m_nCellHeight, r.m_byDirectSelect != 0, rect,
                    &created);
      store(created);
      finish(Added(d, controlId, kDUIListView, created), false, false);
      break;
    }
    case kDdfCheckBox: {
      CDUICheckBox* created = nullptr;
      d.AddCheckBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, false, 0, isDefault,
                    &created);
      store(created);
      finish(Added(d, controlId, kDUICheckBox, created), true, true);
      break;
    }
    case kDdfRadioButton: {
      CDUIRadioButton* created = nullptr;
      d.AddRadioButton(controlId, r.m_nRadioGroup, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect,
                       false, 0, isDefault, &created);
      store(created);
      finish(Added(d, controlId, kDUIRadioButton, created), true, true);
      break;
    }
    case kDdfIMEEdit: {
      CDUIIMEEditBox* created = nullptr;
      d.AddIMEEditBox(controlId, r.m_szTextId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode,
                      r.m_byFlagA != 0, r.m_byFlagB != 0, rect, r.m_nFontHeight, r.m_nFontWeight, isDefault,
                      &created);
      store(created);
      finish(Added(d, controlId, kDUIIMEEditBox, created), true, true);
      break;
    }
    default:
      // The root record, outlines and unknown kinds create nothing.
      break;
  }
  return true;
}
