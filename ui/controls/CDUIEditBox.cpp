#include "ui/controls/CDUIEditBox.h"

#include <algorithm>
#include <string>

#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUITimer.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';

std::int16_t HighWord(std::uintptr_t value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool Inside(const DUIRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

DUIEmoticonLookup CDUIEditBox::s_EmoticonLookup = nullptr;
DUIChatKindColor CDUIEditBox::s_ChatKindColor = nullptr;
void (*CDUIEditBox::s_TranslateEmoticons)(char16_t*, int) = nullptr;
bool CDUIEditBox::s_bHideCaret = false;

// The scroll track runs start..end lines; the position stays within
// start..end - page.
void CDUIEditBox::Scroll::Clamp() {
  if (page < 1) page = 1;
  position = std::min(position, end - page);
  position = std::max(position, start);
}
void CDUIEditBox::Scroll::SetTrackRange(int first, int last) {
  start = first;
  end = std::max(first, last);
  Clamp();
}
void CDUIEditBox::Scroll::SetPageSize(int size) {
  page = size;
  Clamp();
}
void CDUIEditBox::Scroll::SetPosition(int value) {
  position = value;
  Clamp();
}
void CDUIEditBox::Scroll::ScrollBy(int delta) {
  position += delta;
  Clamp();
}
void CDUIEditBox::Scroll::ScrollToItem(int item) {
  if (item < position)
    position = item;
  else if (item >= position + page)
    position = item - page + 1;
  Clamp();
}

CDUIEditBox::CDUIEditBox(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIEditBox;
  m_pDialog = dialog;
  m_dfBlinkPeriod = platform::CaretBlinkTime() * 0.001;
  m_dfLastBlink = CDUITimer::GetGlobalTimer().GetAbsoluteTime();
  m_Widths.fill(-1);
}

CDUIEditBox::~CDUIEditBox() = default;

DUIResult CDUIEditBox::OnInit() { return kDUI_OK; }

bool CDUIEditBox::CanHaveFocus() { return m_bVisible && m_bEnabled; }

void CDUIEditBox::OnFocusIn() {
  CDUIControl::OnFocusIn();
  RestartBlink();
}

void CDUIEditBox::OnFocusOut() {
  CDUIControl::OnFocusOut();
  RestartBlink();
}

void CDUIEditBox::SetTextColor(std::uint32_t argb) { m_TextColor = argb; }

void CDUIEditBox::AddStyle(std::uint32_t bits) {
  const bool relayout = (bits & kDUIEditStyleMultiLine) != 0 && !IsMultiLine();
  m_dwStyle |= bits;
  if (relayout) {
    if (m_Lines.empty()) AddLine(0, 0, m_TextColor, nullptr);
    UpdateRects();
  }
}

void CDUIEditBox::RemoveStyle(std::uint32_t bits) {
  const bool relayout = (bits & kDUIEditStyleMultiLine) != 0 && IsMultiLine();
  m_dwStyle &= ~bits;
  if (relayout) UpdateRects();
}

void CDUIEditBox::SetReadOnly(bool readOnly) {
  if (readOnly)
    AddStyle(kDUIEditStyleReadOnly);
  else
    RemoveStyle(kDUIEditStyleReadOnly);
}

void CDUIEditBox::SetMaxLength(int length) { m_nMaxLength = std::clamp(length, 0, kMaxLength); }
void CDUIEditBox::SetMaxLines(int count) { m_nMaxLines = std::clamp(count, 1, kMaxLinesLimit); }

// ---- measuring -------------------------------------------------------------

int CDUIEditBox::TextWidth(const char16_t* text, int count) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr || m_pDialog == nullptr || count == 0) return 0;
  return std::max(0, m_pDialog->GetTextWidth(text, element, count));
}

bool CDUIEditBox::RefreshWidths() {
  CDUIElement* element = GetElement(0);
  if (element == nullptr || m_pDialog == nullptr) return false;
  // Widths of the first 256 characters are kept while the font stays.
  CDUIFontNode* font = m_pDialog->GetFont(element->m_nFontIndex);
  const int height = font != nullptr ? font->m_nHeight : 0;
  if (font != m_pWidthFont || height != m_nWidthFontHeight) {
    m_pWidthFont = font;
    m_nWidthFontHeight = height;
    m_Widths.fill(-1);
  }
  return true;
}

int CDUIEditBox::CharWidth(char16_t character) {
  if (character == kLF || !RefreshWidths()) return 0;
  if (character < m_Widths.size() && m_Widths[character] >= 0) return m_Widths[character];
  const char16_t text[2] = {character, 0};
  const int width = TextWidth(text, 1);
  if (character < m_Widths.size()) m_Widths[character] = static_cast<std::int16_t>(std::min(width, 0x7FFF));
  return width;
}

int CDUIEditBox::CharIndexAtX(const char16_t* text, int x) {
  const int length = static_cast<int>(DUITextLength(text, kMaxLength));
  int right = 0;
  for (int i = 0; i < length; ++i) {
    right += CharWidth(text[i]);
    if (right >= x) return i;
  }
  return length;
}

int CDUIEditBox::LineStart(int line) const {
  if (!IsMultiLine() || line < 0 || m_Buffer.GetLength() == 0) return 0;
  const int last = std::min(line, GetLineCount());
  int start = 0;
  // A rich line's count is the sum of its segments' counts.
  for (int i = 0; i < last; ++i) start += m_Lines[static_cast<std::size_t>(i)].count;
  return start;
}

