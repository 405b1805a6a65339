// The login window: its sites, its files, its state and record, its
// messages and the soft-keyboard box.
#include <gtest/gtest.h>

#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "dialogs/frontend/tests/FrontEndTestSupport.h"

namespace frontendtest {
namespace {

class LoginDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFrontEndTexts();
    frontend::SetHost(&host);
  }
  void TearDown() override { frontend::SetHost(nullptr); }

  void WriteSites(const std::u16string& rows) {
    install.Write("RegistSite/RegistSite.ndt",
                  TableBytes(u"sites\r\n<data>\r\ncode\tlist\tdefault\r\n" + rows));
  }

  RecordingHost host;
  TempInstall install;
};

TEST_F(LoginDlgTest, AMissingSiteTableGivesTheOneDefaultSite) {
  CFLoginDlg dlg(install.Folder());
  dlg.Create();
  ASSERT_EQ(dlg.GetSites().size(), 1u);
  EXPECT_EQ(U8(dlg.GetSites()[0].name), "I200");
  EXPECT_EQ(dlg.GetSites()[0].code, 0);
  EXPECT_EQ(dlg.GetSiteBoxNames().size(), 1u);
  EXPECT_FALSE(dlg.IsVisible());
}

TEST_F(LoginDlgTest, TheSiteBoxPositionMapsBackToItsSite) {
  // Code 10 is not listed; code 11 (listed, default) sits at box position 0.
  WriteSites(u"10\t0\t0\r\n20\t1\t1\r\n11\t1\t1\r\n");
  CFLoginDlg dlg(install.Folder());
  dlg.Create();
  ASSERT_EQ(dlg.GetSites().size(), 2u);  // only codes 10 and 11
  ASSERT_EQ(dlg.GetSiteBoxNames().size(), 1u);
  EXPECT_EQ(dlg.GetSelectedSiteIndex(), 1);
  dlg.SelectSitePosition(0);
  dlg.OnEvent(CFLoginDlg::kSiteBox, 0x0201);
  EXPECT_EQ(dlg.GetSelectedSiteIndex(), 1);
  EXPECT_EQ(U8(dlg.GetMessageLine()), "[/]");
  dlg.SetAccountText(u"player");
  dlg.SetPasswordText(u"secret");
  dlg.OnEvent(CFLoginDlg::kLoginButton, 0x0101);
  EXPECT_EQ(dlg.TakeState(), 1);
  EXPECT_EQ(dlg.TakeState(), 0);
  const auto record = dlg.GetLoginRecord();
  EXPECT_EQ(record.providerCode, 11);
  EXPECT_EQ(record.account, u"player");
  EXPECT_EQ(record.password, u"secret");
  EXPECT_TRUE(dlg.GetAccountText().empty());
  EXPECT_TRUE(dlg.GetPasswordText().empty());
  // The account is not remembered: the log keeps an empty line and the code.
  EXPECT_EQ(install.Read("Config/Log.Dat"), "\n11\n");
}

TEST_F(LoginDlgTest, EmptyBoxesRefuseTheLogin) {
  CFLoginDlg dlg(install.Folder());
  dlg.Create();
  for (const auto& [account, password] : {std::pair{u"", u"pw"}, std::pair{u"acc", u""}}) {
    dlg.SetAccountText(account);
    dlg.SetPasswordText(password);
    dlg.OnEvent(CFLoginDlg::kPasswordBox, 0x0601);
    EXPECT_EQ(dlg.PeekState(), 0);
    EXPECT_TRUE(dlg.GetAccountText().empty());
    EXPECT_TRUE(dlg.GetPasswordText().empty());
    EXPECT_EQ(U8(dlg.GetMessageLine()), "T3378");
    EXPECT_TRUE(dlg.IsVisible());
  }
}

