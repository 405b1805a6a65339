#pragma once
// What dialogs, controls and the input routing need of the shared dialog
// renderer (CDUIDialogResourceManager): its list of registered dialogs in
// drawing order, the active dialog, the ready flag, the font and texture
// caches and the tooltip. The renderer implements it; the toolkit only calls.
#include "platform/Window.h"

class CDUIDialog;
class IDUIDrawDevice;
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
};
