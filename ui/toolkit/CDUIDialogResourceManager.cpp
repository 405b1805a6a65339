#include "ui/toolkit/CDUIDialogResourceManager.h"

#include <new>

#include "ui/controls/CDUIListView.h"
#include "ui/controls/CDUITooltip.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/services/CDUIEmoticonTable.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIImeLibraries.h"
#include "ui/toolkit/CDUIImeState.h"
#include "ui/toolkit/CDUIMessageRouter.h"
#include "ui/toolkit/CDUITextBuffer.h"
#include "ui/toolkit/CDUITimer.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIDrawDevice.h"
#include "ui/toolkit/IDUITooltip.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// True when `stored` starts with `given`, ignoring the case of ASCII
// letters, over at most 260 characters of `given`.
bool StartsWithNoCase(const char16_t* stored, const char16_t* given) {
  for (int i = 0; i < 260 && given[i] != 0; ++i)
    if (Lower(stored[i]) != Lower(given[i])) return false;
  return true;
}

CDUIDialog* DialogById(int id) {
  if (DUIServices::s_pClient != nullptr) return DUIServices::s_pClient->GetDialog(id);
  if (DUIServices::s_pManager != nullptr) return DUIServices::s_pManager->GetDialogById(id);
  return nullptr;
}
}  // namespace

CDUIDialogResourceManager::CDUIDialogResourceManager() { CDUITimer::GetGlobalTimer().Reset(); }

CDUIDialogResourceManager::~CDUIDialogResourceManager() {
  // The tooltip's private dialogs are registered with this renderer.
  if (m_pOwnTooltip != nullptr && m_pTooltip == m_pOwnTooltip.get()) m_pTooltip = nullptr;
  m_pOwnTooltip.reset();
  OnDestroyDevice();
  CDUIImeLibraries::Unload();
  CDUITextBuffer::UnloadScriptLibrary();
  for (int i = 0; i < m_Fonts.GetSize(); ++i) delete m_Fonts.GetAt(i);
  for (int i = 0; i < m_Textures.GetSize(); ++i) delete m_Textures.GetAt(i);
}

// ---------------------------------------------------------------------------
// Device

DUIResult CDUIDialogResourceManager::OnCreateDevice(IDUIDrawDevice* device, platform::WindowHandle window) {
  CDUITimer& timer = CDUITimer::GetGlobalTimer();
  timer.Stop();
  m_pDevice = device;
  if (device == nullptr) return kDUI_E_FAIL;
  for (int i = 0; i < m_Fonts.GetSize(); ++i) CreateFontObject(i);
  for (int i = 0; i < m_Textures.GetSize(); ++i) {
    const DUIResult hr = CreateTextureObject(i);
    if (hr != kDUI_OK) return hr;
  }
  m_hWindow = window;
  CDUIImeLibraries::Load();
  CDUIImeState::s_Window = window;
  CDUIImeState::SaveContext();
  // Item sheets load again on first use; image, skill and emoticon sheets now.
  if (m_pIconSheets != nullptr) m_pIconSheets->OnDeviceCreated();
  m_DragElement.m_TextureColor.m_States[kDUIStateNormal] = 0xFFFFFFFFu;
  timer.Start();
  m_fHalfWidth = static_cast<float>(device->GetBackBufferWidth()) / 2.0f;
  m_fHalfHeight = static_cast<float>(device->GetBackBufferHeight()) / 2.0f;
  return kDUI_OK;
}

void CDUIDialogResourceManager::OnDestroyDevice() {
  if (m_pDevice == nullptr) return;
  for (int i = 0; i < m_Fonts.GetSize(); ++i) {
    CDUIFontNode* font = m_Fonts.GetAt(i);
    m_pDevice->ReleaseFont(font->m_pDeviceFont);
    font->m_pDeviceFont = nullptr;
  }
  for (int i = 0; i < m_Textures.GetSize(); ++i) {
    CDUITextureNode* texture = m_Textures.GetAt(i);
    m_pDevice->ReleaseTexture(texture->m_pDeviceTexture);
    texture->m_pDeviceTexture = nullptr;
  }
  m_pDevice = nullptr;
}

