#pragma once
// The text-input control: a one-line field (optionally digits only or
// masked as a password), a multi-line field with line records, a line limit
// and a vertical scroll bar, or a read-only log to which the program appends
// word-wrapped, coloured lines (rich lines hold emoticons; clickable spans
// report clicks). The text lives in a CDUITextBuffer; in multi-line mode
// lines are separated by CR LF and the caret counts from its line's start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUITextBuffer.h"

struct CDUIFontNode;

// Style bits.
enum : std::uint32_t {
  kDUIEditStyleReadOnly = 0x001,
  kDUIEditStyleDigits = 0x002,
  kDUIEditStylePassword = 0x004,
  kDUIEditStyleMultiLine = 0x010,
  kDUIEditStyleNoReturnLine = 0x040,
  kDUIEditStyleHideText = 0x080,
  kDUIEditStyleRich = 0x100,
  kDUIEditStyleEmoticons = 0x200,
  kDUIEditStyleClickable = 0x400,
};

// The clickable part of a line (positions within the line) and the value
// handed back with it.
struct DUIEditClickSpan {
  std::uint8_t clickable = 0;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t value = 0;
};

// One run of a rich line: text characters or an emoticon.
struct DUIEditSegment {
  static constexpr int kFrames = 5;
  std::uint8_t kind = 0;  // 0 text run, 1 emoticon
  std::uint8_t animated = 0;
  std::uint8_t variant = 255;
  std::int16_t frame = -1;
  std::uint32_t frameStart[kFrames] = {};
  std::uint32_t frameDuration[kFrames] = {};
  std::int32_t count = 0;
  std::int32_t width = 0;
};

struct DUIEditLine {
  std::int32_t count = 0;  // characters, CR LF included
  std::int32_t width = 0;
  std::int32_t carry = 0;
  bool endsWithBreak = false;
  std::uint32_t color = 0;
  bool imageLine = false;
  DUIEditClickSpan span;
  std::vector<DUIEditSegment> segments;
};

// Looks up an emoticon tag ("{E" + three digits + "}") for rich logs: false
// when unknown, else its five frame durations.
using DUIEmoticonLookup = bool (*)(const char16_t* tag, std::uint32_t durations[DUIEditSegment::kFrames]);
// The text colour of a chat kind.
using DUIChatKindColor = std::uint32_t (*)(std::int32_t kind);

class CDUIEditBox : public CDUIControl {
 public:
  static constexpr int kMaxLength = 65535;
  static constexpr int kMaxLinesLimit = 100;
  static constexpr int kDigitsMaxLength = 11;
  static constexpr int kPasswordMaxMask = 64;
  static constexpr int kPasteLimit = 1023;
  static constexpr int kImageLineHeight = 30;
  static constexpr int kEmoticonWidth = 30;
  static constexpr int kChatLineLimit = 255;
  // Chat record layout: sender name, message and chat kind.
  static constexpr std::size_t kChatNameOffset = 6;
  static constexpr std::size_t kChatMessageOffset = 66;
  static constexpr std::size_t kChatKindOffset = 584;
  static constexpr std::size_t kChatRecordSize = 588;

  explicit CDUIEditBox(CDUIDialog* dialog);
  ~CDUIEditBox() override;

  DUIResult OnInit() override;
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  bool MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool CanHaveFocus() override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void SetTextColor(std::uint32_t argb) override;
  void UpdateRects() override;

  void SetText(const char16_t* text, bool selectAll);
  const char16_t* GetText() const { return m_Buffer.GetText(); }
  int GetTextLength() const { return m_Buffer.GetLength(); }
  void ClearText();
  // Inserts at the caret (or the end) as much of the text as the maximum
  // length leaves room for; not for read-only or digits-only boxes.
  void InsertText(const char16_t* text, bool atEnd);
  // Changing the multi-line bit lays the rectangles out again.
  void AddStyle(std::uint32_t bits);
  void RemoveStyle(std::uint32_t bits);
  bool HasStyle(std::uint32_t bits) const { return (m_dwStyle & bits) != 0; }
  void SetReadOnly(bool readOnly);
  void SetMaxLength(int length);
  int GetMaxLength() const { return m_nMaxLength; }
  void SetMaxLines(int count);
  int GetMaxLines() const { return m_nMaxLines; }
  void SetLineSpacing(int pixels) { m_nLineSpacing = pixels; }
  void SetTabEnabled(bool enabled) { m_bTabEnabled = enabled; }
  int GetCaretX();
  int GetCaretLineY() const { return m_nCurrentLine * m_nLineHeight; }

  // Read-only logs.
  void AppendText(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span);
  void AppendRichText(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span);
  // A chat record of kChatRecordSize bytes: "[name] : message", or the
  // message alone without a name.
  void AppendChatLine(const std::uint8_t* record, std::size_t size, const DUIEditClickSpan* span);
  // Copies the clicked line's span text (terminated, cut to the capacity)
  // and gives its value; false without a clicked span.
  bool GetClickedSpan(char16_t* destination, int capacity, std::int32_t* value) const;
  DUIResult RemoveFirstLine() { return RemoveFirstLine(true); }

  static DUIEmoticonLookup s_EmoticonLookup;
  static DUIChatKindColor s_ChatKindColor;
  // Replaces emoticon shortcuts in a chat text by their tags (cut to the capacity).
  static void (*s_TranslateEmoticons)(char16_t* text, int capacity);
  // Set while an input-method composition is open: no edit box draws its caret.
  static bool s_bHideCaret;

