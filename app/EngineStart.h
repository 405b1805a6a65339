#pragma once
// The engine and renderer start as the process start-up drives it. The
// engine start installs the engine allocator, starts the engine libraries
// and the task system and creates the application-directory service.
#include "platform/Window.h"

class EngineStart {
 public:
  virtual ~EngineStart() = default;
  // Starts the engine for the main window; false when it failed.
  virtual bool Start(platform::WindowHandle window) = 0;
  // After a failed start-up: shuts the engine libraries down and deletes the
  // init options and the pooled allocator.
  virtual void ReleaseAfterFailedStart() = 0;
  // At the end of the process, once the client object is gone.
  virtual void Shutdown() = 0;
};
