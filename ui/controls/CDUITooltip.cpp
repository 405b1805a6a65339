#include "ui/controls/CDUITooltip.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr DUIRect kBoxTexture{196, 137, 238, 179};
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kSeparatorGrey = 0xFF969696u;
constexpr int kTitleColors[4] = {19, 19, 28, 30};
constexpr int kInterfaceFontEntry = 1;
constexpr int kEmoticonWidth = 15;
constexpr int kEdge = 9;

std::uint32_t TextColor(int code) {
  return DUIServices::s_pClient != nullptr ? DUIServices::s_pClient->GetTextColor(code)
                                           : static_cast<std::uint32_t>(code);
}

void SetNormalFontColor(CDUIElement& element, std::uint32_t color) {
  element.m_FontColor.m_States[kDUIStateNormal] = color;
  element.m_FontColor.SetCurrent(color);
}
}  // namespace

CDUITooltip::CDUITooltip() {
  m_strText[0] = 0;
  m_strTitle[0] = 0;
  for (auto& text : m_strTexts) text[0] = 0;
}

CDUITooltip::~CDUITooltip() {
  for (int i = 0; i < m_FrameParts.GetSize(); ++i) delete m_FrameParts.GetAt(i);
  m_FrameParts.RemoveAll();
}

bool CDUITooltip::Init(IDUIResourceManager* manager) {
  m_pManager = manager;
  for (CDUIDialog* dialog : {&m_DrawDialog, &m_RichDialog}) {
    dialog->Init(manager, false);
    dialog->m_nID = kDialogId;
  }
  m_ElementA.SetFont(0, kWhite, kDUIFormatTopLeft);
  m_ElementA.SetTexture(0, &kBoxTexture, kWhite);

  int titleFont = 0;
  m_RichDialog.SetFont(&titleFont, u"Sorvik15", 14, 400);
  m_ElementB.SetFont(titleFont, kWhite, kDUIFormatTopLeft);
  SetNormalFontColor(m_ElementB, TextColor(kTitleColors[1]));

  int sectionFont = 0;
  std::u16string face;
  int height = 0;
  if (DUIServices::s_pClient != nullptr &&
      DUIServices::s_pClient->GetFontEntry(kInterfaceFontEntry, &face, &height))
    m_RichDialog.SetFont(&sectionFont, face.c_str(), height, 400);
  m_ElementC.SetFont(sectionFont, kWhite, kDUIFormatTopLeft);
  m_ElementD.m_TextureColor.m_States[kDUIStateNormal] = kSeparatorGrey;

  for (int i = 0; i < 4; ++i) {
    auto* text = new (std::nothrow) CDUIColorStatic(&m_RichDialog);
    if (text == nullptr) return false;
    if (m_RichDialog.AddControl(text) != kDUI_OK) {
      delete text;
      return false;
    }
    m_pStatics[i] = text;
    CDUIElement element;
    element.SetFont(i == 0 ? titleFont : sectionFont, kWhite, kDUIFormatTopLeft);
    element.m_nTextureIndex = -1;
    text->SetElement(0, &element);
    text->SetFontHeight(i == 0 ? 15 : 13);
    text->SetLineSpacing(4);
    text->SetNoScrollBar(true);
    text->SetTextColor(i == 0 ? m_ElementB.m_FontColor.m_States[kDUIStateNormal]
                              : m_ElementC.m_FontColor.m_States[kDUIStateNormal]);
  }
  return true;
}

void CDUITooltip::SetKindColors(int colorKind, std::uint32_t color, int textSelector) {
  m_nTextSelector = textSelector;
  if (colorKind <= 0 || colorKind > 3) {
    SetNormalFontColor(m_ElementA, color);
    return;
  }
  SetNormalFontColor(m_ElementB, TextColor(kTitleColors[colorKind]));
  SetNormalFontColor(m_ElementC, color);
}

void CDUITooltip::Reset(int how) {
  if (m_pOwner == nullptr) return;
  if (how < 0) {
    m_pOwner = nullptr;
    m_strText[0] = 0;
    m_nLineCount = 0;
    m_Runs.clear();
  }
  if (how <= 0) {
    m_strText[0] = 0;
    m_nLineCount = 0;
    if (how == 0) return;
  }
  m_strTitle[0] = 0;
  for (auto& text : m_strTexts) text[0] = 0;
  m_nTitleLines = 0;
  for (int& lines : m_nSectionLines) lines = 0;
  for (CDUIColorStatic* text : m_pStatics)
    if (text != nullptr) text->ClearLayout();
  m_bRichPending = true;
}