  // State, readable by windows and tests.
  int GetCaret() const { return m_nCaret; }
  int GetAnchor() const { return m_nAnchor; }
  int GetCurrentLine() const { return m_nCurrentLine; }
  int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
  const DUIEditLine* GetLine(int index) const {
    return index >= 0 && index < GetLineCount() ? &m_Lines[static_cast<std::size_t>(index)] : nullptr;
  }
  int GetFirstVisibleLine() const { return m_nFirstVisibleLine; }
  bool IsScrollBarShown() const { return m_bScrollBarShown; }
  // The shown scroll bar of a multi-line box holds the point (dialog coordinates).
  bool ScrollBarContains(int x, int y) const {
    return IsMultiLine() && m_bScrollBarShown && x >= m_rcScrollBar.left && x < m_rcScrollBar.right &&
           y >= m_rcScrollBar.top && y < m_rcScrollBar.bottom;
  }
  int GetPageSize() const { return m_Scroll.page; }
  const DUIRect& GetTextRect() const { return m_rcText; }
  int GetLineHeight() const { return m_nLineHeight; }
  bool IsInsertMode() const { return m_bInsertMode; }
  // Scrolls the view by lines (negative: up), as the scroll bar does.
  void ScrollLines(int delta);

 protected:
  // The vertical scroll bar of the multi-line mode: a track of lines with a
  // page and a position.
  struct Scroll {
    int start = 0;
    int end = 1;
    int page = 1;
    int position = 0;
    void Clamp();
    void SetTrackRange(int first, int last);
    void SetPageSize(int size);
    void SetPosition(int value);
    void ScrollBy(int delta);
    void ScrollToItem(int item);
  };

  bool IsMultiLine() const { return HasStyle(kDUIEditStyleMultiLine); }
  bool IsReadOnly() const { return HasStyle(kDUIEditStyleReadOnly); }
  int TextWidth(const char16_t* text, int count);
  int CharWidth(char16_t character);
  // Makes the kept widths those of the current font; false without one.
  bool RefreshWidths();
  int CharIndexAtX(const char16_t* text, int x);
  int LineStart(int line) const;
  int RangeWidth(int start, int count);
  int WidthsBefore(int line) const;
  int CaretAbsolute() const { return LineStart(m_nCurrentLine) + m_nCaret; }
  DUIEditLine* CurrentLineRecord();
  DUIEditLine* LastLineRecord();
  // `refresh` false leaves the first visible line to the caller.
  DUIResult AddLine(int count, int width, std::uint32_t color, const DUIEditClickSpan* span,
                    bool refresh = true);
  void Reflow();
  void RefreshFirstVisible();
  void MoveCaret(int position);
  void SetAnchor(int position, int line);
  void Collapse() { SetAnchor(m_nCaret, m_nCurrentLine); }
  void RestartBlink();
  bool HasSelection() const { return m_nAnchor != m_nCaret || m_nAnchorLine != m_nCurrentLine; }
  void DeleteSelection();
  bool InsertCharAt(char16_t character, int position);
  bool DeleteCharAt(int position);
  void CopyToClipboard();
  void PasteFromClipboard();
  bool OnChar(char16_t character);
  void PlaceCaretAtPoint(int x, int y);
  void TakeFocus();
  void ApplyLineLimit();
  DUIResult RemoveFirstLine(bool refresh);
  void UpdateScrollForAppend(bool wasShown, bool rich);
  void AppendLine(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span, bool rich);
  int RichPageSize() const;
  void AcceptClick(int x, int y, std::uint32_t event);
  void DrawRichLines(int firstLine, int lastLine, std::int16_t drawIndex);

  CDUITextBuffer m_Buffer{1};
  std::int32_t m_nBorder = 1;
  std::int32_t m_nSpacing = 2;
  DUIRect m_rcText;
  DUIRect m_rcFrame[9];
  double m_dfBlinkPeriod = 0.0;
  double m_dfLastBlink = 0.0;
  bool m_bCaretOn = true;
  std::int32_t m_nCaret = 0;
  bool m_bInsertMode = true;
  std::int32_t m_nAnchor = 0;
  std::int32_t m_nFirstVisible = 0;
  std::uint32_t m_TextColor = 0xFFCACACAu;
  std::uint32_t m_SelTextColor = 0xFFFFFFFFu;
  std::uint32_t m_SelBkColor = 0x7FC89C5Cu;
  std::uint32_t m_CaretColor = 0xFFFFFFFFu;
  std::int32_t m_nMaskWidth = 0;
  bool m_bDragging = false;
  std::uint32_t m_dwStyle = 0;
  std::int32_t m_nMaxLength = kMaxLength;
  std::int32_t m_nMaxLines = kMaxLinesLimit;
  Scroll m_Scroll;
  std::int32_t m_nScrollBarWidth = 14;
  bool m_bScrollBarShown = false;
  DUIRect m_rcScrollBar;
  std::int32_t m_nCurrentLine = 0;
  std::int32_t m_nLineHeight = 13;
  std::int32_t m_nAnchorLine = 0;
  bool m_bLayoutPending = false;
  std::int32_t m_nFirstVisibleLine = 0;
  std::int32_t m_nFirstVisibleChar = 0;
  std::int32_t m_nCaretX = 0;
  std::int32_t m_nAnchorX = 0;
  std::int32_t m_nLineSpacing = 0;
  std::int32_t m_nCaretShift = 0;
  std::deque<DUIEditLine> m_Lines;
  int m_nClickedLine = -1;
  bool m_bDoubleClickSeen = false;
  bool m_bTabEnabled = false;
  bool m_bFollowWrap = false;
  bool m_bKeepLine = false;

 private:
  CDUIFontNode* m_pWidthFont = nullptr;
  int m_nWidthFontHeight = 0;
  std::array<std::int16_t, 256> m_Widths{};
};
