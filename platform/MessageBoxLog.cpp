// The log of message boxes that tests read, and the answer the recorded
// boxes get.
#include <mutex>

#include "platform/MessageBox.h"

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

int RecordMessageBox(std::u16string_view text, std::u16string_view caption, std::uint32_t style) {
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

void SetMessageBoxAnswer(int answer) {
  MessageBoxState& state = State();
  std::lock_guard<std::mutex> lock(state.lock);
  state.answer = answer;
}

}  // namespace platform
