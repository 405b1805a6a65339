#include "ui/toolkit/CDUIDialog.h"

#include <new>
#include <string_view>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUIComboBox.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/controls/CDUIIMEEditBox.h"
#include "ui/controls/CDUIImageStatic.h"
#include "ui/controls/CDUIListBox.h"
#include "ui/controls/CDUIListView.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/controls/CDUIStatic.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"

CDUIControl* CDUIDialog::s_pControlFocus = nullptr;

namespace {
constexpr char16_t kCommonControlTexture[] = u"DUI/Common/Common_dxutcontrols.tga";
constexpr char16_t kImeIndicatorTexture[] = u"DUI/IMAGE/Chat_19X20_00_000_IMEBG.tga";
constexpr char16_t kCaptionButtonTexture[] = u"DUI/Button/image_21X21_00_000_.tga";
constexpr char16_t kControlFace[] = u"SapphIIM";
constexpr char16_t kListViewFace[] = u"Asia\uB274\uACE0\uB515M";
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

IDUIDialogLook* Look() { return DUIServices::s_pLook; }
}  // namespace

CDUIDialog::CDUIDialog() : m_pParent(this), m_pNextDialog(this), m_pPrevDialog(this) {}

CDUIDialog::~CDUIDialog() {
  if (m_pManager != nullptr) m_pManager->TooltipForgetDialog(this);

  // A child leaves its parent's list, so that the parent never reaches a
  // dialog that is gone; the parent forgets a mouse-over control of ours.
  if (m_pParent != nullptr && m_pParent != this) {
    int index = m_pParent->m_Children.IndexOf(this);
    if (index >= 0) {
      m_pParent->m_Children.RemoveAt(index);
      if (m_pParent->m_nChildCount > 0) --m_pParent->m_nChildCount;
    }
    if (m_pParent->m_pControlMouseOver != nullptr && m_pParent->m_pControlMouseOver->m_pDialog == this)
      m_pParent->m_pControlMouseOver = nullptr;
    if (m_pParent->m_pCurrentPage == this) m_pParent->m_pCurrentPage = nullptr;
  }

  DestroyChildren(kDUIAllDialogs);

  if (s_pControlFocus != nullptr && s_pControlFocus->m_pDialog == this) s_pControlFocus = nullptr;
  m_pControlMouseOver = nullptr;
  for (int i = 0; i < m_Controls.GetSize(); ++i) delete m_Controls.GetAt(i);
  m_Controls.RemoveAll();

  m_Fonts.RemoveAll();
  m_Textures.RemoveAll();
  for (int i = 0; i < m_DefaultElements.GetSize(); ++i) delete m_DefaultElements.GetAt(i);
  m_DefaultElements.RemoveAll();
  for (int i = 0; i < m_BackgroundParts.GetSize(); ++i) delete m_BackgroundParts.GetAt(i);
  m_BackgroundParts.RemoveAll();
  if (Look() != nullptr && (m_pSceneNode != nullptr || m_pAlphaSorter != nullptr))
    Look()->ReleaseSceneView(*this);
  m_AttachedDialogs.RemoveAll();

  // Neither the dialog manager nor the renderer keeps a pointer to a dialog
  // that is gone.
  if (DUIServices::s_pManager != nullptr) DUIServices::s_pManager->ForgetDialog(this);
  if (m_pManager != nullptr) {
    if (m_pManager->GetActiveDialog() == this) m_pManager->SetActiveDialog(nullptr);
    m_pManager->UnregisterDialog(this);
  }
}

void CDUIDialog::ReleaseFocus() { ReleaseToolkitFocus(); }

void CDUIDialog::SetFocus(bool focus) {
  if (focus)
    FocusDefaultControl();
  else
    ReleaseFocus();
}

// ---------------------------------------------------------------------------
// Set-up

void CDUIDialog::Init(IDUIResourceManager* renderer, bool registerDialog) {
  m_pManager = renderer;
  if (registerDialog && renderer != nullptr) renderer->RegisterDialog(this);
  SetTexture(0, kCommonControlTexture);
  SetTexture(2, kImeIndicatorTexture);
  if (Look() != nullptr) Look()->InitDefaultElements(*this);
}

