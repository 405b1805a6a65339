#pragma once
// The one object all dialogs share: the drawing device's font and texture
// caches, the list of registered dialogs in drawing order (the first drawn
// first, the last on top), the active dialog, the tooltip and the frame's
// two drawing passes. Twice a frame the dialog manager calls OnRender: pass
// 0 draws the dialogs without style bit 0x40, pass 1 those with it.
#include <cstdint>
#include <memory>

#include "platform/Window.h"
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/PointerArray.h"

class CDUIEmoticonTable;
class CDUIIconSheets;
class CDUITooltip;
class IDUIDrawDevice;
class IDUISceneViewDrawer;
class IDUITooltip;

class CDUIDialogResourceManager : public IDUIResourceManager {
 public:
  // Topmost dialogs (style bit 0x08) drawn again after the others, per pass.
  static constexpr int kMaxTopmostDialogs = 10;
  // Below this game state (start-up, log-in) nothing is drawn.
  static constexpr int kFirstDrawingGameState = 3;

  CDUIDialogResourceManager();
  ~CDUIDialogResourceManager() override;
  CDUIDialogResourceManager(const CDUIDialogResourceManager&) = delete;
  CDUIDialogResourceManager& operator=(const CDUIDialogResourceManager&) = delete;

  // Device objects of every cached font and texture; a texture that cannot
  // be made ends the creation with E_FAIL.
  DUIResult OnCreateDevice(IDUIDrawDevice* device, platform::WindowHandle window);
  // The device objects go; the records stay for the next device.
  void OnDestroyDevice();
  // E_FAIL without a device, and for a lost device or one that needs a
  // reset (the flags tell which); 0 otherwise.
  DUIResult TestDevice();
  bool IsDeviceLost() const { return m_bDeviceLost; }
  bool NeedsReset() const { return m_bNeedsReset; }
  IDUIDrawDevice* GetDrawDevice() const override { return m_pDevice; }
  float GetHalfWidth() const { return m_fHalfWidth; }
  float GetHalfHeight() const { return m_fHalfHeight; }

  // One drawing pass of the frame; the game state comes from the client.
  DUIResult OnRender(int pass) override;
  // One dialog: its OnBatchRender (batched) or OnRender.
  int DialogRender(CDUIDialog* dialog, float elapsedSeconds, bool batched);
  // The device state is saved once per pass, before the first dialog draws.
  void SaveDeviceStateOnce() override;
  void RestoreSavedDeviceState() override;
  IDUISceneViewDrawer* GetSceneViewDrawer() const override { return m_pSceneViewDrawer; }
  void SetSceneViewDrawer(IDUISceneViewDrawer* drawer) { m_pSceneViewDrawer = drawer; }

