#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace platform {
namespace {

TEST(MessageBoxWin32, RecordModeLogsAndAnswersInsteadOfShowing) {
  RecordMessageBoxes(true);
  ClearMessageBoxLog();
  SetMessageBoxAnswer(mb::IdNo);
  EXPECT_EQ(ShowMessageBox(nullptr, u"Quit?\n\uD55C", u"Verimonde", mb::YesNo | mb::IconQuestion), mb::IdNo);
  SetMessageBoxAnswer(mb::IdOk);
  EXPECT_EQ(ShowMessageBox(nullptr, u"pclClient Is Null!", u"Error", mb::Ok), mb::IdOk);
  const std::vector<MessageBoxRecord> log = MessageBoxLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, u"Quit?\n\uD55C");
  EXPECT_EQ(log[0].caption, u"Verimonde");
  EXPECT_EQ(log[0].style, mb::YesNo | mb::IconQuestion);
  EXPECT_EQ(log[1].caption, u"Error");
  ClearMessageBoxLog();
  EXPECT_TRUE(MessageBoxLog().empty());
  RecordMessageBoxes(false);
}

}  // namespace
}  // namespace platform