void CDUITooltip::ForgetDialog(CDUIDialog* dialog) {
  if (m_pOwner != nullptr && m_pOwner->m_pDialog == dialog) m_pOwner = nullptr;
}

bool CDUITooltip::SetText(const char16_t* text, CDUIControl* owner, int colorKind) {
  if (owner == nullptr) return false;
  if (colorKind <= 0 && text == nullptr) return false;
  m_pOwner = owner;
  m_nColorKind = colorKind > 3 || colorKind < 0 ? 0 : colorKind;
  const DUIPoint mouse = m_pManager != nullptr ? m_pManager->GetCursor() : DUIPoint{};
  m_x = mouse.x + 32;
  m_y = mouse.y + 32;
  if (m_nColorKind == 0) {
    LayoutSimple(text);
    Reset(1);
  } else {
    if (m_bRichPending) LayoutRich();
    Reset(0);
  }
  for (int i = 0; i < m_FrameParts.GetSize(); ++i) delete m_FrameParts.GetAt(i);
  m_FrameParts.RemoveAll();
  if (DUIServices::s_pLook != nullptr)
    DUIServices::s_pLook->BuildFrameParts(m_DrawDialog, kDUIFrameGrid, &m_FrameParts,
                                          m_ElementA.m_nTextureIndex, m_ElementA.m_rcTexture, GetBox());
  return true;
}

void CDUITooltip::LayoutSimple(const char16_t* text) {
  char16_t copy[kTextCapacity];
  DUICopyText(copy, kTextCapacity, text);
  if (m_pManager != nullptr) m_pManager->TranslateEmoticons(copy, kTextCapacity);
  if (std::u16string_view(copy) == std::u16string_view(m_strText)) return;
  std::memcpy(m_strText, copy, sizeof(copy));
  BuildRuns();
  const int length = static_cast<int>(DUITextLength(m_strText, kTextCapacity));
  m_nLineCount = 1;
  for (int i = 0; i < length; ++i)
    if (m_strText[i] == u'\n' && length - i - 1 >= 2) ++m_nLineCount;
  DUIRect rect;
  if (m_DrawDialog.CalcTextRect(text, &m_ElementA, &rect, -1) == kDUI_OK) {
    m_width = rect.Width();
    m_height = rect.Height();
  } else {
    m_width = 0;
    m_height = 0;
  }
}

void CDUITooltip::BuildRuns() {
  m_Runs.clear();
  const int length = static_cast<int>(DUITextLength(m_strText, kTextCapacity));
  int line = 0;
  Run run;
  const auto flush = [&](int end) {
    if (end > run.m_nStart) {
      run.m_nLength = end - run.m_nStart;
      run.m_nLine = line;
      m_Runs.push_back(run);
    }
  };
  run.m_nStart = 0;
  for (int i = 0; i < length;) {
    if (m_strText[i] == u'\n') {
      flush(i);
      if (length - i - 1 >= 2) ++line;
      run = Run{};
      run.m_nStart = ++i;
      continue;
    }
    int sheet = 0;
    int number = 0;
    if (m_strText[i] == u'{' && DUIReadEmoticonTag(m_strText, length, i, &sheet, &number)) {
      flush(i);
      const std::int32_t* durations = nullptr;
      if (m_pManager != nullptr)
        if (const CDUIEmoticon* found = m_pManager->FindEmoticon({m_strText + i, kDUIEmoticonTagLength}))
          durations = found->m_Durations;
      Run picture;
      DUIMakeEmoticonSegment(picture, i, sheet, number, durations);
      picture.m_nLine = line;
      m_Runs.push_back(picture);
      i += kDUIEmoticonTagLength;
      run = Run{};
      run.m_nStart = i;
      continue;
    }
    ++i;
  }
  flush(length);
}

