#include "ui/ddf/CDUIDdfLoader.h"

#include <array>
#include <climits>
#include <cstring>
#include <vector>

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
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"

namespace {
constexpr const char16_t* kKindKeywords[] = {
    u"dialog>dialog",         u"button>button",     u"combobox>combobox",
    u"editbox>editbox",       u"statictext>statictext", u"colorstatic>colorstatic",
    u"slider>slider",         u"imagestatic>imagestatic", u"listbox>listbox",
    u"listview>listview",     u"checkbox>checkbox", u"radiobutton>radiobutton",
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
  return ParseInt(text, text + (text != nullptr ? platform::WLength(text) : 0));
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
  kNone, kName, kX, kY, kWidth, kHeight, kTexture, kField7, kField8, kDrawMode, kSliceCount,
  kField11, kField12, kSecondName, kFontHeight, kRectLeft, kRectTop, kRectRight, kRectBottom,
  kAlpha, kField15, kTextId, kRed, kGreen, kBlue, kFontWeight, kDraggable, kCaptionButtons,
  kFlagAByte, kFlagA, kFlagB, kFlagAInverted, kDropHeight, kComboField17, kRowHeight, kListFlag16,
  kListFlag17, kListFlag19, kDirectSelect, kViewFlag17, kViewFlag18, kViewValue19, kViewValue20,
  kCellLeft, kCellTop, kGapX, kGapY, kCellWidth, kCellHeight, kRadioGroup,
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
      FieldOp::kNone,       FieldOp::kName,     FieldOp::kX,          FieldOp::kY,
      FieldOp::kWidth,      FieldOp::kHeight,   FieldOp::kTexture,    FieldOp::kField7,
      FieldOp::kField8,     FieldOp::kDrawMode, FieldOp::kSliceCount, FieldOp::kField11,
      FieldOp::kField12,    FieldOp::kSecondName, FieldOp::kFontHeight,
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

// FNV-1a over the name with ASCII letters lowered: names equal ignoring
// case hash the same.
std::uint32_t NameHash(const char16_t* name) {
  std::uint32_t hash = 2166136261u;
  for (; *name != 0; ++name) hash = (hash ^ ToLower(*name)) * 16777619u;
  return hash;
}

// Each byte of the file becomes one UTF-16 character of the ANSI code page.
const std::array<char16_t, 256>& AnsiTable() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::u16string one = platform::AnsiToUtf16(std::string(1, static_cast<char>(b)));
      t[b] = one.empty() ? u'\uFFFD' : one[0];
    }
    return t;
  }();
  return table;
}

// Copies a field's bytes (none when the field reads as empty) into a record
// text of `capacity` characters with its terminator, each byte converted by
// itself from the ANSI code page.
void CopyField(char16_t* destination, int capacity, const std::uint8_t* text, std::size_t length,
               const std::array<char16_t, 256>& ansi) {
  const std::size_t kept = length < static_cast<std::size_t>(capacity - 1) ? length : capacity - 1;
  for (std::size_t i = 0; i < kept; ++i) destination[i] = ansi[text[i]];
  destination[kept] = 0;
}

