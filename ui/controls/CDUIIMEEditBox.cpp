#include "ui/controls/CDUIIMEEditBox.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUIImeCandidateList.h"
#include "ui/toolkit/CDUIImeComposition.h"
#include "ui/toolkit/CDUIImeLibraries.h"
#include "ui/toolkit/CDUIImeState.h"
#include "ui/toolkit/IDUIResourceManager.h"

namespace {

using Candidates = CDUIImeCandidateList;
using Composition = CDUIImeComposition;
using State = CDUIImeState;

constexpr int kMaxComposition = 255;
constexpr std::uint32_t kCandidateBlockLimit = 0x10000;

DUIImeFunctions& Ime() { return CDUIImeLibraries::Get(); }

bool IsKeyMessage(std::uint32_t message) {
  return message == platform::wm::KeyDown || message == platform::wm::KeyUp ||
         message == platform::wm::SysKeyDown || message == platform::wm::SysKeyUp;
}

bool Inside(const DUIRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool IsChineseLayout() { return State::PrimaryLanguage() == ime::kPrimaryChinese; }
bool IsJapaneseLayout() { return State::PrimaryLanguage() == ime::kPrimaryJapanese; }
bool IsKoreanLayout() { return State::PrimaryLanguage() == ime::kPrimaryKorean; }

}  // namespace

CDUIIMEEditBox::CDUIIMEEditBox(CDUIDialog* dialog) : CDUIEditBox(dialog) {
  Ime().DisableTextFrameService(0xFFFFFFFFu);
  m_Type = kDUIIMEEditBox;
  m_pDialog = dialog;
  State::s_bSystemEnabled = false;
  if (dialog != nullptr && dialog->GetResourceManager() != nullptr)
    State::s_Window = dialog->GetResourceManager()->GetWindow();
}

int CDUIIMEEditBox::FontHeight(int elementIndex) const {
  CDUIElement* element = GetElement(elementIndex);
  CDUIFontNode* font =
      element != nullptr && m_pDialog != nullptr ? m_pDialog->GetFont(element->m_nFontIndex) : nullptr;
  return font != nullptr && font->m_nHeight > 0 ? font->m_nHeight : m_nLineHeight;
}

void CDUIIMEEditBox::Finalise(bool send) {
  DUIInputContext context = Ime().GetContext(State::s_Window);
  if (context == nullptr) return;
  if (State::s_bFinalising) {
    Ime().ReleaseContext(State::s_Window, context);
    return;
  }
  State::s_bFinalising = true;
  if (send) {
    std::u16string text = Composition::Text().GetText();
    if (State::LanguageId() == ime::kLangChineseTraditional && !text.empty() && text.back() == u'\u3000')
      text.pop_back();
    for (char16_t c : text) MsgProc(platform::wm::Char, c, 0);
  }
  Composition::Clear();
  Ime().NotifyIme(context, ime::kNotifyCompositionStr, ime::kCompositionCancel, 0);
  Ime().NotifyIme(context, ime::kNotifyCloseCandidate, 0, 0);
  Ime().ReleaseContext(State::s_Window, context);
  State::s_bFinalising = false;
}

void CDUIIMEEditBox::OnFocusIn() {
  Finalise(false);
  CDUIEditBox::OnFocusIn();
  if (m_bImeEnabled) State::s_bSystemEnabled = true;
  if (State::s_bSystemEnabled && m_bImeEnabled) {
    Ime().AssociateContext(State::s_Window, State::s_SavedContext);
    State::RefreshState();
  } else {
    Ime().AssociateContext(State::s_Window, nullptr);
  }
  if (DUIInputContext context = Ime().GetContext(State::s_Window)) {
    if (!m_bImeEnabled) State::s_nState = State::kOff;
    Ime().ReleaseContext(State::s_Window, context);
    State::RefreshState();
  }
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventImeFocusIn, true, this);
}

void CDUIIMEEditBox::OnFocusOut() {
  CDUIEditBox::OnFocusOut();
  Finalise(true);
  State::s_bSystemEnabled = false;
  Ime().AssociateContext(State::s_Window, nullptr);
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventImeFocusOut, true, this);
}

