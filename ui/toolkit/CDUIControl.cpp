#include "ui/toolkit/CDUIControl.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/DUIBlockPool.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

namespace {
// Texts are searched for their terminator eight characters at a time from
// 16-byte aligned blocks, which never reach into a page that the text does
// not touch. Under the address sanitizer, which would take the bytes of a
// block beyond the text for a fault, one character at a time.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBlockSearch = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBlockSearch = false;
#else
constexpr bool kBlockSearch = true;
#endif
#else
constexpr bool kBlockSearch = true;
#endif
}  // namespace

std::size_t DUITextLength(const char16_t* text, std::size_t limit) {
  if (text == nullptr) return 0;
#if defined(__SSE2__)
  const auto address = reinterpret_cast<std::uintptr_t>(text);
  if (kBlockSearch && (address & 1) == 0) {
    const std::uintptr_t first = address & ~std::uintptr_t{15};
    const __m128i zero = _mm_setzero_si128();
    // Bytes of the first block before the text do not count.
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
                        _mm_cmpeq_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(first)), zero))) &
                    (0xFFFFu << (address - first));
    std::uintptr_t block = first;
    for (;;) {
      if (mask != 0) {
        const std::size_t length = (block + std::countr_zero(mask) - address) / sizeof(char16_t);
        return length < limit ? length : limit;
      }
      block += 16;
      if ((block - address) / sizeof(char16_t) >= limit) return limit;
      mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(block)), zero)));
    }
  }
#endif
  std::size_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return length;
}

void DUICopyText(char16_t* destination, int capacity, const char16_t* source) {
  if (destination == nullptr || capacity <= 0) return;
  const std::size_t length = DUITextLength(source, static_cast<std::size_t>(capacity - 1));
  // The source may overlap the destination.
  if (length > 0) std::memmove(destination, source, length * sizeof(char16_t));
  destination[length] = 0;
}

namespace {
std::int32_t Low16(std::uint32_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
std::int32_t High16(std::uint32_t v) { return static_cast<std::int16_t>(v >> 16); }
}  // namespace

void* CDUIControl::operator new(std::size_t size) {
  void* block = DUIBlockPool::Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* CDUIControl::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return DUIBlockPool::Allocate(size);
}

void CDUIControl::operator delete(void* block, std::size_t size) noexcept {
  DUIBlockPool::Release(block, size);
}

CDUIControl::CDUIControl(CDUIDialog*) {
  m_strName[0] = 0;
  m_strTextureName[0] = 0;
}

CDUIControl::~CDUIControl() {
  for (int i = 0; i < m_Elements.GetSize(); ++i) {
    CDUIElement* element = m_Elements.GetAt(i);
    if (!IsInlineElement(element)) delete element;
  }
  m_Elements.RemoveAll();
  for (int i = 0; i < m_FrameParts.GetSize(); ++i) delete m_FrameParts.GetAt(i);
  m_FrameParts.RemoveAll();
}

DUIResult CDUIControl::OnInit() { return kDUI_OK; }

void CDUIControl::Refresh() {
  m_bMouseOver = false;
  m_bHasFocus = false;
  if (InFrameMode()) {
    if (m_pDialog != nullptr && DUIServices::s_pLook != nullptr)
      DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_FrameParts, m_nFrameMode, m_rcBoundingBox);
    return;
  }
  for (int i = 0; i < m_Elements.GetSize(); ++i)
    if (CDUIElement* element = m_Elements.GetAt(i)) element->Refresh();
}

void CDUIControl::Relayout() { UpdateRects(); }
void CDUIControl::Render(void*, float, std::int16_t) {}
bool CDUIControl::MsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) { return false; }
bool CDUIControl::HandleKeyboard(std::uint32_t, std::uintptr_t, std::intptr_t) { return false; }
bool CDUIControl::HandleMouse(std::uint32_t, int, int, std::uintptr_t, std::intptr_t) { return false; }
bool CDUIControl::CanHaveFocus() { return false; }

void CDUIControl::OnFocusIn() {
  if (TestStateFlags(kDUIStateNoFocusIn)) return;
  m_bHasFocus = true;
  if (m_pDialog != nullptr && m_pDialog->m_pManager != nullptr)
    m_pDialog->m_pManager->SetActiveDialog(m_pDialog);
}

void CDUIControl::OnFocusOut() {
  if (TestStateFlags(kDUIStateNoFocusOut)) return;
  m_bHasFocus = false;
  if (m_pDialog != nullptr && m_pDialog->m_pManager != nullptr)
    m_pDialog->m_pManager->SetActiveDialog(nullptr);
}

void CDUIControl::OnMouseEnter() { m_bMouseOver = true; }
void CDUIControl::OnMouseLeave() { m_bMouseOver = false; }
void CDUIControl::OnHotkey() {}

