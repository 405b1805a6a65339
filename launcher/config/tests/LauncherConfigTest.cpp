#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/config/FixedText.h"
#include "launcher/config/GraphicsVersions.h"
#include "launcher/config/LauncherConfig.h"
#include "launcher/config/tests/ConfigTestFiles.h"
#include "platform/MessageBox.h"
#include "support/NDataTable.h"

namespace {

using configtest::ReadBytes;
using configtest::Utf16File;
using configtest::Wide;
using configtest::WriteBytes;

template <typename C, std::size_t N>
std::basic_string<C> Text(const C (&buffer)[N]) {
  return std::basic_string<C>(FixedText::View(buffer));
}

constexpr LauncherConfig::WebSet kLive = LauncherConfig::kLive;
constexpr LauncherConfig::WebSet kTest = LauncherConfig::kTest;

// A PatchInfo.ndt in the launcher's own layout; `address` gives each section's value.
std::u16string PatchInfoText(const std::u16string& language, const std::u16string& prefix) {
  std::u16string text = u"\r\n<Data>\r\n[Default Language]\r\n" + language + u"\r\n\r\n";
  const char16_t* sets[] = {u"Live", u"Test"};
  for (int set = 0; set < 2; ++set) {
    for (int kind = 0; kind < LauncherConfig::kWebKinds; ++kind) {
      text += u"[" + std::u16string(sets[set]) + u" " + LauncherConfig::kWebKindNames[kind] + u"]\r\n";
      text += prefix + sets[set] + u"/" + static_cast<char16_t>(u'0' + kind) + u"\r\n\r\n";
    }
  }
  text += u"[Option]\r\n<Show Language>\r\nTRUE\r\n<End>";
  return text;
}

class LauncherConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearMessageBoxLog(); }
  std::unique_ptr<LauncherConfig> config_ = std::make_unique<LauncherConfig>();
  platform::TempFolder folder_;
};

TEST_F(LauncherConfigTest, ReadsEverySection) {
  const std::string file = folder_ / "PatchInfo.ndt";
  WriteBytes(file, Utf16File(PatchInfoText(u"ENG", u"http://host/")));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(file)));
  EXPECT_EQ(Text(config_->defaultLanguage), u"ENG");
  for (int kind = 0; kind < LauncherConfig::kWebKinds; ++kind) {
    const std::u16string digit(1, static_cast<char16_t>(u'0' + kind));
    EXPECT_EQ(Text(config_->webAddresses[kind][kLive]), u"http://host/Live/" + digit);
    EXPECT_EQ(Text(config_->webAddresses[kind][kTest]), u"http://host/Test/" + digit);
  }
}

TEST_F(LauncherConfigTest, SecondFileReplacesOnlyWhatItHolds) {
  const std::string base = folder_ / "PatchInfo.ndt";
  const std::string url = folder_ / "PatchInfoURL.ndt";
  WriteBytes(base, Utf16File(PatchInfoText(u"KOR", u"http://base/")));
  // Section names are found without regard to case.
  WriteBytes(url, Utf16File(u"<Data>\r\n[default language]\r\nENG\r\n\r\n"
                            u"[Live HomePage]\r\nhttp://eng/home\r\n\r\n<End>"));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(base)));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(url)));
  EXPECT_EQ(Text(config_->defaultLanguage), u"ENG");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kHomePage][kLive]), u"http://eng/home");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kPatchText][kLive]), u"http://base/Live/1");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kAgreement][kTest]), u"http://base/Test/5");
}

TEST_F(LauncherConfigTest, MissingSectionHidesEveryLaterOne) {
  const std::string base = folder_ / "PatchInfo.ndt";
  const std::string url = folder_ / "PatchInfoURL.ndt";
  WriteBytes(base, Utf16File(PatchInfoText(u"KOR", u"http://base/")));
  // No "[Live PatchText URL]": the search for it runs to the end, so the
  // later sections of this file are not read.
  WriteBytes(url, Utf16File(u"<Data>\r\n[Default Language]\r\nENG\r\n\r\n"
                            u"[Live HomePage]\r\nhttp://url/home\r\n\r\n"
                            u"[Live Menu URL]\r\nhttp://url/menu\r\n\r\n"
                            u"[Test HomePage]\r\nhttp://url/test\r\n\r\n<End>"));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(base)));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(url)));
  EXPECT_EQ(Text(config_->defaultLanguage), u"ENG");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kHomePage][kLive]), u"http://url/home");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kPatchText][kLive]), u"http://base/Live/1");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kMenu][kLive]), u"http://base/Live/2");
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kHomePage][kTest]), u"http://base/Test/0");
}

