#include "launcher/patch/NPatchFileList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/Text.h"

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

TEST(NPatchFileList, RefusesListsWithNamesOutsideTheirFolders) {
  struct Case {
    const char* text;
    std::size_t line;
  } cases[] = {
      {"ok.npz\tok.txt\t1\r\nx.npz\t..\\..\\Windows\\evil.dll\t5\r\n", 2},
      {"x.npz\tC:\\evil.dll\t5\r\n", 1},
      {"x.npz\tC:evil.dll\t5\r\n", 1},
      {"x.npz\t\\evil.dll\t5\r\n", 1},
      {"x.npz\t\\\\server\\share\\evil.dll\t5\r\n", 1},
      {"x.npz\t/etc/evil\t5\r\n", 1},
      {"..\\x.npz\tfine.txt\t5\r\n", 1},
      {"x.npz\tsub\\...\\y.txt\t5\r\n", 1},
      {"x.npz\tsub\\..\\..\\y.txt\t5\r\n", 1},
      {"x.npz\tstream.txt:alt\t5\r\n", 1},
  };
  for (const Case& c : cases) {
    NPatchFileList list;
    list.SetFolders(u"C:\\Game\\PatchTemp", u"C:\\Game");
    ASSERT_TRUE(Load(list, 1, "keep.npz\tkeep.txt\t1\r\n"));
    EXPECT_FALSE(Load(list, 2, c.text)) << c.text;
    EXPECT_EQ(list.BadLine(), c.line) << c.text;
    // Nothing of the refused list was stored.
    EXPECT_EQ(list.EntryCount(), 1u) << c.text;
  }
}

TEST(NPatchFileList, ReadsNumberCellsByTheCLibraryRules) {
  struct Case {
    const char* cells;  // cells 3 to 6
    std::uint32_t size, high, low;
    std::int32_t extra;
  } cases[] = {
      {"123abc", 123, 0, 0, 0},
      {"lots", 0, 0, 0, 0},
      {" +42\t7x\t8\t1z", 42, 7, 8, 1},
      {"-5", 4294967291u, 0, 0, 0},
      {"99999999999999999999\t4294967297\t-1\t-2", 4294967295u, 1, 4294967295u, -2},
      {"5\t1\t\tyes", 5, 0, 0, 0},  // one time half empty: both 0
  };
  for (const Case& c : cases) {
    NPatchFileList list;
    ASSERT_TRUE(Load(list, 1, std::string("x.npz\tx.txt\t") + c.cells + "\r\nkeep.npz\tkeep.txt\t1\r\n"))
        << c.cells;
    ASSERT_EQ(list.EntryCount(), 2u) << c.cells;
    const NPatchFileInfo* x = list.Find(u"x.txt");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->size, c.size) << c.cells;
    EXPECT_EQ(x->fileTimeHigh, c.high) << c.cells;
    EXPECT_EQ(x->fileTimeLow, c.low) << c.cells;
    EXPECT_EQ(x->extra, c.extra) << c.cells;
  }
}

TEST(NPatchFileList, ALineWithACellAbove255CharactersIsLeftOut) {
  NPatchFileList list;
  ASSERT_TRUE(Load(list, 1,
                   "x.npz\t" + std::string(256, 'a') + "\t5\r\n" + "y.npz\t" + std::string(255, 'b') +
                       "\t5\r\nz.npz\tz.txt\t" + std::string(300, '7') + "\r\n"));
  EXPECT_EQ(list.EntryCount(), 1u);
  EXPECT_NE(list.Find(std::u16string(255, u'b')), nullptr);
}

TEST(NPatchFileList, ALeadByteAtTheEndTakesNothingAfterTheList) {
  // The list's bytes are followed by more in memory; the reader stops at its end.
  const std::string memory = "a.npz\ta.txt\t5\r\n\x81\r\nb.npz\tb.txt\t6\r\n";
  const std::size_t length = std::string("a.npz\ta.txt\t5\r\n\x81").size();
  NPatchFileList list;
  ASSERT_TRUE(list.LoadList(1, reinterpret_cast<const std::uint8_t*>(memory.data()), length));
  EXPECT_EQ(list.EntryCount(), 1u);
  EXPECT_EQ(list.Find(u"b.txt"), nullptr);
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

namespace {

// A plain reading of the list format, one byte and one line at a time, with
// a map keyed by the lower-cased target name: what the merge must give.
struct PlainEntry {
  std::u16string target;
  std::u16string download;
  std::uint32_t size = 0;
  std::int32_t version = 0;
  std::uint32_t high = 0;
  std::uint32_t low = 0;
  std::int32_t extra = 0;
};

std::u16string Lower(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return text;
}

// The number cells of the generated lists: digits, then perhaps junk.
std::int64_t LeadingNumber(const std::string& cell) {
  std::int64_t value = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

void PlainMerge(std::vector<PlainEntry>& order, std::map<std::u16string, std::size_t>& byName,
                std::uint32_t version, const std::string& text) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte & 0x80) {
      cell += text[i];
      if (i + 1 < text.size()) cell += text[++i];
      continue;
    }
    if (byte != '\t' && byte != '\r' && byte != '\n') {
      cell += text[i];
      continue;
    }
    cells.push_back(cell);
    cell.clear();
    if (byte == '\t') continue;
    cells.resize(std::max<std::size_t>(cells.size(), 6));
    bool tooLong = false;
    for (std::size_t c = 0; c < 6; ++c) tooLong |= platform::AnsiToUtf16(cells[c]).size() > 255;
    if (!cells[0].empty() && !cells[1].empty() && !cells[2].empty() && !tooLong) {
      PlainEntry line;
      line.target = platform::AnsiToUtf16(cells[1]);
      line.download = platform::AnsiToUtf16(cells[0]);
      line.size = static_cast<std::uint32_t>(LeadingNumber(cells[2]));
      line.version = static_cast<std::int32_t>(version);
      if (!cells[3].empty() && !cells[4].empty()) {
        line.high = static_cast<std::uint32_t>(LeadingNumber(cells[3]));
        line.low = static_cast<std::uint32_t>(LeadingNumber(cells[4]));
      }
      line.extra = static_cast<std::int32_t>(LeadingNumber(cells[5]));
      const auto found = byName.find(Lower(line.target));
      if (found == byName.end()) {
        byName.emplace(Lower(line.target), order.size());
        order.push_back(line);
      } else if (version > static_cast<std::uint32_t>(order[found->second].version)) {
        line.target = order[found->second].target;
        order[found->second] = line;
      }
    }
    cells.clear();
  }
}

}  // namespace

