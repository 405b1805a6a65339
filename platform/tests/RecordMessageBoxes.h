#pragma once
// For test programs that read the message boxes from the log: on Windows the
// boxes are recorded instead of shown for the whole run. Included by one
// source file of such a program.
#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace platformtest {

class RecordMessageBoxesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform::RecordMessageBoxes(true); }
  void TearDown() override { platform::RecordMessageBoxes(false); }
};

[[maybe_unused]] inline ::testing::Environment* const kRecordMessageBoxes =
    ::testing::AddGlobalTestEnvironment(new RecordMessageBoxesEnvironment);

}  // namespace platformtest
