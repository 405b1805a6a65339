#include "client/cltClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ProcessGlobals.h"
#include "client/login/cltLoginProcedure.h"
#include "net/ReadServerIPTable.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "presentation/NScreenTextureDraw.h"
#include "presentation/cltClientConfig.h"
#include "ui/manager/cltDUIManager.h"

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

// A client whose start-up refuses one member, as a failed allocation
// does, and records the checkpoint labels.
class RefusingClient : public cltClient {
 public:
  RefusingClient(platform::WindowHandle window, std::string refused)
      : cltClient(u"ClientTestWindow", window, nullptr, 2, 2), refused_(std::move(refused)) {}
  std::vector<std::string> labels;

 protected:
  bool AllocateMember(const char* label) override { return refused_ != label; }
  void Checkpoint(const char* label) override { labels.emplace_back(label); }

 private:
  std::string refused_;
};

// A client that reports the members it releases; its own destructor runs
// the release while the reporting override still exists.
class ReleaseRecordingClient : public cltClient {
 public:
  ReleaseRecordingClient(platform::WindowHandle window, std::vector<std::string>& released)
      : cltClient(u"ClientTestWindow", window, nullptr, 2, 2), released_(released) {}
  ~ReleaseRecordingClient() override { ReleaseMembers(); }

 protected:
  void OnMemberReleased(const char* label) override { released_.emplace_back(label); }

 private:
  std::vector<std::string>& released_;
};

TEST_F(ClientTest, TheMembersAreReleasedInTheClientsOrder) {
  std::vector<std::string> released;
  {
    platform::WindowHandle window = MakeWindow();
    ASSERT_NE(window, nullptr);
    ReleaseRecordingClient client(window, released);
    ASSERT_TRUE(client.Init());
    EXPECT_TRUE(released.empty());
  }
  const std::vector<std::string> expected = {"pclLoginMgr",       "pclTextMotion", "pclInput",
                                             "pclScreenTexture",  "m_pDuiManager", "pclMusic",
                                             "pclTPannelManager", "pclConfig",     "m_pNetWorker"};
  EXPECT_EQ(released, expected);
  // A client whose start-up never ran releases nothing and still ends.
  released.clear();
  { ReleaseRecordingClient idle(nullptr, released); }
  EXPECT_TRUE(released.empty());
}

TEST_F(ClientTest, InitFailsWhenAMemberUsedWithoutTestIsMissing) {
  struct Case {
    const char* member;
    bool starts;
  };
  const Case cases[] = {{"pclMusic", false},         {"pclLoginMgr", false},  {"m_pDuiManager", false},
                        {"pclScreenTexture", false}, {"pclTextMotion", true}, {"none", true}};
  for (const Case& c : cases) {
    platform::WindowHandle window = MakeWindow();
    g_dwQuitRequestTime = 0;
    {
      RefusingClient client(window, c.member);
      EXPECT_EQ(client.Init(), c.starts) << c.member;
      EXPECT_EQ(g_dwQuitRequestTime, c.starts ? 0u : 1u) << c.member;
    }
    platform::DestroyAppWindow(window);
  }
  g_dwQuitRequestTime = 0;
}

TEST_F(ClientTest, CheckpointsNameTheMembersInTheirOrder) {
  platform::WindowHandle window = MakeWindow();
  {
    RefusingClient client(window, "none");
    ASSERT_TRUE(client.Init());
    const auto at = [&](const char* label) {
      for (std::size_t i = 0; i < client.labels.size(); ++i)
        if (client.labels[i] == label) return static_cast<long>(i);
      return -1L;
    };
    ASSERT_GE(at("m_pDuiManager"), 0);
    EXPECT_EQ(at("CreateBaseInterface"), at("m_pDuiManager") + 1);
    EXPECT_LT(at("pclScreenTexture"), at("pclLog"));  // before the base's managers
    EXPECT_LT(at("pclMusic"), at("m_pDuiManager"));
    EXPECT_LT(at("pclLoginMgr"), at("pclTextMotion"));
    EXPECT_LT(at("pclInput"), at("pclTPannelManager"));
    // The base dialogs may be made on demand and are hidden on close.
    for (int id : {2, 31, 33, 103, 111, 408}) {
      EXPECT_EQ(client.GetDuiManager()->GetFlags(id), 3) << id;
    }
    EXPECT_EQ(client.GetDuiManager()->GetFlags(5), 0);
  }
  platform::DestroyAppWindow(window);
}

