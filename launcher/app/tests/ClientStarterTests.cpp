#include "launcher/app/ClientStarter.h"

#include <gtest/gtest.h>

#include <vector>

#include "launcher/app/tests/LauncherAppTestSupport.h"
#include "platform/Sync.h"

namespace {

struct Call {
  std::u16string program, line, folder;
};

TEST(ClientStarter, CommandLineHandsOnTheArgumentsBehindTheMarker) {
  const struct {
    std::u16string arguments;
    std::u16string expected;
  } cases[] = {
      {u"", u""},
      {u"a b", u"###a b"},
      {u"-login x", u"###-login x"},
      {std::u16string(2000, u'x'), u"###" + std::u16string(1020, u'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(ClientStarter::CommandLineFor(c.arguments), c.expected);
}

TEST(ClientStarter, ClientPathMustBeAPlainFileInsideTheLauncherFolder) {
  const std::u16string folder = u"C:\\Games\\Verimonde";
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u".", u"Verimonde.exe"),
            u"C:\\Games\\Verimonde\\Verimonde.exe");
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u"Bin", u"Verimonde.exe"),
            u"C:\\Games\\Verimonde\\Bin\\Verimonde.exe");
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u"C:\\Games\\Verimonde", u"Verimonde.exe"),
            u"C:\\Games\\Verimonde\\Verimonde.exe");
  // Refused: a file name with a folder, a drive, a climb, or a folder
  // outside the launcher's.
  for (const char16_t* name :
       {u"..\\evil.exe", u"C:\\Windows\\evil.exe", u"sub\\x.exe", u"", u"..", u"a:b.exe"}) {
    EXPECT_EQ(ClientStarter::ClientPathFor(folder, u".", name), u"") << platform::Utf16ToUtf8(name);
  }
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u"D:\\Other", u"Verimonde.exe"), u"");
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u"..", u"Verimonde.exe"), u"");
  EXPECT_EQ(ClientStarter::ClientPathFor(folder, u"C:\\Games\\VerimondeX", u"Verimonde.exe"), u"");
}

TEST(ClientStarter, FailedStartRetriesOnceFromTheLauncherFolderAndLogs) {
  launchertest::Installation install;
  ASSERT_TRUE(platform::ChangeDirectory(install.Root()));
  std::vector<Call> calls;
  bool succeed = false;
  ClientStarter starter([&](const std::u16string& p, const std::u16string& l, const std::u16string& f) {
    calls.push_back({p, l, f});
    return succeed;
  });
  ClientStarter::Request request;
  request.launcherFolder = u"C:\\Games\\Verimonde";
  request.installPath = u"Bin";
  request.fileName = u"Verimonde.exe";
  request.arguments = u"a b";
  request.logParameters = true;
  request.errorCaption = u"Caption";
  EXPECT_FALSE(starter.StartGame(request));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].program, u"C:\\Games\\Verimonde\\Bin\\Verimonde.exe");
  EXPECT_EQ(calls[1].program, u"C:\\Games\\Verimonde\\Verimonde.exe");
  EXPECT_EQ(calls[1].line, u"###a b");
  EXPECT_EQ(calls[1].folder, u"C:\\Games\\Verimonde");
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"C:\\Games\\Verimonde\\Bin\\Verimonde.exe cannot start!(Param:###a b)");
  EXPECT_EQ(boxes[0].caption, u"Caption");
  EXPECT_EQ(boxes[0].style, platform::mb::IconError);

  // The retry is used up: the next failure shows one box and stops.
  calls.clear();
  platform::ClearMessageBoxLog();
  EXPECT_FALSE(starter.StartGame(request));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog().size(), 1u);

  succeed = true;
  calls.clear();
  EXPECT_TRUE(starter.StartGame(request));
  EXPECT_EQ(calls.size(), 1u);

  // One log line per call.
  const std::string log = launchertest::Read(install / "Log Files/NPatchLog_StartGame.txt");
  std::u16string text;
  for (std::size_t i = 2; i + 1 < log.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(log[i]) |
                                  (static_cast<unsigned char>(log[i + 1]) << 8));
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = text.find(u"App: ", at)) != std::u16string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 3u);
  EXPECT_NE(text.find(u"App: C:\\Games\\Verimonde\\Bin\\Verimonde.exe Param: [###a b]\r\n"),
            std::u16string::npos);
}

TEST(ClientStarter, RefusedClientNameStartsNothing) {
  launchertest::Installation install;
  int calls = 0;
  ClientStarter starter([&](const std::u16string&, const std::u16string&, const std::u16string&) {
    ++calls;
    return true;
  });
  ClientStarter::Request request;
  request.launcherFolder = u"C:\\Games\\Verimonde";
  request.installPath = u".";
  request.fileName = u"..\\..\\Windows\\evil.exe";
  EXPECT_FALSE(starter.StartGame(request));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(platform::MessageBoxLog().size(), 2u);
}

TEST(ClientStarter, RunningClientIsNotStartedAgain) {
  launchertest::Installation install;
  auto client = platform::NamedMutex::Create("Verimonde.Client", true);
  ASSERT_NE(client, nullptr);
  int calls = 0;
  ClientStarter starter([&](const std::u16string&, const std::u16string&, const std::u16string&) {
    ++calls;
    return true;
  });
  ClientStarter::Request request;
  request.launcherFolder = u"C:\\Games\\Verimonde";
  request.installPath = u".";
  request.fileName = u"Verimonde.exe";
  request.runningText = u"Running";
  EXPECT_FALSE(starter.StartGame(request));
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(platform::MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform::MessageBoxLog()[0].text, u"Running");
  EXPECT_EQ(platform::MessageBoxLog()[0].style, platform::mb::IconInformation);
  client->Release();
}

}  // namespace