bool CDUIIMEEditBox::MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (!m_bEnabled || !m_bVisible) return false;
  if (!State::s_bSystemEnabled || !m_bImeEnabled) return CDUIEditBox::MsgProc(message, wParam, lParam);
  switch (message) {
    case ime::kEndComposition:
      Composition::Clear();
      s_bHideCaret = false;
      State::s_bShowReadingWindow = false;
      return false;
    case ime::kComposition:
      ReadComposition(lParam);
      return true;
    case ime::kNotify:
      return HandleNotify(wParam, lParam);
    default:
      break;
  }
  if (IsKeyMessage(message)) {
    const int key = static_cast<int>(wParam);
    std::intptr_t* record = key == platform::vk::Shift     ? &State::s_ShiftParam
                            : key == platform::vk::Control ? &State::s_CtrlParam
                            : key == platform::vk::Menu    ? &State::s_AltParam
                                                           : nullptr;
    if (message == platform::wm::KeyDown || message == platform::wm::SysKeyDown) {
      if (record != nullptr) *record = lParam;
    } else {
      // A modifier recorded as held but no longer down gets its key-up.
      struct Held {
        int key;
        std::intptr_t param;
      };
      const Held held[] = {{platform::vk::Menu, State::s_AltParam},
                           {platform::vk::Control, State::s_CtrlParam},
                           {platform::vk::Shift, State::s_ShiftParam}};
      for (const Held& h : held) {
        if ((static_cast<std::uint32_t>(h.param) & 0x80000000u) == 0 && key != h.key &&
            !Ime().IsKeyPhysicallyDown(h.key)) {
          Ime().PostKeyMessage(
              State::s_Window, platform::wm::KeyUp, static_cast<std::uintptr_t>(h.key),
              static_cast<std::intptr_t>((static_cast<std::uint32_t>(h.param) & 0x01FF0000u) | 0xC0000001u));
          break;
        }
      }
      if (record != nullptr) *record = lParam;
    }
  }
  m_bFollowWrap = true;
  return CDUIEditBox::MsgProc(message, wParam, lParam);
}

void CDUIIMEEditBox::ReadComposition(std::intptr_t flags) {
  DUIInputContext context = Ime().GetContext(State::s_Window);
  if (context == nullptr) return;
  const auto has = [flags](std::uint32_t bit) { return (static_cast<std::uint32_t>(flags) & bit) != 0; };
  if (has(ime::kCursorPos)) {
    const std::int32_t position = Ime().GetCompositionString(context, ime::kCursorPos, nullptr, 0);
    Composition::s_nCaret = std::max(0, position);
  }
  char16_t text[kMaxComposition + 1] = {};
  auto readText = [&](std::uint32_t index) {
    const std::int32_t bytes = Ime().GetCompositionString(context, index, text, kMaxComposition * 2);
    const int length = bytes > 0 ? std::min(bytes / 2, kMaxComposition) : 0;
    text[length] = 0;
    return length;
  };
  if (has(ime::kResultStr)) {
    readText(ime::kResultStr);
    Composition::Text().SetText(text);
    for (int i = 0; text[i] != 0; ++i) MsgProc(platform::wm::Char, text[i], 0);
    Composition::Clear();
  }
  if (has(ime::kCompStr)) {
    const int length = readText(ime::kCompStr);
    Composition::Text().SetText(text);
    if (State::LanguageId() == ime::kLangChineseTraditional && State::OldChineseImeId(0) == 0) {
      if (length > 0) {
        Candidates::ClearEntries();
        for (int i = 0; i < 4 && i < length; ++i) {
          Candidates::s_Entries[i][0] = text[i];
          Candidates::s_Entries[i][1] = 0;
        }
        Candidates::s_nCount = 4;
        Candidates::s_nSelection = Candidates::kNone;
        Candidates::s_nPageSize = Candidates::kEntries;
        Composition::Text().Clear();
        State::s_bShowReadingWindow = true;
        State::DetectReadingOrientation(0);
        Candidates::BuildReadingString();
      } else {
        State::s_bShowReadingWindow = false;
        Candidates::s_nCount = 0;
      }
    }
    RestartBlink();
  }
  if (has(ime::kCompAttr)) {
    const std::int32_t bytes = Ime().GetCompositionString(context, ime::kCompAttr, Composition::s_Attributes,
                                                          Composition::kSize - 1);
    Composition::s_Attributes[std::clamp(bytes, 0, Composition::kSize - 1)] = 0;
  }
  if (has(ime::kCompClause)) {
    const std::int32_t bytes = Ime().GetCompositionString(context, ime::kCompClause, Composition::s_Clauses,
                                                          (Composition::kSize - 1) * 4);
    Composition::s_Clauses[std::clamp(bytes / 4, 0, Composition::kSize - 1)] = 0;
  }
  Ime().ReleaseContext(State::s_Window, context);
}

