// The drawing side of CDUIDialog: the dialog's pass over its caption,
// controls, children and attached dialogs, and the sprites, texts,
// rectangles and lines that controls draw through it.
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "ui/controls/CDUIComboBox.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/IDUIDrawDevice.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUISceneViewDrawer.h"

namespace {
constexpr std::uint32_t kCaptionOutline = 0xFF191919u;
constexpr char16_t kMinimizedSuffix[] = u" (Minimized)";
constexpr int kTextBuffer = 256;

DUIRect Moved(const DUIRect& r, int dx, int dy) {
  return {DUIClampedSum(r.left, dx), DUIClampedSum(r.top, dy), DUIClampedSum(r.right, dx),
          DUIClampedSum(r.bottom, dy)};
}
}  // namespace

int CDUIDialog::OnRender(float elapsedSeconds, int dialogId) {
  if (!IsValidDialogId(dialogId)) return 0;
  if (!m_bVisible || (m_bMinimized && !m_bCaption)) return 0;
  if (!IsPageHost() && m_pParent != nullptr && m_pParent != this && m_pParent->IsPageHost())
    m_pParent->OnRender(elapsedSeconds, m_pParent->GetID());
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (device == nullptr) return 0;
  m_pManager->SaveDeviceStateOnce();
  device->BeginSprite();
  DrawContent(elapsedSeconds);
  device->EndSprite();
  return 0;
}

int CDUIDialog::OnBatchRender(float elapsedSeconds) {
  if (!m_bVisible || (m_bMinimized && !m_bCaption)) return 0;
  if (!IsPageHost() && m_pParent != nullptr && m_pParent != this && m_pParent->IsPageHost())
    m_pParent->OnBatchRender(elapsedSeconds);
  if (m_pManager != nullptr) m_pManager->SaveDeviceStateOnce();
  DrawContent(elapsedSeconds);
  return 0;
}

void CDUIDialog::DrawContent(float elapsedSeconds) {
  OnPreRender(0, 0);
  if (m_bCaption) {
    DUIRect rect{0, 0, m_width, m_nCaptionHeight};
    DrawSprite(0, &m_CapElement, rect);
    rect.left += 5;
    char16_t caption[kTextBuffer + std::size(kMinimizedSuffix)];
    DUICopyText(caption, kTextBuffer, m_wszCaption);
    if (m_bMinimized) {
      const std::size_t length = std::u16string_view(caption).size();
      std::memcpy(caption + length, kMinimizedSuffix, sizeof(kMinimizedSuffix));
    }
    CDUITextEffect outline;
    outline.m_nMode = CDUITextEffect::kOutline;
    outline.m_dwColor = kCaptionOutline;
    DrawText(caption, &m_CapElement, rect, &outline, -1);
  }
  if (!m_bMinimized) {
    for (int i = 0; i < m_Controls.GetSize(); ++i) {
      CDUIControl* control = m_Controls.GetAt(i);
      if (control == nullptr || control->m_bSkipDialogRender) continue;
      control->Render(m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr, elapsedSeconds,
                      static_cast<std::int16_t>(i));
    }
    // The open list of this dialog's focused combo box lies over the rest.
    if (IsFocusHere() && s_pControlFocus->GetType() == kDUIComboBox) {
      auto* combo = dynamic_cast<CDUIComboBox*>(s_pControlFocus);
      if (combo != nullptr && combo->IsOpened()) {
        combo->m_bDropDownPass = true;
        combo->Render(m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr, elapsedSeconds,
                      static_cast<std::int16_t>(combo->GetIndex()));
        combo->m_bDropDownPass = false;
      }
    }
  }
  OnPostRender(0, 0);
  if (!m_bMinimized && !IsChildDialog() && m_nChildCount > 0) {
    for (int i = 0; i < m_Children.GetSize(); ++i) {
      CDUIDialog* child = m_Children.GetAt(i);
      if (child != nullptr && child->GetVisible()) child->OnRender(elapsedSeconds, child->GetID());
    }
  }
  if (m_bHasAttachedDialogs) {
    for (int i = 0; i < m_AttachedDialogs.GetSize(); ++i) {
      CDUIDialog* attached = m_AttachedDialogs.GetAt(i);
      if (attached == nullptr) continue;
      attached->SetVisibleFlag(true);
      attached->OnRender(elapsedSeconds, attached->GetID());
      attached->SetVisibleFlag(false);
    }
  }
}

