#include "ui/controls/CDUIComboBox.h"

#include <new>
#include <string_view>

#include "platform/Window.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
constexpr DUIRect kListTexture{35, 113, 44, 122};
constexpr DUIRect kHighlightTexture{45, 113, 54, 122};
constexpr float kListRate = 0.7f;
constexpr float kBoxRate = 0.8f;

DUIRect Shifted(const DUIRect& r, int dx, int dy) {
  return {DUIClampedSum(r.left, dx), DUIClampedSum(r.top, dy), DUIClampedSum(r.right, dx),
          DUIClampedSum(r.bottom, dy)};
}

void WhiteParts(PointerArray<CDUIFramePart*>& parts) {
  for (int i = 0; i < parts.GetSize(); ++i)
    if (CDUIFramePart* part = parts.GetAt(i)) part->m_Element.m_TextureColor.Init(0xFFFFFFFFu);
}
}  // namespace

CDUIComboBox::CDUIComboBox(CDUIDialog* dialog) : CDUIButton(dialog), m_ScrollBar(dialog) {
  m_Type = kDUIComboBox;
  m_pDialog = dialog;
  m_ScrollBar.SetVisible(false);
  m_ScrollBar.SetTrackRange(0, 1);
  m_nFrameMode = kDUIFrameGrid;
  if (dialog != nullptr && DUIServices::s_pLook != nullptr) {
    DUIServices::s_pLook->BuildFrameParts(*dialog, kDUIFrameGrid, &m_FrameParts, 0, kListTexture,
                                          m_rcDropdown);
    DUIServices::s_pLook->BuildFrameParts(*dialog, kDUIFrameGrid, &m_HighlightParts, 0, kHighlightTexture,
                                          m_rcDropdown);
  }
  WhiteParts(m_FrameParts);
  WhiteParts(m_HighlightParts);
}

CDUIComboBox::~CDUIComboBox() {
  for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
  m_Items.RemoveAll();
  for (int i = 0; i < m_HighlightParts.GetSize(); ++i) delete m_HighlightParts.GetAt(i);
  m_HighlightParts.RemoveAll();
}

DUIResult CDUIComboBox::OnInit() {
  return m_pDialog != nullptr ? m_pDialog->InitControl(&m_ScrollBar) : kDUI_OK;
}

void CDUIComboBox::SetFocus(bool focus) {
  if (focus)
    OnFocusIn();
  else
    OnFocusOut();
}

void CDUIComboBox::OnFocusOut() {
  CDUIButton::OnFocusOut();
  m_bOpened = false;
}

void CDUIComboBox::SetTextColor(std::uint32_t argb) {
  for (int index : {0, 2}) {
    if (CDUIElement* element = GetElement(index)) {
      element->m_FontColor.m_States[kDUIStateNormal] = argb;
      element->m_FontColor.SetCurrent(argb);
    }
  }
}

void CDUIComboBox::SetTextColorAllStates(std::uint32_t argb) {
  CDUIElement* element = GetElement(0);
  if (element == nullptr) return;
  for (int state : {kDUIStateNormal, kDUIStateFocus, kDUIStateMouseOver, kDUIStatePressed})
    element->m_FontColor.m_States[state] = argb;
  element->m_FontColor.SetCurrent(argb);
}

void CDUIComboBox::UpdateRects() {
  CDUIControl::UpdateRects();
  const DUIRect& b = m_rcBoundingBox;
  m_rcButton = {DUIClampedSum(b.right, -17), b.top, DUIClampedSum(b.right, -1), DUIClampedSum(b.top, 18)};
  m_rcText = b;

  const std::int64_t rows = static_cast<std::int64_t>(m_Items.GetSize()) * m_nRowHeight;
  m_rcDropdown = Shifted(m_rcText, 0, static_cast<int>(static_cast<float>(m_rcText.Height()) * 0.9f));
  m_rcDropdown.left = DUIClampedSum(DUIClampedSum(m_rcDropdown.left, -4), m_nDropOffsetX);
  m_rcDropdown.right = DUIClampedSum(DUIClampedSum(m_rcDropdown.right, -2), m_nDropOffsetX);
  m_rcDropdown.top = DUIClampedSum(DUIClampedSum(m_rcDropdown.top, 4), m_nDropOffsetY);
  m_rcDropdown.bottom = DUIClampedSum(DUIClampedSum(m_rcDropdown.top, rows), 4);
  if (rows >= m_nDropHeight) {
    const int shown = m_nRowHeight != 0 ? m_nDropHeight - m_nDropHeight % m_nRowHeight : m_nDropHeight;
    m_rcDropdown.bottom = DUIClampedSum(DUIClampedSum(m_rcDropdown.top, shown), 4);
    m_bScrollBarShown = true;
  }
  m_rcDropdownText = {DUIClampedSum(m_rcDropdown.left, 4), DUIClampedSum(m_rcDropdown.top, 2),
                      DUIClampedSum(m_rcDropdown.right, -4), DUIClampedSum(m_rcDropdown.bottom, -2)};

  m_ScrollBar.SetLocation(
      DUIClampedSum(m_rcDropdown.right, -static_cast<std::int64_t>(m_nScrollBarWidth) - 2), m_rcDropdown.top);
  m_ScrollBar.SetSize(m_nScrollBarWidth, DUIClampedSum(m_rcDropdown.Height(), -2));
  if (m_nRowHeight != 0) {
    m_ScrollBar.SetPageSize(m_rcDropdownText.Height() / m_nRowHeight);
    m_ScrollBar.ScrollToItem(m_nSelected);
    m_ScrollBar.SetVisible(m_bScrollBarShown);
  }
  if (InFrameMode() && m_pDialog != nullptr && DUIServices::s_pLook != nullptr)
    DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_FrameParts, m_nFrameMode, m_rcDropdown);
}

