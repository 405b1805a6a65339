#include "launcher/patch/tests/MessageBoxWatch.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace patchtest {

struct MessageBoxWatch::Impl {
  int answer = IDOK;
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::vector<ShownBox> boxes;
  std::vector<HWND> pressed;
  std::thread watcher;

  static std::u16string Text(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
  }

  static BOOL CALLBACK Visit(HWND window, LPARAM param) {
    Impl* self = reinterpret_cast<Impl*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (lstrcmpW(className, L"#32770") != 0) return TRUE;
    std::lock_guard<std::mutex> lock(self->mutex);
    for (HWND seen : self->pressed) {
      if (seen == window) return TRUE;
    }
    // The box's text is its static control with the id 0xFFFF.
    HWND label = GetDlgItem(window, 0xFFFF);
    self->boxes.push_back({Text(window), label != nullptr ? Text(label) : std::u16string()});
    self->pressed.push_back(window);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(self->answer, BN_CLICKED), 0);
    return TRUE;
  }

  void Watch() {
    while (!stop.load()) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        // Windows gone since their button was pressed may be reused.
        std::vector<HWND> open;
        for (HWND window : pressed) {
          if (IsWindow(window)) open.push_back(window);
        }
        pressed.swap(open);
      }
      EnumWindows(&Impl::Visit, reinterpret_cast<LPARAM>(this));
      Sleep(30);
    }
  }
};

MessageBoxWatch::MessageBoxWatch(int answer) : impl_(std::make_unique<Impl>()) {
  impl_->answer = answer;
  impl_->watcher = std::thread([this] { impl_->Watch(); });
}

MessageBoxWatch::~MessageBoxWatch() {
  impl_->stop = true;
  impl_->watcher.join();
}

std::vector<ShownBox> MessageBoxWatch::Boxes() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->boxes;
}

}  // namespace patchtest
