#pragma once
// What dialogs, controls and the input routing need of the shared dialog
// renderer (CDUIDialogResourceManager): its list of registered dialogs in
// drawing order, the active dialog, the ready flag, the font and texture
// caches and the tooltip. The renderer implements it; the toolkit only calls.
#include <cstdint>
#include <string_view>

#include "platform/Window.h"
#include "ui/toolkit/DUIRect.h"
#include "ui/toolkit/DUIResult.h"

class CDUIControl;
class CDUIDialog;
class CDUIElement;
class IDUIDrawDevice;
struct CDUIEmoticon;
class IDUISceneViewDrawer;
struct CDUIFontNode;
struct CDUITextureNode;

class IDUIResourceManager {
 public:
  virtual ~IDUIResourceManager() = default;

  // Registered dialogs, the first drawn first (bottom), the last on top.
  virtual bool RegisterDialog(CDUIDialog* dialog) = 0;
  virtual void UnregisterDialog(CDUIDialog* dialog) = 0;
  virtual int GetDialogCount() const = 0;
  virtual CDUIDialog* GetDialogAt(int index) const = 0;

  virtual void SetActiveDialog(CDUIDialog* dialog) = 0;
  virtual CDUIDialog* GetActiveDialog() const = 0;

  // While not ready nothing is drawn and no message is handled.
  virtual bool IsReady() const = 0;
  virtual void SetReady(bool ready) = 0;

  virtual void EnableKeyboardInputForAllDialogs() = 0;

  // Caches: an index that stays valid for the renderer's life, -1 when the
  // record cannot be made.
  virtual int AddTexture(const char16_t* fileName) = 0;
  virtual CDUITextureNode* GetTextureNode(int index) = 0;
  virtual int AddFont(const char16_t* face, int height, int weight) = 0;
  virtual CDUIFontNode* GetFontNode(int index) = 0;

  // The tooltip forgets the control it shows when that control belongs to
  // the dialog (called as the dialog is destroyed).
  virtual void TooltipForgetDialog(CDUIDialog* dialog) = 0;

  virtual platform::WindowHandle GetWindow() const = 0;

  // The drawing device; null while there is none (dialogs then draw nothing).
  virtual IDUIDrawDevice* GetDrawDevice() const { return nullptr; }
  // Saves the device state before the first dialog of a pass draws.
  virtual void SaveDeviceStateOnce() {}
  // Puts back the device state saved for the pass (before a 3D view draws).
  virtual void RestoreSavedDeviceState() {}
  // The scene-graph side that draws dialogs' 3D views; null when there is none.
  virtual IDUISceneViewDrawer* GetSceneViewDrawer() const { return nullptr; }

  // One drawing pass of the dialog list (pass 0 the dialogs without style
  // bit 0x40, pass 1 those with it).
  virtual DUIResult OnRender(int pass) {
    (void)pass;
    return 0;
  }
  // A window message offered to the dialogs; true when the layer took it.
  virtual bool MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
    (void)window, (void)message, (void)wParam, (void)lParam;
    return false;
  }
  // Dragging an item icon from a dialog's cell.
  virtual void BeginDrag(std::int16_t sheet, std::int16_t cell, int sourceDialogId, int sourceControlId) {
    (void)sheet, (void)cell, (void)sourceDialogId, (void)sourceControlId;
  }
  virtual void EndDrag() {}
  virtual int GetDragSourceDialogId() const { return 0; }
  virtual int GetDragSourceControlId() const { return 0; }
  // The cursor in client coordinates of the game window.
  virtual DUIPoint GetCursor() const { return {}; }

  // The tooltip shown for a control: false without a text, a control or a
  // tooltip. ShowTooltipEx also stores the text selector and colours the
  // text (kind 0) or the sections (kinds 1 to 3) with `color`.
  virtual bool ShowTooltip(const char16_t* text, CDUIControl* control, int colorKind) {
    (void)text, (void)control, (void)colorKind;
    return false;
  }
  virtual bool ShowTooltipEx(CDUIControl* control, const char16_t* text, int textSelector,
                             std::uint32_t color, int colorKind) {
    (void)control, (void)text, (void)textSelector, (void)color, (void)colorKind;
    return false;
  }
  virtual void HideTooltip() {}
  // The item tooltip's title and six section texts.
  virtual bool SetRichTooltip(const char16_t* title, const char16_t* const texts[6]) {
    (void)title, (void)texts;
    return false;
  }
  // The emoticon whose six-character tag is given, or null.
  virtual const CDUIEmoticon* FindEmoticon(std::u16string_view tag) const {
    (void)tag;
    return nullptr;
  }
  // Replaces the emoticon shortcuts of the text by their tags (the text
  // stays within `capacity` characters with the terminator) and cuts an
  // unfinished tag at its end: a '{' among the last five characters, which
  // cannot start a whole six-character tag.
  virtual void TranslateEmoticons(char16_t* text, int capacity) { CutUnfinishedEmoticon(text, capacity); }
  static void CutUnfinishedEmoticon(char16_t* text, int capacity) {
    if (text == nullptr || capacity <= 0) return;
    int length = 0;
    while (length < capacity - 1 && text[length] != 0) ++length;
    text[length] = 0;
    for (int i = length - 1; i >= 0 && i >= length - 5; --i)
      if (text[i] == u'{') {
        text[i] = 0;
        return;
      }
  }
  // The element takes an emoticon sheet's texture and the cell's rectangle;
  // false for a sheet other than 0 or 1.
  virtual bool SetEmoticonElement(CDUIElement* element, int sheet, int cell) {
    (void)element, (void)sheet, (void)cell;
    return false;
  }
  // The element takes an icon picture (icon sheet, number); false when the
  // picture cannot be resolved.
  virtual bool SetIconElement(CDUIElement* element, int sheet, int number) {
    (void)element, (void)sheet, (void)number;
    return false;
  }
};
