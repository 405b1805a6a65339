#include "ui/controls/CDUIColorStatic.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/Window.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr int kSmallEmoticon = 15;
constexpr int kLargeEmoticon = 30;
constexpr float kBackgroundRate = 0.7f;

DUIRect Clipped(const DUIRect& r, const DUIRect& clip) {
  return {std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
          std::min(r.bottom, clip.bottom)};
}

std::uint32_t PackColor(const float c[4]) {
  CDUIBlendColor color;
  std::copy(c, c + 4, color.m_Current);
  return color.CurrentArgb();
}
}  // namespace

void ArgbToColorValue(std::uint32_t argb, float out[4]) {
  out[0] = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
  out[1] = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
  out[2] = static_cast<float>(argb & 0xFF) / 255.0f;
  out[3] = static_cast<float>((argb >> 24) & 0xFF) / 255.0f;
}

CDUIColorStatic::CDUIColorStatic(CDUIDialog* dialog) : CDUIControl(dialog), m_ScrollBar(dialog) {
  m_Type = kDUIColorStatic;
  m_pDialog = dialog;
  m_strText[0] = 0;
}

CDUIColorStatic::~CDUIColorStatic() { delete[] m_pTooltip; }

DUIResult CDUIColorStatic::OnInit() {
  return m_pDialog != nullptr ? m_pDialog->InitControl(&m_ScrollBar) : kDUI_OK;
}

void CDUIColorStatic::GetColorOfCode(int code, float out[4]) const {
  if (code < 0 || DUIServices::s_pClient == nullptr) {
    std::copy(m_DefaultColor, m_DefaultColor + 4, out);
    return;
  }
  ArgbToColorValue(DUIServices::s_pClient->GetTextColor(code), out);
}

void CDUIColorStatic::SetColorValue(float red, float green, float blue, float alpha) {
  m_DefaultColor[0] = red;
  m_DefaultColor[1] = green;
  m_DefaultColor[2] = blue;
  m_DefaultColor[3] = alpha;
}

void CDUIColorStatic::SetTextColor(std::uint32_t argb) {
  ArgbToColorValue(argb, m_DefaultColor);
  for (CDUIColorStaticSegment& segment : m_Segments)
    std::copy(m_DefaultColor, m_DefaultColor + 4, segment.m_Color);
}

void CDUIColorStatic::SetTextColor(std::uint32_t argb, float alpha) {
  ArgbToColorValue(argb, m_DefaultColor);
  m_DefaultColor[3] = alpha;
  for (CDUIColorStaticSegment& segment : m_Segments)
    std::copy(m_DefaultColor, m_DefaultColor + 4, segment.m_Color);
}

void CDUIColorStatic::SetLineSpacing(int pixels) {
  m_nLineSpacing = pixels;
  m_nLineHeight += pixels;
}

void CDUIColorStatic::SetTooltipText(const char16_t* text) {
  if (text == nullptr) {
    m_bTooltipOn = false;
    return;
  }
  m_bTooltipOn = true;
  if (m_pTooltip == nullptr) m_pTooltip = new char16_t[kTooltipCapacity];
  std::memset(m_pTooltip, 0, sizeof(char16_t) * kTooltipCapacity);
  DUICopyText(m_pTooltip, kTooltipCapacity, text);
}

void CDUIColorStatic::ClearLayout() {
  m_strText[0] = 0;
  m_Segments.clear();
  m_nLineCount = 0;
}

void CDUIColorStatic::ClearText() {
  ClearLayout();
  delete[] m_pTooltip;
  m_pTooltip = nullptr;
  m_bTooltipOn = false;
}

int CDUIColorStatic::SetText(const char16_t* text, int alignment) {
  if (text == nullptr) return 1;
  if (std::u16string_view(text, DUITextLength(text, kTextCapacity)) == std::u16string_view(m_strText))
    return 0;
  ClearLayout();
  if (text[0] == 0) return 0;
  DUICopyText(m_strText, kTextCapacity, text);
  if (m_pDialog != nullptr && m_pDialog->m_pManager != nullptr)
    m_pDialog->m_pManager->TranslateEmoticons(m_strText, kTextCapacity);
  return Layout(alignment) ? 0 : 1;
}