DUIResult CDUIDialog::DrawSprite(std::int16_t, CDUIElement* element, const DUIRect& rectangle,
                                 CDUITextureNode* texture) {
  if (element == nullptr) return kDUI_E_FAIL;
  if (element->m_TextureColor.m_Current[3] == 0.0f) return kDUI_OK;
  if (texture == nullptr) texture = GetTexture(element->m_nTextureIndex);
  if (texture == nullptr) return kDUI_E_FAIL;
  // An empty texture rectangle would scale by an infinite factor: nothing
  // is drawn.
  const DUIRect& source = element->m_rcTexture;
  if (source.Width() == 0 || source.Height() == 0) return kDUI_OK;
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (device == nullptr || texture->m_pDeviceTexture == nullptr) return kDUI_E_FAIL;
  return device->DrawSprite(texture->m_pDeviceTexture, source, Moved(rectangle, m_x, m_y),
                            element->m_TextureColor.CurrentArgb());
}

DUIResult CDUIDialog::DrawText(const char16_t* text, CDUIElement* element, const DUIRect& rectangle,
                               const CDUITextEffect* effect, int count) {
  if (element == nullptr) return kDUI_E_FAIL;
  if (element->m_FontColor.m_Current[3] == 0.0f) return kDUI_OK;
  if (text == nullptr) return kDUI_E_FAIL;
  const DUIRect rect = Moved(rectangle, m_x, m_y);
  CDUIFontNode* font = GetFont(element->m_nFontIndex);
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (font == nullptr || font->m_pDeviceFont == nullptr || device == nullptr) return kDUI_E_FAIL;
  const std::uint32_t format = element->m_dwTextFormat;
  if (effect != nullptr && effect->m_nMode == CDUITextEffect::kOutline) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const DUIResult hr = device->DrawText(font->m_pDeviceFont, text, count, Moved(rect, dx, dy), format,
                                              effect->m_dwColor);
        if (static_cast<std::int32_t>(hr) < 0) return hr;
      }
  } else if (effect != nullptr && effect->m_nMode == CDUITextEffect::kShadow) {
    const DUIResult hr =
        device->DrawText(font->m_pDeviceFont, text, count, Moved(rect, 1, 1), format, effect->m_dwColor);
    if (static_cast<std::int32_t>(hr) < 0) return hr;
  }
  const DUIResult hr =
      device->DrawText(font->m_pDeviceFont, text, count, rect, format, element->m_FontColor.CurrentArgb());
  return static_cast<std::int32_t>(hr) < 0 ? hr : kDUI_OK;
}

DUIResult CDUIDialog::CalcTextRect(const char16_t* text, CDUIElement* element, DUIRect* rectangle,
                                   int count) {
  if (element == nullptr || rectangle == nullptr || text == nullptr) return kDUI_E_FAIL;
  CDUIFontNode* font = GetFont(element->m_nFontIndex);
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (font == nullptr || font->m_pDeviceFont == nullptr || device == nullptr) return kDUI_E_FAIL;
  return device->MeasureText(font->m_pDeviceFont, text, count, element->m_dwTextFormat | kDUIFormatCalcRect,
                             rectangle);
}

