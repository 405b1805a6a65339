#include "ui/controls/CDUIListView.h"

#include <cstdio>
#include <new>

#include "platform/Window.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIResourceManager.h"

namespace {
constexpr std::uint32_t kStateColors[6] = {0, 0, 0xC86E6E6Eu, 0xC8FFFF00u, 0xC8FB1E1Eu, 0xC86E3232u};
constexpr std::uint32_t kLevelColor = 0xFF00FF00u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kIconElement = 2;

bool IsSlot(int slot) { return slot >= 0 && slot < CDUIListView::kSlots; }

void FormatNumber(char16_t* out, const char* format, int value) {
  char text[CDUIListView::kLabelCapacity];
  std::snprintf(text, sizeof(text), format, value);
  int i = 0;
  for (; text[i] != 0 && i < CDUIListView::kLabelCapacity - 1; ++i) out[i] = static_cast<char16_t>(text[i]);
  out[i] = 0;
}

// Ceiling of a / b for b > 0.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }
}  // namespace

CDUIListView::CDUIListView(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIListView;
  m_pDialog = dialog;
  m_TextEffect.m_nMode = CDUITextEffect::kShadow;
  m_TextEffect.m_dwColor = 0xFF191919u;
}

CDUIListView::~CDUIListView() { RemoveAllCells(); }

void CDUIListView::SetCells(int offsetX, int offsetY, int gapX, int gapY, int cellWidth, int cellHeight) {
  m_nOffsetX = offsetX;
  m_nOffsetY = offsetY;
  m_nGapX = gapX;
  m_nGapY = gapY;
  m_nCellWidth = cellWidth;
  m_nCellHeight = cellHeight;
  ComputeColumns();
}

void CDUIListView::ComputeColumns() {
  // Sizes from a description file may be zero.
  const long long pitch = static_cast<long long>(m_nCellWidth) + m_nGapX;
  m_nColumns = 0;
  if (pitch <= 0) return;
  m_nColumns = static_cast<int>(m_width / pitch);
  if (m_nCellWidth != 0 && (m_width % pitch) / m_nCellWidth == 1) ++m_nColumns;
}

void CDUIListView::SetFocus(bool focus) {
  CDUIControl::SetFocus(focus);
  if (!focus) ClearSelection();
}

bool CDUIListView::AddCell(const CDUIItemSlot& slot) {
  const int index = slot.m_nCellIndex;
  if (!IsSlot(index) || m_Cells[index] != nullptr) return false;
  auto* cell = new (std::nothrow) CDUIIconCell(slot);
  if (cell == nullptr) return false;
  if (DUIServices::s_pClient != nullptr && !DUIServices::s_pClient->IsCountableItem(cell->m_Item.m_nUnique))
    cell->m_nCount = -1;
  m_Cells[index] = cell;
  return true;
}

bool CDUIListView::RemoveCell(int slot) {
  if (!IsSlot(slot)) return false;
  delete m_Cells[slot];
  m_Cells[slot] = nullptr;
  m_strCounts[slot][0] = 0;
  m_strLevels[slot][0] = 0;
  if (slot == m_nSelected) ClearSelection();
  return true;
}

void CDUIListView::RemoveAllCells() {
  for (int i = 0; i < kSlots; ++i) {
    delete m_Cells[i];
    m_Cells[i] = nullptr;
    m_strCounts[i][0] = 0;
    m_strLevels[i][0] = 0;
  }
}

CDUIIconCell* CDUIListView::GetCell(int slot) const { return IsSlot(slot) ? m_Cells[slot] : nullptr; }

bool CDUIListView::SetCellCount(int slot, int count) {
  if (!IsSlot(slot) || count < 1 || count >= kMaxCount || m_Cells[slot] == nullptr) return false;
  m_Cells[slot]->m_nCount = count;
  return true;
}

void CDUIListView::SetCellState(int slot, int state) {
  if (!IsSlot(slot) || state < 0 || state > 5 || m_Cells[slot] == nullptr) return;
  m_Cells[slot]->m_nState = state;
}

void CDUIListView::ClearSelection() {
  m_nSelected = -1;
  m_nPressed = -1;
  m_nHover = -1;
}

