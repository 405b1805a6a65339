#include "launcher/app/PatchVersionGetterHandler_Impl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/tests/LauncherAppTestSupport.h"
#include "launcher/patch/NPatchVersionGetter.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "net/tests/server/FakeSessionClock.h"
#include "net/tests/server/ScriptedServer.h"
#include "platform/MessageBox.h"
#include "platform/Socket.h"
#include "platform/Thread.h"

namespace {

void PutInt(std::vector<std::uint8_t>& m, std::size_t at, std::int32_t v) {
  for (int b = 0; b < 4; ++b) m[at + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * b));
}

// A framed answer of `length` bytes: count, versions, the number behind them.
std::vector<std::uint8_t> Answer(std::uint16_t number, std::size_t length,
                                 const std::vector<std::int32_t>& versions, std::int32_t next,
                                 const char* host = "", const char* path = "") {
  std::vector<std::uint8_t> m(length, 0);
  m[0] = static_cast<std::uint8_t>(length), m[1] = static_cast<std::uint8_t>(length >> 8);
  m[3] = static_cast<std::uint8_t>(number), m[4] = static_cast<std::uint8_t>(number >> 8);
  PutInt(m, 5, static_cast<std::int32_t>(versions.size()));
  for (std::size_t i = 0; i < versions.size(); ++i) PutInt(m, 9 + 4 * i, versions[i]);
  if (9 + 4 * versions.size() + 4 <= length) PutInt(m, 9 + 4 * versions.size(), next);
  if (length >= 409 + 128) std::memcpy(&m[409], host, std::strlen(host));
  if (length >= 537 + 128) std::memcpy(&m[537], path, std::strlen(path));
  return m;
}

struct AppFixture {
  CPatchLauncherApp app;
  PatchVersionGetterHandler_Impl handler{app};
  NPatchInfo info{};
  AppFixture() {
    const std::u16string live = u"http://live/home", test = u"http://test/home";
    std::copy(live.begin(), live.end(), app.Config().webAddresses[LauncherConfig::kHomePage][0]);
    std::copy(test.begin(), test.end(), app.Config().webAddresses[LauncherConfig::kHomePage][1]);
    const std::u16string download = u"C:\\Game\\Downloaded Patches", path = u"C:\\Game";
    std::copy(download.begin(), download.end(), app.State().downloadFolder);
    app.State().downloadFolder[download.size()] = 0;
    std::copy(path.begin(), path.end(), app.State().path);
    app.State().path[path.size()] = 0;
  }
};

// The application with its texts and a main window whose port records what
// the window is asked to do.
struct WindowFixture : AppFixture {
  launchertest::Installation install;
  launchertest::RecordingPort port;
  CPatchLauncherDlg window{app, port};
  WindowFixture() {
    const std::string texts = launchertest::Utf16File(launchertest::SampleTexts());
    EXPECT_TRUE(app.Texts().LoadMemory(texts.data(), texts.size()));
    app.SetMainWindow(&window);
  }
  ~WindowFixture() { app.SetMainWindow(nullptr); }
};

TEST(VersionHandler, RequestsAreNineBytesWithTheirNumbers) {
  AppFixture f;
  for (int number : {4, 9}) {
    auto message = number == 4 ? f.handler.MakeVersionRequest(812) : f.handler.MakeReserveRequest(-3);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Length(), 9);
    EXPECT_EQ(message->Number(), number);
    const std::uint8_t* p = message->Payload();
    const std::int32_t value =
        static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24));
    EXPECT_EQ(value, number == 4 ? 812 : -3);
  }
  EXPECT_EQ(f.handler.GetVersionAnswerNumber(), 1003);
  EXPECT_EQ(f.handler.GetReserveAnswerNumber(), 1008);
}

