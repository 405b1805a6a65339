#include <gtest/gtest.h>

#include "platform/MessageBox.h"

namespace platform {
namespace {

TEST(MessageBoxPosix, BoxesAreLoggedAndAnsweredWithThePresetButton) {
  ClearMessageBoxLog();
  EXPECT_EQ(ShowMessageBox(nullptr, u"pclClient Is Null!", u"Error", mb::Ok | mb::TopMost), mb::IdOk);
  SetMessageBoxAnswer(mb::IdNo);
  EXPECT_EQ(ShowMessageBox(nullptr, u"Quit?\n\uD55C", u"Verimonde", mb::YesNo | mb::IconQuestion), mb::IdNo);
  SetMessageBoxAnswer(mb::IdOk);

  const std::vector<MessageBoxRecord> log = MessageBoxLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, u"pclClient Is Null!");
  EXPECT_EQ(log[0].caption, u"Error");
  EXPECT_EQ(log[0].style, mb::Ok | mb::TopMost);
  EXPECT_EQ(log[1].text, u"Quit?\n\uD55C");
  EXPECT_EQ(log[1].caption, u"Verimonde");
  EXPECT_EQ(log[1].style, mb::YesNo | mb::IconQuestion);

  ClearMessageBoxLog();
  EXPECT_TRUE(MessageBoxLog().empty());
}

}  // namespace
}  // namespace platform
