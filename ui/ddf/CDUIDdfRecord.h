#pragma once
// One record of a dialog description: the root record of a dialog or one
// control, as read from one line of a .ddf file.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"

enum DUIDdfKind : std::int32_t {
  kDdfUnknown = -1,
  kDdfDialog = 0,
  kDdfButton = 1,
  kDdfComboBox = 2,
  kDdfEditBox = 3,
  kDdfStaticText = 4,
  kDdfColorStatic = 5,
  kDdfSlider = 6,
  kDdfImageStatic = 7,
  kDdfListBox = 8,
  kDdfListView = 9,
  kDdfCheckBox = 10,
  kDdfRadioButton = 11,
  kDdfOutline = 12,
  kDdfIMEEdit = 13,
};

struct CDUIDdfRecord {
  std::int32_t m_nKind = 0;
  char16_t m_szName[32] = {};
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  std::int32_t m_nField7 = 0;
  std::int32_t m_nField8 = 0;
  char16_t m_szTexture[128] = {};  // a field keeps at most 127 characters
  std::int32_t m_nField11 = 0;
  std::uint8_t m_byDrawMode = 0;
  std::int32_t m_nSliceCount = 0;
  char16_t m_szSecondName[32] = {};
  std::int32_t m_nField12 = 0;
  std::int32_t m_nFontHeight = 0;
  std::int32_t m_nFontWeight = 0;
  std::uint8_t m_byRed = 0;
  std::uint8_t m_byGreen = 0;
  std::uint8_t m_byBlue = 0;
  DUIRect m_rcTexture;
  std::int32_t m_nAlpha = 0;

  // Kind-specific values.
  std::uint8_t m_byDraggable = 0;       // dialog, field 17
  std::uint8_t m_byCaptionButtons = 0;  // dialog, field 18
  std::int32_t m_nField15 = 0;
  char16_t m_szTextId[33] = {};    // text-table id, as written (at most 32 characters)
  std::uint8_t m_byFlagA = 0;      // button 17, edit 17, colour static 26 (inverted)
  std::uint8_t m_byFlagB = 0;      // edit 18
  std::int32_t m_nDropHeight = 0;  // combo box 16
  std::int32_t m_nComboField17 = 0;
  std::int32_t m_nRowHeight = 0;  // list box 18
  std::uint8_t m_byListFlag16 = 0;
  std::uint8_t m_byListFlag17 = 0;
  std::uint8_t m_byListFlag19 = 0;
  std::uint8_t m_byDirectSelect = 0;  // list view 16
  std::uint8_t m_byViewFlag17 = 0;
  std::uint8_t m_byViewFlag18 = 0;
  std::int32_t m_nViewValue19 = 0;
  std::int32_t m_nViewValue20 = 0;
  std::int32_t m_nCellLeft = 0;
  std::int32_t m_nCellTop = 0;
  std::int32_t m_nGapX = 0;
  std::int32_t m_nGapY = 0;
  std::int32_t m_nCellWidth = 0;
  std::int32_t m_nCellHeight = 0;
  std::int32_t m_nRadioGroup = 0;  // radio button 17
};
