#pragma once
// A button drawn from a strip of four pictures (normal, pressed or
// selected, under the mouse, disabled) over the parent's background, with
// its caption drawn over the picture when asked. Without a strip it is an
// ordinary push button.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "launcher/win32/CopyParentBackground.h"
#include "platform/appframe/win32/CWnd.h"

class CExImageButton : public platform::appframe::CWnd {
 public:
  static constexpr DWORD kStyle = 0x5000000B;  // child, visible, owner-drawn

  CExImageButton() = default;
  ~CExImageButton() override;

  // Creates the button (100 by 30 at the place) with the parent's font.
  bool Create(const std::wstring& caption, int x, int y, HWND parent, int id);
  // Loads a strip bitmap file; false (strip empty) when it cannot be loaded.
  bool LoadStripBitmap(const std::wstring& path);
  // The window takes the size of one frame; nothing without a strip.
  void SizeToContent();

  void SetSelected(bool selected);
  void SetDrawCaption(bool draw) { m_bDrawCaption = draw; }
  void SetCaptionColour(COLORREF colour) { m_captionColour = colour; }
  bool Selected() const { return m_bSelected; }
  bool Hover() const { return m_bHover; }
  bool HasStrip() const { return m_strip != nullptr; }
  int FrameWidth() const { return m_frameWidth; }
  int FrameHeight() const { return m_frameHeight; }
  // The frame the button shows in its present state.
  int CurrentFrame(UINT itemState) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  virtual void DrawItem(const DRAWITEMSTRUCT& item);
  void DestroyStrip();

  bool m_bSelected = false;
  bool m_bHover = false;
  bool m_bTracking = false;
  bool m_bDrawCaption = false;
  COLORREF m_captionColour = RGB(255, 255, 255);
  int m_frameWidth = 0;
  int m_frameHeight = 0;
  HIMAGELIST m_strip = nullptr;
  BackgroundCache m_background;
};