bool CDUIControl::ContainsPoint(int x, int y) {
  return x >= m_rcBoundingBox.left && x < m_rcBoundingBox.right && y >= m_rcBoundingBox.top &&
         y < m_rcBoundingBox.bottom;
}

void CDUIControl::SetEnabled(bool enabled) { m_bEnabled = enabled; }
bool CDUIControl::GetEnabled() { return m_bEnabled; }
void CDUIControl::SetVisible(bool visible) { m_bVisible = visible; }
bool CDUIControl::GetVisible() { return m_bVisible; }

void CDUIControl::SetLocation(int x, int y) {
  m_x = x;
  m_y = y;
  UpdateRects();
}

void CDUIControl::SetTextColor(std::uint32_t argb) {
  CDUIElement* element = m_Elements.GetAt(0);
  if (element == nullptr) return;
  element->m_FontColor.m_States[kDUIStateNormal] = argb;
  element->m_FontColor.SetCurrent(argb);
}

void CDUIControl::UpdateRects() {
  m_rcBoundingBox = {m_x, m_y, DUIClampedSum(m_x, m_width), DUIClampedSum(m_y, m_height)};
  if (InFrameMode() && m_pDialog != nullptr && DUIServices::s_pLook != nullptr)
    DUIServices::s_pLook->LayoutFrameParts(*m_pDialog, &m_FrameParts, m_nFrameMode, m_rcBoundingBox);
}

void CDUIControl::Show(bool show) {
  if (show == m_bVisible) return;
  SetVisible(show);
  if (!show && m_bHasFocus) CDUIDialog::ReleaseToolkitFocus();
}

bool CDUIControl::HitTest(int x, int y) {
  return GetVisible() && m_x < x && x < DUIClampedSum(m_x, m_width) && m_y < y &&
         y < DUIClampedSum(m_y, m_height);
}

void CDUIControl::SetFocus(bool focus) {
  if (focus)
    OnFocusIn();
  else
    OnFocusOut();
}

void CDUIControl::SetTextFormat(std::uint32_t format) {
  if (CDUIElement* element = m_Elements.GetAt(0)) element->m_dwTextFormat = format;
}

std::uint32_t CDUIControl::GetTextFormat() {
  CDUIElement* element = m_Elements.GetAt(0);
  return element != nullptr ? element->m_dwTextFormat : 0;
}

void CDUIControl::SetTextColor(int red, int green, int blue, int alpha) {
  CDUIElement* element = m_Elements.GetAt(0);
  if (element == nullptr) return;
  const int a = alpha < 0 ? 255 : (alpha & 0xFF);
  element->m_FontColor.m_Current[0] = static_cast<float>(red & 0xFF) / 255.0f;
  element->m_FontColor.m_Current[1] = static_cast<float>(green & 0xFF) / 255.0f;
  element->m_FontColor.m_Current[2] = static_cast<float>(blue & 0xFF) / 255.0f;
  element->m_FontColor.m_Current[3] = static_cast<float>(a) / 255.0f;
}

DUIResult CDUIControl::SetElement(int index, const CDUIElement* element) {
  if (element == nullptr || index < 0) return kDUI_E_INVALIDARG;
  for (int i = m_Elements.GetSize(); i <= index; ++i) {
    CDUIElement* fresh = i < kInlineElements ? &m_InlineElements[i] : new (std::nothrow) CDUIElement();
    if (fresh == nullptr) return kDUI_E_OUTOFMEMORY;
    DUIResult hr = m_Elements.Add(fresh);
    if (hr != kDUI_OK) {
      if (!IsInlineElement(fresh)) delete fresh;
      return hr;
    }
  }
  *m_Elements.GetAt(index) = *element;
  return kDUI_OK;
}

void CDUIControl::SetTextureRect(const DUIRect& rect) {
  DUIRect r = rect;
  if (InFrameMode()) {
    if (m_nFrameMode == kDUIFrameColumns && m_Type == kDUIButton) r.KeepFirstQuarter();
    CDUIFramePart* first = m_FrameParts.GetAt(0);
    if (m_FrameParts.GetSize() == 0 || first == nullptr) return;
    if (m_pDialog != nullptr && DUIServices::s_pLook != nullptr)
      DUIServices::s_pLook->BuildFrameParts(*m_pDialog, m_nFrameMode, &m_FrameParts,
                                            first->m_Element.m_nTextureIndex, r, m_rcBoundingBox);
    return;
  }
  if (m_Type == kDUIButton) r.KeepFirstQuarter();
  if (CDUIElement* element = m_Elements.GetAt(0)) element->m_rcTexture = r;
}

void CDUIControl::SetTextureRectPacked(std::uint32_t leftRight, std::uint32_t topBottom) {
  SetTextureRect({Low16(leftRight), Low16(topBottom), High16(leftRight), High16(topBottom)});
}