void CDUIIMEEditBox::ReadCandidateList() {
  DUIInputContext context = Ime().GetContext(State::s_Window);
  if (context == nullptr) return;
  const std::uint32_t size = Ime().GetCandidateList(context, 0, nullptr, 0);
  if (size > 0 && size <= kCandidateBlockLimit) {
    std::vector<std::uint8_t> block(size);
    const std::uint32_t read = Ime().GetCandidateList(context, 0, block.data(), size);
    DUICandidatePage page;
    if (read > 0 && Candidates::ReadBlock(block.data(), std::min(read, size), &page)) {
      const std::size_t bytes = std::min(read, size);
      Candidates::s_nSelection = page.selection;
      Candidates::s_nCount = page.count;
      Candidates::s_nPageSize = std::min<std::uint32_t>(page.pageSize, Candidates::kEntries);
      std::uint32_t pageStart = page.pageStart;
      if ((IsJapaneseLayout() || IsChineseLayout()) && Candidates::s_nPageSize > 0)
        pageStart = page.selection / Candidates::s_nPageSize * Candidates::s_nPageSize;
      const bool noOldIme = State::OldChineseImeId(0) == 0;
      if (State::LanguageId() == ime::kLangChineseSimplified && noOldIme)
        Candidates::s_nSelection = Candidates::kNone;
      else
        Candidates::s_nSelection = page.selection - pageStart;
      Candidates::FillEntries(block.data(), bytes, pageStart, Candidates::s_nPageSize,
                              State::s_bVerticalCandidates);
      const std::uint32_t left = page.count > page.pageStart ? page.count - page.pageStart : 0;
      Candidates::s_nCount =
          std::min({left, page.pageSize, static_cast<std::uint32_t>(Candidates::kEntries)});
      if (IsKoreanLayout() || (State::LanguageId() == ime::kLangChineseTraditional && noOldIme))
        Candidates::s_nSelection = Candidates::kNone;
      if (!State::s_bVerticalCandidates) Candidates::BuildRow();
    }
  }
  Ime().ReleaseContext(State::s_Window, context);
}

bool CDUIIMEEditBox::HandleNotify(std::uintptr_t notification, std::intptr_t parameter) {
  switch (notification) {
    case ime::kOpenCandidate:
    case ime::kChangeCandidate: {
      Composition::Clear();
      if (DUIInputContext context = Ime().GetContext(State::s_Window)) {
        Ime().NotifyIme(context, ime::kNotifyCompositionStr, ime::kCompositionCancel, 0);
        Ime().ReleaseContext(State::s_Window, context);
      }
      Candidates::s_bShown = true;
      ReadCandidateList();
      return true;
    }
    case ime::kCloseCandidate:
      Candidates::s_bShown = false;
      if (!State::s_bShowReadingWindow) {
        Candidates::s_nCount = 0;
        Candidates::ClearEntries();
      }
      return true;
    case ime::kSetConversionMode:
    case ime::kSetOpenStatus:
      State::RefreshState();
      return false;
    case ime::kPrivate: {
      if (!Candidates::s_bShown) State::ReadReadingString();
      const std::uint32_t id = State::OldChineseImeId(0);
      const std::uint32_t version = id >> 16;
      const std::uint16_t language = static_cast<std::uint16_t>(id & 0xFFFF);
      const bool traditional = language == ime::kLangChineseTraditional;
      const bool simplified = language == ime::kLangChineseSimplified;
      if ((traditional && version >= 0x0402 && version <= 0x0404) ||
          (simplified && (version == 0x0401 || version == 0x0402)))
        return parameter == 1 || parameter == 2;
      if ((traditional && version >= 0x0500 && version <= 0x0600) || (simplified && version == 0x0503))
        return parameter == 16 || parameter == 17 || parameter == 26 || parameter == 27 || parameter == 28;
      return false;
    }
    default:
      return true;
  }
}

