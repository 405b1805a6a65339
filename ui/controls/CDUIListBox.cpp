#include "ui/controls/CDUIListBox.h"

#include <algorithm>
#include <new>

#include "platform/Window.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr char16_t kCommonTexture[] = u"DUI/common/Common_dxutcontrols.tga";
constexpr DUIRect kHoverRect{202, 199, 228, 225};
constexpr DUIRect kSelectionRect{200, 197, 230, 227};
constexpr std::uint32_t kHoverColor = 0x9BFFFFFFu;
constexpr int kEmoticonSize = 15;
// Mouse-message key flags.
constexpr std::uintptr_t kMouseShift = 0x0004;
constexpr std::uintptr_t kMouseControl = 0x0008;

int SetDialogTexture(CDUIDialog* dialog, const char16_t* fileName) {
  if (dialog == nullptr || fileName == nullptr || fileName[0] == 0) return -1;
  const int slot = dialog->m_Textures.GetSize();
  if (dialog->SetTexture(slot, fileName) != kDUI_OK) return -1;
  return slot;
}
}  // namespace

CDUIListBox::CDUIListBox(CDUIDialog* dialog) : CDUIControl(dialog), m_ScrollBar(dialog) {
  m_Type = kDUIListBox;
  m_pDialog = dialog;
  std::fill(std::begin(m_ColumnFormats), std::end(m_ColumnFormats), kDUIFormatCenter);
}

CDUIListBox::~CDUIListBox() {
  ClearItems();
  for (int i = 0; i < m_SelectionParts.GetSize(); ++i) delete m_SelectionParts.GetAt(i);
  m_SelectionParts.RemoveAll();
}

DUIResult CDUIListBox::OnInit() {
  return m_pDialog != nullptr ? m_pDialog->InitControl(&m_ScrollBar) : kDUI_OK;
}

void CDUIListBox::SetRowHeight(std::int16_t height) {
  m_nListSetting = height;
  UpdateRects();
}

void CDUIListBox::SetBorder(int border, int margin) {
  m_nBorder = border;
  m_nMargin = margin;
  UpdateRects();
}

void CDUIListBox::UpdateRects() {
  CDUIControl::UpdateRects();
  if (m_pHeader != nullptr && m_pHeader->m_bVisible)
    m_rcBoundingBox.top = DUIClampedSum(m_rcBoundingBox.top, m_pHeader->m_nHeight);
  m_rcSelection = m_rcBoundingBox;
  if (m_bScrollBarShown)
    m_rcSelection.right = DUIClampedSum(m_rcSelection.right, -static_cast<std::int64_t>(m_nScrollBarWidth));
  m_rcSelection = {DUIClampedSum(m_rcSelection.left, m_nBorder), DUIClampedSum(m_rcSelection.top, m_nBorder),
                   DUIClampedSum(m_rcSelection.right, -static_cast<std::int64_t>(m_nBorder)),
                   DUIClampedSum(m_rcSelection.bottom, -static_cast<std::int64_t>(m_nBorder))};
  m_rcText = m_rcSelection;
  m_rcText.left = DUIClampedSum(m_rcText.left, m_nMargin);
  m_rcText.right = DUIClampedSum(m_rcText.right, -static_cast<std::int64_t>(m_nMargin));
  if (!TestStateFlags(kDUIStateScrollBarLeft)) {
    m_ScrollBar.SetLocation(
        DUIClampedSum(m_rcBoundingBox.right, -static_cast<std::int64_t>(m_nScrollBarWidth)),
        m_rcBoundingBox.top);
  } else {
    m_ScrollBar.SetLocation(m_rcBoundingBox.left, m_rcBoundingBox.top);
    m_rcSelection.left = DUIClampedSum(m_rcSelection.left, m_nScrollBarWidth);
    m_rcText.left = DUIClampedSum(m_rcText.left, m_nScrollBarWidth);
  }
  m_ScrollBar.SetSize(m_nScrollBarWidth, DUIClampedSum(m_rcText.Height(), -1));
  CDUIElement* element = GetElement(0);
  CDUIFontNode* font =
      element != nullptr && m_pDialog != nullptr ? m_pDialog->GetFont(element->m_nFontIndex) : nullptr;
  if (font != nullptr && font->m_nHeight != 0) {
    m_ScrollBar.SetPageSize(m_nListSetting != 0 ? m_rcText.Height() / m_nListSetting : m_rcText.Height());
    m_ScrollBar.ScrollToItem(m_nSelected);
  }
}

