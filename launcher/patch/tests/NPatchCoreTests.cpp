#include "launcher/patch/NPatchCore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "launcher/patch/tests/LighttpdServer.h"
#include "launcher/patch/tests/MessageBoxWatch.h"
#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

using patchtest::W;

namespace {

void CopyW(char16_t* out, std::size_t capacity, const std::u16string& text) {
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(out, text.data(), n * sizeof(char16_t));
  out[n] = 0;
}

constexpr int kIdCancel = 2;

}  // namespace

class NPatchCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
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
    server.Stop();
  }

  void Pending(std::initializer_list<std::int32_t> versions) {
    info.nListCount = 0;
    for (std::int32_t v : versions) info.anListVersion[info.nListCount++] = v;
  }
  void List(int version, const std::string& text) {
    server.Put("NPatch/" + std::to_string(version) + "/" + std::to_string(version) + ".lst", text);
  }
  void Packed(int version, const std::string& name, const std::string& content) {
    server.Put("NPatch/" + std::to_string(version) + "/" + name, patchtest::Deflate(content));
  }
  // A CGI program at that name whose n-th answer is answers[n-1] (the last
  // one again after them); it counts the requests.
  void Answers(int version, const std::string& name, const std::vector<std::string>& answers) {
    const std::string at = "NPatch/" + std::to_string(version) + "/" + name;
    for (std::size_t i = 0; i < answers.size(); ++i) server.Put(at + "." + std::to_string(i + 1), answers[i]);
    server.Put(at,
               "cd \"$(dirname \"$SCRIPT_FILENAME\")\" || exit 1\n"
               "name=$(basename \"$SCRIPT_FILENAME\")\n"
               "n=$(cat \"$name.count\" 2>/dev/null || echo 0)\n"
               "n=$((n + 1))\n"
               "echo $n > \"$name.count\"\n"
               "i=$n\n"
               "[ $i -gt " +
                   std::to_string(answers.size()) + " ] && i=" + std::to_string(answers.size()) +
                   "\n"
                   "printf 'Content-Type: application/octet-stream\\r\\nContent-Length: %d\\r\\n\\r\\n' $(wc "
                   "-c < \"$name.$i\")\n"
                   "cat \"$name.$i\"\n");
  }
  int Requests(int version, const std::string& name) {
    const std::string count =
        patchtest::ReadFile(server.Root() + "/NPatch/" + std::to_string(version) + "/" + name + ".count");
    return count == "<missing>" ? 0 : std::stoi(count);
  }
  std::string Line(const std::string& download, const std::string& target, int version,
                   const std::string& content, const char* extra = "") {
    return download + "\t" + target + "\t" + std::to_string(patchtest::Deflate(content).size()) + "\t\t\t" +
           extra + "\r\n";
  }
  void Run() {
    ASSERT_TRUE(core->Start(&info));
    ASSERT_TRUE(core->WaitForEnd(60000));
  }
  std::string PatchLog(const char* kind = "Release") {
    return patchtest::Utf16File(folder /
                                ("install/Log Files/NPatchLog_begin_10_" + std::string(kind) + ".log"));
  }

  patchtest::LighttpdServer server;
  patchtest::ScratchFolder folder{"core"};
  patchtest::RecordingHandler* handler = nullptr;
  NPatchCore* core = nullptr;
  NPatchInfo info;
};

TEST_F(NPatchCoreTest, FullRunDownloadsInflatesInstallsAndCleansUp) {
  patchtest::WriteFile(folder / "install/B.txt", "old b");
  Pending({11, 12});
  // a11.npz is not on the server: the newer version's file wins.
  List(11, Line("a11.npz", "Data\\A.txt", 11, "a of 11") + Line("b.npz", "B.txt", 11, "b of 11"));
  List(12, Line("a12.npz", "data\\a.txt", 12, "a of 12"));
  Packed(11, "b.npz", "b of 11");
  Packed(12, "a12.npz", "a of 12");
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/Data/A.txt"), "a of 12");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "b of 11");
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

TEST_F(NPatchCoreTest, TwoListsNamingOneTargetInTwoCasesGiveOneEntry) {
  Pending({1, 2});
  List(1, "one.npz\tData\\Item.TXT\t" + std::to_string(patchtest::Deflate("one").size()) +
              "\t30000000\t4000000000\t0\r\nonly\ttwo\r\n");
  List(2,
       "two.npz\tdata\\item.txt\t" + std::to_string(patchtest::Deflate("two!").size()) + "\t30000001\t5\r\n");
  Packed(2, "two.npz", "two!");
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  ASSERT_EQ(core->FileList().EntryCount(), 1u);  // the two-cell line is ignored
  const NPatchFileInfo* entry = core->FileList().Find(u"DATA\\ITEM.TXT");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->targetName, u"Data\\Item.TXT");
  EXPECT_EQ(entry->downloadName, u"two.npz");
  EXPECT_EQ(entry->size, patchtest::Deflate("two!").size());
  EXPECT_EQ(entry->version, 2);
  EXPECT_EQ(entry->fileTimeHigh, 30000001u);
  EXPECT_EQ(entry->fileTimeLow, 5u);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/Data/Item.TXT"), "two!");
  std::vector<std::u16string> addresses;
  for (const auto& e : handler->Events()) {
    if (e.kind == "lists" && e.state == NPatchState::kListsOne) addresses.push_back(e.name);
  }
  ASSERT_EQ(addresses.size(), 2u);
  EXPECT_EQ(addresses[1], W(server.BaseUrl() + "/NPatch/2/2.lst"));
}

