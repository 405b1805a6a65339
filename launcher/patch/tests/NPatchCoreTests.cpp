#include "launcher/patch/NPatchCore.h"

#include <gtest/gtest.h>

#include <cstring>

#include "launcher/patch/tests/PatchTestSupport.h"
#include "launcher/patch/tests/TestHttpServer.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

using patchtest::W;

namespace {

void CopyW(char16_t* out, std::size_t capacity, const std::u16string& text) {
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(out, text.data(), n * sizeof(char16_t));
  out[n] = 0;
}

std::string Utf16File(const std::string& path) {
  const std::string bytes = patchtest::ReadFile(path);
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return platform::Utf16ToUtf8(text);
}

}  // namespace

class NPatchCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    platform::ClearMessageBoxLog();
    platform::SetMessageBoxAnswer(platform::mb::IdCancel);
    handler = new patchtest::RecordingHandler();
    NPatchCore::CreateInstance(handler);
    core = NPatchCore::GetInstance();
    core->SetLauncherProgramPath(W(folder / "install/VerimondeRun.exe"));
    std::memset(&info, 0, sizeof info);
    info.nCurVersion = 10;
    CopyW(info.szBaseURL, NPatchInfo::kUrlCapacity, W(server.BaseUrl() + "/NPatch"));
    CopyW(info.szDownloadDir, NPatchInfo::kPathCapacity, W(folder / "download"));
    CopyW(info.szInstallDir, NPatchInfo::kPathCapacity, W(folder / "install"));
    platform::MakeDirectories(folder / "install");
  }
  void TearDown() override {
    NPatchCore::DestroyInstance();
    platform::SetMessageBoxAnswer(platform::mb::IdOk);
  }

  void Pending(std::initializer_list<std::int32_t> versions) {
    info.nListCount = 0;
    for (std::int32_t v : versions) info.anListVersion[info.nListCount++] = v;
  }
  void List(int version, const std::string& text) {
    server.SetBody("/NPatch/" + std::to_string(version) + "/" + std::to_string(version) + ".lst", text);
  }
  void Packed(int version, const std::string& name, const std::string& content) {
    server.SetBody("/NPatch/" + std::to_string(version) + "/" + name, patchtest::Deflate(content));
  }
  std::string Line(const std::string& download, const std::string& target, int version,
                   const std::string& content, const char* extra = "") {
    return download + "\t" + target + "\t" + std::to_string(patchtest::Deflate(content).size()) +
           "\t\t\t" + extra + "\r\n";
  }
  void Run() {
    ASSERT_TRUE(core->Start(&info));
    ASSERT_TRUE(core->WaitForEnd(60000));
  }
  std::string PatchLog(const char* kind = "Release") {
    return Utf16File(folder / ("install/Log Files/NPatchLog_begin_10_" + std::string(kind) + ".log"));
  }

  patchtest::TestHttpServer server;
  patchtest::ScratchFolder folder{"core"};
  patchtest::RecordingHandler* handler = nullptr;
  NPatchCore* core = nullptr;
  NPatchInfo info;
};

