// The read-only log of CDUIEditBox: appended lines with word wrapping,
// per-line colours, a line limit, emoticon segments and clickable spans.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/LittleEndian.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUITimer.h"

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr int kRichMargin = 15;

bool IsEmoticonTag(const char16_t* text, int at, int length) {
  return text[at] == u'{' && at + 5 < length && text[at + 1] == u'E' && text[at + 5] == u'}';
}

// The open text run of a rich line, made when the line has none.
DUIEditSegment& OpenRun(DUIEditLine& line) {
  if (line.segments.empty() || line.segments.back().kind != 0) line.segments.emplace_back();
  return line.segments.back();
}

}  // namespace

void CDUIEditBox::AppendText(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span) {
  AppendLine(text, color, span, false);
}

void CDUIEditBox::AppendRichText(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span) {
  AppendLine(text, color, span, true);
}

void CDUIEditBox::AppendLine(const char16_t* text, std::uint32_t color, const DUIEditClickSpan* span,
                             bool rich) {
  if (HasStyle(kDUIEditStyleDigits) || text == nullptr || text[0] == 0) return;
  const int length = static_cast<int>(DUITextLength(text, kMaxLength));
  if (!IsMultiLine()) {
    const int end = m_Buffer.GetLength();
    if (!m_Buffer.InsertText(end, text, length)) return;
    m_nCaret = m_Buffer.GetLength();
    m_nAnchor = m_nCaret;
    UpdateRects();
    return;
  }
  const bool wasShown = m_bScrollBarShown;
  if (m_Buffer.GetLength() > 0 && !m_Lines.empty()) {
    if (!m_Buffer.InsertText(m_Buffer.GetLength(), u"\r\n", 2)) return;
    DUIEditLine& last = m_Lines.back();
    last.count += 2;
    last.width += CharWidth(kCR) + CharWidth(kLF);
    last.endsWithBreak = true;
    if (rich) OpenRun(last).count += 2;
    if (AddLine(0, 0, color, span, false) != kDUI_OK) return;
  } else {
    DUIEditLine* first = LastLineRecord();
    first->color = color;
    if (span != nullptr) first->span = *span;
  }
  const bool emoticons = rich && HasStyle(kDUIEditStyleEmoticons);
  // The font is looked up once for the whole text; the first 256
  // characters take their kept widths.
  const bool widths = RefreshWidths();
  auto width = [&](char16_t c) {
    if (c == u'\n') return 0;
    if (widths && c < m_Widths.size() && m_Widths[c] >= 0) return static_cast<int>(m_Widths[c]);
    return CharWidth(c);
  };
  const int available = rich ? m_rcText.Width() - kRichMargin : m_rcText.Width() - m_nSpacing - m_nBorder;
  int running = m_Lines.back().width;
  std::u16string appended;
  appended.reserve(static_cast<std::size_t>(length));
  // Characters are stored together at the end; the lines count them as they go.
  auto newLine = [&](DUIEditLine& from, int carry) {
    from.carry = carry;
    DUIEditLine line;
    line.color = color;
    m_Lines.push_back(std::move(line));
    running = 0;
  };
  for (int i = 0; i < length; ++i) {
    const char16_t c = text[i];
    if (emoticons && IsEmoticonTag(text, i, length)) {
      const char16_t tag[7] = {text[i], text[i + 1], text[i + 2], text[i + 3], text[i + 4], text[i + 5], 0};
      i += 5;
      DUIEditSegment segment;
      if (s_EmoticonLookup == nullptr || !s_EmoticonLookup(tag, segment.frameDuration)) continue;
      const int flag = tag[2] - u'0';
      const int number = (tag[3] - u'0') * 10 + (tag[4] - u'0');
      segment.kind = 1;
      segment.animated = flag != 0 ? 1 : 0;
      segment.frame = static_cast<std::int16_t>(segment.animated != 0 ? number * 5 : number);
      segment.variant = static_cast<std::uint8_t>(flag);
      segment.width = kEmoticonWidth;
      DUIEditLine& line = m_Lines.back();
      line.segments.push_back(segment);
      line.imageLine = true;
      line.width = 0;
      running += kEmoticonWidth;
      continue;
    }
    appended.push_back(c);
    DUIEditLine* line = &m_Lines.back();
    if (c == kLF) {
      ++line->count;
      line->endsWithBreak = true;
      if (rich) ++OpenRun(*line).count;
      newLine(*line, 0);
      continue;
    }
    const int w = width(c);
    if (running + w > available && line->count > 0) {
      newLine(*line, w);
      line = &m_Lines.back();
    }
    ++line->count;
    line->width += w;
    running += w;
    if (rich) {
      DUIEditSegment& run = OpenRun(*line);
      ++run.count;
      run.width += w;
    }
    if (c == u' ') {
      // A word that does not fit after this space goes to the next line.
      int word = 0;
      for (int j = i + 1; j < length && text[j] != u' ' && text[j] != kLF; ++j) word += width(text[j]);
      if (word > 0 && running + word > available && word <= available) newLine(*line, 0);
    }
  }
  m_Buffer.InsertText(m_Buffer.GetLength(), appended.c_str(), static_cast<int>(appended.size()));

  while (GetLineCount() > m_nMaxLines) RemoveFirstLine(false);
  UpdateScrollForAppend(wasShown, rich);
  m_nAnchor = m_nCaret;
  m_nAnchorLine = m_nCurrentLine;
  UpdateRects();
}