int CDUIEditBox::RangeWidth(int start, int count) {
  if (count <= 0 || GetElement(0) == nullptr) return 0;
  const char16_t* text = m_Buffer.GetText();
  const int length = m_Buffer.GetLength();
  start = std::clamp(start, 0, length);
  count = std::min(count, length - start);
  if (count <= 0) return 0;
  if (!IsMultiLine()) return TextWidth(text + start, count);
  const int end = start + count;
  int lineStart = 0;
  int total = 0;
  bool started = false;
  for (const DUIEditLine& line : m_Lines) {
    const int lineEnd = lineStart + line.count;
    if (!started) {
      if (start < lineEnd) {
        started = true;
        if (end <= lineEnd) return TextWidth(text + start, end - start);
        total += TextWidth(text + start, lineEnd - start);
      }
    } else if (end > lineEnd) {
      total += line.width;
    } else {
      return total + TextWidth(text + lineStart, end - lineStart);
    }
    lineStart = lineEnd;
  }
  return total;
}

int CDUIEditBox::WidthsBefore(int line) const {
  if (!IsMultiLine() || GetElement(0) == nullptr || m_Buffer.GetLength() == 0) return 0;
  int total = 0;
  for (int i = 0; i < std::min(line, GetLineCount()); ++i)
    total += m_Lines[static_cast<std::size_t>(i)].width;
  return total;
}

int CDUIEditBox::GetCaretX() {
  if (GetElement(0) == nullptr || m_Buffer.GetLength() == 0) return 0;
  return RangeWidth(0, m_nCaret);
}

// ---- lines -----------------------------------------------------------------

DUIEditLine* CDUIEditBox::CurrentLineRecord() {
  if (m_Lines.empty()) return nullptr;
  if (!IsMultiLine()) return &m_Lines[0];
  return &m_Lines[static_cast<std::size_t>(std::clamp(m_nCurrentLine, 0, GetLineCount() - 1))];
}

DUIEditLine* CDUIEditBox::LastLineRecord() {
  if (m_Lines.empty()) m_Lines.emplace_back().color = m_TextColor;
  return &m_Lines.back();
}

DUIResult CDUIEditBox::AddLine(int count, int width, std::uint32_t color, const DUIEditClickSpan* span,
                               bool refresh) {
  if (!IsMultiLine()) return kDUI_E_FAIL;
  DUIEditLine line;
  line.count = count;
  line.width = count == 0 ? 0 : width;
  line.color = color;
  if (span != nullptr) line.span = *span;
  m_Lines.push_back(std::move(line));
  m_Scroll.SetTrackRange(0, GetLineCount());
  if (refresh) RefreshFirstVisible();
  return kDUI_OK;
}

void CDUIEditBox::RefreshFirstVisible() {
  m_nFirstVisibleLine = m_Scroll.position;
  m_nFirstVisibleChar = LineStart(std::max(m_Scroll.position, 0));
}

void CDUIEditBox::ScrollLines(int delta) {
  m_Scroll.ScrollBy(delta);
  RefreshFirstVisible();
}

void CDUIEditBox::Reflow() {
  if (IsReadOnly() || !IsMultiLine() || GetElement(0) == nullptr) return;
  m_Lines.clear();
  AddLine(0, 0, m_TextColor, nullptr);
  const int available = m_rcText.Width() - m_nSpacing - m_nBorder;
  const char16_t* text = m_Buffer.GetText();
  const int length = m_Buffer.GetLength();
  int running = 0;
  int n = 0;
  for (int i = 0; i < length; ++i) {
    ++n;
    const char16_t c = text[i];
    if (c == kLF) {
      DUIEditLine& line = m_Lines.back();
      line.count = n;
      line.endsWithBreak = true;
      AddLine(0, 0, m_TextColor, nullptr);
      running = 0;
      n = 0;
      continue;
    }
    const int w = CharWidth(c);
    running += w;
    if (running > available) {
      m_Lines.back().carry = w;
      AddLine(1, w, m_TextColor, nullptr);
      running = 0;
      n = 1;
    } else {
      m_Lines.back().count = n;
      m_Lines.back().width += w;
    }
  }
  DUIEditLine& last = m_Lines.back();
  last.count = n;
  last.width += (length > 0 ? CharWidth(text[length - 1]) : 0) + 10;

  const int count = GetLineCount();
  if (m_nCurrentLine > count) m_nCurrentLine = count;
  if (m_nAnchorLine >= count) m_nAnchorLine = count;
  // The caret line stays within the records.
  m_nCurrentLine = std::clamp(m_nCurrentLine, 0, count - 1);
  m_nAnchorLine = std::clamp(m_nAnchorLine, 0, count - 1);

  const int height = m_rcText.Height();
  if (static_cast<long long>(count) * m_nLineHeight > height) {
    m_bScrollBarShown = true;
    m_Scroll.SetPageSize(std::max(1, height / std::max(1, m_nLineHeight)));
  } else {
    m_bScrollBarShown = false;
  }
  m_Scroll.SetPosition(m_nCurrentLine - m_Scroll.page);
  RefreshFirstVisible();
  m_nCaretX = RangeWidth(LineStart(m_nCurrentLine), m_nCaret);
}