int CDUIDialog::GetTextWidth(const char16_t* text, CDUIElement* element, int count) {
  if (element == nullptr) return static_cast<int>(kDUI_E_FAIL);
  CDUIFontNode* font = GetFont(element->m_nFontIndex);
  if (font == nullptr || text == nullptr) return 0;
  const std::u16string_view whole(text);
  const std::size_t counted =
      count < 0 ? whole.size() : std::min(whole.size(), static_cast<std::size_t>(count));
  int blanks = 0;
  for (std::size_t i = counted; i > 0 && whole[i - 1] == u' '; --i) ++blanks;
  DUIRect rect;
  if (CalcTextRect(text, element, &rect, static_cast<int>(counted)) != kDUI_OK) return 0;
  return rect.Width() + blanks * (font->m_nHeight * 11 / 130) * 4;
}

bool CDUIDialog::TruncateWithEllipsis(char16_t* text, CDUIElement* element, int width) {
  if (element == nullptr || text == nullptr) return false;
  DUIRect rect;
  if (CalcTextRect(text, element, &rect, -1) != kDUI_OK || rect.right <= width) return false;
  DUIRect dots;
  CalcTextRect(u"...", element, &dots, -1);
  const int ellipsis = dots.right;
  for (int n = static_cast<int>(std::u16string_view(text).size()); n >= 0; --n) {
    text[n] = 0;
    DUIRect cut;
    CalcTextRect(text, element, &cut, -1);
    if (width >= cut.right + ellipsis) {
      if (n + 3 < kTextBuffer) std::memcpy(text + n, u"...", 4 * sizeof(char16_t));
      return true;
    }
  }
  return false;
}

DUIResult CDUIDialog::DrawRect(const DUIRect& rectangle, std::uint32_t color) {
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (device != nullptr) device->DrawRect(Moved(rectangle, m_x, m_y), color);
  return kDUI_OK;
}

void CDUIDialog::DrawFrameElements(std::int16_t drawIndex, int frameMode, PointerArray<CDUIFramePart*>& parts,
                                   float elapsedSeconds, std::uint32_t color) {
  if (!IsDUIFrameMode(frameMode)) return;
  for (int i = 0; i < parts.GetSize() && i < 9; ++i) {
    CDUIFramePart* part = parts.GetAt(i);
    if (part == nullptr) continue;
    part->m_Element.m_TextureColor.m_States[kDUIStateNormal] = color;
    part->m_Element.m_TextureColor.Blend(kDUIStateNormal, elapsedSeconds, kDUIBlendRate);
    DrawSprite(drawIndex, &part->m_Element, part->m_rcDest);
  }
}

DUIResult CDUIDialog::DrawPolyLine(const DUIPoint* points, int count, std::uint32_t color) {
  if (points == nullptr || count < 0) return kDUI_E_INVALIDARG;
  std::vector<DUIPoint> moved;
  try {
    moved.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return kDUI_E_OUTOFMEMORY;
  }
  for (int i = 0; i < count; ++i)
    moved.push_back({DUIClampedSum(m_x, points[i].x), DUIClampedSum(m_y, points[i].y)});
  IDUIDrawDevice* device = m_pManager != nullptr ? m_pManager->GetDrawDevice() : nullptr;
  if (device != nullptr) device->DrawLineStrip(moved.data(), count, color);
  return kDUI_OK;
}

bool CDUIDialog::RenderKeldMoor(void* node, int, int dialogId) {
  IDUISceneViewDrawer* scene = m_pManager != nullptr ? m_pManager->GetSceneViewDrawer() : nullptr;
  if (node == nullptr || scene == nullptr || !scene->HasObjects(node) || !IsValidDialogId(dialogId))
    return false;
  m_pManager->RestoreSavedDeviceState();
  IDUIDrawDevice* device = m_pManager->GetDrawDevice();
  if (m_nSceneViewMode == 0 || device == nullptr) {
    scene->DrawScene(node);
    return true;
  }
  const DUIRect clip = Moved(m_rcSceneView, m_x, m_y);
  device->SetScissor(&clip);
  scene->DrawScene(node);
  device->SetScissor(nullptr);
  return true;
}