void CDUIListBox::SetTextFormat(std::uint32_t format) {
  std::fill(std::begin(m_ColumnFormats), std::end(m_ColumnFormats), format);
}

void CDUIListBox::SetTextColor(int red, int green, int blue, int alpha) {
  SetTextColor((static_cast<std::uint32_t>(alpha & 0xFF) << 24) |
               (static_cast<std::uint32_t>(red & 0xFF) << 16) |
               (static_cast<std::uint32_t>(green & 0xFF) << 8) | static_cast<std::uint32_t>(blue & 0xFF));
}

void CDUIListBox::SetTextColor(std::uint32_t argb) {
  CDUIControl::SetTextColor(argb);
  if (m_pHeader != nullptr) {
    m_pHeader->m_Element.m_FontColor.m_States[kDUIStateNormal] = argb;
    m_pHeader->m_Element.m_FontColor.SetCurrent(argb);
  }
}

int CDUIListBox::AddItem(const CDUIListBoxItem* item) {
  if (item == nullptr) return 0;
  auto* copy = new (std::nothrow) CDUIListBoxItem(*item);
  if (copy == nullptr) return 0;
  IDUIResourceManager* manager = m_pDialog != nullptr ? m_pDialog->m_pManager : nullptr;
  for (int cell = 0; cell < kColumns; ++cell) {
    if (!copy->m_bEmoticonCells[cell]) continue;
    const char16_t* text = copy->m_strCellTexts[cell];
    const int length = static_cast<int>(DUITextLength(text, CDUIListBoxItem::kTextCapacity));
    if (length == 0) {
      delete copy;
      return 0;
    }
    std::vector<TextSegment>& segments = copy->m_Segments[cell];
    segments.clear();
    TextSegment current;
    for (int i = 0; i < length;) {
      if (text[i] != u'{') {
        ++current.m_nLength;
        ++i;
        continue;
      }
      int sheet = 0;
      int number = 0;
      // A '{' that opens no whole tag hides the rest of the cell.
      if (!DUIReadEmoticonTag(text, length, i, &sheet, &number)) break;
      if (current.m_nLength > 0) segments.push_back(current);
      TextSegment picture;
      picture.m_nStart = i;
      if (manager != nullptr)
        if (const CDUIEmoticon* found = manager->FindEmoticon({text + i, kDUIEmoticonTagLength}))
          DUIMakeEmoticonSegment(picture, i, sheet, number, found->m_Durations);
      segments.push_back(picture);
      i += kDUIEmoticonTagLength;
      current = TextSegment{};
      current.m_nStart = i;
    }
    if (current.m_nLength > 0) segments.push_back(current);
  }
  if (m_Rows.Add(copy) != kDUI_OK) {
    delete copy;
    return 0;
  }
  m_ScrollBar.SetTrackRange(0, m_Rows.GetSize());
  if (static_cast<std::int64_t>(m_Rows.GetSize()) * m_nListSetting > m_rcText.Height() &&
      !m_bScrollBarShown) {
    m_bScrollBarShown = true;
    UpdateRects();
  }
  return m_Rows.GetSize();
}

void CDUIListBox::ClearItems() {
  for (int i = 0; i < m_Rows.GetSize(); ++i) delete m_Rows.GetAt(i);
  m_Rows.RemoveAll();
  m_ScrollBar.SetTrackRange(0, 1);
}

void CDUIListBox::RemoveAllItems() {
  if (m_Rows.GetSize() == 0) return;
  for (int i = 0; i < m_Rows.GetSize(); ++i) delete m_Rows.GetAt(i);
  m_Rows.RemoveAll();
  m_ScrollBar.SetTrackRange(0, 0);
  m_nSelected = -1;
  m_nHover = -1;
  m_nSelStart = 0;
}

void CDUIListBox::RemoveAllItemsKeepSelection() {
  if (m_Rows.GetSize() == 0) return;
  for (int i = 0; i < m_Rows.GetSize(); ++i) delete m_Rows.GetAt(i);
  m_nSelStart = 0;
  m_Rows.RemoveAll();
  m_ScrollBar.SetTrackRange(0, 0);
}