DUIResult CDUIDialogResourceManager::CreateTextureObject(int index) {
  CDUITextureNode* node = m_Textures.GetAt(index);
  if (node == nullptr || m_pDevice == nullptr) return kDUI_E_FAIL;
  if (node->m_strFileName[0] == 0) return kDUI_OK;
  m_pDevice->ReleaseTexture(node->m_pDeviceTexture);
  node->m_pDeviceTexture = m_pDevice->CreateTexture(node->m_strFileName, &node->m_nWidth, &node->m_nHeight);
  return node->m_pDeviceTexture != nullptr ? kDUI_OK : kDUI_E_FAIL;
}

void CDUIDialogResourceManager::CreateFontObject(int index) {
  CDUIFontNode* node = m_Fonts.GetAt(index);
  if (node == nullptr || m_pDevice == nullptr) return;
  m_pDevice->ReleaseFont(node->m_pDeviceFont);
  node->m_pDeviceFont = m_pDevice->CreateFont(node->m_strFace, node->m_nHeight, node->m_nWeight);
}

DUIResult CDUIDialogResourceManager::TestDevice() {
  if (m_pDevice == nullptr) return kDUI_E_FAIL;
  switch (m_pDevice->TestCooperativeLevel()) {
    case DUICooperativeLevel::kDeviceLost:
      m_bDeviceLost = true;
      m_bNeedsReset = true;
      return kDUI_E_FAIL;
    case DUICooperativeLevel::kDeviceNotReset:
      m_bDeviceLost = false;
      m_bNeedsReset = true;
      return kDUI_E_FAIL;
    default:
      m_bDeviceLost = false;
      m_bNeedsReset = false;
      return kDUI_OK;
  }
}

// ---------------------------------------------------------------------------
// Resources

int CDUIDialogResourceManager::AddTexture(const char16_t* fileName) {
  if (fileName == nullptr) fileName = u"";
  for (int i = 0; i < m_Textures.GetSize(); ++i)
    if (StartsWithNoCase(m_Textures.GetAt(i)->m_strFileName, fileName)) return i;
  auto* node = new (std::nothrow) CDUITextureNode();
  if (node == nullptr) return -1;
  DUICopyText(node->m_strFileName, 260, fileName);
  if (m_Textures.Add(node) != kDUI_OK) {
    delete node;
    return -1;
  }
  const int index = m_Textures.GetSize() - 1;
  // A texture that cannot be made leaves its record without one.
  if (m_pDevice != nullptr) CreateTextureObject(index);
  return index;
}

int CDUIDialogResourceManager::AddFont(const char16_t* face, int height, int weight) {
  if (face == nullptr) face = u"";
  for (int i = 0; i < m_Fonts.GetSize(); ++i) {
    const CDUIFontNode* font = m_Fonts.GetAt(i);
    if (StartsWithNoCase(font->m_strFace, face) && font->m_nHeight == height && font->m_nWeight == weight)
      return i;
  }
  auto* node = new (std::nothrow) CDUIFontNode();
  if (node == nullptr) return -1;
  DUICopyText(node->m_strFace, 260, face);
  node->m_nHeight = height;
  node->m_nWeight = weight;
  if (m_Fonts.Add(node) != kDUI_OK) {
    delete node;
    return -1;
  }
  const int index = m_Fonts.GetSize() - 1;
  if (m_pDevice != nullptr) CreateFontObject(index);
  return index;
}

void CDUIDialogResourceManager::EnableKeyboardInputForAllDialogs() {
  for (int i = 0; i < m_Dialogs.GetSize(); ++i)
    if (CDUIDialog* dialog = m_Dialogs.GetAt(i)) dialog->EnableKeyboardInput(true);
}

// ---------------------------------------------------------------------------
// Dialog list and activation

bool CDUIDialogResourceManager::RegisterDialog(CDUIDialog* dialog) {
  if (dialog == nullptr) return false;
  if (m_Dialogs.IndexOf(dialog) >= 0) return true;
  if (m_Dialogs.Add(dialog) != kDUI_OK) return false;
  // The next-dialog links run through the list in order and wrap around.
  const int count = m_Dialogs.GetSize();
  if (count > 1) m_Dialogs.GetAt(count - 2)->SetNextDialog(dialog);
  dialog->SetNextDialog(m_Dialogs.GetAt(0));
  return true;
}

