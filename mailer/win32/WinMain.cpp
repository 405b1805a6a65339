// The error-report mailer's entry point: a Windows program without a window.
#include <windows.h>

#include "mailer/CApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CApp app;
  return app.Main();
}
