#pragma once
// Starting the client "Verimonde": the launcher hands its own arguments on
// behind the marker "###", refuses to start a second client while one runs
// and, when a start fails, tries once more from the launcher's own folder.
//
// The client's file name comes from the installation state; it must be a
// plain file name, and the program started always lies in the launcher's
// folder or in the installation folder below which it was checked to lie.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Window.h"

class ClientStarter {
 public:
  static constexpr std::size_t kCommandCapacity = 1024;  // 1023 characters
  static constexpr const char16_t* kStartLog = u".\\Log Files\\NPatchLog_StartGame.txt";

  using CreateProcessFn = std::function<bool(const std::u16string& program, const std::u16string& commandLine,
                                             const std::u16string& folder)>;

  struct Request {
    std::u16string launcherFolder;  // absolute, the current directory
    std::u16string installPath;     // the state's `path`
    std::u16string fileName;        // the state's `filename`
    std::u16string arguments;       // the launcher's own argument text
    bool logParameters = false;     // "log_gamestart_parameter:"
    platform::WindowHandle owner = nullptr;
    const char16_t* runningText = u"";   // text 129
    const char16_t* errorCaption = u"";  // text 1
  };

  explicit ClientStarter(CreateProcessFn createProcess);

  // "###" and the arguments, or empty without arguments; cut to 1023.
  static std::u16string CommandLineFor(std::u16string_view arguments);
  // `folder` + "\" + `fileName` with a relative folder made absolute below
  // `launcherFolder`; empty when the file name is not a plain file name or
  // the result does not lie in `launcherFolder` or below it.
  static std::u16string ClientPathFor(std::u16string_view launcherFolder, std::u16string_view folder,
                                      std::u16string_view fileName);

  // The whole start; answers whether a process was created.
  bool StartGame(const Request& request);

  bool RetryUsed() const { return retried_; }
  // Whether the client runs (its mutex exists).
  static bool ClientRunning();

 private:
  CreateProcessFn createProcess_;
  bool retried_ = false;
};