void CDUIEditBox::UpdateRects() {
  CDUIControl::UpdateRects();
  m_rcText = m_rcBoundingBox;
  CDUIElement* element = GetElement(0);
  CDUIFontNode* font =
      element != nullptr && m_pDialog != nullptr ? m_pDialog->GetFont(element->m_nFontIndex) : nullptr;
  if (font != nullptr && font->m_nHeight > 0) m_nLineHeight = font->m_nHeight + m_nLineSpacing;
  if (IsMultiLine()) {
    if (TestStateFlags(kDUIStateScrollBarLeft)) {
      m_rcScrollBar = {m_rcBoundingBox.left, m_rcBoundingBox.top, m_rcBoundingBox.left + m_nScrollBarWidth,
                       m_rcBoundingBox.bottom};
      m_rcText.left += m_nScrollBarWidth;
    } else {
      m_rcScrollBar = {m_rcBoundingBox.right - m_nScrollBarWidth, m_rcBoundingBox.top, m_rcBoundingBox.right,
                       m_rcBoundingBox.bottom};
      m_rcText.right -= m_nScrollBarWidth;
    }
    m_Scroll.SetPageSize(HasStyle(kDUIEditStyleRich) ? RichPageSize()
                                                     : m_rcText.Height() / std::max(1, m_nLineHeight));
    // A log keeps the view where its reader left it.
    if (!IsReadOnly()) m_Scroll.ScrollToItem(m_nCurrentLine);
    RefreshFirstVisible();
  }
  m_rcText = {m_rcText.left + m_nBorder, m_rcText.top + m_nBorder, m_rcText.right - m_nBorder,
              m_rcText.bottom - m_nBorder};
  const DUIRect& outer = m_rcBoundingBox;
  const DUIRect& inner = m_rcText;
  m_rcFrame[0] = inner;
  m_rcFrame[1] = {outer.left, outer.top, inner.left, inner.top};
  m_rcFrame[2] = {inner.left, outer.top, inner.right, inner.top};
  m_rcFrame[3] = {inner.right, outer.top, outer.right, inner.top};
  m_rcFrame[4] = {outer.left, inner.top, inner.left, inner.bottom};
  m_rcFrame[5] = {inner.right, inner.top, outer.right, inner.bottom};
  m_rcFrame[6] = {outer.left, inner.bottom, inner.left, outer.bottom};
  m_rcFrame[7] = {inner.left, inner.bottom, inner.right, outer.bottom};
  m_rcFrame[8] = {inner.right, inner.bottom, outer.right, outer.bottom};
  m_rcText = {m_rcText.left + m_nSpacing, m_rcText.top + m_nSpacing, m_rcText.right - m_nSpacing,
              m_rcText.bottom - m_nSpacing};
  m_Buffer.SetFont(font);
  m_bLayoutPending = true;
}

int CDUIEditBox::RichPageSize() const {
  int rest = m_rcText.Height();
  int page = 0;
  for (int i = GetLineCount() - 1; i >= 1; --i) {
    rest -= m_Lines[static_cast<std::size_t>(i)].imageLine ? kImageLineHeight : m_nLineHeight;
    if (rest < 0) break;
    ++page;
  }
  return std::max(1, page);
}

// ---- caret and selection ---------------------------------------------------

void CDUIEditBox::MoveCaret(int position) {
  if (IsReadOnly() || GetElement(0) == nullptr) return;
  if (!IsMultiLine()) {
    m_nCaret = std::clamp(position, 0, m_Buffer.GetLength());
    const int x1 = RangeWidth(0, m_nFirstVisible);
    const int xc = RangeWidth(0, m_nCaret);
    if (xc < x1) {
      m_nFirstVisible = m_nCaret;
    } else if (xc > x1 + m_rcText.Width()) {
      const int target = xc - m_rcText.Width();
      int index = CharIndexAtX(m_Buffer.GetText(), target);
      if (RangeWidth(0, index) < target) ++index;
      m_nFirstVisible = std::clamp(index, 0, m_Buffer.GetLength());
    }
    return;
  }
  for (int guard = 0; guard <= kMaxLinesLimit; ++guard) {
    const DUIEditLine* line = CurrentLineRecord();
    const int count = line != nullptr ? line->count : 0;
    int p = std::clamp(position, 0, count);
    const int start = LineStart(m_nCurrentLine);
    if (p > 0 && start + p - 1 < m_Buffer.GetLength()) {
      const char16_t before = m_Buffer.GetText()[start + p - 1];
      if (before == kLF || before == kCR) --p;
    }
    m_nCaret = p;
    if (m_bFollowWrap && !m_bKeepLine && m_nCaret > 0 &&
        RangeWidth(start, m_nCaret) >= m_rcText.Width() - m_nSpacing - m_nBorder &&
        m_nCurrentLine < m_nMaxLines - 1 && m_nCurrentLine + 1 < GetLineCount()) {
      ++m_nCurrentLine;
      position = 0;
      continue;
    }
    break;
  }
  m_nCaretX = RangeWidth(LineStart(m_nCurrentLine), m_nCaret);
}

void CDUIEditBox::SetAnchor(int position, int line) {
  if (IsReadOnly()) return;
  if (position >= 0) m_nAnchor = position;
  if (line >= 0) m_nAnchorLine = line;
  m_nAnchorX = RangeWidth(LineStart(m_nAnchorLine), m_nAnchor);
}

void CDUIEditBox::RestartBlink() {
  if (IsReadOnly()) return;
  m_bCaretOn = true;
  m_dfLastBlink = CDUITimer::GetGlobalTimer().GetAbsoluteTime();
}

void CDUIEditBox::DeleteSelection() {
  if (IsReadOnly() || !HasSelection()) return;
  int firstLine = m_nAnchorLine, firstPos = m_nAnchor, lastLine = m_nCurrentLine, lastPos = m_nCaret;
  if (!IsMultiLine()) firstLine = lastLine = 0;
  if (firstLine > lastLine || (firstLine == lastLine && firstPos > lastPos)) {
    std::swap(firstLine, lastLine);
    std::swap(firstPos, lastPos);
  }
  const int from = LineStart(firstLine) + firstPos;
  const int to = LineStart(lastLine) + lastPos;
  m_Buffer.RemoveText(from, to - from);
  Reflow();
  m_nCurrentLine = firstLine;
  MoveCaret(firstPos);
  Collapse();
}