DUIResult CDUIDialog::Setup(int id, int kind, CDUIDialog* parent, DUIEventCallback callback,
                            const char16_t* backgroundFile, int backgroundFrameMode, int x, int y, int width,
                            int height, int texLeft, int texTop, int texRight, int texBottom, bool draggable,
                            bool closeButton, bool minimizeButton, std::uint8_t alpha,
                            std::int16_t batchLayer) {
  if (parent != nullptr && kind == kDUIDialogChild)
    parent->AddChild(this);
  else
    SetLocation(x, y);

  SetCallback(callback, this);
  SetSize(width, height);
  if (Look() != nullptr) Look()->SetBackgroundAlphaByte(*this, alpha);

  if (backgroundFile != nullptr && backgroundFile[0] != 0) {
    const int slot = m_Textures.GetSize();
    if (SetTexture(slot, backgroundFile) == kDUI_OK && Look() != nullptr) {
      if (IsDUIFrameMode(backgroundFrameMode)) {
        m_nBackgroundFrameMode = backgroundFrameMode;
        Look()->BuildFrameParts(*this, backgroundFrameMode, &m_BackgroundParts, slot,
                                {texLeft, texTop, texRight, texBottom},
                                {x, y, DUIClampedSum(x, width), DUIClampedSum(y, height)});
      } else {
        Look()->SetBackgroundTexture(*this, backgroundFile);
        Look()->SetBackgroundTextureRect(*this, texLeft, texTop, texRight, texBottom);
      }
    }
  }

  if (closeButton) {
    CDUIButton* button = nullptr;
    AddButton(kDUICloseButtonId, width - 25, 3, 21, 21, kCaptionButtonTexture, kDUIFramePlain, {0, 0, 21, 21},
              13, 400, 0, true, &button);
    if (button != nullptr) button->SetName(u"Button_CommonClose");
  }
  if (minimizeButton) {
    CDUIButton* button = nullptr;
    AddButton(kDUIMinimizeButtonId, width - 47, 3, 21, 21, kCaptionButtonTexture, kDUIFramePlain,
              {0, 84, 21, 105}, 13, 400, 0, true, &button);
    if (button != nullptr) button->SetName(u"Button_CommonMini");
  }

  m_nID = id;
  m_nKind = kind;
  if (m_pSceneNode == nullptr && Look() != nullptr) Look()->CreateSceneView(*this);

  m_bDraggable = draggable;
  m_bVisible = true;
  m_nBatchLayer = batchLayer;
  return kDUI_OK;
}

void CDUIDialog::SetCallback(DUIEventCallback callback, void* userContext) {
  m_pCallbackEvent = callback;
  m_pCallbackEventUserContext = userContext;
}

void CDUIDialog::SendEvent(std::uint32_t event, bool byUser, CDUIControl* control) {
  if (m_pCallbackEvent == nullptr) return;
  if (!byUser && !m_bNonUserEvents) return;
  m_pCallbackEvent(event, control != nullptr ? control->GetID() : 0, control, m_pCallbackEventUserContext);
}

DUIResult CDUIDialog::AddControl(CDUIControl* control) {
  DUIResult hr = InitControl(control);
  if (hr != kDUI_OK) return hr;
  hr = m_Controls.Add(control);
  if (hr != kDUI_OK) return hr;
  if (control->m_pDialog == this)
    NoteControlId(control->GetID());
  else
    m_bControlIdsUnknown = true;
  return kDUI_OK;
}

void CDUIDialog::NoteControlId(int id) {
  std::uint8_t& count = m_ControlIdCounts[static_cast<unsigned>(id) % kControlIdBuckets];
  if (count < 255) ++count;
}