TEST_F(LauncherConfigTest, ValuesAreCutToTheirFields) {
  const std::u16string longLanguage(100, u'L');
  const std::u16string longAddress(3000, u'a');
  WriteBytes(folder_ / "p.ndt", Utf16File(u"<Data>\r\n[Default Language]\r\n" + longLanguage +
                                          u"\tmore\r\n\r\n"
                                          u"[Live HomePage]\r\n" +
                                          longAddress +
                                          u"\r\n\r\n"
                                          u"[Live PatchText URL]\r\n\r\n"));
  FixedText::Copy(config_->webAddresses[LauncherConfig::kPatchText][kLive], u"old");
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(folder_ / "p.ndt")));
  EXPECT_EQ(Text(config_->defaultLanguage), std::u16string(63, u'L'));
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kHomePage][kLive]), std::u16string(2047, u'a'));
  // An empty value line empties the field.
  EXPECT_EQ(Text(config_->webAddresses[LauncherConfig::kPatchText][kLive]), u"");
}

TEST_F(LauncherConfigTest, MissingFileFails) {
  FixedText::Copy(config_->defaultLanguage, u"KOR");
  EXPECT_FALSE(config_->LoadPatchInfo(Wide(folder_ / "none.ndt")));
  EXPECT_EQ(Text(config_->defaultLanguage), u"KOR");
  EXPECT_FALSE(config_->LoadServerList(Wide(folder_ / "ServerIP.ndt")));
  EXPECT_EQ(config_->serverCount, 0);
}

TEST_F(LauncherConfigTest, SaveWritesTheLayoutAndReadsBack) {
  WriteBytes(folder_ / "PatchInfo.ndt", Utf16File(PatchInfoText(u"NUL", u"http://x/")));
  ASSERT_TRUE(config_->LoadPatchInfo(Wide(folder_ / "PatchInfo.ndt")));
  FixedText::Copy(config_->defaultLanguage, u"GER");
  ASSERT_TRUE(config_->SavePatchInfo(Wide(folder_ / "PatchInfo.ndt")));

  const std::string written = ReadBytes(folder_ / "PatchInfo.ndt");
  std::u16string expected = PatchInfoText(u"GER", u"http://x/");
  expected.replace(expected.find(u"TRUE"), 4, u"FALSE");
  EXPECT_EQ(written, Utf16File(expected));

  auto again = std::make_unique<LauncherConfig>();
  ASSERT_TRUE(again->LoadPatchInfo(Wide(folder_ / "PatchInfo.ndt")));
  EXPECT_EQ(Text(again->defaultLanguage), u"GER");
  for (int kind = 0; kind < LauncherConfig::kWebKinds; ++kind) {
    for (int set = 0; set < 2; ++set) {
      EXPECT_EQ(Text(again->webAddresses[kind][set]), Text(config_->webAddresses[kind][set]));
    }
  }
}

TEST_F(LauncherConfigTest, FailedSaveKeepsTheOldFile) {
  const std::string file = folder_ / "PatchInfo.ndt";
  WriteBytes(file, "old");
  ASSERT_TRUE(platform::SetReadOnly(file, true));
  EXPECT_FALSE(config_->SavePatchInfo(Wide(file)));
  ASSERT_TRUE(platform::SetReadOnly(file, false));
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_FALSE(config_->SavePatchInfo(Wide(folder_ / "missing/PatchInfo.ndt")));
}

TEST_F(LauncherConfigTest, ServerRowsUpToTheFirstWithoutAnAddress) {
  WriteBytes(folder_ / "ServerIP.ndt", Utf16File(u"<Data>\r\nIP1\tIP2\tName\tKind\tRecommend\r\n"
                                                 u"10.0.0.1\t10.0.0.2\tAlpha\tCT\tY\r\n"
                                                 u"127.0.0.1\t\tBeta\r\n"
                                                 u"\t10.0.0.9\tGamma\tCT\tY\r\n"
                                                 u"10.0.0.4\t10.0.0.5\tDelta\tCT\t\r\n<End>"));
  ASSERT_TRUE(config_->LoadServerList(Wide(folder_ / "ServerIP.ndt")));
  ASSERT_EQ(config_->serverCount, 2);
  EXPECT_EQ(Text(config_->firstAddresses[0]), "10.0.0.1");
  EXPECT_EQ(Text(config_->secondAddresses[0]), "10.0.0.2");
  EXPECT_EQ(Text(config_->serverNames[0]), u"Alpha");
  EXPECT_EQ(Text(config_->serverKinds[0]), u"CT");
  EXPECT_EQ(Text(config_->recommendedMarks[0]), u"Y");
  // Cells the row does not reach are empty, not the previous row's.
  EXPECT_EQ(Text(config_->secondAddresses[1]), "");
  EXPECT_EQ(Text(config_->serverKinds[1]), u"");
  EXPECT_EQ(Text(config_->recommendedMarks[1]), u"");
  EXPECT_EQ(Text(config_->firstAddresses[2]), "");
}