// Stores one field of a record; `text` and `length` are the field's bytes,
// none when the field is empty or longer than 127 characters.
void StoreField(CDUIDdfRecord& r, FieldOp op, const std::uint8_t* text, std::size_t length,
                const std::array<char16_t, 256>& ansi) {
  const std::uint8_t* end = text + length;
  auto number = [&] { return ParseInt(text, end); };
  auto coordinate = [&] { return ToCoordinate(ParseInt(text, end)); };
  auto lowByte = [&] { return static_cast<std::uint8_t>(ParseInt(text, end) & 0xFF); };
  auto flag = [&] { return static_cast<std::uint8_t>(ParseInt(text, end) != 0 ? 1 : 0); };
  switch (op) {
    case FieldOp::kNone: break;
    case FieldOp::kName: CopyField(r.m_szName, 32, text, length, ansi); break;
    case FieldOp::kX: r.m_x = coordinate(); break;
    case FieldOp::kY: r.m_y = coordinate(); break;
    case FieldOp::kWidth: r.m_width = coordinate(); break;
    case FieldOp::kHeight: r.m_height = coordinate(); break;
    case FieldOp::kTexture: CopyField(r.m_szTexture, 256, text, length, ansi); break;
    case FieldOp::kField7: r.m_nField7 = number(); break;
    case FieldOp::kField8: r.m_nField8 = number(); break;
    case FieldOp::kDrawMode: r.m_byDrawMode = lowByte(); break;
    case FieldOp::kSliceCount: r.m_nSliceCount = number(); break;
    case FieldOp::kField11: r.m_nField11 = number(); break;
    case FieldOp::kField12: r.m_nField12 = number(); break;
    case FieldOp::kSecondName: CopyField(r.m_szSecondName, 32, text, length, ansi); break;
    case FieldOp::kFontHeight: r.m_nFontHeight = coordinate(); break;
    case FieldOp::kRectLeft: r.m_rcTexture.left = coordinate(); break;
    case FieldOp::kRectTop: r.m_rcTexture.top = coordinate(); break;
    case FieldOp::kRectRight: r.m_rcTexture.right = coordinate(); break;
    case FieldOp::kRectBottom: r.m_rcTexture.bottom = coordinate(); break;
    case FieldOp::kAlpha: r.m_nAlpha = CDUIDdfLoader::AlphaFromPercent(number()); break;
    case FieldOp::kField15: r.m_nField15 = number(); break;
    case FieldOp::kTextId: CopyField(r.m_szTextId, 33, text, length, ansi); break;
    case FieldOp::kRed: r.m_byRed = lowByte(); break;
    case FieldOp::kGreen: r.m_byGreen = lowByte(); break;
    case FieldOp::kBlue: r.m_byBlue = lowByte(); break;
    case FieldOp::kFontWeight: r.m_nFontWeight = number(); break;
    case FieldOp::kDraggable: r.m_byDraggable = flag(); break;
    case FieldOp::kCaptionButtons: r.m_byCaptionButtons = lowByte(); break;
    case FieldOp::kFlagAByte: r.m_byFlagA = lowByte(); break;
    case FieldOp::kFlagA: r.m_byFlagA = flag(); break;
    case FieldOp::kFlagB: r.m_byFlagB = flag(); break;
    case FieldOp::kFlagAInverted: r.m_byFlagA = number() == 0 ? 1 : 0; break;
    case FieldOp::kDropHeight: r.m_nDropHeight = coordinate(); break;
    case FieldOp::kComboField17: r.m_nComboField17 = number(); break;
    case FieldOp::kRowHeight: r.m_nRowHeight = coordinate(); break;
    case FieldOp::kListFlag16: r.m_byListFlag16 = flag(); break;
    case FieldOp::kListFlag17: r.m_byListFlag17 = flag(); break;
    case FieldOp::kListFlag19: r.m_byListFlag19 = flag(); break;
    case FieldOp::kDirectSelect: r.m_byDirectSelect = flag(); break;
    case FieldOp::kViewFlag17: r.m_byViewFlag17 = flag(); break;
    case FieldOp::kViewFlag18: r.m_byViewFlag18 = flag(); break;
    case FieldOp::kViewValue19: r.m_nViewValue19 = number(); break;
    case FieldOp::kViewValue20: r.m_nViewValue20 = number(); break;
    case FieldOp::kCellLeft: r.m_nCellLeft = coordinate(); break;
    case FieldOp::kCellTop: r.m_nCellTop = coordinate(); break;
    case FieldOp::kGapX: r.m_nGapX = coordinate(); break;
    case FieldOp::kGapY: r.m_nGapY = coordinate(); break;
    case FieldOp::kCellWidth: r.m_nCellWidth = coordinate(); break;
    case FieldOp::kCellHeight: r.m_nCellHeight = coordinate(); break;
    case FieldOp::kRadioGroup: r.m_nRadioGroup = number(); break;
  }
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

bool CanOpenForReading(const char16_t* path) {
  platform::File file;
  return file.Open(platform::Utf16ToUtf8(path), platform::OpenMode::Read);
}
}  // namespace

CDUIDdfLoader::CDUIDdfLoader() = default;