CDUIControl* CDUIDialog::GetAddedControl(int id, int type, CDUIControl* added) const {
  // Each control of the list counted its id once at least: a count of one
  // for the id that the last control holds is that control's own.
  const int last = m_Controls.GetSize() - 1;
  if (added != nullptr && !m_bControlIdsUnknown && last >= 0 && m_Controls.GetAt(last) == added &&
      added->GetID() == id && added->GetType() == type &&
      m_ControlIdCounts[static_cast<unsigned>(id) % kControlIdBuckets] == 1)
    return added;
  return GetControl(id, type);
}

DUIResult CDUIDialog::InitControl(CDUIControl* control) {
  if (control == nullptr) return kDUI_E_INVALIDARG;
  control->m_Index = m_Controls.GetSize();
  for (int i = 0; i < m_DefaultElements.GetSize(); ++i) {
    CDUIElementHolder* holder = m_DefaultElements.GetAt(i);
    if (holder != nullptr && holder->m_nControlType == control->GetType()) {
      DUIResult hr = control->SetElement(holder->m_iElement, &holder->m_Element);
      if (hr != kDUI_OK) return hr;
    }
  }
  return control->OnInit();
}

// ---------------------------------------------------------------------------
// Control creation

template <class T>
DUIResult CDUIDialog::CreateControl(T** created, T*& control) {
  control = new (std::nothrow) T(this);
  if (created != nullptr) *created = control;
  if (control == nullptr) return kDUI_E_OUTOFMEMORY;
  DUIResult hr = AddControl(control);
  if (hr != kDUI_OK) {
    // Nobody would own a control that is not in the list.
    delete control;
    control = nullptr;
    if (created != nullptr) *created = nullptr;
  }
  return hr;
}

void CDUIDialog::ApplyControlFont(CDUIControl* control, int fontHeight, int fontWeight) {
  int font = 0;
  if (SetFont(&font, kControlFace, fontHeight, fontWeight) != kDUI_OK) return;
  if (CDUIElement* element = control->GetElement(0)) element->SetFont(font, kWhite, kDUIFormatVCenter);
}

void CDUIDialog::ApplyControlTexture(CDUIControl* control, const char16_t* textureFile, int frameMode,
                                     const DUIRect& textureRect) {
  if (textureFile == nullptr || textureFile[0] == 0) return;
  DUICopyText(control->m_strTextureName, 260, textureFile);
  const int slot = m_Textures.GetSize();
  if (SetTexture(slot, textureFile) != kDUI_OK) return;
  if (IsDUIFrameMode(frameMode)) {
    control->m_nFrameMode = frameMode;
    if (Look() != nullptr)
      Look()->BuildFrameParts(*this, frameMode, &control->m_FrameParts, slot, textureRect,
                              control->m_rcBoundingBox);
  } else if (CDUIElement* element = control->GetElement(0)) {
    element->SetTexture(slot, &textureRect, kWhite);
  }
}

namespace {
void PlaceControl(CDUIControl* control, int id, int x, int y, int width, int height, bool isDefault) {
  control->SetID(id);
  control->Place(x, y, width, height);
  control->SetDefault(isDefault);
}

void ClearTextureIndex(CDUIControl* control) {
  if (CDUIElement* element = control->GetElement(0)) element->m_nTextureIndex = -1;
}

void RefreshElement0(CDUIControl* control) {
  if (CDUIElement* element = control->GetElement(0)) element->Refresh();
}
}  // namespace

