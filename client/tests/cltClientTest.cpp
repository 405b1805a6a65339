#include "client/cltClient.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ProcessGlobals.h"
#include "platform/MessageBox.h"

namespace {

std::intptr_t TestProcedure(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      platform::WindowClass wc;
      wc.name = u"ClientTestWindow";
      wc.procedure = &TestProcedure;
      return platform::RegisterWindowClass(wc);
    }();
    ASSERT_TRUE(registered);
    platform::ClearMessageBoxLog();
    g_dwQuitRequestTime = 0;
  }
  platform::WindowHandle MakeWindow() {
    return platform::CreateAppWindow(u"ClientTestWindow", u"t", 0, 0x00CA0000u, 0, 0, 800, 600);
  }
};

TEST_F(ClientTest, KeepsItsStartArgumentsAndCutsTheClassName) {
  const std::u16string longName(300, u'x');
  cltClient client(longName.c_str(), nullptr, reinterpret_cast<void*>(0x400000), 2, 2);
  EXPECT_EQ(client.GetClassName().size(), cltCommonLogic::kClassNameLength);
  EXPECT_EQ(client.GetInstance(), reinterpret_cast<void*>(0x400000));
  EXPECT_EQ(client.GetRunMode(), 2);
  EXPECT_EQ(client.GetServiceCode(), 2);
  EXPECT_EQ(client.GetFrameCounter(), 0u);
  EXPECT_EQ(client.GetGameState(), 0);
  EXPECT_EQ(client.SetGameState(cltClient::kGameStateInWorld), 0);
  EXPECT_EQ(client.SetGameState(cltClient::kGameStateClosing), cltClient::kGameStateInWorld);
  EXPECT_EQ(client.GetGameState(), cltClient::kGameStateClosing);
}

TEST_F(ClientTest, InitTakesTheWindowSizeAndShowsIt) {
  platform::WindowHandle window = MakeWindow();
  ASSERT_NE(window, nullptr);
  cltClient client(u"ClientTestWindow", window, nullptr, 2, 2);
  EXPECT_TRUE(client.Init());
  EXPECT_EQ(client.GetClientWidth(), 800);
  EXPECT_EQ(client.GetClientHeight(), 600);
  EXPECT_EQ(g_dwQuitRequestTime, 0u);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
  platform::DestroyAppWindow(window);
}

TEST_F(ClientTest, InitWithoutAWindowFailsAndAsksToQuit) {
  platform::WindowHandle window = MakeWindow();
  platform::DestroyAppWindow(window);
  cltClient client(u"ClientTestWindow", window, nullptr, 2, 2);
  EXPECT_FALSE(client.Init());
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"ashfd");
  EXPECT_EQ(boxes[0].text, u"Create : 0, 0");
  g_dwQuitRequestTime = 0;
}

}  // namespace