TEST_F(LauncherConfigTest, ServerCellsAreCutToTheirColumns) {
  const std::u16string row = std::u16string(300, u'1') + u"\t" + std::u16string(10, u'2') + u"\t" +
                             std::u16string(80, u'n') + u"\t" + std::u16string(40, u'k') + u"\t" +
                             std::u16string(40, u'r');
  WriteBytes(folder_ / "ServerIP.ndt", Utf16File(u"<Data>\r\nheader\r\n" + row + u"\r\n"));
  ASSERT_TRUE(config_->LoadServerList(Wide(folder_ / "ServerIP.ndt")));
  ASSERT_EQ(config_->serverCount, 1);
  EXPECT_EQ(Text(config_->firstAddresses[0]), std::string(255, '1'));
  EXPECT_EQ(Text(config_->serverNames[0]), std::u16string(63, u'n'));
  EXPECT_EQ(Text(config_->serverKinds[0]), std::u16string(31, u'k'));
  EXPECT_EQ(Text(config_->recommendedMarks[0]), std::u16string(31, u'r'));
}

TEST_F(LauncherConfigTest, TwentyServersAtMost) {
  std::u16string text = u"<Data>\r\nheader\r\n";
  for (int i = 0; i < 25; ++i) {
    text += u"10.0.0." + Wide(std::to_string(i)) + u"\t\tServer" + Wide(std::to_string(i)) + u"\r\n";
  }
  WriteBytes(folder_ / "ServerIP.ndt", Utf16File(text));
  ASSERT_TRUE(config_->LoadServerList(Wide(folder_ / "ServerIP.ndt")));
  EXPECT_EQ(config_->serverCount, 20);
  EXPECT_EQ(Text(config_->serverNames[19]), u"Server19");
  EXPECT_FALSE(config_->AddServer("a", "b", u"c", u"d", u"e"));
  EXPECT_EQ(config_->serverCount, 20);
}

TEST_F(LauncherConfigTest, LanguagesTenAtMost) {
  std::u16string text = u"<Data>\r\nName\tCode\r\n";
  for (int i = 0; i < 12; ++i) {
    text += u"Language " + Wide(std::to_string(i)) + u"\tL" + Wide(std::to_string(i)) + u"\r\n";
  }
  text += u"<End>";
  WriteBytes(folder_ / "LanguageSelect.ndt", Utf16File(text));
  ASSERT_TRUE(config_->LoadLanguageSelect(Wide(folder_ / "LanguageSelect.ndt")));
  EXPECT_EQ(config_->languageCount, 10);
  EXPECT_EQ(Text(config_->languageNames[0]), u"Language 0");
  EXPECT_EQ(Text(config_->languageCodes[9]), u"L9");
  EXPECT_TRUE(platform::MessageBoxLog().empty());
}

TEST(GraphicsVersionsTest, LastRowCountsAndMissingFileGivesZeros) {
  platform::TempFolder folder;
  configtest::WriteBytes(folder / "Graphics.ndt",
                         Utf16File(u"<Data>\r\nNVIDIA\tATI\tIntel\r\n100\t200\t300\r\n6014\t8681\t1504\r\n"));
  GraphicsVersions versions;
  EXPECT_TRUE(versions.Load(Wide(folder / "Graphics.ndt")));
  EXPECT_EQ(versions.nvidia, 6014);
  EXPECT_EQ(versions.ati, 8681);
  EXPECT_EQ(versions.intel, 1504);
  EXPECT_TRUE(versions.Load(Wide(folder / "none.ndt")));
  EXPECT_EQ(versions.nvidia, 0);
  EXPECT_EQ(versions.ati, 0);
  EXPECT_EQ(versions.intel, 0);
}

}  // namespace
