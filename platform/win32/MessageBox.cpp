// Message boxes on Windows: MessageBoxW. In record mode (for tests) no box
// is shown: each one is kept in the log and answered with the preset
// button, as the headless build does.
#include "platform/MessageBox.h"

#include <windows.h>

#include <mutex>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

struct MessageBoxState {
  std::mutex lock;
  bool recording = false;
  std::vector<MessageBoxRecord> log;
  int answer = mb::IdOk;
};

MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

}  // namespace

int ShowMessageBox(WindowHandle owner, std::u16string_view text, std::u16string_view caption,
                   std::uint32_t style) {
  MessageBoxState& state = State();
  {
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.recording) {
      state.log.push_back(MessageBoxRecord{std::u16string(text), std::u16string(caption), style});
      return state.answer;
    }
  }
  return MessageBoxW(static_cast<HWND>(owner), ToWide(text).c_str(), ToWide(caption).c_str(), style);
}

void RecordMessageBoxes(bool on) {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.recording = on;
}

std::vector<MessageBoxRecord> MessageBoxLog() {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  return state.log;
}

void ClearMessageBoxLog() {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.log.clear();
}

void SetMessageBoxAnswer(int answer) {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.answer = answer;
}

}  // namespace platform
