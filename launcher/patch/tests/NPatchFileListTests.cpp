#include "launcher/patch/NPatchFileList.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher/patch/tests/PatchTestSupport.h"

using patchtest::W;

namespace {

bool Load(NPatchFileList& list, std::uint32_t version, const std::string& text) {
  return list.LoadList(version, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

TEST(NPatchFileList, ReadsCellsAndMergesByVersionWithoutRegardToCase) {
  NPatchFileList list;
  ASSERT_TRUE(Load(list, 3,
                   "a3.npz\tData\\Item.txt\t100\t30000000\t4000000000\t0\r\n"
                   "b3.npz\tServerIP.ndt\t7\r\n"
                   "only\ttwo\r\n"
                   "\r\n"));
  ASSERT_TRUE(Load(list, 5, "a5.npz\tDATA\\ITEM.TXT\t200\t1\t2\t1\r\nlast\tno\t1"));
  ASSERT_TRUE(Load(list, 4, "a4.npz\tdata\\item.txt\t300\r\n"));
  EXPECT_EQ(list.EntryCount(), 2u);
  const NPatchFileInfo* item = list.Find(u"data\\item.TXT");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->targetName, u"Data\\Item.txt");  // the first spelling stays
  EXPECT_EQ(item->downloadName, u"a5.npz");
  EXPECT_EQ(item->size, 200u);
  EXPECT_EQ(item->version, 5);
  EXPECT_EQ(item->fileTimeHigh, 1u);
  EXPECT_EQ(item->fileTimeLow, 2u);
  EXPECT_EQ(item->extra, 1);
  const NPatchFileInfo* server = list.Find(u"ServerIP.ndt");
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->extra, 0);
  EXPECT_EQ(server->fileTimeHigh, 0u);
  EXPECT_EQ(list.Find(u"no"), nullptr);  // a last line without a line end is not taken
}

TEST(NPatchFileList, RefusesListsThatCannotBeTrusted) {
  struct Case {
    const char* text;
    std::size_t line;
  } cases[] = {
      {"ok.npz\tok.txt\t1\r\nx.npz\t..\\..\\Windows\\evil.dll\t5\r\n", 2},
      {"x.npz\tC:\\evil.dll\t5\r\n", 1},
      {"x.npz\t\\evil.dll\t5\r\n", 1},
      {"x.npz\t/etc/evil\t5\r\n", 1},
      {"..\\x.npz\tfine.txt\t5\r\n", 1},
      {"x.npz\tsub\\...\\y.txt\t5\r\n", 1},
      {"x.npz\tstream.txt:alt\t5\r\n", 1},
      {"x.npz\tx.txt\tlots\r\n", 1},
      {"x.npz\tx.txt\t-5\r\n", 1},
      {"x.npz\tx.txt\t4294967296\r\n", 1},
      {"x.npz\tx.txt\t5\tabc\t1\r\n", 1},
      {"x.npz\tx.txt\t5\t1\t2\tyes\r\n", 1},
  };
  for (const Case& c : cases) {
    NPatchFileList list;
    ASSERT_TRUE(Load(list, 1, "keep.npz\tkeep.txt\t1\r\n"));
    EXPECT_FALSE(Load(list, 2, c.text)) << c.text;
    EXPECT_EQ(list.BadLine(), c.line) << c.text;
    // Nothing of the refused list was stored.
    EXPECT_EQ(list.EntryCount(), 1u) << c.text;
  }
  NPatchFileList list;
  EXPECT_FALSE(Load(list, 1, "x.npz\t" + std::string(256, 'a') + "\t5\r\n"));
  EXPECT_TRUE(Load(list, 1, "x.npz\t" + std::string(255, 'a') + "\t5\r\n"));
}

TEST(NPatchFileList, HighBitBytesHideTheSeparatorThatFollows) {
  NPatchFileList list;
  // 0x81 takes the TAB with it: the line has only two cells and is ignored.
  ASSERT_TRUE(Load(list, 1, "a\x81\tb.txt\t5\r\nc.npz\td.txt\t6\r\n"));
  EXPECT_EQ(list.EntryCount(), 1u);
  EXPECT_NE(list.Find(u"d.txt"), nullptr);
}

TEST(NPatchFileList, QueuesTakePresentFilesOfTheRightSize) {
  patchtest::ScratchFolder folder("queues");
  patchtest::WriteFile(folder / "right.npz", "12345");
  patchtest::WriteFile(folder / "wrong.npz", "123");
  NPatchFileList list;
  ASSERT_TRUE(Load(list, 1, "right.npz\tr.txt\t5\r\nwrong.npz\tw.txt\t5\r\nmissing.npz\tm.txt\t9\r\n"));
  list.BuildQueues(folder.Wide());
  ASSERT_EQ(list.InstallQueue().size(), 1u);
  EXPECT_EQ(list.InstallQueue().front()->targetName, u"r.txt");
  EXPECT_EQ(list.DownloadQueue().size(), 2u);
  EXPECT_EQ(list.TotalSize(), 19u);
  EXPECT_EQ(list.PresentSize(), 5u);
  NPatchFileInfo* wrong = list.Find(u"w.txt");
  list.MarkDownloaded(wrong);
  EXPECT_EQ(list.InstallQueue().back(), wrong);
  EXPECT_EQ(list.PresentSize(), 10u);
  EXPECT_EQ(list.DownloadQueue().size(), 1u);
}

TEST(NPatchFileList, LiteFilterSplitsGeneralAndExtraRuns) {
  NPatchFileList list;
  list.extraFlag = 1;
  list.versionThreshold = 10;
  ASSERT_TRUE(Load(list, 11, "new.npz\tnew.txt\t1\t\t\t0\r\nfull.npz\tfull.txt\t2\t\t\t1\r\n"));
  ASSERT_TRUE(Load(list, 9, "old.npz\told.txt\t3\r\n"));
  ASSERT_TRUE(Load(list, 0, "zero.npz\tzero.txt\t4\r\n"));
  list.BuildQueues(u"no-such-folder");
  std::vector<std::u16string> general;
  for (NPatchFileInfo* e : list.AdmittedToDownload()) general.push_back(e->targetName);
  EXPECT_EQ(general, std::vector<std::u16string>({u"new.txt"}));
  list.extraInstallFlag = 1;
  list.BuildQueues(u"no-such-folder");
  list.CountExtra();
  std::vector<std::u16string> extra;
  for (NPatchFileInfo* e : list.AdmittedToDownload()) extra.push_back(e->targetName);
  EXPECT_EQ(extra, std::vector<std::u16string>({u"full.txt", u"zero.txt"}));
  EXPECT_EQ(list.extraCount, 2);
  EXPECT_EQ(list.extraTotalSize, 6u);
}

TEST(NPatchFileList, FindToInstallMovesTheMatchLast) {
  patchtest::ScratchFolder folder("find");
  for (const char* name : {"a.npz", "b.npz", "c.npz"}) patchtest::WriteFile(folder / name, "x");
  NPatchFileList list;
  ASSERT_TRUE(Load(list, 1, "a.npz\tConfig\\SERVERIP.NDT\t1\r\nb.npz\tb.txt\t1\r\nc.npz\tc.txt\t1\r\n"));
  list.BuildQueues(folder.Wide());
  NPatchFileInfo* found = list.FindToInstall(u"ServerIP.ndt");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(list.InstallQueue().back(), found);
  EXPECT_EQ(list.FindToInstall(u"VerimondeRun.exe"), nullptr);
}
