#pragma once
// What the panel manager uses of the client: windows by dialog id (the
// standing ones created on demand), creating any other window, and the
// window held under an id without creating it.
class CDUIDialog;

class IPanelDialogHost {
 public:
  virtual ~IPanelDialogHost() = default;
  virtual CDUIDialog* GetDialog(int dialogId) = 0;
  // The window held under the id, never created here; null when there is none.
  virtual CDUIDialog* FindDialog(int dialogId) = 0;
  virtual void CreateDialog(int dialogId, int subIndex) = 0;
};