TEST_F(LoginDlgTest, ARememberedAccountComesBackWithItsSite) {
  WriteSites(u"10\t1\t0\r\n11\t1\t1\r\n");
  install.Write("Config/CheckLog.dat", "10");
  {
    CFLoginDlg first(install.Folder());
    first.Create();
    EXPECT_TRUE(first.GetSaveAccount());
    first.SelectSitePosition(0);
    first.OnEvent(CFLoginDlg::kSiteBox, 0x0201);
    EXPECT_EQ(first.GetSelectedSiteIndex(), 0);
    first.SetAccountText(u"hero");
    first.SetPasswordText(u"pw");
    first.OnEvent(CFLoginDlg::kLoginButton, 0x0101);
  }
  EXPECT_EQ(install.Read("Config/Log.Dat"), "hero\n10\n");
  CFLoginDlg second(install.Folder());
  second.Create();
  EXPECT_EQ(second.GetSelectedSiteIndex(), 0);
  second.ShowLoginMessage(nullptr, false);
  EXPECT_EQ(second.GetAccountText(), u"hero");
  EXPECT_EQ(second.GetFocus(), CFLoginDlg::kPasswordBox);
  // Short accounts are not put back.
  install.Write("Config/Log.Dat", "ab\n10\n");
  CFLoginDlg third(install.Folder());
  third.Create();
  third.ShowLoginMessage(nullptr, false);
  EXPECT_TRUE(third.GetAccountText().empty());
}

TEST_F(LoginDlgTest, ButtonsAndTabs) {
  cltURLInfo urls;
  std::vector<std::string> opened;
  urls.SetOpener([&](const std::string& address, std::int32_t) -> std::intptr_t {
    opened.push_back(address);
    return 42;
  });
  urls.LoadTable(nullptr, 0);
  host.urls = &urls;
  CFLoginDlg dlg(install.Folder());
  dlg.Create();
  dlg.OnEvent(CFLoginDlg::kAccountBox, 0x0603);
  EXPECT_EQ(dlg.GetFocus(), CFLoginDlg::kPasswordBox);
  dlg.OnEvent(CFLoginDlg::kPasswordBox, 0x0603);
  EXPECT_EQ(dlg.GetFocus(), CFLoginDlg::kAccountBox);
  dlg.OnEvent(CFLoginDlg::kRegisterButton, 0x0101);
  EXPECT_EQ(dlg.PeekState(), 3);
  EXPECT_TRUE(opened.empty());  // entry 1 is empty
  dlg.ShowLoginMessage(nullptr, false);
  dlg.OnEvent(CFLoginDlg::kCancelButton, 0x0101);
  EXPECT_EQ(dlg.TakeState(), 2);
  EXPECT_FALSE(dlg.IsVisible());
}

TEST_F(LoginDlgTest, AWebLaunchStartsAtOkAndStaysHidden) {
  host.webLaunch = true;
  CFLoginDlg dlg(install.Folder());
  dlg.Create();
  EXPECT_EQ(dlg.PeekState(), 1);
  const std::u16string text = u"connecting";
  dlg.ShowLoginMessage(&text, true);
  EXPECT_FALSE(dlg.IsVisible());
  EXPECT_TRUE(host.Has("float:connecting|1"));
}

TEST_F(LoginDlgTest, TheSoftKeyboardBoxFollowsItsFlag) {
  install.Write("LANG/eng/SoftKeyboard.ndt",
                TableBytes(u"<Config>\r\nusable\tTRUE\r\ncount\t2\r\n<Data>\r\n9001\tqwe1\r\n9002\t123\r\n"));
  install.Write("Config/CheckLog.dat", "01");
  CFSoftKeyboardDlg keyboard(install.Folder(), u"eng");
  host.dialogs[595] = &keyboard;
  keyboard.Create();
  ASSERT_TRUE(keyboard.IsUsable());
  CFLoginDlg dlg(install.Folder());
  host.dialogs[33] = &dlg;
  dlg.Create();
  EXPECT_TRUE(dlg.IsSoftKeyboardBoxShown());
  EXPECT_TRUE(dlg.IsSoftKeyboardTicked());
  EXPECT_TRUE(keyboard.IsVisible());
  // Hiding the window unticks the box but keeps the flag for the next showing.
  dlg.ShowLoginMessage(nullptr, false);
  dlg.Hide();
  EXPECT_FALSE(keyboard.IsVisible());
  EXPECT_TRUE(dlg.GetSoftKeyboardFlag());
  EXPECT_EQ(install.Read("Config/CheckLog.dat"), "01");
  dlg.ShowLoginMessage(nullptr, false);
  EXPECT_TRUE(keyboard.IsVisible());
  // Unticking by hand clears the flag.
  dlg.SetSoftKeyboardTicked(false);
  dlg.OnEvent(CFLoginDlg::kSoftKeyboardBox, 0x0401);
  EXPECT_FALSE(dlg.GetSoftKeyboardFlag());
  EXPECT_FALSE(keyboard.IsVisible());
}

}  // namespace
}  // namespace frontendtest
