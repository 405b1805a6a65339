#pragma once
// The description of one cell of an item grid that a window fills: the icon
// (sheet and number), the grid slot, the stack count, a caption drawn on
// the cell, a state tint, the item's reference record and the texts of its
// tooltip. CDUIIconCell is the grid's own heap copy.
#include <cstdint>

#include "game/item/cltItemRequest.h"

class CDUIElement;

struct CDUIItemSlot {
  static constexpr int kCaptionCapacity = 32;
  static constexpr int kNameCapacity = 64;
  static constexpr int kTooltipCapacity = 768;
  static constexpr int kExtraTexts = 6;

  CDUIItemSlot() {
    for (auto& text : m_strExtraTexts) text[0] = 0;
    Clear();
  }

  // Back to an empty cell; the six extra texts are kept.
  void Clear();
  // A given item record is copied with its tooltip kind raised to 0 when
  // negative; texts are cut to their sizes; a null caption clears it.
  void Set(int iconSheet, int iconNumber, int cellIndex, int count, const char16_t* name,
           const char16_t* tooltip, const cltItemRequest* item, const char16_t* caption, int state);
  // A null text is ignored; a null colour is white.
  void SetCaption(const char16_t* text, int format, const std::uint32_t* color);
  // Null texts keep the old ones.
  void SetExtraTexts(const char16_t* const texts[kExtraTexts]);

  char16_t m_strCaption[kCaptionCapacity];
  std::int32_t m_nCaptionFormat;
  bool m_bCaptionShown;
  std::int32_t m_nState;
  std::uint32_t m_dwCaptionColor;
  std::int32_t m_nIconSheet;
  std::int32_t m_nIconNumber;
  std::int32_t m_nCellIndex;
  std::int32_t m_nCount;
  cltItemRequest m_Item;
  char16_t m_strName[kNameCapacity];
  char16_t m_strTooltip[kTooltipCapacity];
  std::uint8_t m_byFlags;
  std::uint8_t m_byTooltip;
  char16_t m_strExtraTexts[kExtraTexts][kTooltipCapacity];
};

struct CDUIIconCell : CDUIItemSlot {
  CDUIIconCell() = default;
  explicit CDUIIconCell(const CDUIItemSlot& slot) : CDUIItemSlot(slot) {}
  // Appends the text (of the given length) to the first three extra texts.
  void AppendExtraTexts(int length, const char16_t* text);
  // The text format of the caption format code: 0 top-left, 1 bottom-right,
  // 2 top-right; other codes leave the element alone.
  void ApplyCaptionFormat(CDUIElement* element) const;
};