DUIResult CDUIDialog::AddStatic(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                int frameMode, int fontHeight, int fontWeight, const DUIRect& textureRect,
                                bool isDefault, CDUIStatic** created) {
  CDUIStatic* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  ClearTextureIndex(control);
  ApplyControlFont(control, fontHeight, fontWeight);
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddColorStatic(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                     int frameMode, const DUIRect& textureRect, int fontHeight,
                                     int fontWeight, bool isDefault, std::uint32_t textColor, int flag,
                                     CDUIColorStatic** created) {
  CDUIColorStatic* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  ClearTextureIndex(control);
  int font = 0;
  hr = SetFont(&font, kControlFace, fontHeight, fontWeight);
  if (hr != kDUI_OK) return hr;
  CDUIFontNode* node = GetFont(font);
  if (node == nullptr) return kDUI_E_FAIL;
  if (CDUIElement* element = control->GetElement(0)) element->SetFont(font, kWhite, kDUIFormatVCenter);
  control->SetFontHeight(node->m_nHeight);
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  control->SetTextColor(textColor);
  if (flag == 1) control->SetNoScrollBar(true);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddImageStatic(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                     int frameMode, const DUIRect& textureRect, bool isDefault,
                                     CDUIImageStatic** created) {
  CDUIImageStatic* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->m_nShownElement = 0;
  ClearTextureIndex(control);
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddButton(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                int frameMode, const DUIRect& textureRect, int fontHeight, int fontWeight,
                                std::uint32_t hotkey, bool isDefault, CDUIButton** created) {
  CDUIButton* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->SetHotkey(hotkey);
  ApplyControlFont(control, fontHeight, fontWeight);
  if (CDUIElement* element = control->GetElement(0)) element->m_dwTextFormat = kDUIFormatCenter;
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddCheckBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                  int frameMode, const DUIRect& textureRect, bool checked,
                                  std::uint32_t hotkey, bool isDefault, CDUICheckBox** created) {
  CDUICheckBox* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->SetHotkey(hotkey);
  control->SetCheckedInternal(checked, false);
  ClearTextureIndex(control);
  if (textureFile != nullptr) {
    if (textureFile[0] == 0) {
      control->m_bUseDefaultTexture = true;
    } else {
      DUICopyText(control->m_strTextureName, 260, textureFile);
      if (IsDUIFrameMode(frameMode)) {
        control->m_nFrameMode = frameMode;
        if (Look() != nullptr)
          Look()->BuildFrameParts(*this, frameMode, &control->m_FrameParts, m_Textures.GetSize() - 1,
                                  textureRect, control->m_rcBoundingBox);
      }
    }
  }
  return kDUI_OK;
}

DUIResult CDUIDialog::AddRadioButton(int id, int group, int x, int y, int width, int height,
                                     const char16_t* textureFile, int frameMode, const DUIRect& textureRect,
                                     bool checked, std::uint32_t hotkey, bool isDefault,
                                     CDUIRadioButton** created) {
  CDUIRadioButton* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->SetHotkey(hotkey);
  control->SetButtonGroup(group);
  control->SetCheckedInternal(checked, true, false);
  control->SetCheckedInternal(checked, true, false);
  ClearTextureIndex(control);
  if (textureFile != nullptr && textureFile[0] == 0) {
    control->m_bUseDefaultTexture = true;
  } else if (textureFile != nullptr) {
    ApplyControlTexture(control, textureFile, frameMode, textureRect);
    if (CDUIElement* element = control->GetElement(0)) {
      element->m_TextureColor.m_States[kDUIStateNormal] = 0x96FFFFFFu;
      element->m_TextureColor.m_States[kDUIStatePressed] = 0xC8FFFFFFu;
      element->m_FontColor.m_States[kDUIStateMouseOver] = 0xFF000000u;
    }
  }
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddComboBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                  int dropHeight, int fontHeight, int fontWeight, std::uint32_t hotkey,
                                  bool isDefault, CDUIComboBox** created) {
  CDUIComboBox* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->SetDropListHeight(dropHeight);
  control->SetHotkey(hotkey);
  ClearTextureIndex(control);
  if (textureFile != nullptr) {
    if (textureFile[0] == 0)
      control->m_bUseDefaultTexture = true;
    else
      DUICopyText(control->m_strTextureName, 260, textureFile);
  }
  int font = 0;
  if (SetFont(&font, kControlFace, fontHeight, fontWeight) == kDUI_OK) {
    for (int index : {0, 2, 3})
      if (CDUIElement* element = control->GetElement(index))
        element->SetFont(font, kWhite, kDUIFormatVCenter);
  }
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddSlider(int id, int x, int y, int width, int height, int minimum, int maximum,
                                int value, bool isDefault, CDUISlider** created) {
  CDUISlider* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  control->SetRange(minimum, maximum);
  control->ChangeValue(value, false);
  control->UpdateRects();
  ClearTextureIndex(control);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddEditBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                 int frameMode, bool flagA, bool flagB, const DUIRect& textureRect,
                                 int fontHeight, int fontWeight, bool isDefault, CDUIEditBox** created) {
  CDUIEditBox* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  if (flagA) control->AddStyle(kDUIEditStyleMultiLine);
  if (flagB) control->AddStyle(kDUIEditStyleReadOnly);
  ClearTextureIndex(control);
  ApplyControlFont(control, fontHeight, fontWeight);
  if (CDUIElement* element = control->GetElement(0)) element->m_dwTextFormat = kDUIFormatTopLeft;
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddIMEEditBox(int id, const char16_t* initialText, int x, int y, int width, int height,
                                    const char16_t* textureFile, int frameMode, bool flagA, bool flagB,
                                    const DUIRect& textureRect, int fontHeight, int fontWeight,
                                    bool isDefault, CDUIIMEEditBox** created) {
  CDUIIMEEditBox* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  PlaceControl(control, id, x, y, width, height, isDefault);
  if (flagA) control->AddStyle(kDUIEditStyleMultiLine);
  if (flagB) control->AddStyle(kDUIEditStyleReadOnly);
  ClearTextureIndex(control);
  int font = 0;
  if (SetFont(&font, kControlFace, fontHeight, fontWeight) == kDUI_OK) {
    if (CDUIElement* element = control->GetElement(0)) element->SetFont(font, kWhite, kDUIFormatTopLeft);
    if (CDUIElement* element = control->GetElement(9)) element->SetFont(font, kWhite, kDUIFormatCenter);
  }
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  if (initialText != nullptr) control->SetText(initialText, false);
  RefreshElement0(control);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddListBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                 int frameMode, const DUIRect& textureRect, int fontHeight, int fontWeight,
                                 std::int16_t listSetting, std::uint32_t listStyle, bool isDefault,
                                 CDUIListBox** created) {
  CDUIListBox* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  control->SetID(id);
  control->Place(x, y, width, height);
  control->SetStyle(listStyle);
  control->SetListSetting(listSetting);
  ClearTextureIndex(control);
  ApplyControlFont(control, fontHeight, fontWeight);
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  control->SetDefault(isDefault);
  return kDUI_OK;
}

DUIResult CDUIDialog::AddListView(int id, int x, int y, int width, int height, const char16_t* textureFile,
                                  int frameMode, int offsetX, int offsetY, int gapX, int gapY, int cellWidth,
                                  int cellHeight, bool directSelect, const DUIRect& textureRect,
                                  CDUIListView** created) {
  CDUIListView* control = nullptr;
  DUIResult hr = CreateControl(created, control);
  if (hr != kDUI_OK) return hr;
  control->SetID(id);
  control->Place(x, y, width, height);
  control->SetCells(offsetX, offsetY, gapX, gapY, cellWidth, cellHeight);
  control->m_bDirectSelect = directSelect;
  ClearTextureIndex(control);
  int font = 0;
  if (SetFont(&font, kListViewFace, 11, 200) == kDUI_OK)
    if (CDUIElement* element = control->GetElement(0)) element->SetFont(font, kWhite, kDUIFormatVCenter);
  ApplyControlTexture(control, textureFile, frameMode, textureRect);
  RefreshElement0(control);
  return kDUI_OK;
}

// ---------------------------------------------------------------------------
// Lookup

CDUIControl* CDUIDialog::GetControl(int id) const {
  for (int i = 0; i < m_Controls.GetSize(); ++i) {
    CDUIControl* control = m_Controls.GetAt(i);
    if (control != nullptr && control->GetID() == id) return control;
  }
  return nullptr;
}

CDUIControl* CDUIDialog::GetControl(int id, int type) const {
  for (int i = 0; i < m_Controls.GetSize(); ++i) {
    CDUIControl* control = m_Controls.GetAt(i);
    if (control != nullptr && control->GetID() == id && control->GetType() == type) return control;
  }
  return nullptr;
}

CDUIButton* CDUIDialog::GetButton(int id) const {
  return dynamic_cast<CDUIButton*>(GetControl(id, kDUIButton));
}
CDUIStatic* CDUIDialog::GetStatic(int id) const {
  return dynamic_cast<CDUIStatic*>(GetControl(id, kDUIStatic));
}
CDUIColorStatic* CDUIDialog::GetColorStatic(int id) const {
  return dynamic_cast<CDUIColorStatic*>(GetControl(id, kDUIColorStatic));
}
CDUIImageStatic* CDUIDialog::GetImageStatic(int id) const {
  return dynamic_cast<CDUIImageStatic*>(GetControl(id, kDUIImageStatic));
}
CDUICheckBox* CDUIDialog::GetCheckBox(int id) const {
  return dynamic_cast<CDUICheckBox*>(GetControl(id, kDUICheckBox));
}
CDUIRadioButton* CDUIDialog::GetRadioButton(int id) const {
  return dynamic_cast<CDUIRadioButton*>(GetControl(id, kDUIRadioButton));
}
CDUIComboBox* CDUIDialog::GetComboBox(int id) const {
  return dynamic_cast<CDUIComboBox*>(GetControl(id, kDUIComboBox));
}
CDUISlider* CDUIDialog::GetSlider(int id) const {
  return dynamic_cast<CDUISlider*>(GetControl(id, kDUISlider));
}
CDUIEditBox* CDUIDialog::GetEditBox(int id) const {
  return dynamic_cast<CDUIEditBox*>(GetControl(id, kDUIEditBox));
}
CDUIIMEEditBox* CDUIDialog::GetIMEEditBox(int id) const {
  return dynamic_cast<CDUIIMEEditBox*>(GetControl(id, kDUIIMEEditBox));
}
CDUIListBox* CDUIDialog::GetListBox(int id) const {
  return dynamic_cast<CDUIListBox*>(GetControl(id, kDUIListBox));
}
CDUIListView* CDUIDialog::GetListView(int id) const {
  return dynamic_cast<CDUIListView*>(GetControl(id, kDUIListView));
}

// ---------------------------------------------------------------------------
// Default elements, textures and fonts

DUIResult CDUIDialog::SetDefaultElement(int controlType, int elementIndex, const CDUIElement* element) {
  if (element == nullptr) return kDUI_E_FAIL;
  for (int i = 0; i < m_DefaultElements.GetSize(); ++i) {
    CDUIElementHolder* holder = m_DefaultElements.GetAt(i);
    if (holder != nullptr && holder->m_nControlType == controlType && holder->m_iElement == elementIndex) {
      holder->m_Element = *element;
      return kDUI_OK;
    }
  }
  CDUIElementHolder* holder = new (std::nothrow) CDUIElementHolder();
  if (holder == nullptr) return kDUI_E_OUTOFMEMORY;
  holder->m_nControlType = controlType;
  holder->m_iElement = elementIndex;
  holder->m_Element = *element;
  DUIResult hr = m_DefaultElements.Add(holder);
  if (hr != kDUI_OK) delete holder;
  return hr;
}

CDUIElement* CDUIDialog::GetDefaultElement(int controlType, int elementIndex) const {
  for (int i = 0; i < m_DefaultElements.GetSize(); ++i) {
    CDUIElementHolder* holder = m_DefaultElements.GetAt(i);
    if (holder != nullptr && holder->m_nControlType == controlType && holder->m_iElement == elementIndex)
      return &holder->m_Element;
  }
  return nullptr;
}

namespace {
DUIResult GrowSlots(PointerArray<std::intptr_t>& slots, int index) {
  if (index < 0) return kDUI_E_INVALIDARG;
  while (slots.GetSize() <= index) {
    DUIResult hr = slots.Add(-1);
    if (hr != kDUI_OK) return hr;
  }
  return kDUI_OK;
}
}  // namespace

DUIResult CDUIDialog::SetTexture(int index, const char16_t* fileName) {
  if (m_pManager == nullptr) return kDUI_E_FAIL;
  DUIResult hr = GrowSlots(m_Textures, index);
  if (hr != kDUI_OK) return hr;
  m_Textures.SetAt(index, m_pManager->AddTexture(fileName));
  return kDUI_OK;
}

CDUITextureNode* CDUIDialog::GetTexture(int index) const {
  if (m_pManager == nullptr || index < 0 || index >= m_Textures.GetSize()) return nullptr;
  return m_pManager->GetTextureNode(static_cast<int>(m_Textures.GetAt(index)));
}

DUIResult CDUIDialog::SetFont(int* fontIndex, const char16_t* face, int height, int weight) {
  if (fontIndex == nullptr) return 1;
  if (Look() == nullptr) return kDUI_E_FAIL;
  return Look()->SetFont(*this, fontIndex, face, height, weight);
}

DUIResult CDUIDialog::SetFontSlot(int index, const char16_t* face, int height, int weight) {
  if (m_pManager == nullptr) return kDUI_E_FAIL;
  DUIResult hr = GrowSlots(m_Fonts, index);
  if (hr != kDUI_OK) return hr;
  m_Fonts.SetAt(index, m_pManager->AddFont(face, height, weight));
  return kDUI_OK;
}

CDUIFontNode* CDUIDialog::GetFont(int index) const {
  if (m_pManager == nullptr || index < 0 || index >= m_Fonts.GetSize()) return nullptr;
  return m_pManager->GetFontNode(static_cast<int>(m_Fonts.GetAt(index)));
}

void CDUIDialog::ClearRadioButtonGroup(int group) {
  for (int i = 0; i < m_Controls.GetSize(); ++i) {
    CDUIControl* control = m_Controls.GetAt(i);
    if (control == nullptr || control->GetType() != kDUIRadioButton) continue;
    auto* radio = dynamic_cast<CDUIRadioButton*>(control);
    if (radio != nullptr && radio->GetButtonGroup() == group) radio->SetCheckedInternal(false, false, false);
  }
}

// ---------------------------------------------------------------------------
// Child and attached dialogs

int CDUIDialog::AddChild(CDUIDialog* child) {
  if (child == nullptr) return -1;
  child->m_pParent = this;
  if (m_Children.Add(child) != kDUI_OK) return -1;
  ++m_nChildCount;
  return m_Children.GetSize();
}

CDUIDialog* CDUIDialog::GetChild(int index) const {
  if (index < 0 || m_nChildCount <= 0) return nullptr;
  return m_Children.GetAt(index);
}

void CDUIDialog::DestroyChildren(int id) {
  if (m_nChildCount < 1) return;
  cltDUIManager* manager = DUIServices::s_pManager;
  if (id == kDUIAllDialogs) {
    // Take the list first: a child's destructor looks for itself in it.
    const int count = m_Children.GetSize();
    CDUIDialog** doomed = new (std::nothrow) CDUIDialog*[count > 0 ? count : 1];
    int doomedCount = 0;
    for (int i = 0; i < count; ++i) {
      CDUIDialog* child = m_Children.GetAt(i);
      if (child == nullptr) continue;
      const int c = child->m_nID;
      if (IsValidDialogId(c) && manager != nullptr && manager->GetDialogById(c) == child) {
        manager->ClearDialog(c);
        if (doomed != nullptr) doomed[doomedCount++] = child;
      }
    }
    m_Children.RemoveAll();
    m_nChildCount = 0;
    for (int i = 0; i < doomedCount; ++i) delete doomed[i];
    delete[] doomed;
    return;
  }
  if (!IsValidDialogId(id) || manager == nullptr) return;
  for (int i = 0; i < m_Children.GetSize(); ++i) {
    CDUIDialog* child = m_Children.GetAt(i);
    if (child == nullptr || child->m_nID != id || manager->GetDialogById(id) != child) continue;
    if (m_pManager != nullptr && m_pManager->GetActiveDialog() != nullptr &&
        m_pManager->GetActiveDialog()->m_nID == id)
      ReleaseToolkitFocus();
    manager->ClearDialog(id);
    m_Children.RemoveAt(i);
    if (m_nChildCount > 0) --m_nChildCount;
    delete child;
    return;
  }
}

void CDUIDialog::MoveChildren(int dx, int dy, int exceptId) {
  for (int i = 0; i < m_Children.GetSize(); ++i) {
    CDUIDialog* child = m_Children.GetAt(i);
    if (child != nullptr && child->m_nID != exceptId) child->MoveBy(dx, dy);
  }
}

bool CDUIDialog::IsCurrentPageOfHost() const {
  if (m_pParent == nullptr || m_pParent == this) return false;
  if (!m_pParent->IsPageHost() || m_pParent->m_pCurrentPage == nullptr) return false;
  return m_pParent->m_pCurrentPage->m_nID == m_nID;
}

void CDUIDialog::AddAttachedDialog(CDUIDialog* dialog) {
  if (dialog != nullptr) m_AttachedDialogs.Add(dialog);
}

// ---------------------------------------------------------------------------
// Geometry and style

void CDUIDialog::SetNextDialog(CDUIDialog* next) {
  if (next == nullptr) next = this;
  m_pNextDialog = next;
  next->m_pPrevDialog = this;
}

void CDUIDialog::SetLocationAndSize(int x, int y, int width, int height) {
  m_x = x;
  m_y = y;
  m_width = width;
  m_height = height;
  if (CDUIControl* close = GetControl(kDUICloseButtonId, kDUIButton)) {
    close->SetLocation(width - 25, 3);
    close->SetSize(21, 21);
  }
  if (CDUIControl* minimize = GetControl(kDUIMinimizeButtonId, kDUIButton)) {
    minimize->SetLocation(width - 47, 3);
    minimize->SetSize(21, 21);
  }
  if (Look() != nullptr) Look()->UpdateBackground(*this);
}

void CDUIDialog::SetLocation(int x, int y) {
  m_x = x;
  m_y = y;
  if (Look() != nullptr) Look()->UpdateBackground(*this);
}

void CDUIDialog::MoveBy(int dx, int dy) {
  m_x = DUIClampedSum(m_x, dx);
  m_y = DUIClampedSum(m_y, dy);
  if (Look() != nullptr) {
    Look()->UpdateBackground(*this);
    Look()->MoveSceneViewBy(*this, dx, dy);
  }
}

void CDUIDialog::SetSize(int width, int height) {
  m_width = width;
  m_height = height;
}

bool CDUIDialog::ContainsPoint(const DUIPoint& point) const {
  if (!m_bVisible || TestStyleFlags(kDUIStyleNoHit)) return false;
  return point.x >= m_x && point.x < DUIClampedSum(m_x, m_width) && point.y >= m_y &&
         point.y < DUIClampedSum(m_y, m_height);
}

bool CDUIDialog::ChildContainsPoint(const DUIPoint& point) const {
  if (m_nChildCount <= 0) return false;
  for (int i = 0; i < m_Children.GetSize(); ++i) {
    CDUIDialog* child = m_Children.GetAt(i);
    if (child != nullptr && child->ContainsPoint(point)) return true;
  }
  return false;
}

void CDUIDialog::SetStyleFlags(std::uint32_t bits, bool on) {
  if (on)
    m_dwStyleFlags |= bits;
  else
    m_dwStyleFlags &= ~bits;
}

void CDUIDialog::Close() {
  cltDUIManager* manager = DUIServices::s_pManager;
  if ((manager == nullptr || !manager->IsShuttingDown()) && DUIServices::s_pClient != nullptr)
    DUIServices::s_pClient->OnDialogClosed(m_nID);
  if (manager != nullptr) manager->CloseDialog(m_nID);
  OnClose();
}