TEST(NPatchFileList, MergesGeneratedListsAsAPlainReadingDoes) {
  // Names of every length around the word sizes, in mixed cases, with dots
  // and blanks inside components, high-bit bytes, long cells, short lines,
  // junk after numbers and lines cut at the end of a list.
  std::uint32_t seed = 20261218;
  const auto next = [&seed](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  const std::string letters = "abcXYZ019_-.";
  const auto name = [&](bool allowHigh) {
    std::string out;
    const std::uint32_t parts = 1 + next(3);
    for (std::uint32_t p = 0; p < parts; ++p) {
      if (p > 0) out += next(4) == 0 ? '/' : '\\';
      out += "dIr"[next(3)];
      const std::uint32_t length = next(20);
      for (std::uint32_t i = 0; i < length; ++i) {
        if (allowHigh && next(40) == 0) {
          out += static_cast<char>(0x81 + next(0x7E));
          out += static_cast<char>(0x41 + next(0xBE));
        } else {
          out += letters[next(static_cast<std::uint32_t>(letters.size()))];
        }
      }
    }
    return out;
  };
  std::vector<std::string> targets;
  for (int i = 0; i < 300; ++i) targets.push_back(name(true));
  targets.push_back(std::string(255, 'k'));
  targets.push_back(std::string(256, 'k'));
  const auto recase = [&](std::string text) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z' && next(2) == 0) c = static_cast<char>(c - 32);
      if (c >= 'A' && c <= 'Z' && next(2) == 0) c = static_cast<char>(c + 32);
    }
    return text;
  };
  NPatchFileList list;
  list.SetFolders(u"C:\\Game\\PatchTemp", u"C:\\Game");
  std::vector<PlainEntry> order;
  std::map<std::u16string, std::size_t> byName;
  for (int round = 0; round < 40; ++round) {
    const std::uint32_t version = next(12);
    std::string text;
    const std::uint32_t lines = next(200);
    for (std::uint32_t l = 0; l < lines; ++l) {
      const std::uint32_t cells = 1 + next(7);
      text += name(true);
      if (cells > 1) text += "\t" + recase(targets[next(static_cast<std::uint32_t>(targets.size()))]);
      if (cells > 2) text += "\t" + std::to_string(next(100000)) + (next(8) == 0 ? "x1" : "");
      if (cells > 3) text += "\t" + (next(5) == 0 ? std::string() : std::to_string(next(1u << 30)));
      if (cells > 4) text += "\t" + (next(5) == 0 ? std::string() : std::to_string(next(1u << 30)));
      if (cells > 5) text += "\t" + std::to_string(next(2));
      if (cells > 6) text += "\tmore";
      text += next(3) == 0 ? "\n" : "\r\n";
    }
    if (next(2) == 0) text += "cut.npz\tcut.txt\t1";
    ASSERT_TRUE(Load(list, version, text)) << round;
    PlainMerge(order, byName, version, text);
  }
  ASSERT_EQ(list.EntryCount(), order.size());
  list.BuildQueues(u"no-such-folder");
  ASSERT_EQ(list.DownloadQueue().size(), order.size());
  std::size_t at = 0;
  for (const NPatchFileInfo* entry : list.DownloadQueue()) {
    const PlainEntry& want = order[at++];
    EXPECT_EQ(entry->targetName, want.target);
    EXPECT_EQ(entry->downloadName, want.download);
    EXPECT_EQ(entry->size, want.size);
    EXPECT_EQ(entry->version, want.version);
    EXPECT_EQ(entry->fileTimeHigh, want.high);
    EXPECT_EQ(entry->fileTimeLow, want.low);
    EXPECT_EQ(entry->extra, want.extra);
    EXPECT_EQ(list.Find(Lower(want.target)), entry);
  }
}
