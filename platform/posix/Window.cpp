// Headless windows on POSIX. Window classes and windows live in tables of
// the process; a window handle is a number that is never reused, so a stale
// handle is simply unknown. Posted messages wait in one queue of the process.
// Window procedures are always called with no lock held, so they may create,
// destroy, post and send freely.
#include "platform/Window.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/posix/CaseFold.h"

namespace platform {

namespace {

struct WindowState {
  WindowProcedure procedure = nullptr;
  std::u16string title;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool visible = false;
  std::uintptr_t parent = 0;
  bool destroying = false;
};

struct WindowSystem {
  std::mutex lock;
  std::condition_variable arrived;
  std::map<std::u16string, WindowClass> classes;  // by upper-cased name
  std::map<std::uintptr_t, WindowState> windows;
  std::uintptr_t nextHandle = 0x10000;
  std::deque<WindowMessage> queue;
  bool quitPosted = false;
  int quitCode = 0;
};

WindowSystem& System() {
  static WindowSystem system;
  return system;
}

std::uintptr_t Id(WindowHandle window) { return reinterpret_cast<std::uintptr_t>(window); }
WindowHandle Handle(std::uintptr_t id) { return reinterpret_cast<WindowHandle>(id); }

WindowProcedure ProcedureOf(WindowHandle window) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  const auto it = system.windows.find(Id(window));
  return it == system.windows.end() ? nullptr : it->second.procedure;
}

std::intptr_t SizeParameter(int width, int height) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(height & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(width & 0xFFFF));
}

// The character TranslateMessage makes of a key with no modifier held on a
// US keyboard (there is no keyboard state here); 0 for keys without one.
char16_t CharacterOfKey(std::uintptr_t key) {
  if (key >= 'A' && key <= 'Z') return static_cast<char16_t>(key - 'A' + 'a');
  if (key >= '0' && key <= '9') return static_cast<char16_t>(key);
  switch (key) {
    case 0x08:
      return u'\b';  // backspace
    case 0x09:
      return u'\t';  // tab
    case 0x0D:
      return u'\r';  // return
    case 0x1B:
      return 0x1B;  // escape
    case 0x20:
      return u' ';  // space
    default:
      return 0;
  }
}

// Takes the next message under the lock: posted messages first, then the
// quit request, as Windows orders them.
bool TakeMessage(WindowSystem& system, WindowMessage& message) {
  if (!system.queue.empty()) {
    message = system.queue.front();
    system.queue.pop_front();
    return true;
  }
  if (system.quitPosted) {
    system.quitPosted = false;
    message = WindowMessage{nullptr, wm::Quit, static_cast<std::uintptr_t>(system.quitCode), 0};
    return true;
  }
  return false;
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
  if (windowClass.name.empty() || windowClass.procedure == nullptr) return false;
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  return system.classes.emplace(UpperCased(windowClass.name), windowClass).second;
}

WindowHandle CreateAppWindow(std::u16string_view className, std::u16string_view title, std::uint32_t exStyle,
                             std::uint32_t style, int x, int y, int width, int height, WindowHandle parent) {
  WindowSystem& system = System();
  std::uintptr_t id = 0;
  WindowProcedure procedure = nullptr;
  {
    std::lock_guard<std::mutex> guard(system.lock);
    const auto cls = system.classes.find(UpperCased(className));
    if (cls == system.classes.end()) return nullptr;
    if (parent != nullptr && system.windows.count(Id(parent)) == 0) return nullptr;
    WindowState state;
    state.procedure = procedure = cls->second.procedure;
    state.title = std::u16string(title);
    state.style = style;
    state.exStyle = exStyle;
    // CW_USEDEFAULT: position 0; a default size for overlapped windows and
    // none for pop-up and child windows, as Windows does.
    const bool overlapped = (style & ws::Popup) == 0 && parent == nullptr;
    state.x = x == ws::UseDefault ? 0 : x;
    state.y = y == ws::UseDefault ? 0 : y;
    state.width = width == ws::UseDefault ? (overlapped ? 640 : 0) : width;
    state.height = height == ws::UseDefault ? (overlapped ? 480 : 0) : height;
    state.visible = (style & ws::Visible) != 0;
    state.parent = Id(parent);
    id = system.nextHandle;
    system.nextHandle += 4;
    system.windows.emplace(id, std::move(state));
  }
  WindowHandle window = Handle(id);
  // A procedure that answers wm::Create with -1 refuses the window.
  if (procedure(window, wm::Create, 0, 0) == -1) {
    DestroyAppWindow(window);
    return nullptr;
  }
  int w = 0;
  int h = 0;
  if (ClientSize(window, w, h)) procedure(window, wm::Size, 0, SizeParameter(w, h));
  return IsAppWindow(window) ? window : nullptr;
}

