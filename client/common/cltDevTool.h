#pragma once
// A modeless developer tool window of the client. None has a live window
// until it is opened, so none takes a message.
#include "platform/Window.h"

class cltDevTool {
 public:
  cltDevTool();
  virtual ~cltDevTool();
  cltDevTool(const cltDevTool&) = delete;
  cltDevTool& operator=(const cltDevTool&) = delete;

  platform::WindowHandle GetWindow() const { return m_hWnd; }
  // True when the window is live and handles the message as a dialog
  // message.
  bool PreTranslate(const platform::WindowMessage& message);

 protected:
  // The tool's own dialog-message handling; the plain tool handles none.
  virtual bool HandleDialogMessage(const platform::WindowMessage& message);

  platform::WindowHandle m_hWnd = nullptr;
};