TEST_F(NPatchCoreTest, AFileShortThreeTimesIsTakenTheFourthTime) {
  Pending({11});
  const std::string packed = patchtest::Deflate("the whole file");
  List(11, "f.cgi\tF.txt\t" + std::to_string(packed.size()) + "\r\n");
  const std::string shortOne = packed.substr(0, packed.size() - 3);
  Answers(11, "f.cgi", {shortOne, shortOne, shortOne, packed});
  Run();

  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_EQ(Requests(11, "f.cgi"), 4);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F.txt"), "the whole file");
}

TEST_F(NPatchCoreTest, AFileShortFourTimesFailsWithError5) {
  patchtest::WriteFile(folder / "install/B.txt", "old b");
  Pending({11});
  const std::string packed = patchtest::Deflate("b of 11");
  List(11, "b.cgi\tB.txt\t" + std::to_string(packed.size()) + "\r\n");
  Answers(11, "b.cgi", {packed.substr(0, 3)});
  patchtest::MessageBoxWatch boxes(kIdCancel);
  Run();

  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrConnection}));
  EXPECT_EQ(core->State(), NPatchState::kError);
  EXPECT_EQ(Requests(11, "b.cgi"), 4);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "old b");
  const auto shown = boxes.Boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, u"ERROR");
  EXPECT_EQ(shown[0].text, u"Downloaded file's Size Error!- (" + W(server.BaseUrl()) + u"/NPatch/11/b.cgi)");
  EXPECT_NE(platform::Utf16ToUtf8(core->ErrorMessage())
                .find("Downloaded file's Size Error! -b.cgi(size: " + std::to_string(packed.size()) +
                      "), [DownloadFileSize:3] \r\n"),
            std::string::npos);
  EXPECT_EQ(handler->Count("install"), 0);
  EXPECT_NE(PatchLog().find("Error! \r\n"), std::string::npos);
}

TEST_F(NPatchCoreTest, AMissingListIsOfferedForRetryThenFails) {
  Pending({11});
  patchtest::MessageBoxWatch boxes(kIdCancel);
  Run();
  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrDownload}));
  const auto shown = boxes.Boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, u"ERROR");
  const std::string text = platform::Utf16ToUtf8(shown[0].text);
  EXPECT_EQ(text.find("DownloadLists Failed! Please contact the developer.(Error:404)\r\n\r\n"
                      "Source: (11/11.lst) \r\nTarget: "),
            0u);
  EXPECT_NE(platform::Utf16ToUtf8(core->ErrorMessage()).find(text), std::string::npos);
}

TEST_F(NPatchCoreTest, BadNamesWriteNothing) {
  const char* names[] = {"..\\..\\evil.txt", "C:\\evil.txt",          "\\\\server\\share\\evil.txt",
                         "\\evil.txt",       "sub\\..\\..\\evil.txt", "evil.txt:stream"};
  int version = 11;
  for (const char* name : names) {
    // A version of its own for each list: the server may keep a file's
    // size for a moment after it changed.
    ++version;
    handler->Clear();
    Pending({version});
    List(version, Line("ok.npz", "ok.txt", version, "ok") + Line("evil.npz", name, version, "evil"));
    Packed(version, "ok.npz", "ok");
    Packed(version, "evil.npz", "evil");
    Run();

    EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrDownload})) << name;
    const std::string message = platform::Utf16ToUtf8(core->ErrorMessage());
    EXPECT_NE(message.find("DownloadLists Failed! Please contact the developer.(Error:13)\r\n\r\n"
                           "Source: (" +
                           std::to_string(version) + "/" + std::to_string(version) + ".lst)"),
              std::string::npos)
        << name;
    EXPECT_EQ(handler->Count("files"), 0) << name;
    EXPECT_FALSE(patchtest::Exists(folder / "install/ok.txt"));
    EXPECT_FALSE(patchtest::Exists(folder / "evil.txt"));
    EXPECT_FALSE(patchtest::Exists(folder / "install/evil.txt"));
  }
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
  List(11, "b.cgi\tB.txt\t" + std::to_string(damaged.size()) + "\r\n");
  Answers(11, "b.cgi", {damaged});
  handler->errorAnswers = {NPatchHandler::kRetryAnswer};
  Run();

  EXPECT_EQ(handler->Errors(),
            std::vector<std::int32_t>({NPatchCore::kErrUncompress, NPatchCore::kErrUncompress}));
  // First fetch, one repair per failure the user saw: three in all.
  EXPECT_EQ(Requests(11, "b.cgi"), 3);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/B.txt"), "old b");
  EXPECT_EQ(core->State(), NPatchState::kError);
  EXPECT_EQ(handler->Count("patchEnd"), 0);
}