TEST(VersionHandler, VersionAnswerFillsTheRecord) {
  AppFixture f;
  auto m = Answer(1003, 732, {11, 12}, 77, "patch.example", "/eng/");
  EXPECT_EQ(f.handler.OnVersionAnswer(m.data(), &f.info), 77);
  EXPECT_EQ(f.info.nListCount, 2);
  EXPECT_EQ(f.info.anListVersion[0], 11);
  EXPECT_EQ(f.info.anListVersion[1], 12);
  EXPECT_EQ(std::u16string(f.info.szBaseURL), u"http://patch.example/eng/NPatch");
  EXPECT_EQ(std::u16string(f.info.szDownloadDir), u"C:\\Game\\Downloaded Patches");
  EXPECT_EQ(std::u16string(f.info.szInstallDir), u"C:\\Game");
  EXPECT_EQ(std::u16string(f.app.Config().currentWebAddresses[LauncherConfig::kHomePage]),
            u"http://live/home");

  auto reserve = Answer(1008, 665, {13}, 0);
  f.handler.OnReserveAnswer(reserve.data(), &f.info);
  EXPECT_EQ(f.info.nReserveListCount, 1);
  EXPECT_EQ(f.info.anReserveListVersion[0], 13);
}

TEST(VersionHandler, TestFlagEmptyAddressAndZeroCount) {
  AppFixture f;
  auto m = Answer(1003, 732, {}, 0);
  m[731] = 1;
  EXPECT_EQ(f.handler.OnVersionAnswer(m.data(), &f.info), 0);
  EXPECT_EQ(f.info.nListCount, 0);
  EXPECT_EQ(std::u16string(f.info.szBaseURL), u"http://NPatch");
  EXPECT_EQ(std::u16string(f.app.Config().currentWebAddresses[LauncherConfig::kHomePage]),
            u"http://test/home");
}

TEST(VersionHandler, CountsBeyondTheMessageOrTheRecordAreRefused) {
  const struct {
    std::size_t length;
    std::int32_t count;
  } cases[] = {{732, 101}, {732, -1}, {732, 0x7FFFFFFF}, {40, 9}, {8, 0}, {664, 0}};
  for (const auto& c : cases) {
    AppFixture f;
    f.info.nListCount = 5;
    f.info.nReserveListCount = 5;
    std::vector<std::uint8_t> m(std::max<std::size_t>(c.length, 9), 0);
    m[0] = static_cast<std::uint8_t>(c.length), m[1] = static_cast<std::uint8_t>(c.length >> 8);
    m[3] = 0xEB, m[4] = 0x03;
    PutInt(m, 5, c.count);
    EXPECT_EQ(f.handler.OnVersionAnswer(m.data(), &f.info), 0) << c.count;
    EXPECT_EQ(f.info.nListCount, 0) << c.count;
    f.handler.OnReserveAnswer(m.data(), &f.info);
    EXPECT_EQ(f.info.nReserveListCount, 0) << c.count;
  }
  // 700 bytes hold a reserve answer, not a version answer.
  {
    AppFixture g;
    auto shortAnswer = Answer(1003, 700, {11, 12}, 0);
    EXPECT_EQ(g.handler.OnVersionAnswer(shortAnswer.data(), &g.info), 0);
    EXPECT_EQ(g.info.nListCount, 0);
    g.handler.OnReserveAnswer(shortAnswer.data(), &g.info);
    EXPECT_EQ(g.info.nReserveListCount, 2);
  }
  // A hundred versions fit.
  AppFixture f;
  std::vector<std::int32_t> versions(100);
  for (int i = 0; i < 100; ++i) versions[i] = i + 1;
  auto m = Answer(1003, 732, versions, 5);
  EXPECT_EQ(f.handler.OnVersionAnswer(m.data(), &f.info), 5);  // read where the host field begins
  EXPECT_EQ(f.info.nListCount, 100);
  EXPECT_EQ(f.info.anListVersion[99], 100);
}

TEST(VersionHandler, ConnectingShowsOneDotPerHalfSecond) {
  EXPECT_EQ(PatchVersionGetterHandler_Impl::ConnectingText(u"Connecting", 0), u"Connecting");
  EXPECT_EQ(PatchVersionGetterHandler_Impl::ConnectingText(u"Connecting", 4), u"Connecting....");
  EXPECT_EQ(PatchVersionGetterHandler_Impl::ConnectingText(u"Connecting", -2), u"Connecting");
  EXPECT_EQ(PatchVersionGetterHandler_Impl::ConnectingText(std::u16string(250, u'x').c_str(), 20).size(),
            256u);
}

