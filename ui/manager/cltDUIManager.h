#pragma once
// The client's one dialog manager: every game dialog in a table by dialog
// id (1..1624), the flags of each id (created on demand, hidden on close),
// closing by id (hiding, or deletion at the next flush), the dialog factory,
// the whole-layer switches, the per-frame drawing, action and message
// passes, the queries about the mouse and the keyboard, dragging, and the
// shared message box's requests and remembered answers.
#include <cstdint>
#include <functional>

#include "platform/Window.h"
#include "ui/toolkit/DUIRect.h"

class CDUIControl;
class CDUIDialog;
class IDUIResourceManager;
class cltDialogBase;
class cltMsgBoxRequest;
struct DialogIdEntry;

class cltDUIManager {
 public:
  static constexpr int kSlotCount = 1625;
  static constexpr int kDeletionQueueLimit = 10;
  // Flag bits of an id.
  static constexpr std::uint32_t kCreateOnDemand = 1;
  static constexpr std::uint32_t kHideOnClose = 2;
  static constexpr int kCreditRollId = 167;

  // Without a renderer the manager makes its own CDUIDialogResourceManager;
  // one that is given belongs to the caller.
  explicit cltDUIManager(IDUIResourceManager* renderer = nullptr);
  ~cltDUIManager();
  cltDUIManager(const cltDUIManager&) = delete;
  cltDUIManager& operator=(const cltDUIManager&) = delete;

  // Every slot empty, every flag clear, the switches off.
  void Reset();

  IDUIResourceManager* GetResourceManager() const { return m_pResourceManager; }

  // Table access. GetDialogById gives the dialog of 1..1624, also one that
  // waits for deletion; null otherwise.
  CDUIDialog* GetDialogById(int dialogId) const;
  // Stores a dialog (the previous one is not deleted).
  void SetDialog(int dialogId, CDUIDialog* dialog);
  // Takes a dialog out of the table and the deletion queue without deleting it.
  void ClearDialog(int dialogId);
  // Every slot and queue entry of a dialog that is being destroyed.
  void ForgetDialog(const CDUIDialog* dialog);
  bool HasFlag(int dialogId, std::uint32_t mask) const;
  void AddFlags(int dialogId, std::uint32_t bits);
  std::uint32_t GetFlags(int dialogId) const;
  // Sets or clears kHideOnClose.
  void SetHideOnClose(int dialogId, bool hide);
  // Writes the created flag of the game dialog under the id.
  void MarkDialogCreated(int dialogId, bool created);
  // The dialog of an id as game code asks for it: created first when the id
  // is created on demand (panels 103..111 with sub-index id - 103). A
  // dialog that waited for deletion is taken back out of the queue, so the
  // caller never holds a dialog that the next flush deletes.
  CDUIDialog* GetOrCreateDialog(int dialogId);

  // Hide() of the dialog of an id when it exists; whether it is shown.
  void HideDialog(int dialogId);
  bool IsDialogShown(int dialogId) const;

  // The factory: creates or starts again the window of an id (see the id
  // table). False for an id without a window or one whose feature is
  // limited.
  bool CreateDialog(int dialogId, int subIndex);
  // Replaces the construction of windows (tests and tools); null from it
  // refuses the id. Without it the class registered for the entry is made.
  using DialogFactory = std::function<CDUIDialog*(int dialogId, int subIndex)>;
  void SetDialogFactory(DialogFactory factory) { m_Factory = std::move(factory); }
  // Whether a system of the limit manager is limited now.
  using LimitQuery = std::function<bool(int system)>;
  void SetLimitQuery(LimitQuery query) { m_LimitQuery = std::move(query); }

  // Closing and deletion.
  void CloseDialog(int dialogId);
  // Deletes the queued dialogs; returns how many entries the queue held.
  int FlushClosedDialogs();
  int GetQueuedCount() const { return m_nQueued; }
  bool IsQueued(const CDUIDialog* dialog) const;
  void DeleteDialog(int dialogId);
  // Deletes every dialog once and the renderer when it is the manager's own.
  void DestroyAllDialogs();

  // Per frame.
  void Render(bool pass);
  void Action(std::uint32_t now);
  bool MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
               std::intptr_t lParam);

  // Focus, mouse and keyboard.
  CDUIDialog* GetFocusDialog() const;
  void ActivateDialog(CDUIDialog* dialog, bool focusFirstControl);
  bool GetDialogUnderCursor(CDUIDialog** dialog, CDUIControl** control) const;
  bool IsCursorOverDialog() const;
  bool IsTextEntryActive() const;
  // `foregroundIsGame` false: another window has the keyboard.
  bool IsKeyboardFree(bool foregroundIsGame = true) const;
  int GetDrawnDialogCount() const;
  void GetScreenRect(DUIRect* rect) const;

  // 3 switches the dialog layer on, 4 off; other values change nothing.
  void SetInterfaceMode(int mode);
  void ClearShowFlags();
  void HideAllDialogs(int keptId);
  void RestoreDialogs();
  bool IsAllHidden() const { return m_bAllHidden; }
  // The main screen's top frame pictures, hidden and shown with the dialogs.
  using FramePictureHook = std::function<void(bool show)>;
  void SetFramePictureHook(FramePictureHook hook) { m_FramePictures = std::move(hook); }

  // Drag and drop.
  void BeginDrag(std::int16_t kind, std::int16_t value, int sourceDialogId, int sourceCell);
  void EndDrag();
  int GetDragSourceDialogId() const;
  int GetDragSourceCell() const;
  bool IsDragging() const { return m_bDragging; }

  // The message box (dialog id 1, created when needed) with up to 1023
  // context bytes. Nothing for a null request, or for system code 0
  // without an owner.
  void ShowMsgBox(const cltMsgBoxRequest* request, const void* data, std::int16_t dataLength,
                  std::int32_t systemCode);
  // The three do-not-ask-again answers; 0 for an index outside 0..2.
  void SetRememberedAnswers(std::uint8_t value);
  void SetRememberedAnswer(int index, std::uint8_t value);
  std::uint8_t GetRememberedAnswer(int index) const;

  bool IsShuttingDown() const { return m_bShuttingDown; }
  std::uint8_t m_bKeyFlag = 0;

  // True from the start of DestroyAllDialogs on.
  bool m_bShuttingDown = false;
  // Set while an item icon is dragged between dialogs.
  bool m_bDragging = false;

 private:
  void RemoveFromQueue(const CDUIDialog* dialog);
  void StartDialog(CDUIDialog* dialog, const DialogIdEntry& entry, int subIndex);

  IDUIResourceManager* m_pResourceManager = nullptr;
  bool m_bOwnsResourceManager = false;
  CDUIDialog* m_Dialogs[kSlotCount] = {};
  bool m_Made[kSlotCount] = {};
  std::uint32_t m_Flags[kSlotCount] = {};
  std::uint8_t m_WasVisible[kSlotCount] = {};
  CDUIDialog* m_Queue[kDeletionQueueLimit] = {};
  int m_nQueued = 0;
  std::uint8_t m_RememberedAnswers[3] = {};
  bool m_bAllHidden = false;
  DialogFactory m_Factory;
  LimitQuery m_LimitQuery;
  FramePictureHook m_FramePictures;
};