bool CDUIEditBox::InsertCharAt(char16_t character, int position) {
  if (!m_bEnabled || IsReadOnly()) return false;
  if (HasStyle(kDUIEditStyleDigits)) {
    if (!IsDigit(character)) return false;
    if (m_nMaxLength > kDigitsMaxLength) m_nMaxLength = kDigitsMaxLength;
  }
  const int length = m_Buffer.GetLength();
  if (IsMultiLine()) {
    if (GetLineCount() >= m_nMaxLines) {
      if (LastLineRecord()->width >= m_rcText.Width() - m_nLineHeight || length >= m_nMaxLength) return false;
    }
    UpdateRects();
  }
  if (length >= m_nMaxLength) return false;
  Reflow();
  if (position == -1) position = CaretAbsolute();
  return m_Buffer.InsertChar(position, character);
}

bool CDUIEditBox::DeleteCharAt(int position) {
  if (!m_bEnabled || IsReadOnly()) return false;
  const int length = m_Buffer.GetLength();
  if (length == 0) return false;
  if (position == -1) {
    position = CaretAbsolute();
    if (position >= length) position = length - 1;
  }
  if (position < 0 || position >= length) return false;
  const char16_t* text = m_Buffer.GetText();
  if (text[position] == kCR && position + 1 < length && text[position + 1] == kLF)
    return m_Buffer.RemoveText(position, 2);
  if (text[position] == kLF && position > 0 && text[position - 1] == kCR)
    return m_Buffer.RemoveText(position - 1, 2);
  return m_Buffer.RemoveChar(position);
}

// ---- text ------------------------------------------------------------------

void CDUIEditBox::ClearText() {
  m_Buffer.Clear();
  m_nCaret = m_nAnchor = m_nFirstVisible = m_nCurrentLine = m_nAnchorLine = m_nCaretX = m_nAnchorX = 0;
  m_nClickedLine = -1;
  m_Lines.clear();
  if (IsMultiLine()) {
    AddLine(0, 0, m_TextColor, nullptr);
    m_Scroll.SetPosition(0);
    m_bScrollBarShown = false;
    RefreshFirstVisible();
  }
}

void CDUIEditBox::SetText(const char16_t* text, bool selectAll) {
  ClearText();
  if (text == nullptr || text[0] == 0) return;
  if (IsReadOnly()) {
    if (HasStyle(kDUIEditStyleRich))
      AppendRichText(text, m_TextColor, nullptr);
    else
      AppendText(text, m_TextColor, nullptr);
  } else {
    m_Buffer.SetText(text);
    Reflow();
  }
  if (IsMultiLine()) m_nCurrentLine = std::max(0, GetLineCount() - 1);
  const DUIEditLine* line = IsMultiLine() ? CurrentLineRecord() : nullptr;
  m_nCaret = line != nullptr ? line->count : m_Buffer.GetLength();
  MoveCaret(m_nCaret);
  if (selectAll) {
    m_nAnchor = 0;
    m_nAnchorLine = 0;
    m_nAnchorX = 0;
  } else {
    m_nAnchor = m_nCaret;
    m_nAnchorLine = m_nCurrentLine;
    m_nAnchorX = m_nCaretX;
  }
}

void CDUIEditBox::InsertText(const char16_t* text, bool atEnd) {
  if (text == nullptr || IsReadOnly() || HasStyle(kDUIEditStyleDigits)) return;
  const int length = m_Buffer.GetLength();
  const int room = std::max(0, m_nMaxLength - length);
  const int count = std::min(static_cast<int>(DUITextLength(text, kMaxLength)), room);
  if (count == 0) return;
  const int at = atEnd ? length : std::min(CaretAbsolute(), length);
  if (!m_Buffer.InsertText(at, text, count)) return;
  Reflow();
  const int end = at + count;
  if (IsMultiLine()) {
    int start = 0;
    int line = 0;
    for (; line + 1 < GetLineCount(); ++line) {
      const int next = start + m_Lines[static_cast<std::size_t>(line)].count;
      if (end < next) break;
      start = next;
    }
    m_nCurrentLine = line;
    MoveCaret(end - start);
  } else {
    MoveCaret(end);
  }
  Collapse();
  UpdateRects();
}

// ---- clipboard -------------------------------------------------------------

void CDUIEditBox::CopyToClipboard() {
  // A password box never puts its text on the clipboard.
  if (IsReadOnly() || HasStyle(kDUIEditStylePassword) || !HasSelection()) return;
  int from = LineStart(m_nAnchorLine) + m_nAnchor;
  int to = CaretAbsolute();
  if (!IsMultiLine()) {
    from = m_nAnchor;
    to = m_nCaret;
  }
  if (from > to) std::swap(from, to);
  const int length = m_Buffer.GetLength();
  from = std::clamp(from, 0, length);
  to = std::clamp(to, 0, length);
  platform::SetClipboardText(
      std::u16string_view(m_Buffer.GetText() + from, static_cast<std::size_t>(to - from)));
}

void CDUIEditBox::ApplyLineLimit() {
  if (!IsMultiLine() || GetLineCount() < m_nMaxLines) return;
  const int keep = LineStart(m_nMaxLines);
  const int length = m_Buffer.GetLength();
  if (keep < length) {
    m_Buffer.RemoveText(keep, length - keep);
    Reflow();
  }
}