TEST_F(ClientTest, StartUpValuesReachTheLoginAndTheGameLogin) {
  const std::string options = "client_test_options.dat";
  {
    std::FILE* f = std::fopen(options.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("effectsound: 1 2\r\nfrontserver: 3\r\n", f);
    std::fclose(f);
  }
  platform::WindowHandle window = MakeWindow();
  {
    cltClient client(u"ClientTestWindow", window, nullptr, 2, 2);
    client.SetOptionsPath(options);
    ASSERT_TRUE(client.Init());
    EXPECT_EQ(client.GetFrontServerRow(), 3);
    EXPECT_EQ(client.GetGameVersion(), client.GetDataVersion());
    EXPECT_NE(client.GetGameVersion(), 0);
    EXPECT_EQ(client.GetSetupCode(), client.GetSetupNameIndex());
    EXPECT_EQ(client.GetLiteCheck(), client.AskBaseState() != 0 ? 1 : 0);
    EXPECT_EQ(client.GetConfig()->GetEffectVolume(), 2);
    EXPECT_EQ(client.GetGameState(), cltClient::kGameStateLogo);
  }
  platform::DestroyAppWindow(window);
  std::remove(options.c_str());
}

TEST_F(ClientTest, ShortKeysKeepEverySlotOnceAndLiveInFortyBytes) {
  const std::string path = "client_test_shortkey.dat";
  std::remove(path.c_str());
  cltClient client(u"ClientTestWindow", nullptr, nullptr, 2, 2);
  client.SetShortKeyPath(path);
  client.LoadShortKeys(path);  // missing: the keys stay -1, 0, 1, ..., 8
  EXPECT_EQ(client.GetShortKey(0), -1);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(client.GetShortKey(k), k - 1);

  // Key 5 holds slot 4; key 3 takes it, key 5 gets the smallest free slot (2).
  ASSERT_EQ(client.SetShortKey(3, 4), 1);
  EXPECT_EQ(client.GetShortKey(3), 4);
  EXPECT_EQ(client.GetShortKey(5), 2);
  EXPECT_EQ(client.FindShortKey(4), 3);
  EXPECT_EQ(client.FindShortKey(9), 0);

  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::uint8_t bytes[64] = {};
  const std::size_t size = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  ASSERT_EQ(size, 40u);
  cltClient::ShortKeys read{};
  ASSERT_TRUE(cltClient::ReadShortKeys(bytes, size, read));
  EXPECT_EQ(read[0], -1);
  EXPECT_EQ(read[3], 4);
  EXPECT_EQ(read[5], 2);
  EXPECT_FALSE(cltClient::ReadShortKeys(bytes, 39, read));
  EXPECT_FALSE(cltClient::ReadShortKeys(bytes, 41, read));

  // A second client reads them back.
  cltClient other(u"ClientTestWindow", nullptr, nullptr, 2, 2);
  other.LoadShortKeys(path);
  EXPECT_EQ(other.GetShortKey(3), 4);
  EXPECT_EQ(other.GetShortKey(5), 2);
  std::remove(path.c_str());

  // An unwritable file keeps the keys in memory only.
  client.SetShortKeyPath("no_such_folder/ShortKey.dat");
  EXPECT_EQ(client.SetShortKey(1, 8), 0);
  EXPECT_EQ(client.GetShortKey(1), 8);
}

TEST_F(ClientTest, MouseMovesCollapseInTheFiftyEventQueue) {
  cltClient client(u"ClientTestWindow", nullptr, nullptr, 2, 2);
  cltInputEvent move;
  move.kind = 1;
  for (int i = 0; i < 5; ++i) {
    move.x = static_cast<std::int16_t>(i);
    client.PushInputEvent(move);
  }
  EXPECT_EQ(client.GetInputEventCount(), 1u);
  cltInputEvent click;
  click.left = 1;
  client.PushInputEvent(click);
  client.PushInputEvent(move);  // after a click a move is a new entry
  client.PushInputEvent(move);
  EXPECT_EQ(client.GetInputEventCount(), 3u);
  for (int i = 0; i < 60; ++i) client.PushInputEvent(click);
  EXPECT_EQ(client.GetInputEventCount(), cltClient::kInputEventCapacity);
  cltInputEvent out;
  ASSERT_TRUE(client.PopInputEvent(out));
  EXPECT_EQ(out.x, 4);  // the last move of the collapsed run

  // Drag distance: at most 14 in both directions.
  EXPECT_TRUE(client.IsNearLastDrag(0x00500050));
  client.SetLastDrag(100, 100);
  EXPECT_TRUE(client.IsNearLastDrag((114u << 16) | 86u));
  EXPECT_FALSE(client.IsNearLastDrag((115u << 16) | 100u));
}

// The start-up's logo pictures of the sample installation fill the screen
// texture slots 23 to 28 with their sizes.
TEST_F(ClientTest, InitLoadsTheSampleLogoPictures) {
  platform::WindowHandle window = MakeWindow();
  ASSERT_NE(window, nullptr);
  cltClient client(u"ClientTestWindow", window, nullptr, 2, 2);
  ASSERT_TRUE(client.Init());
  NScreenTextureDraw* screen = client.GetScreenTexture();
  ASSERT_NE(screen, nullptr);
  const struct {
    int slot;
    const char* path;
    std::int32_t width;
    std::int32_t height;
  } pictures[] = {{23, "Logo/Background.tga", 1024, 768}, {24, "Logo/Logo.tga", 400, 160},
                  {25, "Logo/Quarter1.tga", 512, 384},    {26, "Logo/Quarter2.tga", 512, 384},
                  {27, "Logo/Quarter3.tga", 512, 384},    {28, "Logo/Quarter4.tga", 512, 384}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.path);
    const NScreenTextureDraw::Slot* slot = screen->GetSlot(picture.slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->path, picture.path);
    std::int32_t width = 0;
    std::int32_t height = 0;
    EXPECT_TRUE(screen->GetTextureSize(picture.slot, width, height));
    EXPECT_EQ(width, picture.width);
    EXPECT_EQ(height, picture.height);
  }
}

}  // namespace

namespace {

TEST(SampleInstallation, TheLoginServerRowIsTheLoopbackWithoutAlternative) {
  char primary[kServerAddressSize] = {};
  char alternative[kServerAddressSize] = {'x'};
  ASSERT_EQ(ReadServerIPTable(primary, alternative, 0, "ServerIP.ndt"), 1);
  EXPECT_STREQ(primary, "127.0.0.1");
  EXPECT_STREQ(alternative, "");
  EXPECT_EQ(ReadServerIPTable(primary, alternative, 1, "ServerIP.ndt"), 0);
}

}  // namespace