void CDUIColorStatic::UpdateRects() {
  CDUIControl::UpdateRects();
  m_rcLayout = m_rcBoundingBox;
  if (TestStateFlags(kDUIStateScrollBarLeft)) {
    m_ScrollBar.SetLocation(m_rcBoundingBox.left, m_rcBoundingBox.top);
    m_rcLayout.left = DUIClampedSum(m_rcLayout.left, m_nScrollBarWidth);
  } else {
    m_ScrollBar.SetLocation(
        DUIClampedSum(m_rcBoundingBox.right, -static_cast<std::int64_t>(m_nScrollBarWidth)),
        m_rcBoundingBox.top);
  }
  m_ScrollBar.SetSize(m_nScrollBarWidth, m_height);
  CDUIElement* element = GetElement(0);
  CDUIFontNode* font =
      element != nullptr && m_pDialog != nullptr ? m_pDialog->GetFont(element->m_nFontIndex) : nullptr;
  if (font == nullptr || font->m_nHeight == 0) return;
  m_nLineHeight = font->m_nHeight + m_nLineSpacing;
  if (m_nLineHeight > 0) m_ScrollBar.SetPageSize(m_rcLayout.Height() / m_nLineHeight);
  m_ScrollBar.ScrollToItem(0);
  m_ScrollBar.SetTrackRange(0, 1);
}

int CDUIColorStatic::MeasureCharacter(char16_t c, CDUIElement* element) {
  if (m_pDialog == nullptr) return 0;
  const char16_t one[2] = {c, 0};
  DUIRect rect;
  if (m_pDialog->CalcTextRect(one, element, &rect, 1) != kDUI_OK) return 0;
  return rect.Width();
}