int CDUIComboBox::AddItem(const CDUIComboBoxItem* item) {
  if (item == nullptr) return -1;
  auto* copy = new (std::nothrow) CDUIComboBoxItem();
  if (copy == nullptr) return -1;
  copy->Clear();
  *copy = *item;
  if (m_Items.Add(copy) != kDUI_OK) {
    delete copy;
    return -1;
  }
  m_ScrollBar.SetTrackRange(0, m_Items.GetSize());
  if (m_Items.GetSize() == 1) {
    SetSelectedByIndex(0);
    if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, false, this);
  }
  if (static_cast<std::int64_t>(m_Items.GetSize()) * m_nRowHeight >= m_nDropHeight) {
    m_ScrollBar.SetVisible(true);
    if (m_nRowHeight != 0) m_ScrollBar.SetPageSize(m_rcDropdownText.Height() / m_nRowHeight);
  }
  UpdateRects();
  return m_Items.GetSize();
}

void CDUIComboBox::RemoveAllItems() {
  for (int i = 0; i < m_Items.GetSize(); ++i) delete m_Items.GetAt(i);
  m_Items.RemoveAll();
  m_ScrollBar.SetTrackRange(0, 1);
  SetSelectedByIndex(-1);
  m_ScrollBar.SetVisible(false);
  m_bScrollBarShown = false;
}

void CDUIComboBox::SetSelectedByIndex(int index) {
  if (index == -1) {
    m_nPrevSelected = -1;
    m_nSelected = -1;
    m_nFocused = -1;
    return;
  }
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(m_Items.GetSize())) return;
  m_nPrevSelected = m_nSelected;
  m_nSelected = index;
  m_nFocused = index;
  if (CDUIComboBoxItem* item = m_Items.GetAt(index)) SetText(item->m_strText);
}

bool CDUIComboBox::SetSelectedIndex(int index) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(m_Items.GetSize())) return false;
  SetSelectedByIndex(index);
  if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
  return true;
}

CDUIComboBoxItem* CDUIComboBox::GetItem(int index) const {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(m_Items.GetSize())) return nullptr;
  return m_Items.GetAt(index);
}

const char16_t* CDUIComboBox::GetItemText(int index) const {
  if (index < 0 || index >= m_Items.GetSize()) return nullptr;
  CDUIComboBoxItem* item = m_Items.GetAt(index);
  return item != nullptr ? item->m_strText : nullptr;
}

int CDUIComboBox::FindItem(const char16_t* text) const {
  if (text == nullptr) return -1;
  const std::u16string_view wanted(text);
  for (int i = 0; i < m_Items.GetSize(); ++i) {
    CDUIComboBoxItem* item = m_Items.GetAt(i);
    if (item != nullptr && std::u16string_view(item->m_strText) == wanted) return i;
  }
  return -1;
}

void CDUIComboBox::SetDropHeight(int rowHeight) {
  m_nRowHeight = rowHeight;
  UpdateRects();
}

void CDUIComboBox::SetDropListHeight(int height) {
  m_nDropHeight = height;
  UpdateRects();
}

void CDUIComboBox::SetDropOffset(int x, int y) {
  m_nDropOffsetX = x;
  m_nDropOffsetY = y;
  UpdateRects();
}

void CDUIComboBox::ReleaseUnlessKeys() {
  if (!DialogTakesKeys() && m_pDialog != nullptr) m_pDialog->ReleaseFocus();
}

void CDUIComboBox::OnHotkey() {
  if (m_bOpened || m_nSelected == -1 || m_pDialog == nullptr) return;
  if (DialogTakesKeys()) m_pDialog->RequestFocus(this);
  ++m_nSelected;
  if (m_nSelected >= m_Items.GetSize()) m_nSelected = 0;
  SetSelectedByIndex(m_nSelected);
  m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
}