  // A window message through the registered dialogs from the top one down;
  // true when a dialog took it (CDUIMessageRouter).
  bool MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
               std::intptr_t lParam) override;

  // Dragging an item icon: the icon (item sheet 0..28 and cell) and the
  // dialog and list view it came from (ids, held at 0 or above). The list
  // view carries a drag-source mark while the drag lasts; the icon is drawn
  // under the cursor above everything while the dialog manager drags.
  void BeginDrag(std::int16_t sheet, std::int16_t cell, int sourceDialogId, int sourceControlId) override;
  void EndDrag() override;
  int GetDragSourceDialogId() const override { return m_nDragSourceDialog; }
  int GetDragSourceControlId() const override { return m_nDragSourceControl; }
  std::int16_t GetDragSheet() const { return m_nDragSheet; }
  std::int16_t GetDragCell() const { return m_nDragCell; }
  // The 40 x 40 square centred on the cursor.
  static DUIRect DragSquare(DUIPoint cursor) {
    return {cursor.x - 20, cursor.y - 20, cursor.x + 20, cursor.y + 20};
  }
  void SetIconSheets(CDUIIconSheets* sheets) { m_pIconSheets = sheets; }
  // The cursor in client coordinates, as the last mouse message gave it.
  DUIPoint GetCursor() const override { return m_Cursor; }

  // A tooltip kept elsewhere (not owned), or none.
  void SetTooltip(IDUITooltip* tooltip) { m_pTooltip = tooltip; }
  IDUITooltip* GetTooltip() const { return m_pTooltip; }
  // Makes the renderer's own tooltip (a CDUITooltip), set up on this
  // renderer; false when it cannot be made or set up.
  bool CreateTooltip();
  void SetEmoticonTable(const CDUIEmoticonTable* table) { m_pEmoticons = table; }

  bool ShowTooltip(const char16_t* text, CDUIControl* control, int colorKind) override;
  bool ShowTooltipEx(CDUIControl* control, const char16_t* text, int textSelector, std::uint32_t color,
                     int colorKind) override;
  void HideTooltip() override;
  bool SetRichTooltip(const char16_t* title, const char16_t* const texts[6]) override;
  const CDUIEmoticon* FindEmoticon(std::u16string_view tag) const override;
  void TranslateEmoticons(char16_t* text, int capacity) override;
  bool SetEmoticonElement(CDUIElement* element, int sheet, int cell) override;
  bool SetIconElement(CDUIElement* element, int sheet, int number) override;

  // IDUIResourceManager.
  bool RegisterDialog(CDUIDialog* dialog) override;
  void UnregisterDialog(CDUIDialog* dialog) override;
  int GetDialogCount() const override { return m_Dialogs.GetSize(); }
  CDUIDialog* GetDialogAt(int index) const override { return m_Dialogs.GetAt(index); }
  void SetActiveDialog(CDUIDialog* dialog) override;
  CDUIDialog* GetActiveDialog() const override { return m_pActiveDialog; }
  bool IsReady() const override { return m_bReady; }
  void SetReady(bool ready) override { m_bReady = ready; }
  void EnableKeyboardInputForAllDialogs() override;
  int AddTexture(const char16_t* fileName) override;
  CDUITextureNode* GetTextureNode(int index) override { return m_Textures.GetAt(index); }
  int AddFont(const char16_t* face, int height, int weight) override;
  CDUIFontNode* GetFontNode(int index) override { return m_Fonts.GetAt(index); }
  void TooltipForgetDialog(CDUIDialog* dialog) override;
  platform::WindowHandle GetWindow() const override { return m_hWindow; }
  int GetTextureCount() const { return m_Textures.GetSize(); }
  int GetFontCount() const { return m_Fonts.GetSize(); }

 private:
  DUIResult CreateTextureObject(int index);
  void CreateFontObject(int index);
  // Draws one dialog of a sweep, with the dialogs after it of its batch
  // layer when it has one.
  void DrawInSweep(int listIndex, CDUIDialog* dialog, float elapsedSeconds, bool& batchPending);
  void FinishBatches(bool& batchPending);
  void RelinkAround(int index);
  void MarkDragSource(bool on);
  void RenderDraggedIcon();

  IDUIDrawDevice* m_pDevice = nullptr;
  bool m_bDeviceLost = false;
  bool m_bNeedsReset = false;
  bool m_bDeviceStateSaved = false;
  float m_fHalfWidth = 0.0f;
  float m_fHalfHeight = 0.0f;
  PointerArray<CDUIDialog*> m_Dialogs;
  PointerArray<CDUITextureNode*> m_Textures;
  PointerArray<CDUIFontNode*> m_Fonts;
  platform::WindowHandle m_hWindow = nullptr;
  CDUIDialog* m_pActiveDialog = nullptr;
  IDUITooltip* m_pTooltip = nullptr;
  std::unique_ptr<CDUITooltip> m_pOwnTooltip;
  const CDUIEmoticonTable* m_pEmoticons = nullptr;
  IDUISceneViewDrawer* m_pSceneViewDrawer = nullptr;
  bool m_bReady = false;
  std::int16_t m_nDragSheet = 0;
  std::int16_t m_nDragCell = 0;
  std::int32_t m_nDragSourceDialog = 0;
  std::int32_t m_nDragSourceControl = 0;
  CDUIElement m_DragElement;
  CDUIIconSheets* m_pIconSheets = nullptr;
  DUIPoint m_Cursor;
};