bool CDUIColorStatic::Layout(int alignment) {
  m_nCurrentPos = 0;
  m_nLineCount = 1;
  m_bScrollBarShown = false;
  m_nLastBreak = 0;
  m_nWidthSinceBreak = 0;
  m_Segments.clear();
  m_rcLayout = m_rcBoundingBox;
  const int available = m_rcLayout.Width() - (m_bNoScrollBar ? 0 : m_nScrollBarWidth);
  CDUIElement* element = GetElement(0);
  const int length = static_cast<int>(DUITextLength(m_strText, kTextCapacity - 1));
  if (element == nullptr || length == 0) return false;

  const int lineHeight = m_nLineHeight;
  const int blankWidth = lineHeight / 4 + (lineHeight > 13 ? 1 : 0);
  // Widths of the characters below 256 met in this layout; -1 not yet measured.
  std::array<std::int16_t, 256> widths;
  widths.fill(-1);
  const auto widthOf = [&](char16_t c) {
    if (c < widths.size()) {
      if (widths[c] < 0)
        widths[c] = static_cast<std::int16_t>(std::clamp(MeasureCharacter(c, element), 0, 32767));
      return static_cast<int>(widths[c]);
    }
    return MeasureCharacter(c, element);
  };

  int line = 0;
  int x = 0;          // width of the current line so far
  int breakX = 0;     // the line's width at its last break position
  int lineStart = 0;  // the first character of the current line
  float color[4];
  std::copy(m_DefaultColor, m_DefaultColor + 4, color);
  CDUIColorStaticSegment segment;
  const auto start = [&](int at, int left) {
    segment = CDUIColorStaticSegment{};
    segment.m_nStart = at;
    segment.m_rc = {left, line * lineHeight, left, line * lineHeight + lineHeight};
    std::copy(color, color + 4, segment.m_Color);
  };
  const auto flush = [&](bool lineEnd) {
    if (segment.m_nLength > 0) {
      segment.m_bLineEnd = lineEnd;
      m_Segments.push_back(segment);
    } else if (lineEnd && !m_Segments.empty() && m_Segments.back().m_rc.top == line * lineHeight) {
      m_Segments.back().m_bLineEnd = true;
    }
  };
  const auto newLine = [&](int at) {
    ++line;
    ++m_nLineCount;
    x = 0;
    breakX = 0;
    lineStart = at;
    m_nLastBreak = at;
  };
  start(0, 0);

  int pos = 0;
  int iterations = 0;
  int wraps = 0;
  while (pos < length) {
    if (++iterations > kTextCapacity + wraps) break;
    const char16_t c = m_strText[pos];
    // Colour tags "<Cnn>" and "</C>".
    if (c == u'<' && pos + 5 <= length && m_strText[pos + 1] == u'C' && m_strText[pos + 4] == u'>') {
      int code = 0;
      std::u16string_view digits(m_strText + pos + 2, 2);
      bool negative = false;
      std::size_t i = 0;
      while (i < digits.size() && digits[i] == u' ') ++i;
      if (i < digits.size() && (digits[i] == u'-' || digits[i] == u'+')) negative = digits[i++] == u'-';
      for (; i < digits.size() && digits[i] >= u'0' && digits[i] <= u'9'; ++i)
        code = code * 10 + (digits[i] - u'0');
      flush(false);
      GetColorOfCode(negative ? -code : code, color);
      pos += 5;
      start(pos, x);
      m_nLastBreak = pos;
      breakX = x;
      continue;
    }
    if (c == u'<' && pos + 4 <= length && m_strText[pos + 1] == u'/' && m_strText[pos + 2] == u'C' &&
        m_strText[pos + 3] == u'>') {
      flush(false);
      std::copy(m_DefaultColor, m_DefaultColor + 4, color);
      pos += 4;
      start(pos, x);
      m_nLastBreak = pos;
      breakX = x;
      continue;
    }
    if (c == u'{') {
      int sheet = 0;
      int number = 0;
      // An incomplete tag ends the text.
      if (!DUIReadEmoticonTag(m_strText, length, pos, &sheet, &number)) break;
      flush(false);
      const std::int32_t* durations = nullptr;
      if (m_pDialog != nullptr && m_pDialog->m_pManager != nullptr)
        if (const CDUIEmoticon* found =
                m_pDialog->m_pManager->FindEmoticon({m_strText + pos, kDUIEmoticonTagLength}))
          durations = found->m_Durations;
      CDUIColorStaticSegment picture;
      DUIMakeEmoticonSegment(picture, pos, sheet, number, durations);
      const int width = m_bLargeEmoticons ? kLargeEmoticon : kSmallEmoticon;
      picture.m_rc = {x, line * lineHeight, x + width, line * lineHeight + lineHeight};
      std::copy(color, color + 4, picture.m_Color);
      m_Segments.push_back(picture);
      m_bHasEmoticons = true;
      x += width;
      pos += kDUIEmoticonTagLength;
      start(pos, x);
      m_nLastBreak = pos;
      breakX = x;
      continue;
    }
    if (c == u'\n' || (c == u'\r' && pos + 1 < length && m_strText[pos + 1] == u'\n' && pos < length - 2)) {
      flush(true);
      pos += c == u'\n' ? 1 : 2;
      newLine(pos);
      start(pos, 0);
      continue;
    }
    if (m_bHasEmoticons) {
      // Remains of tags: an 'E' four characters before a '}', or a '}'
      // here or among the next three characters.
      int skipTo = -1;
      if (c == u'E' && pos + 4 < length && m_strText[pos + 4] == u'}') {
        skipTo = pos + 5;
      } else {
        for (int j = pos; j < pos + 4 && j < length; ++j)
          if (m_strText[j] == u'}') skipTo = j + 1;
      }
      if (skipTo > 0) {
        flush(false);
        pos = skipTo;
        start(pos, x);
        continue;
      }
    }

    int width = widthOf(c);
    const bool blank = width == 0;
    if (blank) width = blankWidth;
    // A character on an empty line is placed however wide it is.
    if (static_cast<std::int64_t>(x) + width <= available || x == 0) {
      ++segment.m_nLength;
      segment.m_rc.right += width;
      x += width;
      if (blank) {
        m_nLastBreak = pos + 1;
        breakX = x;
      }
      m_nWidthSinceBreak = x - breakX;
      ++pos;
      continue;
    }
    // The character does not fit: the line breaks at its last break when
    // the rest of the word and this character fit on a line, else right
    // before the character. The character is read again on the new line.
    ++wraps;
    const int moved = x - breakX;
    if (moved + width < available && m_nLastBreak > lineStart && m_nLastBreak >= segment.m_nStart) {
      const int breakAt = m_nLastBreak;
      CDUIColorStaticSegment tail = segment;
      segment.m_nLength = breakAt - segment.m_nStart;
      segment.m_rc.right -= moved;
      flush(true);
      newLine(breakAt);
      tail.m_nStart = breakAt;
      tail.m_nLength = pos - breakAt;
      tail.m_rc = {0, line * lineHeight, moved, line * lineHeight + lineHeight};
      segment = tail;
      x = moved;
    } else {
      flush(true);
      newLine(pos);
      start(pos, 0);
    }
    m_nWidthSinceBreak = x - breakX;
  }
  flush(true);
  m_nCurrentPos = pos;

  if (alignment == kCentre || alignment == kRight) {
    for (int l = 0; l < m_nLineCount; ++l) {
      int right = 0;
      for (const CDUIColorStaticSegment& s : m_Segments)
        if (s.m_rc.top == l * lineHeight) right = std::max(right, s.m_rc.right);
      const int shift = alignment == kCentre ? (available - right) / 2 : available - right;
      for (CDUIColorStaticSegment& s : m_Segments)
        if (s.m_rc.top == l * lineHeight) {
          s.m_rc.left += shift;
          s.m_rc.right += shift;
        }
    }
  }

  UpdateRects();
  m_ScrollBar.SetTrackRange(0, m_nLineCount);
  m_bScrollBarShown = !m_bNoScrollBar && static_cast<std::int64_t>(m_nLineCount) * m_nLineHeight > m_height;
  if (m_bScrollToEnd)
    m_ScrollBar.SetPosition(m_nLineCount - m_ScrollBar.GetPageSize());
  else
    m_ScrollBar.SetPosition(0);
  return true;
}

