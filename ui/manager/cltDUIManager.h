#pragma once
// The dialog manager's slots: the dialog held under each id 1..1624, a state
// value per id, closing by id (hiding, or deletion deferred to a later
// flush), switching the renderer on and off and activating dialogs.
#include <cstdint>
#include <functional>

class CDUIDialog;
class IDUIResourceManager;
class cltMsgBoxRequest;

class cltDUIManager {
 public:
  static constexpr int kSlotCount = 1625;
  static constexpr int kDeferredLimit = 10;

  explicit cltDUIManager(IDUIResourceManager* renderer = nullptr);
  ~cltDUIManager();
  cltDUIManager(const cltDUIManager&) = delete;
  cltDUIManager& operator=(const cltDUIManager&) = delete;

  IDUIResourceManager* GetResourceManager() const { return m_pResourceManager; }
  void SetResourceManager(IDUIResourceManager* renderer) { m_pResourceManager = renderer; }

  // The dialog under an id; null outside 1..1624 or for an empty slot.
  CDUIDialog* GetDialog(int dialogId) const;
  void SetDialog(int dialogId, CDUIDialog* dialog);
  void ClearDialog(int dialogId);
  void SetDlgState(int dialogId, int state);
  int GetDlgState(int dialogId) const;

  // Dialogs whose id carries this flag are hidden by CloseDialog instead of deleted.
  void SetHideOnClose(int dialogId, bool hide);

  // Flags of an id, added to those it has (ids outside 1..1624 are
  // ignored): kCreateOnDemand makes GetOrCreateDialog create the window,
  // kHideOnClose makes CloseDialog hide it instead of deleting it.
  static constexpr int kCreateOnDemand = 1;
  static constexpr int kHideOnClose = 2;
  void AddFlags(int dialogId, int flags);
  int GetFlags(int dialogId) const;
  // Makes the window of an id when the slot is empty, through the factory
  // (a plain game window, hidden, when none is set; the factory may refuse
  // with null). The manager deletes the windows it made. True when the id holds
  // a window afterwards.
  using DialogFactory = std::function<CDUIDialog*(int dialogId, int subIndex)>;
  void SetDialogFactory(DialogFactory factory) { m_Factory = std::move(factory); }
  bool CreateDialog(int dialogId, int subIndex);
  // The window of an id; made first when the id may be created on demand.
  CDUIDialog* GetOrCreateDialog(int dialogId);
  // Hides the window of an id when it exists.
  void HideDialog(int dialogId);
  bool IsDialogShown(int dialogId) const;
  void CloseDialog(int dialogId);
  // Deletes every dialog queued by CloseDialog.
  void FlushDeferredDeletions();
  int GetDeferredCount() const { return m_nDeferredCount; }

  // 3 switches the renderer's ready flag on, 4 off; other values change nothing.
  void EnableDialogs(int state);
  void ActivateDialog(CDUIDialog* dialog, bool focus);

  // Puts a request into the message box (dialog id 1, created when needed)
  // with up to 1023 context bytes. Nothing for a null request, or for
  // system code 0 without an owner.
  void ShowMsgBox(const cltMsgBoxRequest* request, const void* data, std::int16_t dataLength,
                  std::int32_t systemCode);
  // The three do-not-ask-again answers, written all at once; false for an
  // index outside 0..2.
  bool GetRememberedAnswer(int index) const;
  void SetRememberedAnswers(bool value);

  bool IsShuttingDown() const { return m_bShuttingDown; }
  bool IsDragging() const { return m_bDragging; }

  bool m_bShuttingDown = false;
  // Set while an item icon is dragged between dialogs.
  bool m_bDragging = false;

 private:
  IDUIResourceManager* m_pResourceManager;
  CDUIDialog* m_Dialogs[kSlotCount] = {};
  std::int32_t m_States[kSlotCount] = {};
  bool m_HideOnClose[kSlotCount] = {};
  std::uint8_t m_Flags[kSlotCount] = {};
  bool m_Made[kSlotCount] = {};
  DialogFactory m_Factory;
  int m_Deferred[kDeferredLimit] = {};
  int m_nDeferredCount = 0;
  std::uint8_t m_RememberedAnswers[3] = {};
};