bool CDUIIMEEditBox::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
  if (message != platform::wm::LButtonDown && message != platform::wm::LButtonDblClk)
    return CDUIEditBox::HandleMouse(message, x, y, wParam, lParam);
  CDUIElement* indicatorElement = GetElement(9);
  const char16_t* composition = Composition::Text().GetText();
  const int compositionLength = Composition::Text().GetLength();
  if (compositionLength > 0 && indicatorElement != nullptr && m_pDialog != nullptr) {
    const int width = m_pDialog->GetTextWidth(composition, indicatorElement, -1);
    const DUIRect box{Composition::s_nOriginX, Composition::s_nOriginY,
                      Composition::s_nOriginX + std::max(0, width), Composition::s_nOriginY + FontHeight(9)};
    if (Inside(box, x, y)) {
      int index = 0;
      for (int right = 0; index < compositionLength; ++index) {
        right += std::max(0, m_pDialog->GetTextWidth(composition + index, indicatorElement, 1));
        if (right >= x - box.left) break;
      }
      if (DUIInputContext context = Ime().GetContext(State::s_Window)) {
        Ime().NotifyIme(context, ime::kNotifyCloseCandidate, 0, 0);
        Ime().ReleaseContext(State::s_Window, context);
      }
      auto clauseOf = [](int position) {
        int clause = 0;
        for (int i = 1; i < Composition::kSize && Composition::s_Clauses[i] != 0; ++i)
          if (static_cast<int>(Composition::s_Clauses[i]) <= position) clause = i;
        return clause;
      };
      if (IsJapaneseLayout() && Composition::s_nFirstTarget >= 0) {
        const int difference = clauseOf(index) - clauseOf(Composition::s_nFirstTarget);
        for (int i = 0; i < std::abs(difference); ++i)
          Ime().PressKey(difference > 0 ? platform::vk::Right : platform::vk::Left);
      } else if (IsChineseLayout() || IsJapaneseLayout()) {
        if (index < compositionLength) ++index;
        const int difference = index - Composition::s_nCaret;
        for (int i = 0; i < std::abs(difference); ++i)
          Ime().PressKey(difference > 0 ? platform::vk::Right : platform::vk::Left);
      }
      return true;
    }
  }
  if (Candidates::s_bShown && Inside(Candidates::s_rcWindow, x, y)) {
    const bool chineseOrKorean = IsChineseLayout() || IsKoreanLayout();
    if (State::s_bVerticalCandidates) {
      const int row = (y - Candidates::s_rcWindow.top) / std::max(1, FontHeight(1));
      if (row >= 0 && static_cast<std::uint32_t>(row) < Candidates::s_nCount) {
        if (chineseOrKorean) {
          Ime().PressKey('1' + row);
        } else if (IsJapaneseLayout()) {
          const int difference = row - static_cast<int>(Candidates::s_nSelection);
          for (int i = 0; i < std::abs(difference); ++i)
            Ime().PressKey(difference > 0 ? platform::vk::Down : platform::vk::Up);
          Ime().PressKey(platform::vk::Right);
          Ime().PressKey(platform::vk::Left);
        }
      }
    } else if (CDUIElement* element = GetElement(1); element != nullptr && m_pDialog != nullptr) {
      const char16_t* row = Candidates::Row().GetText();
      const int length = Candidates::Row().GetLength();
      int index = 0;
      for (int right = 0; index < length; ++index) {
        right += std::max(0, m_pDialog->GetTextWidth(row + index, element, 1));
        if (right >= x - Candidates::s_rcWindow.left) break;
      }
      int candidate = 0;
      int start = 0;
      for (std::uint32_t i = 0;
           i < Candidates::s_nCount && i < static_cast<std::uint32_t>(Candidates::kEntries); ++i) {
        candidate = static_cast<int>(i);
        start += static_cast<int>(DUITextLength(Candidates::s_Entries[i], 30)) + 1;
        if (index < start) break;
      }
      if (chineseOrKorean) Ime().PressKey('1' + candidate);
    }
    return true;
  }
  return CDUIEditBox::HandleMouse(message, x, y, wParam, lParam);
}

