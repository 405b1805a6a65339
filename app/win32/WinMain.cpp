// The client program's entry point: the process start-up, the main loop and
// the shutdown with what this program has.
#include <windows.h>

#include <string>

#include "app/ClientProcess.h"
#include "app/win32/Win32AcceleratorTable.h"
#include "client/cltClient.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandRemainder, int showCommand) {
  Win32AcceleratorTable accelerators(instance);
  ClientProcess::Services services;
  services.instance = instance;
  services.accelerators = &accelerators;
  services.createClient = [](const char16_t* className, platform::WindowHandle window, void* programInstance,
                             std::int32_t runMode, std::int32_t serviceCode) -> cltClient* {
    return new cltClient(className, window, programInstance, runMode, serviceCode);
  };
  const std::u16string remainder = commandRemainder != nullptr
                                       ? std::u16string(reinterpret_cast<const char16_t*>(commandRemainder))
                                       : std::u16string();
  ClientProcess process(std::move(services));
  return process.Run(remainder, showCommand);
}