void CDUIEditBox::UpdateScrollForAppend(bool wasShown, bool rich) {
  const int count = GetLineCount();
  const int height = m_rcText.Height();
  int page;
  if (rich) {
    long long total = 0;
    for (const DUIEditLine& line : m_Lines) total += line.imageLine ? kImageLineHeight : m_nLineHeight;
    m_bScrollBarShown = total > height;
    page = RichPageSize();
  } else {
    m_bScrollBarShown = static_cast<long long>(count) * m_nLineHeight > height;
    page = std::max(1, height / std::max(1, m_nLineHeight));
  }
  m_Scroll.SetTrackRange(0, count);
  m_Scroll.SetPageSize(page);
  if (!m_bScrollBarShown) {
    m_Scroll.SetPosition(0);
    RefreshFirstVisible();
    return;
  }
  // A reader who scrolled up more than three lines keeps the view.
  if (wasShown && m_Scroll.page + m_nFirstVisibleLine < count - 3) {
    RefreshFirstVisible();
    return;
  }
  m_nCurrentLine = count;
  m_Scroll.SetPosition(m_nCurrentLine - m_Scroll.page);
  RefreshFirstVisible();
  m_nCaretX = 0;
}

DUIResult CDUIEditBox::RemoveFirstLine(bool refresh) {
  if (!IsMultiLine()) return kDUI_E_FAIL;
  if (m_Lines.empty()) return kDUI_E_OUTOFMEMORY;
  const int count = m_Lines.front().count;
  m_Lines.pop_front();
  if (count > 0) m_Buffer.RemoveText(0, count);
  if (m_nClickedLine >= 0) --m_nClickedLine;
  m_nCurrentLine = std::max(0, m_nCurrentLine - 1);
  m_Scroll.SetTrackRange(0, GetLineCount());
  if (refresh) RefreshFirstVisible();
  return kDUI_OK;
}

void CDUIEditBox::AppendChatLine(const std::uint8_t* record, std::size_t size, const DUIEditClickSpan* span) {
  if (record == nullptr || size < kChatRecordSize) return;
  auto readText = [record](std::size_t offset, std::size_t capacity) {
    std::u16string text;
    for (std::size_t i = 0; i < capacity; ++i) {
      const auto c = static_cast<char16_t>(platform::le::ReadU16(record + offset + 2 * i));
      if (c == 0) break;
      text.push_back(c);
    }
    return text;
  };
  const std::u16string name = readText(kChatNameOffset, (kChatMessageOffset - kChatNameOffset) / 2);
  const std::u16string message = readText(kChatMessageOffset, (kChatKindOffset - kChatMessageOffset) / 2);
  const std::int32_t kind = platform::le::ReadI32(record + kChatKindOffset);
  std::u16string line = name.empty() ? message : u"[" + name + u"] : " + message;
  char16_t text[kChatLineLimit + 1] = {};
  const std::size_t n = std::min<std::size_t>(line.size(), kChatLineLimit);
  std::copy_n(line.data(), n, text);
  const std::uint32_t color = s_ChatKindColor != nullptr ? s_ChatKindColor(kind) : m_TextColor;
  if (HasStyle(kDUIEditStyleRich)) {
    if (s_TranslateEmoticons != nullptr) s_TranslateEmoticons(text, kChatLineLimit + 1);
    AppendRichText(text, color, span);
  } else {
    AppendText(text, color, span);
  }
}

void CDUIEditBox::DrawRichLines(int firstLine, int lastLine, std::int16_t drawIndex) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr || m_pDialog == nullptr) return;
  CDUIElement* sheet = GetElement(9);
  const char16_t* text = m_Buffer.GetText();
  const int length = m_Buffer.GetLength();
  const auto now = static_cast<std::uint32_t>(CDUITimer::GetGlobalTimer().GetAbsoluteTime() * 1000.0);
  int top = m_rcText.top;
  lastLine = std::min(lastLine, GetLineCount());
  for (int index = std::max(0, firstLine); index < lastLine; ++index) {
    DUIEditLine& line = m_Lines[static_cast<std::size_t>(index)];
    const int height = line.imageLine ? kImageLineHeight : m_nLineHeight;
    const int textTop = line.imageLine ? top + 8 : top;
    int x = m_rcText.left;
    int at = LineStart(index);
    for (DUIEditSegment& segment : line.segments) {
      if (segment.kind == 1) {
        const DUIRect box{x, top, x + kEmoticonWidth, top + kImageLineHeight};
        if (box.bottom <= m_rcText.bottom + kRichMargin && sheet != nullptr) {
          if (segment.animated != 0) {
            const int slot = segment.frame % DUIEditSegment::kFrames;
            if (segment.frameStart[slot] == 0) {
              segment.frameStart[slot] = now;
            } else if (now - segment.frameStart[slot] >= segment.frameDuration[slot]) {
              segment.frameStart[slot] = 0;
              segment.frame = static_cast<std::int16_t>(slot == DUIEditSegment::kFrames - 1
                                                            ? segment.frame - (DUIEditSegment::kFrames - 1)
                                                            : segment.frame + 1);
            }
          }
          m_pDialog->DrawSprite(drawIndex, sheet, box);
        }
        x += kEmoticonWidth;
        continue;
      }
      int count = std::min(segment.count, length - at);
      int drawn = count;
      while (drawn > 0 && (text[at + drawn - 1] == kLF || text[at + drawn - 1] == kCR)) --drawn;
      if (drawn > 0) {
        element->m_FontColor.SetCurrent(line.color);
        m_pDialog->DrawText(text + at, element,
                            {x, textTop, x + segment.width + m_nLineHeight, textTop + m_nLineHeight},
                            &m_TextEffect, drawn);
      }
      x += segment.width;
      at += std::max(0, count);
    }
    top += height;
  }
}