void CDUIIMEEditBox::UpdateRects() {
  const int full = m_width;
  m_width = std::max(0, full - m_nIndicatorWidth - 2 * m_nBorder);
  CDUIEditBox::UpdateRects();
  m_width = full;
  m_rcIndicator = {m_rcBoundingBox.right, m_rcBoundingBox.top, DUIClampedSum(m_x, full),
                   m_rcBoundingBox.bottom};
  if (!IsMultiLine()) {
    if (m_rcIndicator.Width() % 2 != 0) ++m_rcIndicator.right;
    if (m_rcIndicator.Height() % 2 != 0) ++m_rcIndicator.bottom;
  } else {
    m_rcIndicator.left += m_nScrollBarWidth;
    m_rcIndicator.right += m_nScrollBarWidth;
  }
  m_rcBoundingBox.right = DUIClampedSum(m_x, full);
}

void CDUIIMEEditBox::Render(void* device, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  if (m_bIndicatorShown && m_nIndicatorWidth == 0) {
    m_nIndicatorWidth = kIndicatorWidth;
    UpdateRects();
  }
  CDUIEditBox::Render(device, elapsedSeconds, drawIndex);
  CDUIElement* element = GetElement(1);
  CDUIFontNode* font = element != nullptr ? m_pDialog->GetFont(element->m_nFontIndex) : nullptr;
  Composition::Text().SetFont(font);
  Candidates::Row().SetFont(font);
  if (!m_bHasFocus) return;
  if (m_bIndicatorShown) DrawIndicator(elapsedSeconds, drawIndex);
  if (!IsReadOnly()) DrawComposition(drawIndex);
  if (State::s_bShowReadingWindow)
    DrawCandidateOrReadingWindow(true, drawIndex);
  else if (Candidates::s_bShown)
    DrawCandidateOrReadingWindow(false, drawIndex);
}

void CDUIIMEEditBox::DrawIndicator(float elapsedSeconds, std::int16_t drawIndex) {
  CDUIElement* element = GetElement(9);
  if (element == nullptr) return;
  element->m_TextureColor.Blend(kDUIStateNormal, elapsedSeconds, kDUIBlendRate);
  DUIRect sprite = m_rcIndicator;
  sprite.bottom = sprite.top + m_nIndicatorHeight;
  m_pDialog->DrawSprite(drawIndex, element, sprite);
  const DUIRect text{m_rcIndicator.left + m_nSpacing, m_rcIndicator.top + m_nSpacing,
                     m_rcIndicator.right - m_nSpacing, m_rcIndicator.bottom - m_nSpacing};
  const bool on = State::s_nState == State::kOn && State::s_bSystemEnabled && m_bImeEnabled;
  element->m_FontColor.SetCurrent(on ? m_IndicatorOnColor : m_IndicatorOffColor);
  m_pDialog->DrawText(on ? State::s_pIndicator : u"En", element, text, nullptr, -1);
}

