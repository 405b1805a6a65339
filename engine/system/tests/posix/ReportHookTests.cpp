#include <gtest/gtest.h>

#include "engine/system/NiReportHooks.h"
#include "platform/MessageBox.h"

namespace enginetest {
namespace {

TEST(ReportHooks, TheMessageBoxIsTopMostWithAnOkButton) {
  platform::ClearMessageBoxLog();
  ASSERT_NE(NiMessageBox, nullptr);
  EXPECT_EQ(NiMessageBox("Texture missing", "Engine"), 0u);
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, u"Texture missing");
  EXPECT_EQ(log[0].caption, u"Engine");
  EXPECT_EQ(log[0].style, platform::mb::Ok | platform::mb::TopMost);
}

TEST(ReportHooks, AnIgnoredAssertionReturnsFalse) {
  platform::ClearMessageBoxLog();
  platform::SetMessageBoxAnswer(5);  // Ignore
  EXPECT_FALSE(NiAssertReport("x > 0", "NiNode.cpp", "NiNode::Update", 42));
  platform::SetMessageBoxAnswer(platform::mb::IdOk);
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].caption, u"Assert Failed");
  EXPECT_EQ(log[0].text, u"\nAssert Failed: x > 0\n\nFile: NiNode.cpp\nLine: 42\nFunction: NiNode::Update\n");
  EXPECT_EQ(log[0].style, 0x2u);
}

}  // namespace
}  // namespace enginetest
