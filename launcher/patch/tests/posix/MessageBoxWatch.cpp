#include "launcher/patch/tests/MessageBoxWatch.h"

#include "platform/MessageBox.h"

namespace patchtest {

struct MessageBoxWatch::Impl {};

MessageBoxWatch::MessageBoxWatch(int answer) {
  platform::ClearMessageBoxLog();
  platform::SetMessageBoxAnswer(answer);
}

MessageBoxWatch::~MessageBoxWatch() { platform::SetMessageBoxAnswer(1); }

std::vector<ShownBox> MessageBoxWatch::Boxes() {
  std::vector<ShownBox> boxes;
  for (const platform::MessageBoxRecord& record : platform::MessageBoxLog()) {
    boxes.push_back({record.caption, record.text});
  }
  return boxes;
}

}  // namespace patchtest
