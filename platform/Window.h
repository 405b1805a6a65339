#pragma once
// Window classes, windows and the message pump. On Windows these are the real
// Win32 calls. On POSIX windows are headless: each window keeps its procedure
// and size, and messages wait in one queue of the process that tests can fill
// with PostWindowMessage; dispatching calls the window's procedure.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

using WindowHandle = void*;
using WindowProcedure = std::intptr_t (*)(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                          std::intptr_t lParam);

// Message numbers and styles have the Win32 values.
namespace wm {
constexpr std::uint32_t Create = 0x0001;
constexpr std::uint32_t Destroy = 0x0002;
constexpr std::uint32_t Size = 0x0005;
constexpr std::uint32_t Activate = 0x0006;
constexpr std::uint32_t SetFocus = 0x0007;
constexpr std::uint32_t KillFocus = 0x0008;
constexpr std::uint32_t Paint = 0x000F;
constexpr std::uint32_t Close = 0x0010;
constexpr std::uint32_t Quit = 0x0012;
constexpr std::uint32_t ActivateApp = 0x001C;
constexpr std::uint32_t SetCursor = 0x0020;
constexpr std::uint32_t KeyDown = 0x0100;
constexpr std::uint32_t KeyUp = 0x0101;
constexpr std::uint32_t Char = 0x0102;
constexpr std::uint32_t SysKeyDown = 0x0104;
constexpr std::uint32_t SysKeyUp = 0x0105;
constexpr std::uint32_t Command = 0x0111;
constexpr std::uint32_t SysCommand = 0x0112;
constexpr std::uint32_t Timer = 0x0113;
constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t LButtonDown = 0x0201;
constexpr std::uint32_t LButtonUp = 0x0202;
constexpr std::uint32_t LButtonDblClk = 0x0203;
constexpr std::uint32_t RButtonDown = 0x0204;
constexpr std::uint32_t RButtonUp = 0x0205;
constexpr std::uint32_t RButtonDblClk = 0x0206;
constexpr std::uint32_t MouseWheel = 0x020A;
constexpr std::uint32_t User = 0x0400;
}  // namespace wm

namespace ws {
constexpr std::uint32_t Popup = 0x80000000u;
constexpr std::uint32_t Visible = 0x10000000u;
constexpr std::uint32_t Caption = 0x00C00000u;
constexpr std::uint32_t SysMenu = 0x00080000u;
constexpr std::uint32_t MinimizeBox = 0x00020000u;
constexpr std::uint32_t ExAppWindow = 0x00040000u;
constexpr int UseDefault = static_cast<int>(0x80000000u);
}  // namespace ws

// Show commands of ShowAppWindow.
namespace sw {
constexpr int Hide = 0;
constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;
constexpr int Show = 5;
constexpr int Minimize = 6;
constexpr int Restore = 9;
}  // namespace sw

namespace cs {
constexpr std::uint32_t VRedraw = 0x0001;
constexpr std::uint32_t HRedraw = 0x0002;
constexpr std::uint32_t DblClks = 0x0008;
}  // namespace cs

struct WindowClass {
  std::u16string name;
  std::uint32_t style = 0;
  WindowProcedure procedure = nullptr;
  int iconResource = 0;  // icon group resource of the program, 0 none
  bool blackBackground = false;
};

struct WindowMessage {
  WindowHandle window = nullptr;
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

bool RegisterWindowClass(const WindowClass& windowClass);
// Null on failure (unknown class). Sends wm::Create to the procedure.
WindowHandle CreateAppWindow(std::u16string_view className, std::u16string_view title, std::uint32_t exStyle,
                             std::uint32_t style, int x, int y, int width, int height,
                             WindowHandle parent = nullptr);
// Sends wm::Destroy to the procedure, then forgets the window.
bool DestroyAppWindow(WindowHandle window);
bool ShowAppWindow(WindowHandle window, int showCommand);
bool IsAppWindow(WindowHandle window);
bool SetWindowTitle(WindowHandle window, std::u16string_view title);
bool ClientSize(WindowHandle window, int& width, int& height);
bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height);

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam);
// Calls the window's procedure at once and returns its result.
std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam);
void PostQuit(int exitCode);
// Takes the next waiting message without blocking; false when none waits.
bool PeekWindowMessage(WindowMessage& message);
// Blocks until a message arrives; false when it is wm::Quit.
bool GetWindowMessage(WindowMessage& message);
// Translates (character messages) and hands the message to its window.
std::intptr_t DispatchWindowMessage(const WindowMessage& message);
std::intptr_t DefaultWindowProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam);
// POSIX: how many messages wait (tests); Windows: 0.
std::size_t PendingWindowMessages();

}  // namespace platform