void CDUIEditBox::PasteFromClipboard() {
  if (IsReadOnly()) return;
  DeleteSelection();
  std::u16string clip;
  if (!platform::GetClipboardText(clip)) return;
  int room = m_nMaxLength - m_Buffer.GetLength() - 1;
  room = std::min(room, kPasteLimit);
  if (room <= 0) return;
  std::u16string_view pasted(clip);
  pasted = pasted.substr(0, std::min<std::size_t>(pasted.size(), static_cast<std::size_t>(room)));
  // A digits box takes only digits.
  if (HasStyle(kDUIEditStyleDigits)) {
    for (char16_t c : pasted)
      if (!IsDigit(c)) return;
  }
  const int at = std::min(CaretAbsolute(), m_Buffer.GetLength());
  if (pasted.empty() ||
      !m_Buffer.InsertText(at, std::u16string(pasted).c_str(), static_cast<int>(pasted.size())))
    return;
  const int end = at + static_cast<int>(pasted.size());
  if (IsMultiLine()) {
    Reflow();
    ApplyLineLimit();
    const int clamped = std::min(end, m_Buffer.GetLength());
    int start = 0;
    int line = 0;
    for (; line + 1 < GetLineCount(); ++line) {
      const int next = start + m_Lines[static_cast<std::size_t>(line)].count;
      if (clamped < next) break;
      start = next;
    }
    m_nCurrentLine = line;
    MoveCaret(clamped - start);
  } else {
    MoveCaret(end);
  }
  Collapse();
}

// ---- keyboard --------------------------------------------------------------

bool CDUIEditBox::OnChar(char16_t character) {
  if (IsReadOnly()) return true;
  DeleteSelection();
  const int length = m_Buffer.GetLength();
  if (!m_bInsertMode && CaretAbsolute() < length) {
    if (!HasStyle(kDUIEditStyleDigits) || IsDigit(character)) {
      m_Buffer.CharAt(CaretAbsolute()) = character;
      MoveCaret(m_nCaret + 1);
      Collapse();
    }
  } else {
    if (!InsertCharAt(character, -1)) {
      RestartBlink();
      if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
      return false;
    }
    const int linesBefore = GetLineCount();
    const int startBefore = LineStart(m_nCurrentLine);
    Reflow();
    const int startAfter = LineStart(m_nCurrentLine);
    if (IsMultiLine() && GetLineCount() > linesBefore && m_nCurrentLine < GetLineCount() - 1 &&
        m_nCaret + 1 > (CurrentLineRecord() != nullptr ? CurrentLineRecord()->count : 0)) {
      ++m_nCurrentLine;
      m_nCaret = 0;
    }
    MoveCaret(m_bFollowWrap ? m_nCaret + 1 - (startAfter - startBefore) : m_nCaret + 1);
    Collapse();
    UpdateRects();
  }
  RestartBlink();
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
  return true;
}

bool CDUIEditBox::MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible) return false;
  if (message == platform::wm::KeyUp) return wParam == platform::vk::Return;
  if (message != platform::wm::Char) return false;
  const auto code = static_cast<char16_t>(wParam);
  if (code >= 30 || code == 0) return OnChar(code);
  const bool editable = !IsReadOnly();
  switch (code) {
    case 1:  // Ctrl+A
      if (editable && m_nAnchor == m_nCaret && m_nAnchorLine == m_nCurrentLine) {
        SetAnchor(0, 0);
        MoveCaret(m_Buffer.GetLength());
      }
      break;
    case 3:  // Ctrl+C
      if (editable) CopyToClipboard();
      break;
    case 24:  // Ctrl+X
      if (editable && !HasStyle(kDUIEditStylePassword)) {
        CopyToClipboard();
        DeleteSelection();
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
      }
      break;
    case 22:  // Ctrl+V
      if (editable) {
        PasteFromClipboard();
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
      }
      break;
    case 8:  // Backspace
      if (!editable) break;
      if (HasSelection()) {
        DeleteSelection();
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
      } else if (m_nCaret > 0) {
        MoveCaret(m_nCaret - 1);
        SetAnchor(m_nCaret, m_nCurrentLine);
        if (DeleteCharAt(-1)) {
          Reflow();
          MoveCaret(m_nCaret);
          Collapse();
          if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
        }
      } else if (IsMultiLine() && m_nCurrentLine > 0) {
        m_bKeepLine = true;
        --m_nCurrentLine;
        const DUIEditLine* line = CurrentLineRecord();
        MoveCaret(line != nullptr ? line->count : 0);
        m_bKeepLine = false;
        Collapse();
        Reflow();
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxChange, true, this);
      }
      RestartBlink();
      break;
    case 13:  // Return
      if (IsMultiLine() &&
          !HasStyle(kDUIEditStyleReadOnly | kDUIEditStylePassword | kDUIEditStyleNoReturnLine) &&
          GetLineCount() < m_nMaxLines) {
        const int at = CaretAbsolute();
        if (InsertCharAt(kCR, at) && InsertCharAt(kLF, at + 1)) {
          m_nCaret = 0;
          ++m_nCurrentLine;
          Reflow();
          MoveCaret(0);
          Collapse();
        }
      }
      if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventEditBoxString, true, this);
      break;
    default:
      break;
  }
  return true;
}