DUIRect CDUIControl::GetTextureRect() const {
  CDUIElement* element = m_Elements.GetAt(0);
  return element != nullptr ? element->m_rcTexture : DUIRect{};
}

void CDUIControl::SetTexture(const char16_t* fileName) {
  if (fileName == nullptr || fileName[0] == 0) return;
  CDUIElement* element = m_Elements.GetAt(0);
  if (element == nullptr) return;
  char16_t stored[260];
  DUICopyText(stored, 260, fileName);
  if (std::u16string_view(stored) == std::u16string_view(m_strTextureName)) return;
  DUICopyText(m_strTextureName, 260, stored);
  if (m_pDialog == nullptr) return;
  const int slot = m_pDialog->m_Textures.GetSize();
  m_pDialog->SetTexture(slot, m_strTextureName);
  element->m_nTextureIndex = slot;
  if (InFrameMode()) {
    for (int i = 0; i < m_FrameParts.GetSize(); ++i) {
      if (CDUIFramePart* part = m_FrameParts.GetAt(i))
        part->m_Element.SetTexture(element->m_nTextureIndex, &element->m_rcTexture, 0xFFFFFFFFu);
    }
  }
}

bool CDUIControl::ShouldDrawTexture(const CDUIElement* element) const {
  if (element == nullptr || element->m_nTextureIndex == -1) return false;
  if (m_bUseDefaultTexture) return true;
  return m_strTextureName[0] != 0;
}

void CDUIControl::SetLocationAndSize(std::int16_t x, std::int16_t y, std::int16_t width,
                                     std::int16_t height) {
  m_x = x;
  m_y = y;
  m_width = width;
  m_height = height;
  UpdateRects();
}

void CDUIControl::SetSize(int width, int height) {
  m_width = width;
  m_height = height;
  UpdateRects();
}

void CDUIControl::Place(int x, int y, int width, int height) {
  m_x = x;
  m_y = y;
  m_width = width;
  m_height = height;
  UpdateRects();
}

void CDUIControl::SetStateFlags(std::uint32_t bits, bool on) {
  if (!on) {
    m_dwStateFlags &= ~bits;
    return;
  }
  m_dwStateFlags |= bits;
  if ((bits & kDUIStateMouseTransparent) == 0) return;
  m_bIsDefault = false;
  if (m_pDialog == nullptr) return;
  CDUIControl* other = CDUIDialog::GetNextControl(this);
  if (other == nullptr) other = CDUIDialog::GetPrevControl(this);
  if (other != nullptr) other->SetDefault(true);
}

void CDUIControl::SetElementAlpha(float alpha, int index) {
  m_bTextureAlphaOverride = true;
  m_fTextureAlpha = alpha;
  CDUIElement* element = m_Elements.GetAt(index);
  if (element == nullptr) return;
  float scaled = alpha * 255.0f;
  std::uint32_t byte = scaled <= 0.0f ? 0u : scaled >= 255.0f ? 255u : static_cast<std::uint32_t>(scaled);
  std::uint32_t& normal = element->m_TextureColor.m_States[kDUIStateNormal];
  normal = (normal & 0x00FFFFFFu) | (byte << 24);
  element->m_TextureColor.m_Current[3] = alpha;
}

int CDUIControl::GetFontWeight() const {
  CDUIElement* element = m_Elements.GetAt(0);
  if (element == nullptr || m_pDialog == nullptr) return 0;
  CDUIFontNode* font = m_pDialog->GetFont(element->m_nFontIndex);
  return font != nullptr ? font->m_nWeight : 0;
}

void CDUIControl::SetID(int id) {
  m_ID = id;
  if (m_pDialog != nullptr) m_pDialog->NoteControlId(id);
}

void CDUIControl::SetName(const char16_t* name) { DUICopyText(m_strName, 32, name); }

void CDUIControl::CaptureMouse() {
  platform::WindowHandle window =
      m_pDialog != nullptr && m_pDialog->m_pManager != nullptr ? m_pDialog->m_pManager->GetWindow() : nullptr;
  DUIServices::Input().SetCapture(window);
}

void CDUIControl::ReleaseMouse() { DUIServices::Input().ReleaseCapture(); }

void CDUIControl::AskForFocus() {
  if (m_bHasFocus || TestStateFlags(kDUIStateNoFocusIn) || m_pDialog == nullptr) return;
  m_pDialog->RequestFocus(this);
}

bool CDUIControl::DialogTakesKeys() const { return m_pDialog != nullptr && m_pDialog->m_bKeyboardInput; }

void CDUIControl::DrawFrameParts(std::int16_t drawIndex, float elapsedSeconds, std::uint32_t color) {
  if (m_pDialog != nullptr)
    m_pDialog->DrawFrameElements(drawIndex, m_nFrameMode, m_FrameParts, elapsedSeconds, color);
}
