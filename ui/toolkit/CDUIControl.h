#pragma once
// The base of every control of the dialog toolkit. A control belongs to one
// CDUIDialog, which creates it, gives it its look, routes input to it, keeps
// the toolkit-wide keyboard focus and draws it. The base holds position and
// size, the visible, enabled, mouse-over, focus and default flags, state bits
// and the display elements; a control may draw its texture as a tiled frame.
#include <cstddef>
#include <cstdint>
#include <new>

#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUIFramePart.h"
#include "ui/toolkit/CDUITextEffect.h"
#include "ui/toolkit/DUIRect.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/PointerArray.h"

class CDUIDialog;

enum DUIControlType : std::int32_t {
  kDUIButton = 1,
  kDUIStatic = 2,
  kDUINoControl = 3,
  kDUIColorStatic = 4,
  kDUIImageStatic = 5,
  kDUICheckBox = 6,
  kDUIRadioButton = 7,
  kDUIComboBox = 8,
  kDUISlider = 9,
  kDUIEditBox = 10,
  kDUIIMEEditBox = 11,
  kDUIListBox = 12,
  kDUIListView = 13,
  kDUIScrollBar = 14,
};

// State bits of a control.
enum : std::uint32_t {
  kDUIStateMouseTransparent = 0x01,
  kDUIStateNoFocusIn = 0x02,
  kDUIStateScrollBarLeft = 0x04,
  kDUIStateHitAnyway = 0x08,
  kDUIStateWheelAnyway = 0x10,
  kDUIStateReportHover = 0x20,
  kDUIStateClickOnPress = 0x40,
  kDUIStateNoFocusOut = 0x80,
};

class CDUIControl {
 public:
  explicit CDUIControl(CDUIDialog* dialog);
  virtual ~CDUIControl();
  CDUIControl(const CDUIControl&) = delete;
  CDUIControl& operator=(const CDUIControl&) = delete;

  // Controls are kept in blocks that a deleted control leaves for the next.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* block, std::size_t size) noexcept;

  virtual DUIResult OnInit();
  virtual void Refresh();
  virtual void Relayout();
  virtual void Render(void* device, float elapsedSeconds, std::int16_t drawIndex);
  virtual bool MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
  virtual bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
  // x and y relative to the dialog.
  virtual bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam);
  virtual bool CanHaveFocus();
  virtual void OnFocusIn();
  virtual void OnFocusOut();
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();
  virtual void OnHotkey();
  virtual bool ContainsPoint(int x, int y);
  virtual void SetEnabled(bool enabled);
  virtual bool GetEnabled();
  virtual void SetVisible(bool visible);
  virtual bool GetVisible();
  virtual void SetLocation(int x, int y);
  virtual void SetTextColor(std::uint32_t argb);
  virtual void UpdateRects();
  virtual void Show(bool show);
  virtual bool HitTest(int x, int y);
  virtual void SetFocus(bool focus);
  virtual void SetTextFormat(std::uint32_t format);
  virtual std::uint32_t GetTextFormat();
  virtual void SetTextColor(int red, int green, int blue, int alpha);

  DUIResult SetElement(int index, const CDUIElement* element);
  CDUIElement* GetElement(int index) const { return m_Elements.GetAt(index); }
  void SetTextureRect(const DUIRect& rect);
  void SetTextureRectPacked(std::uint32_t leftRight, std::uint32_t topBottom);
  DUIRect GetTextureRect() const;
  void SetTexture(const char16_t* fileName);
  const char16_t* GetTextureName() const { return m_strTextureName; }
  bool ShouldDrawTexture(const CDUIElement* element) const;
  void SetLocationAndSize(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height);
  void SetSize(int width, int height);
  // Position and size at once, laid out once: what SetLocation then SetSize
  // leave, without the layout of the position alone in between.
  void Place(int x, int y, int width, int height);
  void SetStateFlags(std::uint32_t bits, bool on);
  bool TestStateFlags(std::uint32_t bits) const { return (m_dwStateFlags & bits) != 0; }
  void SetDefault(bool isDefault) { m_bIsDefault = isDefault; }
  bool IsDefault() const { return m_bIsDefault; }
  void SetElementAlpha(float alpha, int index);
  int GetFontWeight() const;
  void SetName(const char16_t* name);
  const char16_t* GetName() const { return m_strName; }
  void SetHotkey(std::uint32_t key) { m_nHotkey = key; }
  std::uint32_t GetHotkey() const { return m_nHotkey; }
  void SetID(int id);
  int GetID() const { return m_ID; }
  int GetType() const { return m_Type; }
  bool HasFocus() const { return m_bHasFocus; }
  int GetIndex() const { return m_Index; }
  CDUIDialog* GetDialog() const { return m_pDialog; }

  // Fields, in the order of the control's record.
  CDUIDialog* m_pDialog = nullptr;
  bool m_bVisible = true;
  bool m_bMouseOver = false;
  bool m_bHasFocus = false;
  bool m_bIsDefault = false;
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  bool m_bUseDefaultTexture = false;
  bool m_bSkipDialogRender = false;
  std::int32_t m_Index = 0;
  PointerArray<CDUIElement*, true> m_Elements;
  // Changed through SetID, which tells the control's dialog.
  std::int32_t m_ID = 0;
  std::int32_t m_Type = 0;
  std::uint32_t m_nHotkey = 0;
  void* m_pUserData = nullptr;
  // Terminated texts: what follows the terminator is not read.
  char16_t m_strName[32];
  bool m_bEnabled = true;
  DUIRect m_rcBoundingBox;
  PointerArray<CDUIFramePart*> m_FrameParts;
  std::int32_t m_nFrameMode = kDUIFramePlain;
  char16_t m_strTextureName[260];
  std::uint32_t m_dwStateFlags = 0;
  bool m_bTextureAlphaOverride = false;
  float m_fTextureAlpha = 0.0f;
  bool m_bTextAlphaOverride = false;
  float m_fTextAlpha = 0.0f;
  CDUITextEffect m_TextEffect;

 protected:
  bool InFrameMode() const { return IsDUIFrameMode(m_nFrameMode); }
  // The game window takes and gives back the mouse capture.
  void CaptureMouse();
  void ReleaseMouse();
  // Asks the dialog for the keyboard focus unless the control has it or
  // takes no focus on a click (state bit 2).
  void AskForFocus();
  // The owning dialog keeps the focus on its controls after clicks.
  bool DialogTakesKeys() const;
  // The frame parts, each part's texture toward `color`, when the control
  // draws a tiled frame.
  void DrawFrameParts(std::int16_t drawIndex, float elapsedSeconds, std::uint32_t color);

 private:
  // The first elements live inside the control; later ones on the heap.
  static constexpr int kInlineElements = 2;
  CDUIElement m_InlineElements[kInlineElements];
  bool IsInlineElement(const CDUIElement* element) const {
    return element >= m_InlineElements && element < m_InlineElements + kInlineElements;
  }
};

// Copies at most capacity-1 characters of a terminated text and terminates.
void DUICopyText(char16_t* destination, int capacity, const char16_t* source);
// The length of a terminated text, or `limit` when it is longer.
std::size_t DUITextLength(const char16_t* text, std::size_t limit);
