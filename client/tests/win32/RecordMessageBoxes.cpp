// The client's tests read the message boxes from the log: on Windows the
// boxes are recorded instead of shown for the whole run.
#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace {

class RecordMessageBoxesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform::RecordMessageBoxes(true); }
  void TearDown() override { platform::RecordMessageBoxes(false); }
};

[[maybe_unused]] ::testing::Environment* const kRecordMessageBoxes =
    ::testing::AddGlobalTestEnvironment(new RecordMessageBoxesEnvironment);

}  // namespace