bool CDUIComboBox::HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (!m_bEnabled || !m_bVisible) return false;
  if (m_ScrollBar.GetVisible() && m_ScrollBar.HandleKeyboard(message, wParam, lParam)) return true;
  if (message != platform::wm::KeyDown) return false;
  switch (static_cast<int>(wParam)) {
    case kDUIKeyReturn:
      if (!m_bOpened) return false;
      if (m_nSelected != m_nFocused) {
        SetSelectedByIndex(m_nFocused);
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
      }
      m_bOpened = false;
      ReleaseUnlessKeys();
      return true;
    case kDUIKeyF4:
      // An auto-repeated key (bit 30 of the key data) is ignored.
      if ((static_cast<std::uint32_t>(lParam) & 0x40000000u) != 0) return true;
      m_bOpened = !m_bOpened;
      if (!m_bOpened) {
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
        ReleaseUnlessKeys();
      } else {
        m_ScrollBar.SetVisible(m_bScrollBarShown);
      }
      return true;
    case kDUIKeyLeft:
    case kDUIKeyUp:
      if (m_nFocused > 0) {
        SetSelectedByIndex(m_nFocused - 1);
        if (!m_bOpened && m_pDialog != nullptr)
          m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
      }
      return true;
    case kDUIKeyRight:
    case kDUIKeyDown:
      if (m_nFocused + 1 < m_Items.GetSize()) {
        SetSelectedByIndex(m_nFocused + 1);
        if (!m_bOpened && m_pDialog != nullptr)
          m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
      }
      return true;
    default:
      return false;
  }
}

