#include "ui/ddf/CDUIDdfLoader.h"

#include <array>
#include <climits>
#include <cstring>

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

// A decimal integer as the C run-time's wide atoi reads it: leading blanks
// skipped, an optional sign, digits up to the first other character; a
// value beyond the 32-bit range is held at its limit.
std::int32_t ParseInt(const char16_t* text) {
  if (text == nullptr) return 0;
  while (*text == u' ' || (*text >= u'\t' && *text <= u'\r')) ++text;
  bool negative = false;
  if (*text == u'+' || *text == u'-') negative = *text++ == u'-';
  std::int64_t value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    value = value * 10 + (*text - u'0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<std::int32_t>(value);
}

// Positions and sizes are held to what a screen can hold, so that a
// position plus a size, or a rectangle's width times three, stays in range.
constexpr std::int32_t kMaxCoordinate = 32767;
std::int32_t ParseCoordinate(const char16_t* text) {
  const std::int32_t value = ParseInt(text);
  if (value > kMaxCoordinate) return kMaxCoordinate;
  if (value < -kMaxCoordinate - 1) return -kMaxCoordinate - 1;
  return value;
}

std::uint8_t LowByte(const char16_t* text) { return static_cast<std::uint8_t>(ParseInt(text) & 0xFF); }
std::uint8_t Flag(const char16_t* text) { return ParseInt(text) != 0 ? 1 : 0; }

char16_t ToLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EqualsNoCase(const char16_t* a, const char16_t* b) {
  for (;; ++a, ++b) {
    if (ToLower(*a) != ToLower(*b)) return false;
    if (*a == 0) return true;
  }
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

std::uint32_t TextColor(const CDUIDdfRecord& r) {
  return 0xFF000000u + r.m_byRed * 65536u + r.m_byGreen * 256u + r.m_byBlue;
}

bool CanOpenForReading(const std::u16string& path) {
  platform::File file;
  return file.Open(platform::Utf16ToUtf8(path), platform::OpenMode::Read);
}
}  // namespace

CDUIDdfLoader::CDUIDdfLoader() = default;

const CDUIDdfRecord* CDUIDdfLoader::GetRecord(int index) const {
  return index >= 0 && index < m_nRecordCount ? &m_Records[index] : nullptr;
}

int CDUIDdfLoader::GetKind(const char16_t* keyword) {
  if (keyword == nullptr) return kDdfUnknown;
  const std::u16string_view word(keyword);
  for (int i = 0; i < static_cast<int>(std::size(kKindKeywords)); ++i)
    if (word == kKindKeywords[i]) return i;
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
  std::uint8_t chunk[4096];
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
  const std::array<char16_t, 256>& ansi = AnsiTable();
  const int droppedBefore = m_nDroppedLines + m_nLongLines;
  std::u16string line;
  line.reserve(256);
  bool tooLong = false;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b == '\r' || b == '\n') {
      // A line beyond 4095 characters is outside the format: it is dropped
      // whole rather than read as a cut-off record.
      if (tooLong)
        ++m_nLongLines;
      else if (!line.empty())
        ParseLine(line);
      line.clear();
      tooLong = false;
      continue;
    }
    if (tooLong) continue;
    if (static_cast<int>(line.size()) >= kMaxLineLength) {
      tooLong = true;
      line.clear();
      continue;
    }
    line.push_back(ansi[b]);
  }
  // A too-long last line without CR or LF would not have been read anyway.
  return m_nDroppedLines + m_nLongLines == droppedBefore;
}

void CDUIDdfLoader::ParseLine(const std::u16string& line) {
  if (m_nRecordCount >= kMaxRecords) {
    ++m_nDroppedLines;
    return;
  }
  CDUIDdfRecord& record = m_Records[m_nRecordCount];
  record = CDUIDdfRecord{};
  char16_t text[kMaxFieldLength + 1];
  std::size_t start = 0;
  int field = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != u',' && line[i] != u';') continue;
    const std::size_t length = i - start;
    if (length >= 1 && length <= static_cast<std::size_t>(kMaxFieldLength)) {
      std::memcpy(text, line.data() + start, length * sizeof(char16_t));
      text[length] = 0;
    } else {
      text[0] = 0;
    }
    if (field == 0) {
      record.m_nKind = GetKind(text);
    } else {
      ParseCommonField(record, field, text);
      ParseKindField(record, field, text);
    }
    ++field;
    start = i + 1;
  }
  ++m_nRecordCount;
}

