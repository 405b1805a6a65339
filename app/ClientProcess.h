#pragma once
// The client's process: the start-up in its fixed order with its exits on
// failure, the main loop on the main thread and the shutdown. WinMain hands
// it what exists in the program (the engine start, the client object's
// construction, the accelerators, the world and presentation steps) and
// runs it; the native tests run it headless with fakes of the same.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/ClientProfilerListener.h"
#include "platform/Clock.h"
#include "platform/Module.h"
#include "platform/Sync.h"
#include "platform/Window.h"

class AcceleratorTable;
class ClientProcessSteps;
class ClientFrontEndLinks;
class EngineStart;
class SystemCursor;
class cltClient;

class ClientProcess {
 public:
  using ClientFactory =
      std::function<cltClient*(const char16_t* className, platform::WindowHandle window, void* instance,
                               std::int32_t runMode, std::int32_t serviceCode)>;

  // The display options the start-up reads before the client exists.
  struct Settings {
    bool fullScreen = false;
    bool unlimitedFrameRate = false;
  };

  struct Services {
    void* instance = nullptr;                  // the program's instance handle
    EngineStart* engine = nullptr;             // null: nothing to start
    ClientFactory createClient;                // makes the client object
    AcceleratorTable* accelerators = nullptr;  // null: no hotkeys
    ClientProcessSteps* steps = nullptr;       // null: none of those steps exist
    std::uint32_t (*timeGetTime)() = &platform::TimeGetTime;
    Settings settings;
  };

  static constexpr char kMutexName[] = "Verimonde.Client";
  static constexpr int kMessagesPerPass = 3;
  // A quit stamp older than this closes the client.
  static constexpr std::uint32_t kQuitDelayMs = 2000;
  static constexpr float kFrameRate = 33.0f;
  static constexpr float kUnlimitedFrameInterval = 0.0025f;
  static constexpr float kProfileSeconds = 100.0f;

  explicit ClientProcess(Services services);
  ~ClientProcess();
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  // The whole process: crash handlers, start-up, the main loop until the
  // quit message, shutdown. The exit code is 0 on every path.
  int Run(std::u16string_view commandRemainder, int showCommand);

  // The start-up after the crash handlers. False when the client must not
  // run; everything created so far has been released then.
  bool Start(std::u16string_view commandRemainder, int showCommand);
  // One pass of the main loop; false once the quit message has been taken.
  bool RunPass();
  // After the loop: everything the start-up created is released.
  void Shutdown();

  platform::WindowHandle Window() const { return window_; }
  // The system cursor of the main window; the client's cursor object shows
  // its shapes through it. Null before the window exists and after shutdown.
  SystemCursor* Cursor() const { return cursor_.get(); }
  bool HoldsMutex() const { return mutex_ != nullptr; }
  bool EngineStarted() const { return engineStarted_; }
  std::int32_t RunMode() const { return runMode_; }
  std::int32_t LauncherUpdate() const { return launcherUpdate_; }
  // Messages taken by the last pass, and whether it went no further than
  // the messages and the network step (nothing to draw).
  int MessagesTaken() const { return messagesTaken_; }
  bool LastPassIdle() const { return lastPassIdle_; }

 private:
  bool StartClient();
  void ReleaseAfterFailedStart();
  void ReleaseHandles();
  void DeleteClient();
  void ReleaseCursor();
  void PumpMessages(cltClient* client);

  Services services_;
  platform::WindowHandle window_ = nullptr;
  std::unique_ptr<SystemCursor> cursor_;
  // The client's login road and the front-end windows, once the client started.
  std::unique_ptr<ClientFrontEndLinks> frontEnd_;
  std::unique_ptr<platform::NamedMutex> mutex_;
  std::unique_ptr<platform::Module> imm32_;
  std::unique_ptr<platform::Module> version_;
  bool engineStarted_ = false;
  bool listenerSet_ = false;
  std::int32_t runMode_ = 0;
  std::int32_t launcherUpdate_ = 0;
  std::uint32_t lastMessage_ = 0;
  int lastSecond_ = 0;
  int messagesTaken_ = 0;
  bool lastPassIdle_ = false;
  ClientProfilerListener listener_;
};