TEST(VersionHandler, NotificationsReachTheWindow) {
  WindowFixture f;
  f.handler.OnNotify(0, 4, 0);
  EXPECT_EQ(f.port.statusLines.back(), u"Connecting....");
  EXPECT_EQ(f.port.tips.back(), u"Verimonde Launcher\nConnecting");
  for (int kind : {1, 3, 4}) {
    platform::ClearMessageBoxLog();
    f.handler.OnNotify(kind, 0, 0);
    ASSERT_EQ(platform::MessageBoxLog().size(), 1u) << kind;
    EXPECT_EQ(platform::MessageBoxLog()[0].text, u"No connection.");
    EXPECT_EQ(platform::MessageBoxLog()[0].caption, u"Error");
    EXPECT_EQ(f.port.statusLines.back(), u"No connection.");
  }
  platform::ClearMessageBoxLog();
  f.handler.OnNotify(2, 0, 0);
  f.handler.OnNotify(7, 0, 0);
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST(VersionHandler, WholeQueryAgainstAFrontServer) {
  nettest::ScriptedServer server;
  ASSERT_TRUE(server.Start());
  AppFixture f;
  NPatchVersionGetter& getter = f.app.VersionGetter();
  ASSERT_TRUE(getter.Init(&f.handler));
  getter.Request("127.0.0.1", nullptr, server.Port(), 812, 0);
  getter.Update();
  ASSERT_TRUE(server.Accept(3000));
  auto poll = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
      getter.Update();
      if (done()) return true;
      platform::SleepMs(10);
    }
    return false;
  };
  ASSERT_TRUE(poll([&] { return getter.GetState() == NPatchVersionGetter::kConnected; }));
  ASSERT_TRUE(server.SendLoginSeeds(0x21, 0x43));
  nettest::DecodedMessage request;
  ASSERT_TRUE(poll([&] { return server.ReceiveMessage(request, 10); }));
  EXPECT_EQ(request.number, 4);
  auto answer = Answer(1003, 732, {813, 814}, 0, "host", "/p/");
  ASSERT_TRUE(server.SendMessage(1003, std::vector<std::uint8_t>(answer.begin() + 5, answer.end())));
  nettest::DecodedMessage reserve;
  ASSERT_TRUE(poll([&] { return server.ReceiveMessage(reserve, 10); }));
  EXPECT_EQ(reserve.number, 9);
  auto reserveAnswer = Answer(1008, 665, {815}, 0);
  ASSERT_TRUE(
      server.SendMessage(1008, std::vector<std::uint8_t>(reserveAnswer.begin() + 5, reserveAnswer.end())));
  ASSERT_TRUE(poll([&] { return getter.GetState() == NPatchVersionGetter::kIdle; }));
  EXPECT_EQ(getter.PatchInfo().nListCount, 2);
  EXPECT_EQ(getter.PatchInfo().anListVersion[1], 814);
  EXPECT_EQ(getter.PatchInfo().nReserveListCount, 1);
  EXPECT_EQ(std::u16string(getter.PatchInfo().szBaseURL), u"http://host/p/NPatch");
}

TEST(VersionHandler, BothAddressesDeadShowTheBoxOfText26After14000Ms) {
  WindowFixture f;
  platform::SocketStartup();
  std::uint16_t deadPort = 0;
  {
    platform::TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
    deadPort = probe.LocalPort();
  }
  nettest::FakeSessionClock clock(200000);
  NPatchVersionGetter& getter = f.app.VersionGetter();
  ASSERT_TRUE(getter.Init(&f.handler));
  getter.Request("127.0.0.1", "127.0.0.1", deadPort, 812, 0);
  platform::ClearMessageBoxLog();
  // The window's version timer polls; the clock moves 100 ms a tick, then
  // past the last millisecond of the second address's time.
  std::vector<std::uint32_t> ticks;
  for (std::uint32_t t = 0; t <= 14000; t += 100) ticks.push_back(t);
  ticks.push_back(14001);
  std::uint32_t shownAt = 0;
  for (std::uint32_t t : ticks) {
    clock.Set(200000 + t);
    f.window.OnTimer(CPatchLauncherDlg::kVersionTimer);
    if (!platform::MessageBoxLog().empty()) {
      shownAt = t;
      break;
    }
  }
  EXPECT_EQ(shownAt, 14001u);
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog()[0].text, std::u16string(f.app.GetTextByNumber(26)));
  EXPECT_EQ(platform::MessageBoxLog()[0].text, u"No connection.");
  EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kFailed);
}