void CDUIComboBox::CloseAndRelease(bool sendEvent) {
  m_bOpened = false;
  if (sendEvent && m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
  ReleaseUnlessKeys();
}

bool CDUIComboBox::HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  if (!m_bEnabled || !m_bVisible) return false;
  if (m_ScrollBar.GetVisible() && m_ScrollBar.HandleMouse(message, x, y, wParam, lParam)) return true;
  switch (message) {
    case platform::wm::MouseMove:
      if (m_bOpened && x >= m_rcDropdown.left && x < m_rcDropdown.right && y >= m_rcBoundingBox.top &&
          y < m_rcDropdown.bottom) {
        for (int i = 0; i < m_Items.GetSize(); ++i) {
          CDUIComboBoxItem* item = m_Items.GetAt(i);
          const DUIRect& r = item != nullptr ? item->m_rcActive : DUIRect{};
          if (item != nullptr && item->m_bVisible && x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            m_nFocused = i;
        }
        return true;
      }
      return false;
    case platform::wm::LButtonDown:
    case platform::wm::LButtonDblClk:
      if (ContainsPoint(x, y)) {
        m_bPressed = true;
        CaptureMouse();
        AskForFocus();
        if (m_bHasFocus) {
          m_bOpened = !m_bOpened;
          if (!m_bOpened) ReleaseUnlessKeys();
        }
        return true;
      }
      if (m_bOpened && InList(x, y)) {
        for (int i = m_ScrollBar.GetPosition(); i >= 0 && i < m_Items.GetSize(); ++i) {
          CDUIComboBoxItem* item = m_Items.GetAt(i);
          const DUIRect& r = item != nullptr ? item->m_rcActive : DUIRect{};
          if (item != nullptr && item->m_bVisible && x >= r.left && x < r.right && y >= r.top &&
              y < r.bottom) {
            SetSelectedByIndex(i);
            CloseAndRelease(true);
            break;
          }
        }
        return true;
      }
      if (m_bOpened) {
        m_bOpened = false;
        m_nFocused = m_nSelected;
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
      }
      m_bPressed = false;
      ReleaseUnlessKeys();
      return false;
    case platform::wm::LButtonUp:
      if (!m_bPressed) return false;
      m_bPressed = false;
      ReleaseMouse();
      return ContainsPoint(x, y);
    case platform::wm::MouseWheel: {
      const int step = DUIHighWordSigned(static_cast<std::intptr_t>(wParam)) / 120;
      if (m_bOpened) {
        if (m_bScrollBarShown) m_ScrollBar.Scroll(-step * DUIServices::Input().GetWheelScrollLines());
        return true;
      }
      if (step > 0) {
        if (m_nFocused > 0) {
          SetSelectedByIndex(m_nFocused - 1);
          if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
        }
      } else if (m_nFocused < m_Items.GetSize() - 1) {
        SetSelectedByIndex(m_nFocused + 1);
        if (m_pDialog != nullptr) m_pDialog->SendEvent(kDUIEventComboBoxSelectionChanged, true, this);
      }
      return true;
    }
    default:
      return false;
  }
}

void CDUIComboBox::Render(void*, float elapsedSeconds, std::int16_t drawIndex) {
  if (!m_bVisible || !m_bDrawEnabled || m_pDialog == nullptr) return;
  // An open list of the focused combo box is drawn after the rest of its
  // dialog, over the other controls.
  if (CDUIDialog::GetFocusControl() == this && m_bOpened && !m_bDropDownPass) return;

  const int listState = m_bOpened ? kDUIStateNormal : kDUIStateHidden;
  CDUIElement* list = GetElement(2);
  if (list != nullptr) {
    if (InFrameMode()) {
      list->m_TextureColor.Blend(listState, elapsedSeconds, kListRate);
      list->m_FontColor.Blend(listState, elapsedSeconds, kListRate);
      DrawFrameParts(drawIndex, elapsedSeconds, list->m_TextureColor.m_States[listState]);
    } else if (ShouldDrawTexture(list)) {
      list->m_TextureColor.Blend(listState, elapsedSeconds, kListRate);
      list->m_FontColor.Blend(listState, elapsedSeconds, kListRate);
      m_pDialog->DrawSprite(drawIndex, list, m_rcDropdown);
    }
  }

  CDUIElement* highlight = GetElement(3);
  if (list != nullptr && m_pDialog->GetFont(list->m_nFontIndex) != nullptr && m_bOpened) {
    if (highlight != nullptr) {
      for (int i = 0; i < 4; ++i) highlight->m_TextureColor.m_Current[i] = list->m_TextureColor.m_Current[i];
      highlight->m_FontColor.SetCurrent(highlight->m_FontColor.m_States[kDUIStateNormal]);
    }
    int top = m_rcDropdownText.top;
    for (int i = m_ScrollBar.GetPosition(); i >= 0 && i < m_Items.GetSize(); ++i) {
      CDUIComboBoxItem* item = m_Items.GetAt(i);
      if (item == nullptr) continue;
      const std::int64_t bottom = static_cast<std::int64_t>(top) + m_nRowHeight;
      if (bottom > m_rcDropdownText.bottom) {
        item->m_bVisible = false;
        continue;
      }
      item->m_rcActive = {m_rcDropdownText.left, top, m_rcDropdownText.right, static_cast<int>(bottom)};
      item->m_bVisible = true;
      top = static_cast<int>(bottom);
      CDUIElement* drawWith = list;
      if (i == m_nFocused && highlight != nullptr) {
        DUIRect r{DUIClampedSum(m_rcDropdown.left, 2), DUIClampedSum(item->m_rcActive.top, -1),
                  DUIClampedSum(m_rcDropdown.right, -2), item->m_rcActive.bottom};
        if (m_bScrollBarShown)
          r.right = DUIClampedSum(m_rcDropdown.right, -static_cast<std::int64_t>(m_nScrollBarWidth) - 2);
        if (DUIServices::s_pLook != nullptr)
          DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_HighlightParts, m_nHighlightFrameMode, r);
        highlight->m_FontColor.SetCurrent(item->m_dwColor);
        m_pDialog->DrawFrameElements(drawIndex, m_nHighlightFrameMode, m_HighlightParts, elapsedSeconds,
                                     list->m_TextureColor.m_States[kDUIStateNormal]);
        drawWith = highlight;
      } else {
        list->m_FontColor.SetCurrent(item->m_dwColor);
      }
      if (item->m_strText[0] != 0)
        m_pDialog->DrawText(item->m_strText, drawWith, item->m_rcActive, &m_TextEffect, -1);
    }
  }

  int state = kDUIStateNormal;
  int dx = 0;
  int dy = 0;
  if (!m_bEnabled) {
    state = kDUIStateDisabled;
  } else if (m_bPressed) {
    state = kDUIStatePressed;
    dx = 1;
    dy = 2;
  } else if (m_bMouseOver) {
    state = kDUIStateMouseOver;
    dx = -1;
    dy = -2;
  } else if (m_bHasFocus) {
    state = kDUIStateFocus;
  }
  const float rate = m_bPressed ? 0.0f : kBoxRate;
  if (CDUIElement* button = GetElement(1)) {
    button->m_TextureColor.Blend(state, elapsedSeconds, rate);
    m_pDialog->DrawSprite(drawIndex, button, Shifted(m_rcButton, dx, dy));
  }
  if (m_bOpened) state = kDUIStatePressed;
  if (CDUIElement* box = GetElement(0)) {
    box->m_TextureColor.Blend(state, elapsedSeconds, rate);
    box->m_FontColor.Blend(state, elapsedSeconds, rate);
    if (ShouldDrawTexture(box)) m_pDialog->DrawSprite(drawIndex, box, m_rcText);
    if (m_strText[0] != 0) m_pDialog->DrawText(m_strText, box, m_rcText, &m_TextEffect, -1);
  }
  if (m_bOpened && m_bScrollBarShown) m_ScrollBar.Render(nullptr, elapsedSeconds, drawIndex);
}