CDUIListBoxItem* CDUIListBox::GetRow(int index) const {
  if (index < 0 || index >= m_Rows.GetSize()) return nullptr;
  return m_Rows.GetAt(index);
}

const char16_t* CDUIListBox::GetItemText(int row, int column) const {
  CDUIListBoxItem* item = GetRow(row);
  if (item == nullptr || column < 0 || column >= kColumns) return nullptr;
  return item->m_strCellTexts[column];
}

std::uint64_t CDUIListBox::GetCellData(int row, int column) const {
  CDUIListBoxItem* item = GetRow(row);
  if (item == nullptr || column < 0 || column >= kColumns) return 0;
  return item->m_CellData[column];
}

int CDUIListBox::GetSelectedIndex(int previous) const {
  if (previous < -1) return -1;
  if (MultiSelection()) {
    for (int i = previous + 1; i < m_Rows.GetSize(); ++i)
      if (CDUIListBoxItem* row = m_Rows.GetAt(i); row != nullptr && row->m_bSelected) return i;
    return -1;
  }
  return m_Rows.GetSize() > 0 ? m_nSelected : -1;
}

bool CDUIListBox::SelectRow(int index) {
  const int count = m_Rows.GetSize();
  if (count == 0) return true;
  const int old = m_nSelected;
  if (index >= count) index = count - 1;
  if (index == -1 && !MultiSelection()) {
    m_nSelected = -1;
  } else {
    m_nSelected = index;
  }
  if (m_nSelected != old) {
    if (MultiSelection())
      if (CDUIListBoxItem* row = GetRow(m_nSelected)) row->m_bSelected = true;
    m_nSelStart = m_nSelected;
    m_ScrollBar.ScrollToItem(m_nSelected);
  }
  return true;
}

void CDUIListBox::ClearMarks() {
  for (int i = 0; i < m_Rows.GetSize(); ++i)
    if (CDUIListBoxItem* row = m_Rows.GetAt(i)) row->m_bSelected = false;
}

void CDUIListBox::ClearSelection() {
  ClearMarks();
  m_nSelected = -1;
}

void CDUIListBox::MarkRange(int from, int to, bool mark) {
  for (int i = std::min(from, to); i <= std::max(from, to); ++i)
    if (CDUIListBoxItem* row = GetRow(i)) row->m_bSelected = mark;
}

void CDUIListBox::CreateHeader(int height, std::uint32_t format) {
  if (m_pHeader != nullptr) return;
  auto header = std::make_unique<CDUIListBoxHeader>();
  header->m_bVisible = true;
  header->m_nHeight = height;
  if (CDUIElement* element = GetElement(0)) header->m_Element = *element;
  header->m_Element.m_dwTextFormat = format;
  header->m_Element.m_nTextureIndex = 1;
  header->m_Element.m_rcTexture = {};
  header->m_Element.m_TextureColor.m_States[kDUIStateNormal] = 0x9600C864u;
  header->m_Element.m_TextureColor.m_States[kDUIStateDisabled] = 0xC8808080u;
  header->m_Element.m_TextureColor.m_States[kDUIStateHidden] = 0;
  if (header->m_nHeight == 0 && m_pDialog != nullptr) {
    DUIRect rect;
    if (m_pDialog->CalcTextRect(header->m_strTitles[0], &header->m_Element, &rect, -1) == kDUI_OK)
      header->m_nHeight = rect.Height();
  }
  m_pHeader = std::move(header);
  UpdateRects();
}

bool CDUIListBox::SetColumn(int column, int width, const char16_t* title, int format) {
  if (column < 0 || column >= kColumns) return false;
  m_ColumnWidths[column] = width;
  if (format >= 0) m_ColumnFormats[column] = static_cast<std::uint32_t>(format);
  CreateHeader(m_nListSetting, static_cast<std::uint32_t>(format));
  if (title != nullptr) DUICopyText(m_pHeader->m_strTitles[column], CDUIListBoxHeader::kTitleCapacity, title);
  m_nLastColumn = column;
  return true;
}

void CDUIListBox::ShowHeader(bool show) {
  if (m_pHeader != nullptr) {
    m_pHeader->m_bVisible = show;
    UpdateRects();
  } else if (show) {
    CreateHeader(m_nListSetting, kDUIFormatVCenter);
  }
}