bool CDUITooltip::SetRichText(const char16_t* title, const char16_t* const texts[6]) {
  if (title == nullptr || texts == nullptr || texts[0] == nullptr || texts[1] == nullptr ||
      texts[2] == nullptr)
    return false;
  const auto same = [](const char16_t* given, const char16_t* stored, int capacity) {
    return std::u16string_view(given, DUITextLength(given, capacity - 1)) == std::u16string_view(stored);
  };
  if (same(title, m_strTitle, kTitleCapacity) && same(texts[0], m_strTexts[0], kTextCapacity) &&
      same(texts[1], m_strTexts[1], kTextCapacity) && same(texts[2], m_strTexts[2], kTextCapacity))
    return false;
  DUICopyText(m_strTitle, kTitleCapacity, title);
  for (int i = 0; i < kSections; ++i)
    DUICopyText(m_strTexts[i], kTextCapacity, texts[i] != nullptr ? texts[i] : u"");
  m_nTitleLines = WrapText(kWrapWidth, &m_ElementB, m_strTitle, kTitleCapacity);
  for (int i = 0; i < 3; ++i)
    m_nSectionLines[i] = WrapText(kWrapWidth, &m_ElementC, m_strTexts[i], kTextCapacity);
  for (CDUIColorStatic* text : m_pStatics)
    if (text != nullptr) text->ClearLayout();
  m_bRichPending = true;
  return true;
}

int CDUITooltip::WrapText(int width, CDUIElement* element, char16_t* text, int bufferSize) {
  if (text == nullptr || bufferSize <= 0 || text[0] == 0) return 0;
  int lines = 1;
  std::u16string current;
  for (int i = 0; i < bufferSize && text[i] != 0; ++i) {
    const int rest =
        static_cast<int>(DUITextLength(text + i + 1, static_cast<std::size_t>(bufferSize - i - 1)));
    if (text[i] == u'\n' && rest >= 2) {
      current.clear();
      ++lines;
      continue;
    }
    current.push_back(text[i]);
    if (current.size() < 13 || m_RichDialog.GetTextWidth(current.c_str(), element, -1) < width) continue;
    // A line feed before this character; the buffer's last character drops out.
    if (i + 1 >= bufferSize - 1) break;
    std::memmove(text + i + 1, text + i, sizeof(char16_t) * static_cast<std::size_t>(bufferSize - 2 - i));
    text[bufferSize - 1] = 0;
    text[i] = u'\n';
    ++i;
    current.assign(1, text[i]);
    ++lines;
  }
  return lines;
}

void CDUITooltip::LayoutRich() {
  ++m_nRichLayouts;
  m_width = kRichWidth;
  int height = 0;
  const std::uint32_t titleColor = m_nTextSelector == 0 ? m_ElementB.m_FontColor.m_States[kDUIStateNormal]
                                                        : m_ElementC.m_FontColor.m_States[kDUIStateNormal];
  if (m_nTitleLines > 0 && m_pStatics[0] != nullptr) {
    const int h = m_nTitleLines * 15 + 12;
    m_pStatics[0]->SetLocation(0, height);
    m_pStatics[0]->SetSize(kWrapWidth, h);
    m_pStatics[0]->SetTextColor(titleColor);
    m_pStatics[0]->SetText(m_strTitle, CDUIColorStatic::kLeft);
    height += h;
  }
  for (int i = 0; i < 3; ++i) {
    CDUIColorStatic* section = m_pStatics[i + 1];
    if (m_nSectionLines[i] <= 0 || section == nullptr) continue;
    const int h = m_nSectionLines[i] * 16 + (i == 2 ? 28 : 12);
    section->SetLocation(0, height);
    section->SetSize(kWrapWidth, h);
    section->SetTextColor(m_ElementC.m_FontColor.m_States[kDUIStateNormal]);
    section->SetText(m_nTextSelector == 0 ? m_strTexts[i + 3] : m_strTexts[i], CDUIColorStatic::kLeft);
    height += h;
  }
  m_height = height;
  m_RichDialog.SetLocationAndSize(0, 0, m_width, m_height);
  m_bRichPending = false;
}

