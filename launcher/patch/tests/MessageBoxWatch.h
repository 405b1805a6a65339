#pragma once
// Answers the message boxes the code under test shows, with one button for
// all, and tells what they said. Natively the headless platform records the
// boxes; under Windows a watcher finds this process's boxes, reads their
// caption and text and presses the button.
#include <memory>
#include <string>
#include <vector>

namespace patchtest {

struct ShownBox {
  std::u16string caption;
  std::u16string text;
};

class MessageBoxWatch {
 public:
  // answer: the button's result value (1 OK, 2 Cancel, 4 Retry).
  explicit MessageBoxWatch(int answer);
  ~MessageBoxWatch();
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

  std::vector<ShownBox> Boxes();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace patchtest
