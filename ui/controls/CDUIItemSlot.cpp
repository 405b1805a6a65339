#include "ui/controls/CDUIItemSlot.h"

#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUIElement.h"

void CDUIItemSlot::Clear() {
  m_strCaption[0] = 0;
  m_nCaptionFormat = 1;
  m_bCaptionShown = false;
  m_nState = 0;
  m_dwCaptionColor = 0xFFFFFFFFu;
  m_nIconSheet = 0;
  m_nIconNumber = 0;
  m_nCellIndex = 0;
  m_nCount = 0;
  ClearItemRequest(m_Item);
  m_Item.m_nTooltipKind = 0;
  m_strName[0] = 0;
  m_strTooltip[0] = 0;
  m_byFlags = 0;
  m_byTooltip = 0;
}

void CDUIItemSlot::Set(int iconSheet, int iconNumber, int cellIndex, int count, const char16_t* name,
                       const char16_t* tooltip, const cltItemRequest* item, const char16_t* caption,
                       int state) {
  m_nIconSheet = iconSheet;
  m_nIconNumber = iconNumber;
  m_nCellIndex = cellIndex;
  m_nCount = count;
  if (name != nullptr) DUICopyText(m_strName, kNameCapacity, name);
  if (tooltip != nullptr) DUICopyText(m_strTooltip, kTooltipCapacity, tooltip);
  if (item != nullptr) {
    m_Item = *item;
    if (m_Item.m_nTooltipKind < 0) m_Item.m_nTooltipKind = 0;
  }
  if (caption != nullptr)
    DUICopyText(m_strCaption, kCaptionCapacity, caption);
  else
    m_strCaption[0] = 0;
  m_nState = state;
}

void CDUIItemSlot::SetCaption(const char16_t* text, int format, const std::uint32_t* color) {
  if (text == nullptr) return;
  DUICopyText(m_strCaption, kCaptionCapacity, text);
  m_nCaptionFormat = format;
  m_dwCaptionColor = color != nullptr ? *color : 0xFFFFFFFFu;
  m_bCaptionShown = true;
}

void CDUIItemSlot::SetExtraTexts(const char16_t* const texts[kExtraTexts]) {
  if (texts == nullptr) return;
  for (int i = 0; i < kExtraTexts; ++i)
    if (texts[i] != nullptr) DUICopyText(m_strExtraTexts[i], kTooltipCapacity, texts[i]);
}

void CDUIIconCell::AppendExtraTexts(int length, const char16_t* text) {
  if (text == nullptr || length <= 0) return;
  for (int i = 0; i < 3; ++i) {
    char16_t* target = m_strExtraTexts[i];
    const std::size_t used = DUITextLength(target, kTooltipCapacity - 1);
    std::size_t j = 0;
    for (; j < static_cast<std::size_t>(length) && used + j < kTooltipCapacity - 1 && text[j] != 0; ++j)
      target[used + j] = text[j];
    target[used + j] = 0;
  }
}

void CDUIIconCell::ApplyCaptionFormat(CDUIElement* element) const {
  if (element == nullptr) return;
  switch (m_nCaptionFormat) {
    case 0:
      element->m_dwTextFormat = 0;
      break;
    case 1:
      element->m_dwTextFormat = 10;
      break;
    case 2:
      element->m_dwTextFormat = 2;
      break;
    default:
      break;
  }
}