int CDUIListView::CellAt(int x, int y) {
  if (!HitTest(x, y)) return -1;
  const std::int64_t stepY = static_cast<std::int64_t>(m_nCellHeight) + m_nGapY;
  const std::int64_t stepX = static_cast<std::int64_t>(m_nCellWidth) + m_nGapX;
  if (stepX <= 0 || stepY <= 0) return -1;
  const std::int64_t row = CeilDiv(static_cast<std::int64_t>(y) - m_y, stepY) - 1;
  const std::int64_t column = CeilDiv(static_cast<std::int64_t>(x) - m_x, stepX) - 1;
  if (row < 0 || column < 0) return -1;
  const std::int64_t n = static_cast<std::int64_t>(m_nColumns) * row + column;
  if (m_bDirectSelect) {
    // The grid has 64 slots: a position past them holds no cell.
    if (n >= kSlots) {
      m_nPressed = -1;
      return -1;
    }
    m_nPressed = static_cast<int>(n);
    return m_Cells[n] != nullptr ? static_cast<int>(n) : -1;
  }
  std::int64_t seen = 0;
  for (int i = 0; i < kSlots; ++i) {
    if (m_Cells[i] == nullptr) continue;
    if (seen == n) {
      m_nPressed = i;
      return i;
    }
    ++seen;
  }
  return -1;
}

int CDUIListView::UpdateHover(const DUIPoint& point) {
  if (!m_bTooltips) return -1;
  const int pressed = m_nPressed;
  const int slot = CellAt(point.x, point.y);
  m_nPressed = pressed;
  IDUIResourceManager* manager = m_pDialog != nullptr ? m_pDialog->m_pManager : nullptr;
  if (slot < 0) {
    if (manager != nullptr) manager->HideTooltip();
    return -1;
  }
  CDUIIconCell* cell = m_Cells[slot];
  if (cell == nullptr || cell->m_nCellIndex != slot) return -1;
  if (manager != nullptr) {
    if (cell->m_Item.m_nTooltipKind != 0) {
      const char16_t* texts[CDUIItemSlot::kExtraTexts];
      for (int i = 0; i < CDUIItemSlot::kExtraTexts; ++i) texts[i] = cell->m_strExtraTexts[i];
      manager->SetRichTooltip(cell->m_strName, texts);
    }
    manager->ShowTooltipEx(this, cell->m_strTooltip, cell->m_byTooltip,
                           static_cast<std::uint32_t>(cell->m_Item.m_nTooltipValue),
                           cell->m_Item.m_nTooltipKind);
  }
  if (DUIServices::s_pClient != nullptr)
    DUIServices::s_pClient->SetLastHoveredItem(cell->m_Item.m_nUnique,
                                               DUIServices::s_pClient->GetFrameTime());
  return cell->m_nCellIndex;
}

bool CDUIListView::DragFromElsewhere() const {
  cltDUIManager* manager = DUIServices::s_pManager;
  if (manager == nullptr || !manager->IsDragging() || m_pDialog == nullptr) return false;
  return manager->GetDragSourceDialogId() != m_pDialog->GetID() || manager->GetDragSourceCell() != m_ID;
}

bool CDUIListView::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) {
  if (!m_bVisible || !m_bEnabled || m_pDialog == nullptr) return false;
  if (message < platform::wm::MouseMove || message > platform::wm::RButtonDblClk) return false;
  const bool over = ContainsPoint(x, y);
  const bool dragging = DUIServices::s_pManager != nullptr && DUIServices::s_pManager->IsDragging();
  switch (message) {
    case platform::wm::MouseMove:
      m_nHover = over ? UpdateHover({x, y}) : -1;
      return false;
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk: {
      const std::uint32_t event =
          message == platform::wm::LButtonDown ? kDUIEventListViewLButtonDown : kDUIEventListViewLDblClk;
      if (over) {
        if (DragFromElsewhere()) return false;
        m_nSelected = CellAt(x, y);
        AskForFocus();
        m_pDialog->SendEvent(event, true, this);
        return true;
      }
      if (!dragging) return false;
      m_nSelected = -1;
      m_nPressed = -1;
      m_pDialog->SendEvent(event, true, this);
      return true;
    }
    case platform::wm::LButtonUp:
      if (!over) return false;
      if (CellAt(x, y) != m_nSelected) {
        m_nSelected = -1;
        m_nPressed = -1;
      }
      m_pDialog->SendEvent(kDUIEventListViewLButtonUp, true, this);
      return true;
    case platform::wm::RButtonDown:
    case platform::wm::RButtonDblClk:
      if (!over) return false;
      m_nSelected = CellAt(x, y);
      AskForFocus();
      m_pDialog->SendEvent(
          message == platform::wm::RButtonDown ? kDUIEventListViewRButtonDown : kDUIEventListViewRDblClk,
          true, this);
      return true;
    case platform::wm::RButtonUp:
      if (!over) return false;
      if (CellAt(x, y) != m_nSelected) m_nSelected = -1;
      AskForFocus();
      m_pDialog->SendEvent(kDUIEventListViewRButtonUp, true, this);
      return true;
    default:
      return false;
  }
}