void CDUIDialogResourceManager::UnregisterDialog(CDUIDialog* dialog) {
  const int index = m_Dialogs.IndexOf(dialog);
  if (index < 0) return;
  m_Dialogs.RemoveAt(index);
  if (m_pActiveDialog == dialog) m_pActiveDialog = nullptr;
  RelinkAround(index);
}

void CDUIDialogResourceManager::RelinkAround(int index) {
  const int count = m_Dialogs.GetSize();
  if (count == 0) return;
  CDUIDialog* before = m_Dialogs.GetAt(index > 0 ? index - 1 : count - 1);
  CDUIDialog* after = m_Dialogs.GetAt(index < count ? index : 0);
  before->SetNextDialog(after);
}

void CDUIDialogResourceManager::SetActiveDialog(CDUIDialog* dialog) {
  if (dialog != nullptr) {
    if (dialog->IsCurrentPageOfHost()) {
      SetActiveDialog(dialog->m_pParent);
    } else if (dialog->IsChildDialog()) {
      // A child keeps its place: its parent comes to the top instead.
      SetActiveDialog(dialog->m_pParent);
      return;
    }
    UnregisterDialog(dialog);
    RegisterDialog(dialog);
  }
  m_pActiveDialog = dialog;
}

bool CDUIDialogResourceManager::MsgProc(platform::WindowHandle window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam) {
  // Mouse messages other than the wheel carry the cursor in client
  // coordinates.
  if (message >= platform::wm::MouseMove && message <= kDUIWmLastMouse && message != platform::wm::MouseWheel)
    m_Cursor = {DUILowWordSigned(lParam), DUIHighWordSigned(lParam)};
  // The input-method layer sees every message first.
  if (CDUIImeState::FilterAppMessage(message, wParam, lParam)) return true;
  CDUIMessageRouter router(*this);
  return router.MsgProc(window, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Dragging

void CDUIDialogResourceManager::BeginDrag(std::int16_t sheet, std::int16_t cell, int sourceDialogId,
                                          int sourceControlId) {
  m_nDragSheet = sheet;
  m_nDragCell = cell;
  m_nDragSourceDialog = sourceDialogId < 0 ? 0 : sourceDialogId;
  m_nDragSourceControl = sourceControlId < 0 ? 0 : sourceControlId;
  DUIServices::Input().SetCapture(m_hWindow);
  MarkDragSource(true);
}

void CDUIDialogResourceManager::EndDrag() {
  MarkDragSource(false);
  m_nDragSheet = 0;
  m_nDragCell = 0;
  m_nDragSourceDialog = 0;
  m_nDragSourceControl = 0;
}

void CDUIDialogResourceManager::MarkDragSource(bool on) {
  CDUIDialog* source = IsValidDialogId(m_nDragSourceDialog) ? DialogById(m_nDragSourceDialog) : nullptr;
  if (source == nullptr) return;
  if (auto* view = dynamic_cast<CDUIListView*>(source->GetControl(m_nDragSourceControl, kDUIListView)))
    view->SetDimSelected(on);
}

void CDUIDialogResourceManager::RenderDraggedIcon() {
  if (m_pIconSheets == nullptr || m_nDragSheet < 0 || m_nDragSheet >= CDUIIconSheets::kItemSheets) return;
  if (!m_pIconSheets->SetItemIcon(&m_DragElement, m_nDragSheet, m_nDragCell)) return;
  CDUIDialog* context = m_Dialogs.GetAt(0);
  if (context == nullptr || m_pDevice == nullptr) return;
  m_pDevice->CaptureState();
  m_pDevice->BeginSprite();
  m_DragElement.m_TextureColor.Blend(kDUIStateNormal, 1.0f);
  m_DragElement.m_TextureColor.m_Current[3] = 1.0f;
  // Screen coordinates: the context dialog's position is not added.
  CDUITextureNode* texture = GetTextureNode(m_DragElement.m_nTextureIndex);
  const DUIRect square = DragSquare(m_Cursor);
  context->DrawSprite(0, &m_DragElement,
                      {square.left - context->m_x, square.top - context->m_y, square.right - context->m_x,
                       square.bottom - context->m_y},
                      texture);
  m_pDevice->EndSprite();
  m_pDevice->ApplyState();
}

// ---------------------------------------------------------------------------
// Drawing

void CDUIDialogResourceManager::SaveDeviceStateOnce() {
  if (m_bDeviceStateSaved || m_pDevice == nullptr) return;
  m_bDeviceStateSaved = true;
  m_pDevice->CaptureState();
}

void CDUIDialogResourceManager::RestoreSavedDeviceState() {
  if (!m_bDeviceStateSaved || m_pDevice == nullptr) return;
  m_bDeviceStateSaved = false;
  m_pDevice->ApplyState();
}

int CDUIDialogResourceManager::DialogRender(CDUIDialog* dialog, float elapsedSeconds, bool batched) {
  if (dialog == nullptr) return 0;
  // The 3D view goes under the dialog with style bit 0x02, above it otherwise.
  const bool viewUnder = dialog->TestStyleFlags(kDUIStyleViewUnderChild);
  if (viewUnder) dialog->RenderKeldMoor(dialog->m_pSceneNode, 0, dialog->GetID());
  const int result =
      batched ? dialog->OnBatchRender(elapsedSeconds) : dialog->OnRender(elapsedSeconds, dialog->GetID());
  if (!viewUnder) dialog->RenderKeldMoor(dialog->m_pSceneNode, 0, dialog->GetID());
  return result;
}

void CDUIDialogResourceManager::DrawInSweep(int listIndex, CDUIDialog* dialog, float elapsedSeconds,
                                            bool& batchPending) {
  if (dialog->m_nBatchLayer > 0) {
    batchPending = true;
    // The dialogs of the same batch layer go out with this one, in list
    // order, and are passed over when the sweep reaches them.
    DialogRender(dialog, elapsedSeconds, true);
    for (int j = listIndex + 1; listIndex >= 0 && j < m_Dialogs.GetSize(); ++j) {
      CDUIDialog* other = m_Dialogs.GetAt(j);
      if (other == nullptr || other->m_nBatchLayer != dialog->m_nBatchLayer) continue;
      DialogRender(other, elapsedSeconds, true);
      other->SetStyleFlags(kDUIStyleBatchDrawn, true);
    }
    return;
  }
  FinishBatches(batchPending);
  DialogRender(dialog, elapsedSeconds, false);
}

void CDUIDialogResourceManager::FinishBatches(bool& batchPending) { batchPending = false; }

DUIResult CDUIDialogResourceManager::OnRender(int pass) {
  if (DUIServices::s_pClient != nullptr && DUIServices::s_pClient->GetGameState() < kFirstDrawingGameState)
    return kDUI_OK;
  double time = 0;
  double absolute = 0;
  float elapsed = 0;
  CDUITimer::GetGlobalTimer().GetTimeValues(&time, &absolute, &elapsed);
  if (elapsed < 0) elapsed = 0;
  if (!m_bReady) return kDUI_OK;
  const DUIResult tested = TestDevice();
  if (tested != kDUI_OK) return tested;

  const auto inPass = [pass](const CDUIDialog* dialog) {
    return dialog->TestStyleFlags(kDUIStyleSecondPass) == (pass != 0);
  };
  int topmost[kMaxTopmostDialogs];
  int topmostCount = 0;
  bool batchPending = false;

  // First sweep: the list from the bottom up; topmost dialogs wait for the
  // second. A topmost dialog beyond the room for them is drawn in its place.
  for (int i = 0; i < m_Dialogs.GetSize(); ++i) {
    CDUIDialog* dialog = m_Dialogs.GetAt(i);
    if (dialog == nullptr || !dialog->GetVisible() || !inPass(dialog)) continue;
    if (dialog->TestStyleFlags(kDUIStyleBatchDrawn)) {
      dialog->SetStyleFlags(kDUIStyleBatchDrawn, false);
      continue;
    }
    if (dialog->TestStyleFlags(kDUIStyleTopmost) && topmostCount < kMaxTopmostDialogs) {
      topmost[topmostCount++] = dialog->GetID();
      continue;
    }
    DrawInSweep(i, dialog, elapsed, batchPending);
  }
  FinishBatches(batchPending);
  if (m_bDeviceStateSaved) {
    m_bDeviceStateSaved = false;
    m_pDevice->ApplyState();
  }

  // Second sweep: the topmost dialogs in the order met.
  for (int t = 0; t < topmostCount; ++t) {
    if (!IsValidDialogId(topmost[t])) continue;
    CDUIDialog* dialog = DialogById(topmost[t]);
    if (dialog == nullptr || !dialog->GetVisible() || !dialog->TestStyleFlags(kDUIStyleTopmost)) continue;
    if (dialog->TestStyleFlags(kDUIStyleBatchDrawn)) {
      dialog->SetStyleFlags(kDUIStyleBatchDrawn, false);
      continue;
    }
    DrawInSweep(m_Dialogs.IndexOf(dialog), dialog, elapsed, batchPending);
  }
  FinishBatches(batchPending);
  if (m_bDeviceStateSaved) {
    m_bDeviceStateSaved = false;
    m_pDevice->ApplyState();
  }

  if (m_pTooltip != nullptr) m_pTooltip->Render(elapsed);
  if (DUIServices::s_pManager != nullptr && DUIServices::s_pManager->IsDragging()) RenderDraggedIcon();
  return kDUI_OK;
}

// ---------------------------------------------------------------------------
// Tooltip and emoticons

bool CDUIDialogResourceManager::CreateTooltip() {
  auto tooltip = std::unique_ptr<CDUITooltip>(new (std::nothrow) CDUITooltip());
  if (tooltip == nullptr) return false;
  if (!tooltip->Init(this)) return false;
  // An earlier tooltip goes first: its dialogs reach the current tooltip as
  // they are destroyed.
  if (m_pTooltip == m_pOwnTooltip.get()) m_pTooltip = nullptr;
  m_pOwnTooltip.reset();
  m_pOwnTooltip = std::move(tooltip);
  m_pTooltip = m_pOwnTooltip.get();
  return true;
}

void CDUIDialogResourceManager::TooltipForgetDialog(CDUIDialog* dialog) {
  if (m_pTooltip != nullptr) m_pTooltip->ForgetDialog(dialog);
}

bool CDUIDialogResourceManager::ShowTooltip(const char16_t* text, CDUIControl* control, int colorKind) {
  return ShowTooltipEx(control, text, 0, 0xFFFFFFFFu, colorKind);
}

bool CDUIDialogResourceManager::ShowTooltipEx(CDUIControl* control, const char16_t* text, int textSelector,
                                              std::uint32_t color, int colorKind) {
  if (text == nullptr || control == nullptr || m_pTooltip == nullptr) return false;
  m_pTooltip->SetKindColors(colorKind, color, textSelector);
  m_pTooltip->SetText(text, control, colorKind);
  return true;
}

void CDUIDialogResourceManager::HideTooltip() {
  if (m_pTooltip != nullptr) m_pTooltip->Reset(-1);
}

bool CDUIDialogResourceManager::SetRichTooltip(const char16_t* title, const char16_t* const texts[6]) {
  if (m_pTooltip == nullptr) return false;
  return m_pTooltip->SetRichText(title, texts);
}

const CDUIEmoticon* CDUIDialogResourceManager::FindEmoticon(std::u16string_view tag) const {
  return m_pEmoticons != nullptr ? m_pEmoticons->FindEmoticonByTag(tag) : nullptr;
}

void CDUIDialogResourceManager::TranslateEmoticons(char16_t* text, int capacity) {
  if (m_pEmoticons != nullptr) m_pEmoticons->ReplaceEmoticonShortcuts(text, capacity);
  CutUnfinishedEmoticon(text, capacity);
}

bool CDUIDialogResourceManager::SetEmoticonElement(CDUIElement* element, int sheet, int cell) {
  if (element == nullptr || sheet < 0 || sheet >= CDUIIconSheets::kEmoticonSheets) return false;
  int texture = -1;
  DUIRect rect;
  if (m_pIconSheets != nullptr) {
    m_pIconSheets->GetEmoticonCell(&texture, &rect, sheet, cell);
  } else {
    CDUIIconSheets::EmoticonCell(cell, &rect);
  }
  // The element keeps its texture colour.
  element->m_nTextureIndex = texture;
  element->m_rcTexture = rect;
  return true;
}

bool CDUIDialogResourceManager::SetIconElement(CDUIElement* element, int sheet, int number) {
  if (element == nullptr || m_pIconSheets == nullptr) return false;
  return m_pIconSheets->SetItemIcon(element, sheet, number);
}
