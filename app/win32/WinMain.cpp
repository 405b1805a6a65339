// The client program's entry point.
#include <windows.h>

#include "app/MainWindow.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  if (!RegisterMainWindowClass()) return 0;
  platform::WindowHandle window = CreateMainWindow(false, showCommand);
  if (!window) return 0;
  platform::ShowAppWindow(window, showCommand);
  return RunMainLoop();
}