DUIRect CDUIListView::CellRect(int index) const {
  const int columns = m_nColumns > 0 ? m_nColumns : 1;
  const int left = m_x + m_nOffsetX + (index % columns) * (m_nCellWidth + m_nGapX);
  const int top = m_y + m_nOffsetY + (index / columns) * (m_nCellHeight + m_nGapY);
  return {left, top, left + m_nCellWidth, top + m_nCellHeight};
}

void CDUIListView::Render(void*, float, std::int16_t drawIndex) {
  if (!m_bVisible || m_pDialog == nullptr) return;
  constexpr float kSnap = 1.0f;
  CDUIElement* background = GetElement(0);
  if (InFrameMode()) {
    if (background != nullptr)
      DrawFrameParts(drawIndex, kSnap, background->m_TextureColor.m_States[kDUIStateNormal]);
  } else if (background != nullptr && ShouldDrawTexture(background)) {
    background->m_TextureColor.Blend(kDUIStateNormal, kSnap, kDUIBlendRate);
    m_pDialog->DrawSprite(drawIndex, background, m_rcBoundingBox);
  }

  CDUIElement* icon = GetElement(kIconElement);
  IDUIResourceManager* manager = m_pDialog->m_pManager;
  if (icon == nullptr || manager == nullptr) return;
  bool shown[kSlots] = {};
  for (int i = 0; i < kSlots; ++i) {
    CDUIIconCell* cell = m_Cells[i];
    if (cell == nullptr || !manager->SetIconElement(icon, cell->m_nIconSheet, cell->m_nIconNumber)) continue;
    shown[i] = true;
    std::uint32_t color = icon->m_TextureColor.m_States[m_bEnabled ? kDUIStateNormal : kDUIStateDisabled];
    if (m_bDimSelected && i == m_nSelected) color = icon->m_TextureColor.m_States[kDUIStateDisabled];
    if (cell->m_nState == 1) color = icon->m_TextureColor.m_States[kDUIStateDisabled];
    if (cell->m_nState >= 2 && cell->m_nState <= 5) color = kStateColors[cell->m_nState];
    icon->m_TextureColor.SetCurrent(color);
    m_pDialog->DrawSprite(drawIndex, icon, CellRect(i), manager->GetTextureNode(icon->m_nTextureIndex));
  }

  CDUIElement text = *icon;
  for (int i = 0; i < kSlots; ++i) {
    CDUIIconCell* cell = m_Cells[i];
    if (cell == nullptr || !shown[i]) continue;
    const DUIRect rect = CellRect(i);
    const bool tinted = cell->m_nState >= 2 && cell->m_nState <= 5;
    const std::uint32_t tint = tinted ? kStateColors[cell->m_nState] : 0;
    if (m_bShowLevels) {
      const int level = cell->m_Item.m_nLevelPlus5 - 5;
      if (level > 0) {
        FormatNumber(m_strLevels[i], "+%d", level);
        text.SetFont(icon->m_nFontIndex, tinted ? tint : kLevelColor, 2);
        text.m_FontColor.SetCurrent(tinted ? tint : kLevelColor);
        m_pDialog->DrawText(m_strLevels[i], &text, rect, &m_TextEffect, -1);
      }
    }
    if (m_bShowCountsAlways || cell->m_nCount != 0) {
      if (cell->m_nCount < 1) continue;
      FormatNumber(m_strCounts[i], "%d", cell->m_nCount);
      text.SetFont(icon->m_nFontIndex, tinted ? tint : kWhite, 8);
      text.m_FontColor.SetCurrent(tinted ? tint : kWhite);
      m_pDialog->DrawText(m_strCounts[i], &text, rect, &m_TextEffect, -1);
    }
    if (cell->m_bCaptionShown) {
      const std::uint32_t color = tinted ? tint : cell->m_dwCaptionColor;
      text.SetFont(icon->m_nFontIndex, color, kDUIFormatVCenter);
      cell->ApplyCaptionFormat(&text);
      text.m_FontColor.SetCurrent(color);
      m_pDialog->DrawText(cell->m_strCaption, &text, rect, &m_TextEffect, -1);
    }
  }
}