bool CDUIColorStatic::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (m_bEnabled && m_bVisible && m_bScrollBarShown)
    return m_ScrollBar.HandleKeyboard(message, wParam, lParam);
  return false;
}

bool CDUIColorStatic::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
  if (!m_bEnabled || !m_bVisible || m_pDialog == nullptr) return false;
  if (m_bScrollBarShown && m_ScrollBar.HandleMouse(message, x, y, wParam, lParam)) return true;
  const bool over = ContainsPoint(x, y);
  switch (message) {
    case platform::wm::MouseMove:
      if (over) {
        if (m_bTooltipOn && m_pTooltip != nullptr && m_pDialog->m_pManager != nullptr)
          m_pDialog->m_pManager->ShowTooltip(m_pTooltip, this, 0);
        m_pDialog->SendEvent(kDUIEventColorStaticMouseMove, true, this);
      }
      return false;
    case platform::wm::LButtonDown:
      AskForFocus();
      if (!over) return false;
      m_pDialog->SendEvent(kDUIEventColorStaticLButtonDown, true, this);
      CaptureMouse();
      return true;
    case platform::wm::LButtonUp:
      if (over) m_pDialog->SendEvent(kDUIEventColorStaticLButtonUp, true, this);
      ReleaseMouse();
      return true;
    case platform::wm::MouseWheel:
      if (m_bScrollBarShown && over)
        m_ScrollBar.Scroll(-(DUIHighWordSigned(static_cast<std::intptr_t>(wParam)) / 120) *
                           DUIServices::Input().GetWheelScrollLines());
      return true;
    default:
      return false;
  }
}

void CDUIColorStatic::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  const int state = m_bEnabled ? kDUIStateNormal : kDUIStateDisabled;
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  if (InFrameMode()) {
    DrawFrameParts(drawIndex, elapsedSeconds, element->m_TextureColor.m_States[state]);
  } else if (ShouldDrawTexture(element)) {
    element->m_TextureColor.Blend(state, elapsedSeconds, kBackgroundRate);
    if (m_bTextureAlphaOverride) element->m_TextureColor.m_Current[3] = m_fTextureAlpha;
    m_pDialog->DrawSprite(drawIndex, element, m_rcBoundingBox);
  }
  if (m_nLineCount == 0 || m_Segments.empty()) return;

  const int first = std::max(m_ScrollBar.GetPosition(), 0);
  const std::int64_t scrollTop = static_cast<std::int64_t>(first) * m_nLineHeight;
  const std::int64_t viewBottom = m_rcLayout.Height() + scrollTop;
  IDUIResourceManager* manager = m_pDialog->m_pManager;
  CDUIElement* picture = GetElement(1);
  const std::uint32_t now = DUIServices::Input().GetTickCount();
  for (CDUIColorStaticSegment& segment : m_Segments) {
    if (segment.m_rc.bottom <= scrollTop) continue;
    if (m_nLineCount > 1 ? segment.m_rc.top + m_nLineHeight > viewBottom : segment.m_rc.top >= viewBottom)
      continue;
    const int dy = static_cast<int>(-scrollTop) + m_rcLayout.top;
    DUIRect r{DUIClampedSum(segment.m_rc.left, m_rcLayout.left), DUIClampedSum(segment.m_rc.top, dy),
              DUIClampedSum(segment.m_rc.right, m_rcLayout.left), DUIClampedSum(segment.m_rc.bottom, dy)};
    r = Clipped(r, m_rcLayout);
    if (!segment.m_bEmoticon) {
      element->m_FontColor.SetCurrent(PackColor(segment.m_Color));
      if (m_bTextAlphaOverride) element->m_FontColor.m_Current[3] = m_fTextAlpha;
      r.right = DUIClampedSum(r.right, m_nLineHeight);
      m_pDialog->DrawText(m_strText + segment.m_nStart, element, r, &m_TextEffect, segment.m_nLength);
      continue;
    }
    if (picture == nullptr || manager == nullptr) continue;
    if (!manager->SetEmoticonElement(picture, segment.m_bySheet, segment.m_nFrame)) continue;
    DUIAdvanceEmoticon(segment, now);
    picture->m_TextureColor.SetCurrent(picture->m_TextureColor.m_States[kDUIStateNormal]);
    if (m_bLargeEmoticons) {
      r.right = DUIClampedSum(r.left, kLargeEmoticon);
      r.bottom = DUIClampedSum(r.top, kLargeEmoticon);
    } else {
      r.right = DUIClampedSum(r.left, kSmallEmoticon);
    }
    m_pDialog->DrawSprite(drawIndex, picture, r, manager->GetTextureNode(picture->m_nTextureIndex));
  }
  if (m_bScrollBarShown && !m_bNoScrollBar) m_ScrollBar.Render(nullptr, elapsedSeconds, drawIndex);
}