const CDUIDdfRecord* CDUIDdfLoader::GetRecord(int index) const {
  return index >= 0 && index < m_nRecordCount ? &m_Records[index] : nullptr;
}

int CDUIDdfLoader::GetKind(const char16_t* keyword) {
  if (keyword == nullptr || keyword[0] == 0) return kDdfUnknown;
  const std::u16string_view word(keyword);
  for (int i = 0; i < static_cast<int>(std::size(kKindKeywords)); ++i)
    if (word[0] == kKindKeywords[i][0] && word == kKindKeywords[i]) return i;
  return kDdfUnknown;
}

std::int32_t CDUIDdfLoader::AlphaFromPercent(std::int32_t percent) {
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
  std::vector<std::uint8_t> bytes;
  const std::int64_t expected = file.Size();
  if (expected > 0) bytes.reserve(static_cast<std::size_t>(expected));
  std::uint8_t chunk[16384];
  for (;;) {
    const std::int64_t got = file.Read(chunk, sizeof(chunk));
    if (got <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  file.Close();
  return LoadBytes(bytes.data(), bytes.size());
}

bool CDUIDdfLoader::LoadBytes(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return size == 0;
  const int droppedBefore = m_nDroppedLines + m_nLongLines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
    // Characters after the last CR or LF are not read.
    if (end >= size) break;
    const std::size_t length = end - start;
    if (length > static_cast<std::size_t>(kMaxLineLength)) {
      // Outside the format: the line is dropped whole rather than read as a
      // cut-off record.
      ++m_nLongLines;
    } else if (length > 0) {
      ParseLine(data + start, length);
    }
    start = end + 1;
  }
  return m_nDroppedLines + m_nLongLines == droppedBefore;
}

void CDUIDdfLoader::ParseLine(const std::uint8_t* line, std::size_t length) {
  if (m_nRecordCount >= kMaxRecords) {
    ++m_nDroppedLines;
    return;
  }
  // Where the separators stand, found without a branch per character.
  std::uint16_t separators[kMaxLineLength];
  std::size_t count = 0;
  for (std::size_t i = 0; i < length; ++i) {
    separators[count] = static_cast<std::uint16_t>(i);
    count += (line[i] == ',') | (line[i] == ';');
  }

  // Records are written once, in table order, into slots that start zeroed.
  CDUIDdfRecord& record = m_Records[m_nRecordCount];
  const std::array<char16_t, 256>& ansi = AnsiTable();
  const FieldOps& ops = TheFieldOps();
  std::size_t start = 0;
  for (std::size_t field = 0; field < count; ++field) {
    const std::size_t end = separators[field];
    const std::uint8_t* text = line + start;
    std::size_t fieldLength = end - start;
    start = end + 1;
    // A field of 1..127 characters keeps its text; others read as empty.
    if (fieldLength > static_cast<std::size_t>(kMaxFieldLength)) fieldLength = 0;
    if (field == 0) {
      char16_t keyword[kMaxFieldLength + 1];
      CopyField(keyword, kMaxFieldLength + 1, text, fieldLength, ansi);
      record.m_nKind = GetKind(keyword);
    } else if (field < static_cast<std::size_t>(kOpFields)) {
      StoreField(record, ops[record.m_nKind + 1][field], text, fieldLength, ansi);
    } else {
      break;
    }
  }
  m_NameHashes[m_nRecordCount] = NameHash(record.m_szName);
  ++m_nRecordCount;
}

int CDUIDdfLoader::FindRecord(const char16_t* name) const {
  if (name == nullptr) return -1;
  const std::uint32_t hash = NameHash(name);
  for (int i = 0; i < m_nRecordCount; ++i)
    if (m_NameHashes[i] == hash && EqualsNoCase(m_Records[i].m_szName, name)) return i;
  return -1;
}

void CDUIDdfLoader::ApplyTextureRectDefault(CDUIDdfRecord& record) {
  if (record.m_rcTexture.right <= 0 && record.m_rcTexture.bottom <= 0)
    record.m_rcTexture = {0, 0, record.m_width, record.m_height};
}

void CDUIDdfLoader::ResolveTexturePath(const char16_t* name, const char16_t* languageCode,
                                       char16_t (&path)[kTexturePathLength]) {
  path[0] = 0;
  const std::size_t length = platform::WLength(name);
  if (length <= 8) return;
  DUICopyText(path, kTexturePathLength, name);
  const bool langFolder = ToLower(path[0]) == u'l' && ToLower(path[1]) == u'a' &&
                          ToLower(path[2]) == u'n' && ToLower(path[3]) == u'g';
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
                                 DUIEventCallback callback, int unregistered,
                                 std::int16_t batchLayer) {
  const int index = FindRecord(rootName);
  if (index < 0 || m_Records[index].m_nKind != kDdfDialog || dialog == nullptr) return false;
  m_pDialog = dialog;
  CDUIDdfRecord& r = m_Records[index];
  ApplyTextureRectDefault(r);
  char16_t path[kTexturePathLength];
  ResolveTexturePath(r.m_szTexture, LanguageCode(), path);
  const int kind = unregistered == 0 ? kDUIDialogNormal : kDUIDialogPageHost;
  dialog->Init(ResourceManager(), unregistered == 0);
  const int buttons = r.m_byCaptionButtons;
  dialog->Setup(dialogId, kind, nullptr, callback, path, r.m_byDrawMode, r.m_x, r.m_y,
                r.m_width, r.m_height, r.m_rcTexture.left, r.m_rcTexture.top, r.m_rcTexture.right,
                r.m_rcTexture.bottom, r.m_byDraggable != 0, buttons == 1 || buttons == 3,
                buttons == 2 || buttons == 3, static_cast<std::uint8_t>(r.m_nAlpha), batchLayer);
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->SetDlgState(dialogId, 1);
  return true;
}

bool CDUIDdfLoader::CreateChildDialog(CDUIDialog* dialog, int dialogId, const char16_t* rootName,
                                      DUIEventCallback callback, CDUIDialog* parent,
                                      std::int16_t batchLayer) {
  const int index = FindRecord(rootName);
  if (index < 0 || m_Records[index].m_nKind != kDdfDialog || dialog == nullptr) return false;
  m_pDialog = dialog;
  CDUIDdfRecord& r = m_Records[index];
  ApplyTextureRectDefault(r);
  char16_t path[kTexturePathLength];
  ResolveTexturePath(r.m_szTexture, LanguageCode(), path);
  dialog->Init(ResourceManager(), false);
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->SetDialog(dialogId, dialog);
  dialog->Setup(dialogId, kDUIDialogChild, parent, callback, path, r.m_byDrawMode, r.m_x,
                r.m_y, r.m_width, r.m_height, r.m_rcTexture.left, r.m_rcTexture.top,
                r.m_rcTexture.right, r.m_rcTexture.bottom, r.m_byDraggable != 0,
                r.m_byCaptionButtons == 1, false, static_cast<std::uint8_t>(r.m_nAlpha), batchLayer);
  return true;
}

bool CDUIDdfLoader::BindControl(CDUIControl** member, int controlId, const char16_t* recordName,
                                int recordIndex) {
  if (m_pDialog == nullptr) return false;
  const int index = recordName != nullptr ? FindRecord(recordName) : recordIndex;
  if (index < 0 || index >= m_nRecordCount) return false;
  CDUIDdfRecord& r = m_Records[index];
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
  auto finish = [&](CDUIControl* control, bool colour, bool withText) {
    if (control == nullptr) return;
    if (colour) control->SetTextColor(TextColor(r));
    control->SetName(r.m_szName);
    if (withText && text != nullptr) {
      if (auto* edit = dynamic_cast<CDUIEditBox*>(control))
        edit->SetText(text, false);
      else if (auto* label = dynamic_cast<CDUIStatic*>(control))
        label->SetText(text);
    }
  };

  switch (r.m_nKind) {
    case kDdfButton: {
      DUIRect narrowed = rect;
      narrowed.KeepFirstQuarter();
      CDUIButton* created = nullptr;
      d.AddButton(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, narrowed,
                  r.m_nFontHeight, r.m_nFontWeight, 0, isDefault, &created);
      store(created);
      finish(d.GetButton(controlId), true, true);
      break;
    }
    case kDdfComboBox: {
      CDUIComboBox* created = nullptr;
      d.AddComboBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, r.m_nDropHeight,
                    r.m_nFontHeight, r.m_nFontWeight, 0, isDefault, &created);
      store(created);
      finish(d.GetComboBox(controlId), false, false);
      break;
    }
    case kDdfEditBox: {
      CDUIEditBox* created = nullptr;
      d.AddEditBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_byFlagA != 0,
                   r.m_byFlagB != 0, rect, r.m_nFontHeight, r.m_nFontWeight, isDefault, &created);
      store(created);
      finish(d.GetEditBox(controlId), true, true);
      break;
    }
    case kDdfStaticText: {
      CDUIStatic* created = nullptr;
      d.AddStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_nFontHeight,
                  r.m_nFontWeight, rect, isDefault, &created);
      store(created);
      finish(d.GetStatic(controlId), true, true);
      break;
    }
    case kDdfColorStatic: {
      CDUIColorStatic* created = nullptr;
      const std::uint32_t packed = r.m_byRed | (r.m_byGreen << 8) | (r.m_byBlue << 16);
      d.AddColorStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect,
                       r.m_nFontHeight, r.m_nFontWeight, isDefault, packed, r.m_byFlagA, &created);
      store(created);
      if (CDUIColorStatic* control = d.GetColorStatic(controlId)) {
        control->SetColorValue(r.m_byRed / 255.0f, r.m_byGreen / 255.0f, r.m_byBlue / 255.0f, 1.0f);
        control->SetName(r.m_szName);
        if (text != nullptr) control->SetText(text, 0xFFFFFFFFu);
      }
      break;
    }
    case kDdfSlider: {
      CDUISlider* created = nullptr;
      d.AddSlider(controlId, r.m_x, r.m_y, r.m_width, r.m_height, 0, 100, 50, isDefault, &created);
      store(created);
      finish(d.GetSlider(controlId), false, false);
      break;
    }
    case kDdfImageStatic: {
      CDUIImageStatic* created = nullptr;
      d.AddImageStatic(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, isDefault,
                       &created);
      store(created);
      finish(d.GetImageStatic(controlId), true, false);
      break;
    }
    case kDdfListBox: {
      CDUIListBox* created = nullptr;
      d.AddListBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect,
                   r.m_nFontHeight, r.m_nFontWeight, static_cast<std::int16_t>(r.m_nRowHeight), 0,
                   isDefault, &created);
      store(created);
      finish(d.GetListBox(controlId), true, false);
      break;
    }
    case kDdfListView: {
      CDUIListView* created = nullptr;
      d.AddListView(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, r.m_nCellLeft,
                    r.m_nCellTop, r.m_nGapX, r.m_nGapY, r.m_nCellWidth, r.m_nCellHeight,
                    r.m_byDirectSelect != 0, rect, &created);
      store(created);
      finish(d.GetListView(controlId), false, false);
      break;
    }
    case kDdfCheckBox: {
      CDUICheckBox* created = nullptr;
      d.AddCheckBox(controlId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode, rect, false, 0,
                    isDefault, &created);
      store(created);
      finish(d.GetCheckBox(controlId), true, true);
      break;
    }
    case kDdfRadioButton: {
      CDUIRadioButton* created = nullptr;
      d.AddRadioButton(controlId, r.m_nRadioGroup, r.m_x, r.m_y, r.m_width, r.m_height, path, mode,
                       rect, false, 0, isDefault, &created);
      store(created);
      finish(d.GetRadioButton(controlId), true, true);
      break;
    }
    case kDdfIMEEdit: {
      CDUIIMEEditBox* created = nullptr;
      d.AddIMEEditBox(controlId, r.m_szTextId, r.m_x, r.m_y, r.m_width, r.m_height, path, mode,
                      r.m_byFlagA != 0, r.m_byFlagB != 0, rect, r.m_nFontHeight, r.m_nFontWeight,
                      isDefault, &created);
      store(created);
      finish(d.GetIMEEditBox(controlId), true, true);
      break;
    }
    default:
      // The root record, outlines and unknown kinds create nothing.
      break;
  }
  return true;
}
