#include "app/NSystemInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

OsVersionRecord Nt(std::uint32_t major, std::uint32_t minor, std::uint8_t product, std::uint16_t suites,
                   const char16_t* servicePack) {
  OsVersionRecord v;
  v.nt = true;
  v.major = major;
  v.minor = minor;
  v.servicePack = servicePack;
  v.extended = true;
  v.productType = product;
  v.suiteMask = suites;
  return v;
}

}  // namespace

TEST(NSystemInfo, OsNamesFollowTheVersionEditionAndServicePack) {
  const struct {
    OsVersionRecord version;
    const char16_t* name;
  } cases[] = {
      {Nt(5, 1, 1, 0, u"Service Pack 2"), u"Windows XP Professional Edition Service Pack 2"},
      {Nt(5, 1, 1, NSystemInfo::kSuitePersonal, u""), u"Windows XP Home Edition"},
      {Nt(5, 0, 3, NSystemInfo::kSuiteEnterprise, u"Service Pack 4"),
       u"Windows 2000 Advanced Server Service Pack 4"},
      {Nt(5, 0, 2, NSystemInfo::kSuiteDataCenter | NSystemInfo::kSuiteTerminal, u""),
       u"Windows 2000 DataCenter Terminal Server Domain Controller"},
      {Nt(5, 0, 1, 0, u""), u"Windows 2000 Professional"},
      {Nt(6, 0, 1, 0, u""), u"Windows 2000"},
      {Nt(6, 1, 1, 0, u""), u"Windows XP"},
      {Nt(5, 2, 1, 0, u""), u""},
      {Nt(4, 0, 1, 0, u"Service Pack 6"), u"Windows NT 4.0 Workstation Service Pack 6"},
      {Nt(4, 0, 3, 0, u"Service Pack 6a"), u"Windows NT 4.0 Server Service Pack 6a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NSystemInfo::ComposeOsName(c.version), c.name);
  }
  OsVersionRecord nt4;  // service pack 5: no extended record is asked for
  nt4.nt = true;
  nt4.major = 4;
  nt4.servicePack = u"Service Pack 5";
  EXPECT_EQ(NSystemInfo::ComposeOsName(nt4), u"Windows NT 4.0 Service Pack 5");

  OsVersionRecord win98;
  win98.minor = 10;
  win98.servicePack = u" A";
  EXPECT_EQ(NSystemInfo::ComposeOsName(win98), u"Windows 98 A");
}

TEST(NSystemInfo, TheServicePackIsTheSmallestDigitInItsText) {
  EXPECT_EQ(NSystemInfo::ServicePackNumber(u"Service Pack 3"), 3);
  EXPECT_EQ(NSystemInfo::ServicePackNumber(u"Service Pack 3, v.1057"), 1);
  EXPECT_EQ(NSystemInfo::ServicePackNumber(u"Service Pack 0"), 0);
  EXPECT_EQ(NSystemInfo::ServicePackNumber(u""), 0);
}

TEST(NSystemInfo, TheNameStaysWithin127Characters) {
  const std::u16string longPack = u"Service Pack 2 " + std::u16string(300, u'x');
  const std::u16string name = NSystemInfo::ComposeOsName(Nt(5, 1, 1, 0, longPack.c_str()));
  EXPECT_EQ(name.size(), 127u);
  EXPECT_EQ(name.rfind(u"Windows XP Professional Edition Service Pack 2 ", 0), 0u);
}

TEST(NSystemInfo, VersionTextsScanIntoFourNumbers) {
  int version[4] = {9, 9, 9, 9};
  EXPECT_TRUE(NSystemInfo::ScanVersion(u"9.11.19041.0", version));
  EXPECT_EQ(version[0], 9);
  EXPECT_EQ(version[1], 11);
  EXPECT_EQ(version[2], 19041);
  EXPECT_EQ(version[3], 0);
  for (const char16_t* bad : {u"", u"8.0", u"a.b.c.d", u"8..1.2"}) {
    int kept[4] = {1, 2, 3, 4};
    EXPECT_FALSE(NSystemInfo::ScanVersion(bad, kept));
    EXPECT_EQ(kept[0], 1);
  }
}

TEST(NSystemInfo, WithoutTheProcessMemoryFunctionsTheWorkingSetIsZero) {
  NSystemInfo info;  // nothing collected: the functions are not loaded
  EXPECT_EQ(info.GetWorkingSetKB(), 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(info.GetOsName()), "");
}
