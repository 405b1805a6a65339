// The texts and decisions made from the computer's facts: the Windows
// name, the kinds, the service pack, the processor maker, the byte sizes and
// the drive table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "launcher/app/SystemInfo.h"
#include "platform/Text.h"

namespace {

std::string Narrow(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

OsVersionInfo Os(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                 std::u16string servicePack = u"", std::uint32_t productType = 1) {
  OsVersionInfo v;
  v.platformId = 2;
  v.major = major;
  v.minor = minor;
  v.build = build;
  v.servicePack = std::move(servicePack);
  v.productType = productType;
  return v;
}

TEST(SystemInfo, ServicePackNumberIsTheSmallestDigit) {
  const struct {
    const char16_t* text;
    std::uint32_t number;
  } cases[] = {{u"Service Pack 3", 3},         {u"", 0},
               {u"Service Pack 2, v.3244", 2}, {u"Service Pack 3, v.1", 1},
               {u"Service Pack 0", 0},         {u"Beta", 0}};
  for (const auto& c : cases) EXPECT_EQ(ServicePackNumber(c.text), c.number) << Narrow(c.text);
}

TEST(SystemInfo, OsDisplayNames) {
  OsVersionInfo vista = Os(6, 0, 6001, u"Service Pack 1");
  vista.productInfo = 3;
  vista.processorArchitecture = 9;
  OsVersionInfo vista32 = Os(6, 0, 6000);
  vista32.productInfo = 99;  // unknown edition: nothing added
  OsVersionInfo server2003 = Os(5, 2, 3790, u"", 3);
  server2003.suiteMask = 0x80;
  OsVersionInfo r2 = Os(5, 2, 3790, u"Service Pack 2", 3);
  r2.serverR2 = true;
  r2.processorArchitecture = 9;
  r2.suiteMask = 0x2;
  OsVersionInfo xpx64 = Os(5, 2, 3790);
  xpx64.processorArchitecture = 9;
  OsVersionInfo home = Os(5, 1, 2600);
  home.suiteMask = 0x200;
  OsVersionInfo w2k = Os(5, 0, 2195, u"", 2);
  w2k.suiteMask = 0x2;
  const struct {
    OsVersionInfo os;
    const char16_t* name;
  } cases[] = {
      {Os(5, 1, 2600, u"Service Pack 3"), u"Microsoft Windows XP Professional Service Pack 3 (build 2600)"},
      {vista, u"Microsoft Windows Vista Home Premium Edition, 64-bit Service Pack 1 (build 6001)"},
      {vista32, u"Microsoft Windows Vista , 32-bit (build 6000)"},
      {Os(6, 1, 7600), u"Microsoft Windows 7  (build 7600)"},
      {Os(6, 1, 7600, u"", 3), u"Microsoft Windows Server 2008 R2  (build 7600)"},
      {server2003, u"Microsoft Windows Server 2003, Datacenter Edition (build 3790)"},
      {r2, u"Microsoft Windows Server 2003 R2, Enterprise x64 Edition Service Pack 2 (build 3790)"},
      {xpx64, u"Microsoft Windows XP Professional x64 Edition (build 3790)"},
      {home, u"Microsoft Windows XP Home Edition (build 2600)"},
      {w2k, u"Microsoft Windows 2000 Advanced Server (build 2195)"},
      {Os(10, 0, 19045), u"Microsoft  (build 19045)"},
  };
  for (const auto& c : cases) {
    std::u16string name;
    EXPECT_EQ(GetOsDisplayName(c.os, name), 1);
    EXPECT_EQ(Narrow(name), Narrow(c.name));
  }
  // Before the NT family's version 5: refused, the text untouched.
  OsVersionInfo nt4 = Os(4, 0, 1381);
  OsVersionInfo me = Os(4, 90, 3000);
  me.platformId = 1;
  for (const OsVersionInfo& old : {nt4, me}) {
    std::u16string name = u"kept";
    EXPECT_EQ(GetOsDisplayName(old, name), 0);
    EXPECT_EQ(name, u"kept");
  }
}

TEST(SystemInfo, OsKinds) {
  OsVersionInfo xpMedia = Os(5, 1, 2600);
  xpMedia.mediaCenter = true;
  OsVersionInfo xpx64 = Os(5, 2, 3790);
  xpx64.processorArchitecture = 9;
  OsVersionInfo win98 = Os(4, 10, 1998);
  win98.platformId = 1;
  const struct {
    const char* name;
    OsVersionInfo os;
    std::set<int> kinds;
  } cases[] = {
      {"XP", Os(5, 1, 2600), {6}},
      {"XP Media Center", xpMedia, {6, 7}},
      {"XP x64", xpx64, {10}},
      {"98", win98, {2}},
      {"2000", Os(5, 0, 2195), {5}},
      {"Vista", Os(6, 0, 6000), {13}},
      {"Server 2008", Os(6, 0, 6001, u"", 3), {14}},
      {"7", Os(6, 1, 7600), {16}},
      {"Server 2008 R2", Os(6, 1, 7600, u"", 2), {15}},
  };
  for (const auto& c : cases) {
    std::set<int> found;
    for (int kind = 0; kind <= 16; ++kind)
      if (IsOsKind(c.os, kind)) found.insert(kind);
    EXPECT_EQ(found, c.kinds) << c.name;
  }
}

TEST(SystemInfo, AmdProcessorByTheNamesBeginning) {
  EXPECT_TRUE(IsAmdProcessorName(u"AMD Athlon(tm) 64 X2"));
  EXPECT_TRUE(IsAmdProcessorName(u"amd phenom"));
  EXPECT_FALSE(IsAmdProcessorName(u"Dual-Core AMD Opteron"));
  EXPECT_FALSE(IsAmdProcessorName(u"AM"));
  EXPECT_FALSE(IsAmdProcessorName(u"Intel(R) Core(TM)2"));
}

TEST(SystemInfo, ByteSizes) {
  const std::uint64_t kTB = 1ull << 40;
  const struct {
    int unit;
    std::uint64_t value;
    const char* text;
  } cases[] = {
      {5, 0, "0 Bytes"},
      {5, 1536, "1.50 KB"},
      {5, 250000000000ull, "233 GB"},
      {5, 5 * 1024 * kTB, "5,120 TB"},
      {2, 524288, ".50 MB"},
      {5, 1000, "1,000 Bytes"},
      {5, 1023, "1,023 Bytes"},
      {5, 1024, "1.00 KB"},
      {5, 15 * 1024 + 512, "15.5 KB"},
      {5, 1048575, "1,024 KB"},  // 1023.999 rounds up in its own unit
      {0, 123456789, "123,456,789 Bytes"},
      {3, 0, "0 GB"},
      {1, 1023, "1.00 KB"},  // .999 rounds up to a whole one
      {5, 380ull << 20, "380 MB"},
      // Beyond the signed range the value counts as negative.
      {5, ~0ull, "-1 Bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow(FormatByteSize(c.unit, c.value)), c.text) << c.value;
  // The largest texts fit the size text capacity.
  for (const std::uint64_t value : {0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull}) {
    for (int unit = 0; unit <= 5; ++unit)
      EXPECT_LT(FormatByteSize(unit, value).size(), system_info::kSizeTextCapacity) << unit;
  }
}

TEST(SystemInfo, DriveTable) {
  std::map<char16_t, std::uint32_t> types = {{u'A', 2}, {u'C', 3}, {u'D', 5}, {u'E', 4}, {u'F', 0}};
  DriveQuery query;
  query.type = [&](std::u16string_view root) {
    EXPECT_EQ(root.size(), 2u);
    const auto found = types.find(root[0]);
    return found == types.end() ? 1u : found->second;
  };
  query.space = [](std::u16string_view root, std::uint64_t& total, std::uint64_t& free) {
    if (root[0] == u'E') return false;  // an unreachable network drive
    total = 1000;
    free = 250000000000ull;
    return true;
  };
  DriveTable drives;
  drives[25].emplace();  // a letter that went away loses its record
  EnumerateDrives(drives, query);
  for (int i = 0; i < 26; ++i) {
    const char16_t letter = static_cast<char16_t>(u'A' + i);
    EXPECT_EQ(drives[static_cast<std::size_t>(i)].has_value(), types.count(letter) == 1) << i;
  }
  const DriveInfo& c = *drives[2];
  EXPECT_EQ(c.letter, u'C');
  EXPECT_EQ(c.typeName, u"로컬 디스크");
  EXPECT_EQ(c.totalText, u"1,000 Bytes");  // eleven characters, kept whole
  EXPECT_EQ(c.freeText, u"233 GB");
  EXPECT_EQ(drives[3]->totalBytes, 0u);  // a compact disc is not asked
  EXPECT_EQ(drives[3]->typeName, u"컴팩트 디스크");
  EXPECT_EQ(drives[4]->totalText, u"0 Bytes");  // the query failed
  EXPECT_EQ(drives[4]->typeName, u"네트워크 드라이브");
  EXPECT_EQ(drives[5]->typeName, u"알 수 없음");
  EXPECT_EQ(drives[0]->typeName, u"이동 가능한 디스크");
}

}  // namespace