bool CDUIEditBox::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible) return false;
  if (IsReadOnly()) return false;
  if (message == platform::wm::KeyUp)
    return IsMultiLine() && (wParam == platform::vk::Up || wParam == platform::vk::Down);
  if (message != platform::wm::KeyDown) return false;
  const bool shift = platform::IsKeyDown(platform::vk::Shift);
  const bool ctrl = platform::IsKeyDown(platform::vk::Control);
  auto send = [this](std::uint32_t event) {
    if (m_pDialog != nullptr) m_pDialog->SendEvent(event, true, this);
  };
  const auto key = static_cast<int>(wParam);
  switch (key) {
    case platform::vk::Tab:
      if (!m_bTabEnabled) return false;
      if (HasSelection()) {
        DeleteSelection();
        send(kDUIEventEditBoxChange);
      }
      send(kDUIEventEditBoxTab);
      return true;
    case platform::vk::Home:
    case platform::vk::End:
    case platform::vk::Left:
    case platform::vk::Right: {
      if (key == platform::vk::Home) {
        MoveCaret(0);
      } else if (key == platform::vk::End) {
        MoveCaret(m_Buffer.GetLength());
      } else if (key == platform::vk::Left) {
        if (ctrl) {
          int stop = m_nCaret;
          m_Buffer.PrevWordStop(m_nCaret, &stop);
          MoveCaret(stop);
        } else if (m_nCaret > 0) {
          MoveCaret(m_nCaret - 1);
        } else if (IsMultiLine() && m_nCurrentLine > 0) {
          m_bKeepLine = true;
          --m_nCurrentLine;
          const DUIEditLine* line = CurrentLineRecord();
          MoveCaret(line != nullptr ? line->count : 0);
          m_bKeepLine = false;
        }
      } else {
        const DUIEditLine* line = CurrentLineRecord();
        const int count = IsMultiLine() && line != nullptr ? line->count : m_Buffer.GetLength();
        if (ctrl) {
          int stop = m_nCaret;
          m_Buffer.NextWordStop(m_nCaret, &stop);
          MoveCaret(stop);
        } else if (IsMultiLine() && line != nullptr && m_nCurrentLine < GetLineCount() - 1 &&
                   (m_nCaret >= count || (line->endsWithBreak && m_nCaret >= count - 2))) {
          ++m_nCurrentLine;
          MoveCaret(0);
        } else if (m_nCaret < count) {
          MoveCaret(m_nCaret + 1);
        }
      }
      if (!shift) Collapse();
      RestartBlink();
      return true;
    }
    case platform::vk::Up:
    case platform::vk::Down:
      if (!IsMultiLine()) return true;
      if (key == platform::vk::Up) {
        if (m_bScrollBarShown && m_nCurrentLine == m_nFirstVisibleLine && m_nCurrentLine > 0) ScrollLines(-1);
        m_nCurrentLine = std::max(0, m_nCurrentLine - 1);
      } else {
        if (m_bScrollBarShown && m_nCurrentLine < GetLineCount() - 1 &&
            m_nCurrentLine == m_nFirstVisibleLine + m_Scroll.page - 1)
          ScrollLines(1);
        m_nCurrentLine = std::min(GetLineCount() - 1, m_nCurrentLine + 1);
      }
      MoveCaret(m_nCaret);
      Collapse();
      m_nCaretX = RangeWidth(LineStart(m_nCurrentLine), m_nCaret);
      return true;
    case platform::vk::Insert:
      if (ctrl)
        CopyToClipboard();
      else if (shift)
        PasteFromClipboard();
      else
        m_bInsertMode = !m_bInsertMode;
      return false;
    case platform::vk::Delete:
      if (HasSelection()) {
        DeleteSelection();
        send(kDUIEventEditBoxChange);
      } else if (DeleteCharAt(-1)) {
        Reflow();
        MoveCaret(m_nCaret);
        send(kDUIEventEditBoxChange);
      }
      RestartBlink();
      return true;
    case platform::vk::Escape:
      return false;
    default:
      return true;
  }
}

// ---- mouse -----------------------------------------------------------------

void CDUIEditBox::TakeFocus() {
  if (!m_bHasFocus && !TestStateFlags(kDUIStateNoFocusIn) && m_pDialog != nullptr)
    m_pDialog->RequestFocus(this);
}

void CDUIEditBox::PlaceCaretAtPoint(int x, int y) {
  if (GetElement(0) == nullptr) return;
  const int px = std::max(0, x - m_rcText.left);
  if (!IsMultiLine()) {
    const int firstX = RangeWidth(0, m_nFirstVisible);
    const int index = CharIndexAtX(m_Buffer.GetText(), px + firstX);
    const bool after = x > m_rcText.left && index < m_Buffer.GetLength();
    MoveCaret(after ? index + 1 : index);
    return;
  }
  int line = std::min(GetLineCount() - 1, (y - m_rcText.top) / std::max(1, m_nLineHeight));
  line = std::max(0, line) + m_nFirstVisibleLine;
  m_nCurrentLine = std::clamp(line, 0, std::max(0, GetLineCount() - 1));
  int index = CharIndexAtX(m_Buffer.GetText(), px + WidthsBefore(m_nCurrentLine));
  const int start = LineStart(m_nCurrentLine);
  const DUIEditLine* record = CurrentLineRecord();
  if (index < start && record != nullptr && record->endsWithBreak) index += 2;
  if (index >= start) MoveCaret(index - start);
  m_nCaretX = RangeWidth(start, m_nCaret);
}