void CDUIDdfLoader::ParseCommonField(CDUIDdfRecord& r, int field, const char16_t* text) {
  switch (field) {
    case 1: DUICopyText(r.m_szName, 32, text); return;
    case 2: r.m_x = ParseCoordinate(text); return;
    case 3: r.m_y = ParseCoordinate(text); return;
    case 4: r.m_width = ParseCoordinate(text); return;
    case 5: r.m_height = ParseCoordinate(text); return;
    case 6: DUICopyText(r.m_szTexture, 256, text); return;
    case 7: r.m_nField7 = ParseInt(text); return;
    case 8: r.m_nField8 = ParseInt(text); return;
    case 9: r.m_byDrawMode = LowByte(text); return;
    case 10: r.m_nSliceCount = ParseInt(text); return;
    case 11: r.m_nField11 = ParseInt(text); return;
    case 12: r.m_nField12 = ParseInt(text); return;
    case 13: DUICopyText(r.m_szSecondName, 32, text); return;
    case 14: r.m_nFontHeight = ParseCoordinate(text); return;
    default: break;
  }
  if (r.m_nKind < 0 || r.m_nKind >= static_cast<int>(std::size(kRectFields))) return;
  const RectFields& f = kRectFields[r.m_nKind];
  if (field == f.rect) r.m_rcTexture.left = ParseCoordinate(text);
  else if (field == f.rect + 1) r.m_rcTexture.top = ParseCoordinate(text);
  else if (field == f.rect + 2) r.m_rcTexture.right = ParseCoordinate(text);
  else if (field == f.rect + 3) r.m_rcTexture.bottom = ParseCoordinate(text);
  else if (field == f.alpha) r.m_nAlpha = AlphaFromPercent(ParseInt(text));
}

void CDUIDdfLoader::ParseKindField(CDUIDdfRecord& r, int field, const char16_t* text) {
  if (field < 15) return;
  auto colour = [&](int first) {
    if (field == first) r.m_byRed = LowByte(text);
    else if (field == first + 1) r.m_byGreen = LowByte(text);
    else if (field == first + 2) r.m_byBlue = LowByte(text);
  };
  auto textId = [&] { DUICopyText(r.m_szTextId, 33, text); };
  if (field == 15 && r.m_nKind != kDdfDialog && r.m_nKind != kDdfUnknown) {
    r.m_nField15 = ParseInt(text);
    return;
  }
  switch (r.m_nKind) {
    case kDdfDialog:
      if (field == 17) r.m_byDraggable = Flag(text);
      else if (field == 18) r.m_byCaptionButtons = LowByte(text);
      break;
    case kDdfButton:
      if (field == 16) textId();
      else if (field == 17) r.m_byFlagA = LowByte(text);
      else if (field == 21) r.m_nFontWeight = ParseInt(text);
      else colour(18);
      break;
    case kDdfComboBox:
      if (field == 16) r.m_nDropHeight = ParseCoordinate(text);
      else if (field == 17) r.m_nComboField17 = ParseInt(text);
      else if (field == 21) r.m_nFontWeight = ParseInt(text);
      else colour(18);
      break;
    case kDdfEditBox:
    case kDdfIMEEdit:
      if (field == 16) textId();
      else if (field == 17) r.m_byFlagA = Flag(text);
      else if (field == 18) r.m_byFlagB = Flag(text);
      else if (field == 22) r.m_nFontWeight = ParseInt(text);
      else colour(19);
      break;
    case kDdfStaticText:
    case kDdfOutline:
    case kDdfCheckBox:
    case kDdfColorStatic:
      if (field == 16) textId();
      else if (field == 20) r.m_nFontWeight = ParseInt(text);
      else if (field == 26 && r.m_nKind == kDdfColorStatic) r.m_byFlagA = ParseInt(text) == 0 ? 1 : 0;
      else colour(17);
      break;
    case kDdfImageStatic:
      if (field == 19) r.m_nFontWeight = ParseInt(text);
      else colour(16);
      break;
    case kDdfListBox:
      if (field == 16) r.m_byListFlag16 = Flag(text);
      else if (field == 17) r.m_byListFlag17 = Flag(text);
      else if (field == 18) r.m_nRowHeight = ParseCoordinate(text);
      else if (field == 19) r.m_byListFlag19 = Flag(text);
      else if (field == 23) r.m_nFontWeight = ParseInt(text);
      else colour(20);
      break;
    case kDdfListView:
      switch (field) {
        case 16: r.m_byDirectSelect = Flag(text); break;
        case 17: r.m_byViewFlag17 = Flag(text); break;
        case 18: r.m_byViewFlag18 = Flag(text); break;
        case 19: r.m_nViewValue19 = ParseInt(text); break;
        case 20: r.m_nViewValue20 = ParseInt(text); break;
        case 21: r.m_nCellLeft = ParseCoordinate(text); break;
        case 22: r.m_nCellTop = ParseCoordinate(text); break;
        case 23: r.m_nGapX = ParseCoordinate(text); break;
        case 24: r.m_nGapY = ParseCoordinate(text); break;
        case 25: r.m_nCellWidth = ParseCoordinate(text); break;
        case 26: r.m_nCellHeight = ParseCoordinate(text); break;
        case 30: r.m_nFontWeight = ParseInt(text); break;
        default: colour(27); break;
      }
      break;
    case kDdfRadioButton:
      if (field == 16) textId();
      else if (field == 17) r.m_nRadioGroup = ParseInt(text);
      else if (field == 21) r.m_nFontWeight = ParseInt(text);
      else colour(18);
      break;
    default:
      break;
  }
}