void CDUIListBox::SetHeaderColor(float red, float green, float blue, float alpha) {
  if (m_pHeader == nullptr) return;
  CDUIBlendColor& color = m_pHeader->m_Element.m_FontColor;
  const float values[4] = {red, green, blue, alpha};
  std::copy(values, values + 4, color.m_Current);
  color.m_States[kDUIStateNormal] = color.CurrentArgb();
}

void CDUIListBox::SetHeaderTextFormat(std::uint32_t format) {
  if (m_pHeader != nullptr) m_pHeader->m_Element.m_dwTextFormat = format;
}

void CDUIListBox::SetHeaderHeight(int height) {
  if (m_pHeader != nullptr) m_pHeader->m_nHeight = height;
}

void CDUIListBox::SetSelectionTexture(const char16_t* fileName) {
  CDUIElement* selection = GetElement(1);
  if (selection != nullptr) {
    selection->m_nTextureIndex = SetDialogTexture(m_pDialog, fileName);
    if (m_pDialog != nullptr && DUIServices::s_pLook != nullptr && selection->m_nTextureIndex != -1)
      DUIServices::s_pLook->BuildFrameParts(*m_pDialog, kDUIFrameGrid, &m_SelectionParts,
                                            selection->m_nTextureIndex, selection->m_rcTexture,
                                            m_rcSelection);
  }
  if (CDUIElement* hover = GetElement(2)) {
    hover->m_nTextureIndex = SetDialogTexture(m_pDialog, kCommonTexture);
    hover->m_rcTexture = kHoverRect;
  }
}

void CDUIListBox::SetHoverTexture(const char16_t* fileName) {
  if (CDUIElement* hover = GetElement(2)) hover->m_nTextureIndex = SetDialogTexture(m_pDialog, fileName);
}

void CDUIListBox::SetupBoldFont() {
  CDUIElement* normal = GetElement(0);
  if (normal == nullptr || m_pDialog == nullptr) return;
  CDUIFontNode* font = m_pDialog->GetFont(normal->m_nFontIndex);
  if (font == nullptr) return;
  int bold = 0;
  if (m_pDialog->SetFont(&bold, font->m_strFace, font->m_nHeight, 700) != kDUI_OK) return;
  CDUIElement element = GetElement(4) != nullptr ? *GetElement(4) : CDUIElement{};
  element.SetFont(bold, 0xFFFFFFFFu, kDUIFormatVCenter);
  SetElement(4, &element);
}

int CDUIListBox::RowAt(int y) const {
  const int first = First();
  const int step = m_nListSetting + m_nRowSpacing;
  if (m_nListSetting == 0 || step == 0) return -1;
  int row = (y - m_rcText.top) / step + first;
  if (row >= m_Rows.GetSize()) row = m_Rows.GetSize() - 1;
  return row;
}

bool CDUIListBox::IsRowVisible(int row) const {
  const int first = First();
  return row >= first && row < m_Rows.GetSize() && row < first + m_ScrollBar.GetPageSize();
}

bool CDUIListBox::MsgProc(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message != kDUIWmCaptureChanged) return false;
  platform::WindowHandle window =
      m_pDialog != nullptr && m_pDialog->m_pManager != nullptr ? m_pDialog->m_pManager->GetWindow() : nullptr;
  if (reinterpret_cast<platform::WindowHandle>(lParam) != window) m_bDrag = false;
  return false;
}

