// Window classes, windows and the message pump on Windows: the real Win32
// calls. Window procedures of the portable code use the C calling
// convention, which on 32-bit Windows is not the one Windows calls a window
// procedure with, so every class gets one CALLBACK entry point that forwards
// to the class's procedure, kept in the class's extra bytes.
#include "platform/Window.h"

#include <windows.h>

#include <map>
#include <mutex>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

std::mutex g_classLock;
std::map<ATOM, WindowProcedure> g_procedures;  // by class atom

LRESULT CALLBACK ForwardingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<WindowProcedure>(GetClassLongPtrW(window, 0));
  if (procedure == nullptr) {
    // First message of the class: find its procedure once and keep it in
    // the class.
    const ATOM atom = static_cast<ATOM>(GetClassLongPtrW(window, GCW_ATOM));
    {
      std::lock_guard<std::mutex> guard(g_classLock);
      const auto it = g_procedures.find(atom);
      if (it != g_procedures.end()) procedure = it->second;
    }
    if (procedure == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    SetClassLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(procedure));
  }
  return static_cast<LRESULT>(
      procedure(window, message, static_cast<std::uintptr_t>(wParam), static_cast<std::intptr_t>(lParam)));
}

HWND AsWindow(WindowHandle window) { return static_cast<HWND>(window); }

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
  if (windowClass.name.empty() || windowClass.procedure == nullptr) return false;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring name = ToWide(windowClass.name);
  WNDCLASSEXW info = {};
  info.cbSize = sizeof(info);
  info.style = windowClass.style;
  info.lpfnWndProc = ForwardingProcedure;
  info.cbClsExtra = sizeof(LONG_PTR);
  info.hInstance = instance;
  if (windowClass.iconResource != 0) {
    info.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(windowClass.iconResource));
    info.hIconSm = info.hIcon;
  }
  info.hCursor = nullptr;  // the program sets the cursor itself
  info.hbrBackground =
      windowClass.blackBackground ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) : nullptr;
  info.lpszClassName = name.c_str();
  std::lock_guard<std::mutex> guard(g_classLock);
  const ATOM atom = RegisterClassExW(&info);
  if (atom == 0) return false;
  g_procedures[atom] = windowClass.procedure;
  return true;
}

WindowHandle CreateAppWindow(std::u16string_view className, std::u16string_view title, std::uint32_t exStyle,
                             std::uint32_t style, int x, int y, int width, int height, WindowHandle parent) {
  return CreateWindowExW(exStyle, ToWide(className).c_str(), ToWide(title).c_str(), style, x, y, width,
                         height, AsWindow(parent), nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool DestroyAppWindow(WindowHandle window) { return DestroyWindow(AsWindow(window)) != 0; }

bool ShowAppWindow(WindowHandle window, int showCommand) {
  if (!IsWindow(AsWindow(window))) return false;
  ShowWindow(AsWindow(window), showCommand);
  return true;
}

bool IsAppWindow(WindowHandle window) { return window != nullptr && IsWindow(AsWindow(window)) != 0; }

bool SetWindowTitle(WindowHandle window, std::u16string_view title) {
  return SetWindowTextW(AsWindow(window), ToWide(title).c_str()) != 0;
}

bool ClientSize(WindowHandle window, int& width, int& height) {
  RECT rect;
  if (!GetClientRect(AsWindow(window), &rect)) return false;
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
  return true;
}

bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height) {
  return MoveWindow(AsWindow(window), x, y, width, height, TRUE) != 0;
}

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  return PostMessageW(AsWindow(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) !=
         0;
}

std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  return static_cast<std::intptr_t>(
      SendMessageW(AsWindow(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

void PostQuit(int exitCode) { PostQuitMessage(exitCode); }

namespace {

void FromMsg(const MSG& msg, WindowMessage& message) {
  message.window = msg.hwnd;
  message.message = msg.message;
  message.wParam = static_cast<std::uintptr_t>(msg.wParam);
  message.lParam = static_cast<std::intptr_t>(msg.lParam);
}

}  // namespace

bool PeekWindowMessage(WindowMessage& message) {
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  FromMsg(msg, message);
  return true;
}

bool GetWindowMessage(WindowMessage& message) {
  MSG msg;
  const BOOL result = GetMessageW(&msg, nullptr, 0, 0);
  if (result == -1) {  // an error: the loop ends as if told to quit
    message = WindowMessage{nullptr, wm::Quit, 0, 0};
    return false;
  }
  FromMsg(msg, message);
  return result != 0;
}

std::intptr_t DispatchWindowMessage(const WindowMessage& message) {
  MSG msg = {};
  msg.hwnd = AsWindow(message.window);
  msg.message = message.message;
  msg.wParam = static_cast<WPARAM>(message.wParam);
  msg.lParam = static_cast<LPARAM>(message.lParam);
  msg.time = static_cast<DWORD>(GetMessageTime());
  const DWORD position = GetMessagePos();
  msg.pt.x = static_cast<short>(LOWORD(position));
  msg.pt.y = static_cast<short>(HIWORD(position));
  TranslateMessage(&msg);
  return static_cast<std::intptr_t>(DispatchMessageW(&msg));
}

std::intptr_t DefaultWindowProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  return static_cast<std::intptr_t>(
      DefWindowProcW(AsWindow(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

std::size_t PendingWindowMessages() { return 0; }

}  // namespace platform