void CDUIIMEEditBox::DrawComposition(std::int16_t drawIndex) {
  CDUIElement* element = GetElement(0);
  const char16_t* text = Composition::Text().GetText();
  const int length = Composition::Text().GetLength();
  if (element == nullptr || length == 0 || HasStyle(kDUIEditStylePassword)) return;
  const bool multi = IsMultiLine();
  const int caretX =
      multi ? std::max(0, RangeWidth(0, LineStart(m_nCurrentLine) + m_nCaret) - WidthsBefore(m_nCurrentLine))
            : RangeWidth(0, m_nCaret);
  const int firstX = multi ? 0 : RangeWidth(0, m_nFirstVisible);
  const int height = FontHeight(0);
  const int width = std::max(0, m_pDialog->GetTextWidth(text, element, -1));
  DUIRect box{m_rcText.left + caretX - firstX, m_rcText.top, m_rcText.left + caretX - firstX + width,
              m_rcText.top + height};
  if (box.right > m_rcText.right)
    box = {m_rcText.left, box.top + height, m_rcText.left + width, box.bottom + height};
  Composition::s_nOriginX = box.left;
  Composition::s_nOriginY = box.top;
  const int shiftY = multi ? (m_nCurrentLine - m_nFirstVisibleLine) * m_nLineHeight : 0;
  const std::uint32_t normalColor = element->m_FontColor.m_States[kDUIStateNormal];
  // Row by row: as many characters as fit before the right edge.
  struct Placed {
    int row, left, right;
  };
  std::vector<Placed> places(static_cast<std::size_t>(length));
  int at = 0;
  int rowLeft = box.left;
  int rowTop = box.top + shiftY;
  int row = 0;
  while (at < length) {
    int count = 0;
    int rowWidth = 0;
    while (at + count < length) {
      const int w = std::max(0, m_pDialog->GetTextWidth(text + at + count, element, 1));
      if (count > 0 && rowLeft + rowWidth + w > m_rcText.right) break;
      places[static_cast<std::size_t>(at + count)] = {row, rowLeft + rowWidth, rowLeft + rowWidth + w};
      rowWidth += w;
      ++count;
    }
    const DUIRect rowBox{rowLeft, rowTop, rowLeft + rowWidth, rowTop + height};
    if (IsKoreanLayout()) {
      if (m_bCaretOn) m_pDialog->DrawRect(rowBox, m_CompWindowColor);
      element->m_FontColor.SetCurrent(m_bCaretOn ? m_CompTextColor : normalColor);
      m_nCaretShift = rowWidth;
    } else {
      m_pDialog->DrawRect(rowBox, m_CompWindowColor);
      element->m_FontColor.SetCurrent(m_CompTextColor);
    }
    m_pDialog->DrawText(text + at, element, rowBox, nullptr, count);
    at += count;
    rowLeft = m_rcText.left;
    rowTop += height;
    ++row;
  }
  // Targets drawn again over their own background; the composition caret.
  Composition::s_nFirstTarget = -1;
  DUIRect caret{};
  for (int i = 0; i <= length; ++i) {
    if (i < length) {
      const std::uint8_t attribute = Composition::s_Attributes[std::min(i, Composition::kSize - 1)];
      if (attribute == Composition::kTargetConverted || attribute == Composition::kTargetNotConverted) {
        if (Composition::s_nFirstTarget < 0) Composition::s_nFirstTarget = i;
        const Placed& p = places[static_cast<std::size_t>(i)];
        const int top = box.top + shiftY + p.row * height;
        const DUIRect cell{p.left, top, p.right, top + height};
        const bool converted = attribute == Composition::kTargetConverted;
        m_pDialog->DrawRect(cell, converted ? m_TargetBkColor : m_UnconvertedBkColor);
        element->m_FontColor.SetCurrent(converted ? m_TargetTextColor : m_UnconvertedTextColor);
        m_pDialog->DrawText(text + i, element, cell, nullptr, 1);
      }
    }
    if (i == Composition::s_nCaret) {
      const Placed p =
          i < length ? places[static_cast<std::size_t>(i)] : places[static_cast<std::size_t>(length - 1)];
      const int x = i < length ? p.left : p.right;
      const int top = box.top + shiftY + p.row * height;
      caret = {x - 1, top, x + 1, top + height};
    }
  }
  element->m_FontColor.SetCurrent(normalColor);
  if (m_bCaretOn && caret.right > caret.left) {
    if (m_nCaretShift > 3) {
      caret.left += m_nCaretShift;
      caret.right += m_nCaretShift;
    }
    const bool visible = !multi || (caret.top >= m_rcText.top - m_nLineHeight / 2 &&
                                    caret.bottom <= m_rcText.bottom + m_nLineHeight / 2);
    if (visible) m_pDialog->DrawRect(caret, m_CompCaretColor);
  }
}