bool CDUIListBox::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (!m_bVisible || !m_bEnabled) return false;
  if (m_bScrollBarShown && m_ScrollBar.HandleKeyboard(message, wParam, lParam)) return true;
  if (message != platform::wm::KeyDown) return false;
  const int key = static_cast<int>(wParam);
  if (key != kDUIKeyPrior && key != kDUIKeyNext && key != kDUIKeyEnd && key != kDUIKeyHome &&
      key != kDUIKeyUp && key != kDUIKeyDown)
    return false;
  const int count = m_Rows.GetSize();
  if (count == 0) return true;
  const int old = m_nSelected;
  const int page = m_ScrollBar.GetPageSize();
  std::int64_t next = m_nSelected;
  switch (key) {
    case kDUIKeyPrior:
      next -= page - 1;
      break;
    case kDUIKeyNext:
      next += page - 1;
      break;
    case kDUIKeyEnd:
      next = count - 1;
      break;
    case kDUIKeyHome:
      next = 0;
      break;
    case kDUIKeyUp:
      next -= 1;
      break;
    default:
      next += 1;
      break;
  }
  m_nSelected = static_cast<int>(std::clamp<std::int64_t>(next, 0, count - 1));
  if (m_nSelected == old) return true;
  if (MultiSelection()) {
    ClearMarks();
    if (DUIServices::Input().IsKeyDown(kDUIKeyShift)) {
      MarkRange(m_nSelStart, m_nSelected, true);
    } else {
      MarkRange(m_nSelected, m_nSelected, true);
      m_nSelStart = m_nSelected;
    }
  } else {
    m_nSelStart = m_nSelected;
  }
  m_ScrollBar.ScrollToItem(m_nSelected);
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventListBoxSelection, true, this);
  return true;
}

bool CDUIListBox::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  if (!m_bVisible || !m_bEnabled) return false;
  if (message == platform::wm::LButtonDown && !m_bHasFocus) AskForFocus();
  if (m_bScrollBarShown && m_ScrollBar.HandleMouse(message, x, y, wParam, lParam)) return true;
  const int count = m_Rows.GetSize();
  const bool press = message == platform::wm::LButtonDown || message == platform::wm::LButtonDblClk ||
                     (m_bRightButton && message == platform::wm::RButtonDown);
  const bool release =
      message == platform::wm::LButtonUp || (m_bRightButton && message == platform::wm::RButtonUp);
  if (press) {
    if (count == 0 || !InSelection(x, y)) return false;
    const int row = RowAt(y);
    if (row >= 0)
      if (CDUIListBoxItem* hit = GetRow(row); hit != nullptr && hit->m_bDisabled) return false;
    if (row < 0 || !IsRowVisible(row)) return true;
    CaptureMouse();
    m_bDrag = true;
    if (message == platform::wm::LButtonDblClk) {
      if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventListBoxItemDblClk, true, this);
      return true;
    }
    const bool shift = (wParam & kMouseShift) != 0;
    const bool control = (wParam & kMouseControl) != 0;
    m_nSelected = row;
    if (!shift) m_nSelStart = m_nSelected;
    if (MultiSelection()) {
      CDUIListBoxItem* clicked = GetRow(m_nSelected);
      CDUIListBoxItem* anchor = GetRow(m_nSelStart);
      if (control && !shift) {
        if (clicked != nullptr) clicked->m_bSelected = !clicked->m_bSelected;
      } else if (shift && !control) {
        ClearMarks();
        MarkRange(m_nSelStart, m_nSelected, true);
      } else if (shift && control) {
        const bool mark = anchor != nullptr && anchor->m_bSelected;
        for (int i = std::min(m_nSelStart, m_nSelected) + 1; i < std::max(m_nSelStart, m_nSelected); ++i)
          if (CDUIListBoxItem* between = GetRow(i)) between->m_bSelected = mark;
        if (clicked != nullptr) clicked->m_bSelected = true;
        m_nSelected = m_nSelStart;
      } else {
        ClearMarks();
        if (clicked != nullptr) clicked->m_bSelected = true;
      }
    }
    return true;
  }
  if (release) {
    ReleaseMouse();
    m_bDrag = false;
    if (m_nSelected != -1 && count > 0) {
      m_nSelected = std::clamp(m_nSelected, 0, count - 1);
      m_nSelStart = std::clamp(m_nSelStart, 0, count - 1);
      CDUIListBoxItem* anchor = GetRow(m_nSelStart);
      const bool mark = anchor != nullptr && anchor->m_bSelected;
      for (int i = std::min(m_nSelStart, m_nSelected) + 1; i < std::max(m_nSelStart, m_nSelected); ++i)
        if (CDUIListBoxItem* between = GetRow(i)) between->m_bSelected = mark;
      if (CDUIListBoxItem* selected = GetRow(m_nSelected)) selected->m_bSelected = mark;
      if (InSelection(x, y) && m_pDialog != nullptr)
        m_pDialog->SendEvent(
            message == platform::wm::LButtonUp ? kDUIEventListBoxSelection : kDUIEventListBoxRButtonUp, true,
            this);
    }
    return InSelection(x, y);
  }
  if (message == platform::wm::MouseMove) {
    if (m_bDrag) {
      const int first = First();
      const int row = RowAt(y);
      if (row >= 0 && IsRowVisible(row)) {
        m_nSelected = row;
      } else if (row < first) {
        m_ScrollBar.Scroll(-1);
        m_nSelected = first;
      } else {
        m_ScrollBar.Scroll(1);
        m_nSelected = std::min(count, first + m_ScrollBar.GetPageSize()) - 1;
      }
      if (m_nSelected > count - 1) m_nSelected = count - 1;
      return true;
    }
    if (count > 0 && InSelection(x, y)) {
      const int row = RowAt(y);
      if (row >= 0 && IsRowVisible(row)) m_nHover = row;
      if (m_nSelected > count - 1) m_nSelected = count - 1;
      if (TestStateFlags(kDUIStateReportHover) && m_pDialog != nullptr)
        m_pDialog->SendEvent(kDUIEventListBoxHover, true, this);
      return true;
    }
    m_nHover = -1;
    return false;
  }
  if (message == platform::wm::MouseWheel) {
    if (!m_bScrollBarShown || !ContainsPoint(x, y)) return false;
    const int lines = DUIServices::Input().GetWheelScrollLines();
    m_ScrollBar.Scroll(-(DUIHighWordSigned(static_cast<std::intptr_t>(wParam)) / 120) * lines);
    return true;
  }
  return false;
}