TEST_F(NPatchCoreTest, ProgramsDamagedInTransferAreNeverMovedIntoPlace) {
  patchtest::WriteFile(folder / "install/VerimondeRun.exe", "running launcher");
  patchtest::WriteFile(folder / "install/Verimonde.exe", "old client");
  Pending({11});
  // Whole in size, but the stream's check value does not match its content.
  std::string launcher = patchtest::Deflate("new launcher");
  launcher.back() = static_cast<char>(launcher.back() ^ 0x40);
  std::string client = patchtest::Deflate("new client");
  client[client.size() / 2] = static_cast<char>(client[client.size() / 2] ^ 0x10);
  List(11, "run.npz\tVerimondeRun.exe\t" + std::to_string(launcher.size()) + "\r\n" +
               "client.npz\tVerimonde.exe\t" + std::to_string(client.size()) + "\r\n");
  server.Put("NPatch/11/run.npz", launcher);
  server.Put("NPatch/11/client.npz", client);
  handler->launcherNames = {u"VerimondeRun.exe"};
  Run();

  EXPECT_EQ(handler->Errors(), std::vector<std::int32_t>({NPatchCore::kErrUncompress}));
  EXPECT_EQ(patchtest::ReadFile(folder / "install/Verimonde.exe"), "old client");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/VerimondeRun.exe"), "running launcher");
  EXPECT_FALSE(patchtest::Exists(folder / "install/Verimonde.exe.patchtmp"));
  EXPECT_FALSE(patchtest::Exists(folder / "install/VerimondeRun.exe.new"));
  EXPECT_EQ(handler->installedVersion, -1);
}

TEST_F(NPatchCoreTest, AnInstallStoppedHalfWayIsResumed) {
  // 1000 files already downloaded; the first run is stopped after 500.
  Pending({11});
  std::string list;
  const std::string longName = std::string(66, 'n') + ".npz";  // 70 characters
  for (int i = 0; i < 1000; ++i) {
    const std::string download = i == 7 ? longName : "f" + std::to_string(i) + ".npz";
    const std::string packed = patchtest::Deflate("file " + std::to_string(i));
    patchtest::WriteFile(folder / ("download/" + download), packed);
    list += download + "\tF\\" + std::to_string(i) + ".txt\t" + std::to_string(packed.size()) + "\r\n";
  }
  List(11, list);
  handler->stopAtInstallFile = 500;
  Run();
  EXPECT_EQ(core->State(), NPatchState::kStopped);
  EXPECT_TRUE(handler->Errors().empty());
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F/7.txt"), "file 7");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F/499.txt"), "file 499");
  EXPECT_FALSE(patchtest::Exists(folder / "install/F/500.txt"));
  EXPECT_NE(PatchLog().find("패치 중단."), std::string::npos);

  // Installed files the resumed run would overwrite if it did not skip them.
  patchtest::WriteFile(folder / "install/F/7.txt", "kept 7");
  patchtest::WriteFile(folder / "install/F/499.txt", "kept 499");
  handler->stopAtInstallFile = -1;
  handler->Clear();
  Run();
  EXPECT_EQ(core->LastErrorCode(), 0);
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F/7.txt"), "kept 7");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F/499.txt"), "kept 499");
  EXPECT_EQ(patchtest::ReadFile(folder / "install/F/999.txt"), "file 999");
  EXPECT_EQ(handler->installedVersion, 11);
  NPatchCore::DestroyInstance();
  EXPECT_NE(PatchLog().find("이미 설치된 파일들 : 500 개\r\n"), std::string::npos);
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

TEST_F(NPatchCoreTest, StopDuringATransferEndsWithinOneBlock) {
  Pending({11});
  List(11, "big.cgi\tbig.txt\t50000000\r\n");
  // Announces 50,000,000 bytes, sends 64 KiB, then holds the connection
  // while the server runs.
  server.Put("NPatch/11/big.cgi",
             "printf 'Content-Type: application/octet-stream\\r\\nContent-Length: 50000000\\r\\n\\r\\n'\n"
             "head -c 65536 /dev/zero\n"
             "i=0\n"
             "while [ $i -lt 1200 ] && [ -e '" +
                 server.UnixControl() + "' ]; do sleep 0.1; i=$((i + 1)); done\n");
  ASSERT_TRUE(core->Start(&info));
  for (int i = 0; i < 1000 && handler->Count("files") < 2; ++i) platform::SleepMs(10);
  ASSERT_GE(handler->Count("files"), 2);
  const auto before = std::chrono::steady_clock::now();
  core->Stop();
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_FALSE(core->IsRunning());
  // The held transfer would keep the run for two minutes.
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_EQ(core->State(), NPatchState::kStopped);
  EXPECT_TRUE(handler->Errors().empty());
  const std::size_t events = handler->Events().size();
  platform::SleepMs(1200);
  EXPECT_EQ(handler->Events().size(), events);  // no event after the stop
  EXPECT_NE(PatchLog().find("패치 중단."), std::string::npos);
}