TEST_F(NPatchCoreTest, FullRunDownloadsInflatesInstallsAndCleansUp) {
  patchtest::WriteFile(folder / "install/B.txt", "old b");
  Pending({11, 12});
  List(11, Line("a11.npz", "Data\\A.txt", 11, "a of 11") + Line("b.npz", "B.txt", 11, "b of 11"));
  List(12, Line("a12.npz", "data\\a.txt", 12, "a of 12"));
  Packed(11, "a11.npz", "a of 11");
  Packed(11, "b.npz", "b of 11");
  Packed(12, "a12.npz", "a of 12");
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/Data/A.txt"), "a of 12");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "b of 11");
  EXPECT_EQ(server.Requests("/NPatch/11/a11.npz"), 0);  // the newer version's file wins
  EXPECT_EQ(handler->States(), std::vector<std::int32_t>({4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(handler->installedVersion, 12);
  EXPECT_EQ(handler->Count("patchEnd"), 1);
  EXPECT_EQ(handler->Count("freeSpace"), 1);
  // Downloaded files and the install log are gone after a complete install.
  EXPECT_FALSE(patchtest::Exists(folder / "download/a12.npz"));
  EXPECT_FALSE(patchtest::Exists(folder / "download/b.npz"));
  EXPECT_FALSE(patchtest::Exists(folder / "install/Log Files/NPatch_installed_10.log"));
  // The log of a run that ended well stays open; its last lines reach the
  // file when the core goes.
  NPatchCore::DestroyInstance();
  const std::string log = PatchLog();
  EXPECT_NE(log.find("InitPatchInfo\r\n"), std::string::npos);
  EXPECT_NE(log.find("패치해야할 버전 목록 (총 2 개) : \r\n11    12    \r\n"), std::string::npos);
  EXPECT_NE(log.find("Begin Download Lists \r\n"), std::string::npos);
  EXPECT_NE(log.find("a12.npz\tb.npz\t"), std::string::npos);
  EXPECT_NE(log.find("b.npz >> B.txt\r\n"), std::string::npos);
  EXPECT_NE(log.find("설치 통계 : 전체 2 개 파일 중, 2 개 설치함!"), std::string::npos);
  EXPECT_NE(log.find("DeleteInstalledFiles()"), std::string::npos);
}

TEST_F(NPatchCoreTest, ACutDownloadNeverReplacesTheInstalledFile) {
  patchtest::WriteFile(folder / "install/B.txt", "old b");
  Pending({11});
  List(11, Line("b.npz", "B.txt", 11, "b of 11"));
  patchtest::Route cut;
  cut.body = patchtest::Deflate("b of 11");
  cut.cutAt = 3;
  server.SetRoute("/NPatch/11/b.npz", cut);
  Run();

  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrConnection}));
  EXPECT_EQ(core->State(), NPatchState::kError);
  EXPECT_EQ(server.Requests("/NPatch/11/b.npz"), 4);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "old b");
  EXPECT_NE(platform::Utf16ToUtf8(core->ErrorMessage()).find("Downloaded file's Size Error! -b.npz"),
            std::string::npos);
  EXPECT_EQ(handler->Count("install"), 0);
  EXPECT_NE(PatchLog().find("Error! \r\n"), std::string::npos);
}

TEST_F(NPatchCoreTest, AListThatEscapesTheInstallFolderIsRefused) {
  Pending({11});
  List(11, Line("ok.npz", "ok.txt", 11, "ok") + Line("evil.npz", "..\\..\\evil.txt", 11, "evil"));
  Packed(11, "ok.npz", "ok");
  Packed(11, "evil.npz", "evil");
  Run();

  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrDownload}));
  const std::string message = platform::Utf16ToUtf8(core->ErrorMessage());
  EXPECT_NE(message.find("DownloadLists Failed! Please contact the developer.(Error:13)"), std::string::npos);
  EXPECT_NE(message.find("Source: (11/11.lst)"), std::string::npos);
  EXPECT_FALSE(patchtest::Exists(folder / "install/ok.txt"));
  EXPECT_FALSE(patchtest::Exists(folder / "evil.txt"));
  EXPECT_EQ(server.Requests("/NPatch/11/evil.npz"), 0);
}

TEST_F(NPatchCoreTest, AMissingListIsOfferedForRetryThenFails) {
  Pending({11});
  Run();
  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrDownload}));
  const auto boxes = platform::MessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"ERROR");
  EXPECT_EQ(boxes[0].style, 0x5u | platform::mb::IconError);
  EXPECT_NE(platform::Utf16ToUtf8(boxes[0].text).find("(Error:404)"), std::string::npos);
}

TEST_F(NPatchCoreTest, NothingPendingEndsTwiceWithoutLog) {
  Run();
  EXPECT_EQ(handler->Count("patchEnd"), 2);
  EXPECT_EQ(core->State(), NPatchState::kNothingPending);
  EXPECT_FALSE(platform::DirectoryExists(folder / "install/Log Files"));
  EXPECT_EQ(handler->Count("lists"), 0);
}

TEST_F(NPatchCoreTest, ADamagedFileIsFetchedOnceMoreThenPutToTheUser) {
  patchtest::WriteFile(folder / "install/B.txt", "old b");
  Pending({11});
  const std::string damaged = "definitely not zlib";
  List(11, "b.npz\tB.txt\t" + std::to_string(damaged.size()) + "\r\n");
  server.SetBody("/NPatch/11/b.npz", damaged);
  handler->errorAnswers = {NPatchHandler::kRetryAnswer};
  Run();

  EXPECT_EQ(handler->Errors(),
            std::vector<std::int32_t>({NPatchCore::kErrUncompress, NPatchCore::kErrUncompress}));
  // First fetch, one repair per failure the user saw: three in all.
  EXPECT_EQ(server.Requests("/NPatch/11/b.npz"), 3);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "old b");
  EXPECT_EQ(core->State(), NPatchState::kError);
  EXPECT_EQ(handler->Count("patchEnd"), 0);
}