void CDUIListBox::DrawCells(CDUIListBoxItem& row, const DUIRect& rowRect, const DUIPoint& mouse,
                            std::int16_t drawIndex, float) {
  IDUIResourceManager* manager = m_pDialog->m_pManager;
  const std::uint32_t now = DUIServices::Input().GetTickCount();
  int left = rowRect.left;
  for (int column = 0; column < kColumns; ++column) {
    const int width = m_ColumnWidths[column];
    if (width <= 0) continue;
    DUIRect cell{DUIClampedSum(left, m_nCellInset), rowRect.top, 0, rowRect.bottom};
    cell.right = DUIClampedSum(DUIClampedSum(cell.left, width), -static_cast<std::int64_t>(m_nCellInset));
    const bool bold = row.IsBold(column);
    if (bold && GetElement(4) != nullptr && m_pDialog->GetFont(GetElement(4)->m_nFontIndex) == nullptr)
      SetupBoldFont();
    CDUIElement* source = bold && GetElement(4) != nullptr ? GetElement(4) : GetElement(0);
    CDUIElement element = source != nullptr ? *source : CDUIElement{};
    element.m_FontColor.SetCurrent(row.m_CellColors[column]);
    element.m_dwTextFormat = m_ColumnFormats[column];
    if (m_bCellTooltips && manager != nullptr && mouse.x >= cell.left && mouse.x < cell.right &&
        mouse.y >= cell.top && mouse.y < cell.bottom) {
      if (row.HasTooltip(column))
        manager->ShowTooltip(row.m_strCellTooltips[column], this, -1);
      else
        manager->HideTooltip();
    }
    DUIRect textRect = cell;
    const std::int16_t icon = row.m_CellIcons[column];
    if (icon != -1 && manager != nullptr) {
      if (CDUITextureNode* texture = manager->GetTextureNode(icon);
          texture != nullptr && GetElement(3) != nullptr) {
        CDUIElement* picture = GetElement(3);
        const int w = row.m_IconWidths[column];
        const int h = row.m_IconHeights[column];
        const int frame = row.m_IconFrames[column];
        picture->m_rcTexture = {frame * w, 0, (frame + 1) * w, h};
        const int top = cell.top + (cell.Height() - h) / 2;
        m_pDialog->DrawSprite(drawIndex, picture, {cell.left, top, cell.left + w, top + h}, texture);
        textRect.left = DUIClampedSum(textRect.left, w);
      }
    }
    const char16_t* text = row.m_strCellTexts[column];
    if (!row.m_bEmoticonCells[column]) {
      m_pDialog->DrawText(text, &element, textRect, &m_TextEffect, -1);
    } else {
      int x = textRect.left;
      const CDUIElement* defaultPicture = m_pDialog->GetDefaultElement(kDUIEditBox, 9);
      for (TextSegment& segment : row.m_Segments[column]) {
        if (!segment.m_bEmoticon) {
          if (segment.m_nLength <= 0) continue;
          const int w = m_pDialog->GetTextWidth(text + segment.m_nStart, &element, segment.m_nLength);
          m_pDialog->DrawText(text + segment.m_nStart, &element, {x, textRect.top, x + w, textRect.bottom},
                              &m_TextEffect, segment.m_nLength);
          x += w;
          continue;
        }
        if (defaultPicture == nullptr) continue;
        CDUIElement picture = *defaultPicture;
        if (manager != nullptr &&
            manager->SetEmoticonElement(&picture, segment.m_bySheet, segment.m_nFrame)) {
          const int top = textRect.top + (textRect.Height() - kEmoticonSize) / 2;
          m_pDialog->DrawSprite(drawIndex, &picture, {x, top, x + kEmoticonSize, top + kEmoticonSize},
                                manager->GetTextureNode(picture.m_nTextureIndex));
          DUIAdvanceEmoticon(segment, now);
        }
        x += kEmoticonSize;
      }
    }
    left = DUIClampedSum(cell.right, 2 * m_nCellInset);
  }
}