bool CDUIEditBox::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t) {
  if (!m_bEnabled || !m_bVisible) return false;
  const bool scrollable = IsMultiLine() && m_bScrollBarShown;
  if (scrollable && message != platform::wm::MouseWheel && Inside(m_rcScrollBar, x, y) &&
      message == platform::wm::LButtonDown) {
    // A press on the bar pages towards the point.
    const int middle = m_rcScrollBar.top + m_rcScrollBar.Height() / 2;
    ScrollLines(y < middle ? -m_Scroll.page : m_Scroll.page);
    return true;
  }
  const int wheelLines = HighWord(wParam) / 120 * platform::WheelScrollLines();
  if (TestStateFlags(kDUIStateWheelAnyway)) {
    if (!scrollable) return false;
    ScrollLines(-wheelLines);
    return true;
  }
  const bool inside = Inside(m_rcBoundingBox, x, y);
  const bool clickable = IsReadOnly() && HasStyle(kDUIEditStyleClickable);
  switch (message) {
    case platform::wm::LButtonDown: {
      TakeFocus();
      if (!inside) return false;
      if (m_pDialog != nullptr && m_pDialog->GetResourceManager() != nullptr)
        DUIServices::Input().SetCapture(m_pDialog->GetResourceManager()->GetWindow());
      if (IsReadOnly()) return false;
      m_bDragging = true;
      PlaceCaretAtPoint(x, y);
      Collapse();
      RestartBlink();
      return true;
    }
    case platform::wm::MouseMove:
      if (m_bDragging && !IsReadOnly()) {
        PlaceCaretAtPoint(x, y);
        return true;
      }
      return false;
    case platform::wm::LButtonUp: {
      if (m_bDoubleClickSeen) {
        m_bDoubleClickSeen = false;
        return true;
      }
      DUIServices::Input().ReleaseCapture();
      if (!IsReadOnly()) {
        m_bDragging = false;
        return true;
      }
      if (clickable && inside && !m_bDragging) AcceptClick(x, y, kDUIEventEditLineClick);
      m_bDragging = false;
      return false;
    }
    case platform::wm::LButtonDblClk:
      m_bDoubleClickSeen = true;
      TakeFocus();
      if (clickable && inside) AcceptClick(x, y, kDUIEventEditLineDblClick);
      return inside;
    case platform::wm::RButtonUp:
      TakeFocus();
      if (clickable && inside) AcceptClick(x, y, kDUIEventEditLineRClick);
      return inside;
    case platform::wm::MouseWheel:
      if (scrollable && inside) {
        ScrollLines(-wheelLines);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void CDUIEditBox::AcceptClick(int x, int y, std::uint32_t event) {
  m_nClickedLine = -1;
  if (GetLineCount() == 0 || GetElement(0) == nullptr) return;
  int line = (y - m_rcText.top) / std::max(1, m_nLineHeight);
  line = std::clamp(line, 0, GetLineCount() - 1) + m_nFirstVisibleLine;
  if (line < 0 || line >= GetLineCount()) return;
  const DUIEditLine& record = m_Lines[static_cast<std::size_t>(line)];
  if (record.span.clickable == 0) return;
  const int px = std::max(0, x - m_rcText.left);
  const int start = LineStart(line);
  const char16_t* text = m_Buffer.GetText() + start;
  const int available = std::max(0, std::min(record.count, m_Buffer.GetLength() - start));
  const int spanStart = std::clamp(record.span.start, 0, available);
  const int spanEnd = std::clamp(record.span.end, 0, available);
  const int left = TextWidth(text, spanStart);
  const int right = TextWidth(text, spanEnd);
  if (px < left || px > right) return;
  m_nClickedLine = line;
  if (m_pDialog != nullptr) m_pDialog->SendEvent(event, true, this);
}

bool CDUIEditBox::GetClickedSpan(char16_t* destination, int capacity, std::int32_t* value) const {
  if (m_nClickedLine < 0 || m_nClickedLine >= GetLineCount() || destination == nullptr || capacity <= 0)
    return false;
  const DUIEditLine& record = m_Lines[static_cast<std::size_t>(m_nClickedLine)];
  if (record.span.clickable == 0) return false;
  const int start = LineStart(m_nClickedLine);
  const int available = std::max(0, std::min(record.count, m_Buffer.GetLength() - start));
  const int from = std::clamp(record.span.start, 0, available);
  const int to = std::clamp(record.span.end, from, available);
  const int n = std::min(to - from, capacity - 1);
  std::copy_n(m_Buffer.GetText() + start + from, n, destination);
  destination[n] = 0;
  if (value != nullptr) *value = record.span.value;
  return true;
}

// ---- drawing ---------------------------------------------------------------

void CDUIEditBox::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  CDUIElement* element = GetElement(0);
  if (m_bLayoutPending) {
    if (HasStyle(kDUIEditStylePassword)) m_nMaskWidth = TextWidth(u"*", 1);
    Reflow();
    m_bLayoutPending = false;
  }
  const int length = m_Buffer.GetLength();
  const bool drawText = length > 0 && !HasStyle(kDUIEditStyleHideText);
  const int state = m_bEnabled ? kDUIStateNormal : kDUIStateDisabled;
  if (InFrameMode()) {
    for (int i = 0; i < m_FrameParts.GetSize(); ++i)
      if (CDUIFramePart* part = m_FrameParts.GetAt(i))
        m_pDialog->DrawSprite(drawIndex, &part->m_Element, part->m_rcDest);
  } else {
    for (int i = 0; i < 9; ++i) {
      CDUIElement* piece = GetElement(i);
      if (!ShouldDrawTexture(piece)) continue;
      piece->m_TextureColor.Blend(state, elapsedSeconds, kDUIBlendRate);
      m_pDialog->DrawSprite(drawIndex, piece, m_rcFrame[i]);
    }
  }
  if (element == nullptr) return;

  const bool password = HasStyle(kDUIEditStylePassword);
  const bool multi = IsMultiLine();
  int caretX, anchorX, firstX = 0;
  if (password) {
    caretX = m_nCaret * m_nMaskWidth;
    anchorX = m_nAnchor * m_nMaskWidth;
  } else if (multi) {
    caretX = IsReadOnly() ? 0 : m_nCaretX;
    anchorX = IsReadOnly() ? 0 : m_nAnchorX;
  } else {
    caretX = RangeWidth(0, m_nCaret);
    anchorX = HasSelection() ? RangeWidth(0, m_nAnchor) : caretX;
    firstX = RangeWidth(0, m_nFirstVisible);
  }
  const int lastVisible = m_Scroll.page + m_nFirstVisibleLine;
  auto clip = [this](DUIRect r) {
    r.left = std::max(r.left, m_rcText.left);
    r.right = std::min(r.right, m_rcText.right);
    r.top = std::max(r.top, m_rcText.top);
    r.bottom = std::min(r.bottom, m_rcText.bottom);
    return r;
  };
  std::vector<DUIRect> selection;
  if (drawText && !IsReadOnly() && HasSelection()) {
    if (!multi) {
      const int a = std::min(caretX, anchorX), b = std::max(caretX, anchorX);
      selection.push_back(
          clip({m_rcText.left + a - firstX, m_rcText.top, m_rcText.left + b - firstX, m_rcText.bottom}));
    } else {
      int l0 = m_nAnchorLine, x0 = anchorX, l1 = m_nCurrentLine, x1 = caretX;
      if (l0 > l1 || (l0 == l1 && x0 > x1)) {
        std::swap(l0, l1);
        std::swap(x0, x1);
      }
      for (int line = l0; line <= l1 && line < GetLineCount(); ++line) {
        if (line < m_nFirstVisibleLine || line >= lastVisible) continue;
        const int width = m_Lines[static_cast<std::size_t>(line)].width;
        const int left = line == l0 ? x0 : 0;
        const int right = line == l1 ? std::min(x1, width) : width;
        const int top = (line - m_nFirstVisibleLine) * m_nLineHeight + m_rcText.top;
        selection.push_back(clip({m_rcText.left + left, top, m_rcText.left + right, top + m_nLineHeight}));
      }
    }
    for (const DUIRect& r : selection) m_pDialog->DrawRect(r, m_SelBkColor);
  }

  if (drawText) {
    element->m_FontColor.SetCurrent(m_TextColor);
    const char16_t* text = m_Buffer.GetText();
    if (password) {
      const std::u16string mask(static_cast<std::size_t>(std::min(length, kPasswordMaxMask)), u'*');
      m_pDialog->DrawText(mask.c_str(), element, m_rcText, &m_TextEffect, -1);
    } else if (!multi) {
      m_pDialog->DrawText(text + m_nFirstVisible, element, m_rcText, &m_TextEffect, -1);
    } else if (HasStyle(kDUIEditStyleRich)) {
      DrawRichLines(m_nFirstVisibleLine, m_bScrollBarShown ? lastVisible : GetLineCount(), drawIndex);
    } else {
      const int end = m_bScrollBarShown ? std::min(lastVisible, GetLineCount()) : GetLineCount();
      for (int line = std::max(0, m_nFirstVisibleLine); line < end; ++line) {
        const DUIEditLine& record = m_Lines[static_cast<std::size_t>(line)];
        const int top = (line - m_nFirstVisibleLine) * m_nLineHeight + m_rcText.top;
        const DUIRect box{m_rcText.left, top, m_rcText.left + record.width + m_nLineHeight,
                          top + m_nLineHeight};
        if (box.bottom - 2 * (m_nSpacing + m_nBorder) > m_rcText.bottom) continue;
        const int start = LineStart(line);
        int count = std::min(record.count, length - start);
        // Line breaks are not drawn.
        while (count > 0 && (text[start + count - 1] == kLF || text[start + count - 1] == kCR)) --count;
        element->m_FontColor.SetCurrent(IsReadOnly() ? record.color : m_TextColor);
        if (count > 0) m_pDialog->DrawText(text + start, element, box, &m_TextEffect, count);
      }
    }
    if (!selection.empty() && !IsReadOnly()) {
      element->m_FontColor.SetCurrent(m_SelTextColor);
      if (password) {
        const int a = std::min(m_nCaret, m_nAnchor),
                  b = std::min(std::max(m_nCaret, m_nAnchor), kPasswordMaxMask);
        if (b > a) {
          const std::u16string mask(static_cast<std::size_t>(b - a), u'*');
          m_pDialog->DrawText(mask.c_str(), element, selection[0], &m_TextEffect, -1);
        }
      } else if (!multi) {
        const int from = std::max(m_nFirstVisible, std::min(m_nCaret, m_nAnchor));
        const int count = std::max(m_nCaret, m_nAnchor) - from;
        if (count > 0) m_pDialog->DrawText(text + from, element, selection[0], &m_TextEffect, count);
      }
      element->m_FontColor.SetCurrent(m_TextColor);
    }
  }

  // Blink.
  const double now = CDUITimer::GetGlobalTimer().GetAbsoluteTime();
  if (IsReadOnly()) {
    m_bCaretOn = false;
  } else if (now - m_dfLastBlink >= m_dfBlinkPeriod) {
    m_bCaretOn = !m_bCaretOn;
    m_dfLastBlink = now;
  }
  if (m_bHasFocus && m_bCaretOn && !s_bHideCaret) {
    DUIRect caret{m_rcText.left + caretX - firstX - 1, m_rcText.top, m_rcText.left + caretX - firstX + 1,
                  m_rcText.bottom};
    bool draw = true;
    if (multi) {
      caret.top = (m_nCurrentLine - m_nFirstVisibleLine) * m_nLineHeight + m_rcText.top;
      caret.bottom = caret.top + m_nLineHeight;
      draw = caret.top >= m_rcText.top - m_nLineHeight / 2 &&
             caret.bottom <= m_rcText.bottom + m_nLineHeight / 2;
    }
    if (!m_bInsertMode) caret.right = m_rcText.left + RangeWidth(0, m_nCaret) - firstX;
    if (m_nCaretShift > 0) {
      caret.left += m_nCaretShift;
      caret.right += m_nCaretShift;
    }
    if (draw) m_pDialog->DrawRect(caret, m_CaretColor);
  }
  m_nCaretShift = 0;
  if (multi && m_bScrollBarShown) {
    // The bar: its track and the thumb over the visible lines.
    const int lines = std::max(1, GetLineCount());
    const int height = m_rcScrollBar.Height();
    const int thumbTop = m_rcScrollBar.top + height * m_nFirstVisibleLine / lines;
    const int thumbBottom =
        m_rcScrollBar.top + height * std::min(lines, m_nFirstVisibleLine + m_Scroll.page) / lines;
    m_pDialog->DrawRect(m_rcScrollBar, 0x40000000u);
    m_pDialog->DrawRect({m_rcScrollBar.left + 2, thumbTop, m_rcScrollBar.right - 2, thumbBottom},
                        0xC0A0A0A0u);
  }
}