TEST(VersionHandler, MalformedVersionAnswersFailTheQueryAgainstAFrontServer) {
  const struct {
    std::size_t length;
    std::int32_t count;
  } cases[] = {{732, 101}, {732, -1}, {700, 2}};
  for (const auto& c : cases) {
    nettest::ScriptedServer server;
    ASSERT_TRUE(server.Start());
    WindowFixture f;
    NPatchVersionGetter& getter = f.app.VersionGetter();
    ASSERT_TRUE(getter.Init(&f.handler));
    getter.Request("127.0.0.1", nullptr, server.Port(), 812, 0);
    getter.Update();
    ASSERT_TRUE(server.Accept(3000));
    ASSERT_TRUE(server.SendLoginSeeds(0x21, 0x43));
    nettest::DecodedMessage request;
    for (int i = 0; i < 500 && !server.ReceiveMessage(request, 10); ++i) getter.Update();
    ASSERT_EQ(request.number, 4);
    std::vector<std::uint8_t> payload(c.length - 5, 0);
    for (int b = 0; b < 4; ++b)
      payload[b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.count) >> (8 * b));
    platform::ClearMessageBoxLog();
    ASSERT_TRUE(server.SendMessage(1003, payload));
    for (int i = 0; i < 500 && getter.GetState() != NPatchVersionGetter::kFailed; ++i) {
      getter.Update();
      platform::SleepMs(10);
    }
    EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kFailed) << c.count;
    // No reserve request follows; the connection is closed and the failure shown.
    nettest::DecodedMessage reserve;
    EXPECT_FALSE(server.ReceiveMessage(reserve, 100)) << c.count;
    EXPECT_TRUE(server.WaitClientClosed(3000)) << c.count;
    EXPECT_EQ(platform::MessageBoxLog().size(), 1u) << c.count;
    EXPECT_EQ(getter.PatchInfo().nListCount, 0) << c.count;
  }
}

}  // namespace

TEST(VersionHandler, AnswerShowsTheLayoutsWebPanes) {
  using Dlg = CPatchLauncherDlg;
  const struct {
    const char16_t* language;
    std::vector<int> panes;
  } cases[] = {
      {u"ENG", {Dlg::kMenuPane, Dlg::kEventPane, Dlg::kPatchNotesPane}},
      {u"CHN",
       {Dlg::kMenuPane, Dlg::kEventPane, Dlg::kPatchNotesPane, Dlg::kAgreementPane, Dlg::kCautionPane}},
  };
  for (const auto& c : cases) {
    WindowFixture f;
    const std::u16string language = c.language;
    std::copy(language.begin(), language.end(), f.app.State().langcode);
    f.app.State().langcode[language.size()] = 0;
    const std::u16string menu = u"http://test/menu", notes = u"http://test/notes";
    std::copy(menu.begin(), menu.end(), f.app.Config().webAddresses[LauncherConfig::kMenu][1]);
    std::copy(notes.begin(), notes.end(), f.app.Config().webAddresses[LauncherConfig::kPatchText][1]);
    if (language == u"CHN") f.window.OnInitDialog();
    EXPECT_TRUE(f.port.panes.empty());  // nothing before the answer
    auto m = Answer(1003, 732, {}, 0);
    m[731] = 1;  // the test set
    f.handler.OnVersionAnswer(m.data(), &f.info);
    std::vector<int> shown;
    for (const auto& pane : f.port.panes) shown.push_back(pane.id);
    EXPECT_EQ(shown, c.panes) << platform::Utf16ToUtf8(language);
    ASSERT_GE(f.port.panes.size(), 3u);
    EXPECT_EQ(f.port.panes[0].address, menu);
    EXPECT_EQ(f.port.panes[0].x, 33);
    EXPECT_EQ(f.port.panes[0].width, 680);
    EXPECT_EQ(f.port.panes[2].address, notes);
    EXPECT_EQ(f.port.panes[2].height, 257);
  }
}