void CDUIListBox::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  if (CDUIElement* hover = GetElement(2)) hover->m_TextureColor.m_States[kDUIStateNormal] = kHoverColor;
  for (int index : {0, 1, 2, 3, 4, 6}) {
    CDUIElement* element = GetElement(index);
    if (element == nullptr) continue;
    element->m_TextureColor.Blend(kDUIStateNormal, elapsedSeconds, kDUIBlendRate);
    if (index == 0 || index == 4) element->m_FontColor.Blend(kDUIStateNormal, elapsedSeconds, kDUIBlendRate);
  }
  if (InFrameMode()) {
    if (CDUIElement* frame = GetElement(0))
      DrawFrameParts(drawIndex, elapsedSeconds, frame->m_TextureColor.m_States[kDUIStateNormal]);
  }

  const int count = m_Rows.GetSize();
  if (count > 0) {
    DUIRect rowRect = m_rcText;
    rowRect.bottom = DUIClampedSum(rowRect.top, m_nListSetting);
    const int first = First();
    if (m_nSelected > count - 1) m_nSelected = count - 1;
    const DUIPoint cursor =
        m_pDialog->m_pManager != nullptr ? m_pDialog->m_pManager->GetCursor() : DUIPoint{};
    const DUIPoint mouse{cursor.x - m_pDialog->m_x, cursor.y - m_pDialog->m_y};
    const bool anchorMark = GetRow(m_nSelStart) != nullptr && GetRow(m_nSelStart)->m_bSelected;
    for (int i = first; i < count && rowRect.bottom <= m_rcText.bottom; ++i) {
      CDUIListBoxItem* row = m_Rows.GetAt(i);
      if (row == nullptr) continue;
      bool highlighted = false;
      if (!MultiSelection()) {
        highlighted = i == m_nSelected;
      } else if (m_bDrag && i != m_nSelStart && i >= std::min(m_nSelected, m_nSelStart) &&
                 i <= std::max(m_nSelected, m_nSelStart)) {
        highlighted = anchorMark;
      } else {
        highlighted = row->m_bSelected;
      }
      if (m_bStriped && i % 2 == 0)
        if (CDUIElement* stripe = GetElement(6))
          m_pDialog->DrawSprite(drawIndex, stripe,
                                {m_x, rowRect.top, DUIClampedSum(m_x, m_width), rowRect.bottom});
      const bool overRow = mouse.x >= rowRect.left && mouse.x < rowRect.right && mouse.y >= rowRect.top &&
                           mouse.y < rowRect.bottom;
      if (highlighted && m_bDrawSelection) {
        int left = m_rcSelection.left;
        int right = m_rcSelection.right;
        if (m_pPartner != nullptr) {
          left = std::min(left, m_pPartner->m_nHighlightLeft);
          right = std::max(right, m_pPartner->m_nHighlightRight);
        }
        const DUIRect rect{DUIClampedSum(left, m_nMargin), DUIClampedSum(rowRect.top, -1),
                           DUIClampedSum(right, m_nMargin), rowRect.bottom};
        CDUIElement* selection = GetElement(1);
        if (selection != nullptr && selection->m_nTextureIndex != -1) {
          if (DUIServices::s_pLook != nullptr)
            DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_SelectionParts, kDUIFrameGrid, rect);
          CDUIElement* normal = GetElement(0);
          m_pDialog->DrawFrameElements(
              drawIndex, kDUIFrameGrid, m_SelectionParts, elapsedSeconds,
              normal != nullptr ? normal->m_TextureColor.m_States[kDUIStateNormal] : 0xFFFFFFFFu);
          m_nHighlightLeft = rect.left;
          m_nHighlightRight = rect.right;
        } else if (selection != nullptr) {
          for (int p = 0; p < m_SelectionParts.GetSize(); ++p) delete m_SelectionParts.GetAt(p);
          m_SelectionParts.RemoveAll();
          selection->m_rcTexture = kSelectionRect;
          SetSelectionTexture(kCommonTexture);
        }
      } else if (i == m_nHover && m_bDrawHover && overRow) {
        int left = m_rcSelection.left;
        int right = m_rcSelection.right;
        if (m_pPartner != nullptr) {
          left = std::min(left, m_pPartner->m_nHighlightLeft);
          right = std::max(right, m_pPartner->m_nHighlightRight);
        }
        const DUIRect rect{DUIClampedSum(left, m_nMargin), rowRect.top, DUIClampedSum(right, m_nMargin),
                           rowRect.bottom};
        if (CDUIElement* hover = GetElement(2); hover != nullptr && hover->m_nTextureIndex != -1)
          m_pDialog->DrawSprite(drawIndex, hover, rect);
        m_nHighlightLeft = rect.left;
        m_nHighlightRight = rect.right;
      }
      DrawCells(*row, rowRect, mouse, drawIndex, elapsedSeconds);
      if (m_bGridLines) {
        int end = rowRect.left;
        for (int column = 0; column < kColumns; ++column)
          if (m_ColumnWidths[column] > 0) end += m_ColumnWidths[column] + 2 * m_nCellInset;
        const DUIPoint bottom[2] = {{rowRect.left, rowRect.bottom}, {end, rowRect.bottom}};
        m_pDialog->DrawPolyLine(bottom, 2, m_dwGridColor);
        int x = rowRect.left;
        const DUIPoint leftLine[2] = {{x, rowRect.top}, {x, rowRect.bottom}};
        m_pDialog->DrawPolyLine(leftLine, 2, m_dwGridColor);
        for (int column = 0; column < kColumns; ++column) {
          if (m_ColumnWidths[column] <= 0) continue;
          x += m_ColumnWidths[column] + 2 * m_nCellInset;
          const DUIPoint line[2] = {{x, rowRect.top}, {x, rowRect.bottom}};
          m_pDialog->DrawPolyLine(line, 2, m_dwGridColor);
        }
      }
      const int step = m_nListSetting + m_nRowSpacing;
      rowRect.top = DUIClampedSum(rowRect.top, step);
      rowRect.bottom = DUIClampedSum(rowRect.bottom, step);
      if (step <= 0) break;
    }
  }
  if (m_bScrollBarShown) m_ScrollBar.Render(nullptr, elapsedSeconds, drawIndex);

  if (m_pHeader != nullptr && m_pHeader->m_bVisible) {
    CDUIElement& header = m_pHeader->m_Element;
    header.m_TextureColor.Blend(kDUIStateNormal, 0.1f, kDUIBlendRate);
    header.m_FontColor.Blend(kDUIStateNormal, 0.1f, kDUIBlendRate);
    if (m_bStriped)
      if (CDUIElement* band = GetElement(5))
        m_pDialog->DrawSprite(
            drawIndex, band,
            {m_x, m_y, DUIClampedSum(m_x, m_width), DUIClampedSum(m_y, m_pHeader->m_nHeight)});
    int left = m_x - 1 + m_nMargin + m_nBorder + m_nCellInset;
    for (int column = 0; column < kColumns; ++column) {
      const int width = m_ColumnWidths[column];
      if (width == 0) continue;
      m_pDialog->DrawText(m_pHeader->m_strTitles[column], &header,
                          {left, m_y, DUIClampedSum(left, width), DUIClampedSum(m_y, m_pHeader->m_nHeight)},
                          nullptr, -1);
      left = DUIClampedSum(DUIClampedSum(left, width), 2 * m_nCellInset);
    }
  }
}