void CDUIIMEEditBox::DrawCandidateOrReadingWindow(bool reading, std::int16_t drawIndex) {
  CDUIElement* element = GetElement(1) != nullptr ? GetElement(1) : GetElement(0);
  if (element == nullptr) return;
  const int rows = reading ? 4 : 10;
  const std::uint32_t textColor = reading ? m_ReadingTextColor : m_CandidateTextColor;
  const std::uint32_t windowColor = reading ? m_ReadingWindowColor : m_CandidateWindowColor;
  const std::uint32_t selTextColor = reading ? m_ReadingSelTextColor : m_CandidateSelTextColor;
  const std::uint32_t selBkColor = reading ? m_ReadingSelBkColor : m_CandidateSelBkColor;
  const char16_t* composition = Composition::Text().GetText();
  int offset = 0;
  if (!(State::LanguageId() == ime::kLangChineseTraditional && State::OldChineseImeId(0) == 0)) {
    const int upTo = IsJapaneseLayout() ? std::max(0, Composition::s_nFirstTarget) : Composition::s_nCaret;
    offset = upTo > 0 ? std::max(0, m_pDialog->GetTextWidth(composition, element, upTo)) : 0;
  }
  const bool vertical = reading ? !State::s_bHorizontalReading : State::s_bVerticalCandidates;
  const int fontHeight = FontHeight(1);
  int width = 0;
  int rowHeight = fontHeight;
  const char16_t* horizontal = reading ? Candidates::s_HorizontalReading : Candidates::Row().GetText();
  if (vertical) {
    for (std::uint32_t i = 0;
         i < Candidates::s_nCount && i < static_cast<std::uint32_t>(Candidates::kEntries); ++i)
      width = std::max(width, m_pDialog->GetTextWidth(Candidates::s_Entries[i], element, -1));
  } else {
    width = std::max(0, m_pDialog->GetTextWidth(horizontal, element, -1));
  }
  const int height = vertical ? rowHeight * rows : rowHeight;
  const int originX = Composition::s_nOriginX;
  const int originY = Composition::s_nOriginY;
  const int dialogWidth = m_pDialog->m_width;
  const int dialogHeight = m_pDialog->m_height;
  // First fit wins: below, above, right of the caret, left of the origin, the left edge.
  DUIRect window{originX + offset, originY + fontHeight, originX + offset + width,
                 originY + fontHeight + height};
  if (window.right > dialogWidth) {
    window.left -= window.right - dialogWidth;
    window.right = dialogWidth;
  }
  if (window.bottom > dialogHeight) {
    window = {window.left, originY - height, window.right, originY};
    if (window.top < 0) {
      const int caretX = originX + offset;
      window = {caretX, 0, caretX + width, height};
      if (window.right > dialogWidth) {
        window = {originX + offset - width, 0, originX + offset, height};
        if (window.left < 0) window = {0, 0, width, height};
      }
    }
  }
  if (!reading) Candidates::s_rcWindow = window;
  m_pDialog->DrawRect(window, windowColor);
  if (vertical) {
    for (std::uint32_t i = 0; i < Candidates::s_nCount && i < static_cast<std::uint32_t>(rows); ++i) {
      const DUIRect line{window.left, window.top + static_cast<int>(i) * rowHeight, window.right,
                         window.top + static_cast<int>(i + 1) * rowHeight};
      const bool selected = i == Candidates::s_nSelection;
      if (selected) m_pDialog->DrawRect(line, selBkColor);
      element->m_FontColor.SetCurrent(selected ? selTextColor : textColor);
      m_pDialog->DrawText(Candidates::s_Entries[i], element, line, nullptr, -1);
    }
  } else {
    element->m_FontColor.SetCurrent(textColor);
    m_pDialog->DrawText(horizontal, element, window, nullptr, -1);
    if (!reading && Candidates::s_nHighlightLength > 0) {
      const int left = Candidates::s_nHighlightStart > 0
                           ? m_pDialog->GetTextWidth(horizontal, element, Candidates::s_nHighlightStart)
                           : 0;
      const int right = m_pDialog->GetTextWidth(
          horizontal, element, Candidates::s_nHighlightStart + Candidates::s_nHighlightLength);
      const DUIRect part{window.left + left, window.top, window.left + right, window.bottom};
      m_pDialog->DrawRect(part, selBkColor);
      element->m_FontColor.SetCurrent(selTextColor);
      m_pDialog->DrawText(horizontal + Candidates::s_nHighlightStart, element, part, nullptr,
                          Candidates::s_nHighlightLength);
    }
  }
  (void)drawIndex;
}