int CDUIDdfLoader::FindRecord(const char16_t* name) const {
  if (name == nullptr) return -1;
  for (int i = 0; i < m_nRecordCount; ++i)
    if (EqualsNoCase(m_Records[i].m_szName, name)) return i;
  return -1;
}

void CDUIDdfLoader::ApplyTextureRectDefault(CDUIDdfRecord& record) {
  if (record.m_rcTexture.right <= 0 && record.m_rcTexture.bottom <= 0)
    record.m_rcTexture = {0, 0, record.m_width, record.m_height};
}

std::u16string CDUIDdfLoader::ResolveTexturePath(const char16_t* name, const char16_t* languageCode) {
  const std::size_t length = platform::WLength(name);
  if (length <= 8) return {};
  std::u16string path(name, length);
  const bool langFolder = ToLower(path[0]) == u'l' && ToLower(path[1]) == u'a' &&
                          ToLower(path[2]) == u'n' && ToLower(path[3]) == u'g';
  if (!langFolder || platform::WLength(languageCode) < 3) return path;
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    if (path[5 + i] != languageCode[i]) changed = true;
    path[5 + i] = languageCode[i];
  }
  if (changed && !CanOpenForReading(path)) path.replace(5, 3, u"kor");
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
  const std::u16string path = ResolveTexturePath(r.m_szTexture, LanguageCode());
  const int kind = unregistered == 0 ? kDUIDialogNormal : kDUIDialogPageHost;
  dialog->Init(ResourceManager(), unregistered == 0);
  const int buttons = r.m_byCaptionButtons;
  dialog->Setup(dialogId, kind, nullptr, callback, path.c_str(), r.m_byDrawMode, r.m_x, r.m_y,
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
  const std::u16string path = ResolveTexturePath(r.m_szTexture, LanguageCode());
  dialog->Init(ResourceManager(), false);
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->SetDialog(dialogId, dialog);
  dialog->Setup(dialogId, kDUIDialogChild, parent, callback, path.c_str(), r.m_byDrawMode, r.m_x,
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
  const std::u16string pathText = ResolveTexturePath(r.m_szTexture, LanguageCode());
  const char16_t* path = pathText.c_str();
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
