// Message boxes on POSIX: nothing is shown. Each box is written to standard
// error and kept in a log for tests, and answered with the preset button.
#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

#include "platform/Text.h"

namespace platform {

namespace {

struct MessageBoxState {
  std::mutex lock;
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
  const std::string line = "[message box] " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.log.push_back(MessageBoxRecord{std::u16string(text), std::u16string(caption), style});
  return state.answer;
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

void RecordMessageBoxes(bool) {}

void SetMessageBoxAnswer(int answer) {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.answer = answer;
}

}  // namespace platform