bool DestroyAppWindow(WindowHandle window) {
  WindowSystem& system = System();
  WindowProcedure procedure = nullptr;
  std::vector<std::uintptr_t> children;
  {
    std::lock_guard<std::mutex> guard(system.lock);
    const auto it = system.windows.find(Id(window));
    if (it == system.windows.end() || it->second.destroying) return false;
    it->second.destroying = true;
    procedure = it->second.procedure;
    for (const auto& [childId, child] : system.windows) {
      if (child.parent == Id(window)) children.push_back(childId);
    }
  }
  // The window hears of its end first, then its children.
  procedure(window, wm::Destroy, 0, 0);
  for (std::uintptr_t child : children) DestroyAppWindow(Handle(child));
  std::lock_guard<std::mutex> guard(system.lock);
  system.windows.erase(Id(window));
  std::erase_if(system.queue, [&](const WindowMessage& m) { return m.window == window; });
  return true;
}

bool ShowAppWindow(WindowHandle window, int showCommand) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  const auto it = system.windows.find(Id(window));
  if (it == system.windows.end()) return false;
  it->second.visible = showCommand != sw::Hide;
  return true;
}

bool IsAppWindow(WindowHandle window) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  return system.windows.count(Id(window)) != 0;
}

bool SetWindowTitle(WindowHandle window, std::u16string_view title) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  const auto it = system.windows.find(Id(window));
  if (it == system.windows.end()) return false;
  it->second.title = std::u16string(title);
  return true;
}

bool ClientSize(WindowHandle window, int& width, int& height) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  const auto it = system.windows.find(Id(window));
  if (it == system.windows.end()) return false;
  width = it->second.width;
  height = it->second.height;
  return true;
}

bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height) {
  WindowSystem& system = System();
  WindowProcedure procedure = nullptr;
  {
    std::lock_guard<std::mutex> guard(system.lock);
    const auto it = system.windows.find(Id(window));
    if (it == system.windows.end()) return false;
    WindowState& state = it->second;
    state.x = x;
    state.y = y;
    if (state.width != width || state.height != height) procedure = state.procedure;
    state.width = width;
    state.height = height;
  }
  // A new size is announced with wm::Size (client width and height).
  if (procedure != nullptr) procedure(window, wm::Size, 0, SizeParameter(width, height));
  return true;
}

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  WindowSystem& system = System();
  {
    std::lock_guard<std::mutex> guard(system.lock);
    // A null window posts to the queue itself (a thread message).
    if (window != nullptr && system.windows.count(Id(window)) == 0) return false;
    system.queue.push_back(WindowMessage{window, message, wParam, lParam});
  }
  system.arrived.notify_all();
  return true;
}

std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  const WindowProcedure procedure = ProcedureOf(window);
  return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

void PostQuit(int exitCode) {
  WindowSystem& system = System();
  {
    std::lock_guard<std::mutex> guard(system.lock);
    system.quitPosted = true;
    system.quitCode = exitCode;
  }
  system.arrived.notify_all();
}

bool PeekWindowMessage(WindowMessage& message) {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  return TakeMessage(system, message);
}

bool GetWindowMessage(WindowMessage& message) {
  WindowSystem& system = System();
  std::unique_lock<std::mutex> guard(system.lock);
  system.arrived.wait(guard, [&] { return !system.queue.empty() || system.quitPosted; });
  TakeMessage(system, message);
  return message.message != wm::Quit;
}

std::intptr_t DispatchWindowMessage(const WindowMessage& message) {
  WindowSystem& system = System();
  if (message.message == wm::KeyDown) {
    if (const char16_t c = CharacterOfKey(message.wParam); c != 0) {
      std::lock_guard<std::mutex> guard(system.lock);
      // Like TranslateMessage, the character comes before anything else.
      system.queue.push_front(WindowMessage{message.window, wm::Char, c, message.lParam});
    }
  }
  if (message.window == nullptr) return 0;
  return SendWindowMessage(message.window, message.message, message.wParam, message.lParam);
}

std::intptr_t DefaultWindowProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  if (message == wm::Close) DestroyAppWindow(window);
  return 0;
}

std::size_t PendingWindowMessages() {
  WindowSystem& system = System();
  std::lock_guard<std::mutex> guard(system.lock);
  return system.queue.size() + (system.quitPosted ? 1 : 0);
}

}  // namespace platform