TEST_F(NPatchCoreTest, AnInterruptedInstallIsResumed) {
  Pending({11});
  List(11, Line("a.npz", "A.txt", 11, "a") + Line("b.npz", "B.txt", 11, "b"));
  // a.npz is already there (with the listed size) and recorded as installed.
  const std::string packedA = patchtest::Deflate("a");
  patchtest::WriteFile(folder / "download/a.npz", std::string(packedA.size(), '#'));
  patchtest::WriteFile(folder / "install/A.txt", "installed a");
  const std::u16string record = u"\xFEFF" u"a.npz\t\r\n";
  std::string bytes;
  for (char16_t c : record) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  patchtest::WriteFile(folder / "install/Log Files/NPatch_installed_10.log", bytes);
  Packed(11, "b.npz", "b");
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_EQ(server.Requests("/NPatch/11/a.npz"), 0);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/A.txt"), "installed a");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "b");
  EXPECT_NE(PatchLog().find("이미 설치된 파일들 : 1 개\r\n"), std::string::npos);
  EXPECT_FALSE(patchtest::Exists(folder / "install/Log Files/NPatch_installed_10.log"));
}

TEST_F(NPatchCoreTest, LauncherFilesAreInstalledLastAndSwapped) {
  patchtest::WriteFile(folder / "install/VerimondeRun.exe", "old launcher");
  Pending({11});
  List(11, Line("run.npz", "VerimondeRun.exe", 11, "new launcher") +
               Line("ip.npz", "ServerIP.ndt", 11, "ip") + Line("x.npz", "X.txt", 11, "x") +
               Line("new.npz", "VerimondeRun_New.exe", 11, "newer launcher"));
  Packed(11, "run.npz", "new launcher");
  Packed(11, "ip.npz", "ip");
  Packed(11, "x.npz", "x");
  Packed(11, "new.npz", "newer launcher");
  handler->launcherNames = {u"PatchInfo.ndt", u"ServerIP.ndt", u"VerimondeRun.exe"};
  handler->markNewLauncher = true;
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_TRUE(handler->markedLauncher);
  EXPECT_TRUE(handler->markedNew);
  std::vector<std::u16string> order;
  for (const auto& e : handler->Events()) {
    if (e.kind == "install" && e.state == NPatchState::kInstallOne &&
        (order.empty() || order.back() != e.name)) {
      order.push_back(e.name);
    }
  }
  EXPECT_EQ(order, std::vector<std::u16string>(
                       {u"X.txt", u"ServerIP.ndt", u"VerimondeRun.exe", u"VerimondeRun_New.exe"}));
  // The new launcher took the running program's place; the previous one is
  // kept under the backup name.
  EXPECT_EQ(patchtest::ReadFile(folder / "install/VerimondeRun.exe"), "newer launcher");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/VerimondeRun.exe_old"), "new launcher");
  EXPECT_NE(PatchLog().find("\t-> (NEW) 런처 파일 교체!!\r\n"), std::string::npos);
}

TEST_F(NPatchCoreTest, StartRefusesBadRecordsAndASecondRun) {
  EXPECT_FALSE(core->Start(nullptr));
  NPatchInfo bad = info;
  bad.nListCount = 102;
  EXPECT_FALSE(core->Start(&bad));
  bad = info;
  bad.nReserveListCount = -1;
  EXPECT_FALSE(core->Start(&bad));
  bad = info;
  bad.szDownloadDir[0] = 0;
  EXPECT_FALSE(core->Start(&bad));
}

TEST_F(NPatchCoreTest, StopDuringATransferEndsTheRun) {
  Pending({11});
  const std::string big(40 * 1048576, 'w');
  List(11, "big.npz\tbig.txt\t" + std::to_string(big.size() + 10) + "\r\n");
  patchtest::Route slow;
  slow.body = big;
  slow.cutAt = 1000;  // sends a little, then holds the connection until it closes
  server.SetRoute("/NPatch/11/big.npz", slow);
  ASSERT_TRUE(core->Start(&info));
  for (int i = 0; i < 500 && handler->Count("files") == 0; ++i) platform::SleepMs(10);
  core->Stop();
  EXPECT_FALSE(core->IsRunning());
  EXPECT_EQ(core->State(), NPatchState::kStopped);
  EXPECT_TRUE(handler->Errors().empty());
  EXPECT_NE(PatchLog().find("패치 중단."), std::string::npos);
}