void CDUITooltip::Render(float elapsedSeconds) {
  static ProfileLabel label("CDUITooltip::Render");
  ProfileScope scope(label);
  if (m_pOwner == nullptr || m_pManager == nullptr) return;
  CDUIDialog* dialog = m_pOwner->m_pDialog;
  if (dialog == nullptr || !dialog->GetVisible()) return;
  const DUIPoint mouse = m_pManager->GetCursor();
  if (!m_pOwner->ContainsPoint(mouse.x - dialog->m_x, mouse.y - dialog->m_y) || !m_pOwner->GetVisible())
    return;

  const int screenWidth = DUIServices::s_pClient != nullptr ? DUIServices::s_pClient->GetScreenWidth() : 1024;
  const int screenHeight =
      DUIServices::s_pClient != nullptr ? DUIServices::s_pClient->GetScreenHeight() : 768;
  if (m_x + m_width > screenWidth) m_x -= m_width + 32;
  if (m_y + m_height > screenHeight) m_y -= m_height + 32;

  const DUIRect box = GetBox();
  if (m_ElementA.m_nTextureIndex == -1) {
    m_DrawDialog.DrawRect(box, m_ElementA.m_TextureColor.m_States[kDUIStateNormal]);
  } else {
    const DUIRect framed{box.left - kEdge, box.top - kEdge, box.right + kEdge, box.bottom + kEdge};
    if (DUIServices::s_pLook != nullptr)
      DUIServices::s_pLook->LayoutFrameParts(m_DrawDialog, &m_FrameParts, kDUIFrameGrid, framed);
    m_DrawDialog.DrawFrameElements(0, kDUIFrameGrid, m_FrameParts, 1.0f,
                                   m_ElementA.m_TextureColor.m_States[kDUIStateNormal]);
  }
  if (m_nColorKind == 0)
    DrawSimple(elapsedSeconds);
  else
    DrawRich(elapsedSeconds);
}

void CDUITooltip::DrawSimple(float) {
  if (m_nLineCount <= 0) return;
  m_ElementA.m_FontColor.SetCurrent(m_ElementA.m_FontColor.m_States[kDUIStateNormal]);
  if (!(m_ElementA.m_FontColor.m_Current[3] > 0.0f)) return;
  const int lineHeight = m_height / m_nLineCount;
  const std::uint32_t now = DUIServices::Input().GetTickCount();
  const CDUIElement* defaultPicture = m_DrawDialog.GetDefaultElement(kDUIEditBox, 9);
  CDUIElement picture = defaultPicture != nullptr ? *defaultPicture : CDUIElement{};
  int x = m_x;
  int line = 0;
  for (Run& run : m_Runs) {
    if (run.m_nLine != line) {
      line = run.m_nLine;
      x = m_x;
    }
    const int top = m_y + line * lineHeight;
    if (run.m_bEmoticon) {
      if (defaultPicture != nullptr &&
          m_pManager->SetEmoticonElement(&picture, run.m_bySheet, run.m_nFrame)) {
        picture.m_TextureColor.SetCurrent(picture.m_TextureColor.m_States[kDUIStateNormal]);
        m_DrawDialog.DrawSprite(0, &picture, {x, top, x + kEmoticonWidth, top + lineHeight / 2},
                                m_pManager->GetTextureNode(picture.m_nTextureIndex));
        DUIAdvanceEmoticon(run, now);
      }
      x += kEmoticonWidth;
      continue;
    }
    const char16_t* text = m_strText + run.m_nStart;
    const int width = m_DrawDialog.GetTextWidth(text, &m_ElementA, run.m_nLength);
    const DUIRect rect{x, top, x + width, top + lineHeight};
    const float alpha = m_ElementA.m_FontColor.m_Current[3];
    const std::uint32_t color = m_ElementA.m_FontColor.CurrentArgb();
    m_ElementA.m_FontColor.SetCurrent(0xFF000000u);
    m_ElementA.m_FontColor.m_Current[3] = alpha;
    m_DrawDialog.DrawText(text, &m_ElementA, {rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1},
                          nullptr, run.m_nLength);
    m_ElementA.m_FontColor.SetCurrent(color);
    m_DrawDialog.DrawText(text, &m_ElementA, rect, nullptr, run.m_nLength);
    x += width;
  }
}

void CDUITooltip::DrawRich(float elapsedSeconds) {
  const std::uint32_t grey = m_ElementD.m_TextureColor.m_States[kDUIStateNormal];
  for (int section : {2, 3}) {
    CDUIColorStatic* text = m_pStatics[section];
    if (text == nullptr || m_nSectionLines[section - 1] <= 0) continue;
    const int y = m_y + text->m_y - 3;
    m_DrawDialog.DrawRect({m_x, y, m_x + 272, y + 1}, grey);
  }
  m_RichDialog.SetLocation(m_x + 6, m_y);
  m_RichDialog.OnRender(elapsedSeconds, kDialogId);
}
