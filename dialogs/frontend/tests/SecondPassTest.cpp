// The three second-password windows.
#include <gtest/gtest.h>

#include "dialogs/frontend/CFSecondPassConfirmDlg.h"
#include "dialogs/frontend/CFSecondPassInitDlg.h"
#include "dialogs/frontend/CFSecondPassRegistDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/tests/FrontEndTestSupport.h"
#include "platform/LittleEndian.h"

namespace frontendtest {
namespace {

std::u16string Field(const std::vector<std::uint8_t>& p, std::size_t at, std::size_t units) {
  std::u16string out;
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p.data() + at + 2 * i));
    if (c == 0) break;
    out.push_back(c);
  }
  return out;
}

class SecondPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFrontEndTexts();
    frontend::SetHost(&host);
  }
  void TearDown() override { frontend::SetHost(nullptr); }
  RecordingHost host;
};

TEST_F(SecondPassTest, TheConfirmationTakesFourDigitsAndSendsThem) {
  CFSecondPassConfirmDlg dlg;
  dlg.Create();
  dlg.OnEvent(CFSecondPassConfirmDlg::kBackspaceKey, 0x0101);  // nothing to remove
  EXPECT_EQ(dlg.GetDigits(), u"");
  for (int d : {1, 9, 0, 7, 5}) dlg.OnEvent(CFSecondPassConfirmDlg::kFirstDigitKey + d, 0x0101);
  EXPECT_EQ(dlg.GetDigits(), u"1907");  // the fifth is ignored
  EXPECT_EQ(dlg.GetStars(), u" ****");
  EXPECT_TRUE(dlg.IsConfirmEnabled());
  dlg.OnEvent(CFSecondPassConfirmDlg::kBackspaceKey, 0x0101);
  EXPECT_FALSE(dlg.IsConfirmEnabled());
  dlg.OnEvent(CFSecondPassConfirmDlg::kFirstDigitKey + 3, 0x0101);
  host.loginUp = false;
  dlg.OnEvent(CFSecondPassConfirmDlg::kConfirmButton, 0x0101);
  EXPECT_TRUE(host.sent.empty());
  host.loginUp = true;
  host.provider = 10;
  dlg.OnEvent(CFSecondPassConfirmDlg::kConfirmButton, 0x0101);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].number, 20000);
  EXPECT_EQ(host.sent[0].payload.size() + 5, 46u);
  EXPECT_EQ(host.sent[0].payload[0], 10);
  EXPECT_EQ(Field(host.sent[0].payload, 1, 20), u"1903");
}

TEST_F(SecondPassTest, RegistrationKeysMoveBetweenTheBuffers) {
  CFSecondPassRegistDlg dlg;
  dlg.Create();
  dlg.Open();
  for (int d : {1, 2, 3, 4, 5}) dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + d, 0x0101);
  EXPECT_EQ(dlg.GetBuffer(0), u"1234");
  EXPECT_EQ(dlg.GetBuffer(1), u"5");
  EXPECT_EQ(dlg.GetTarget(), 1);
  // A digit on the second buffer while the first has three: back, dropped.
  dlg.OnEvent(CFSecondPassRegistDlg::kFirstBuffer, 0x0101);
  dlg.OnEvent(CFSecondPassRegistDlg::kBackspaceKey, 0x0101);
  dlg.OnEvent(CFSecondPassRegistDlg::kSecondBuffer, 0x0101);
  dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + 8, 0x0101);
  EXPECT_TRUE(host.Has("float:N519|1"));
  EXPECT_EQ(dlg.GetTarget(), 0);
  EXPECT_EQ(dlg.GetBuffer(0), u"123");
  EXPECT_EQ(dlg.GetBuffer(1), u"5");
}

TEST_F(SecondPassTest, RegistrationChecksThenSendsTheHintText) {
  struct Case {
    std::u16string first;
    std::u16string second;
    const char* notice;
  };
  const Case cases[] = {{u"", u"", "notice:M551|M382"},
                        {u"1234", u"", "notice:M551|M383"},
                        {u"1234", u"1235", "notice:M551|M383"}};
  for (const Case& c : cases) {
    CFSecondPassRegistDlg dlg;
    dlg.Create();
    dlg.Open();
    for (char16_t d : c.first) dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + (d - u'0'), 0x0101);
    dlg.OnEvent(CFSecondPassRegistDlg::kSecondBuffer, 0x0101);
    for (char16_t d : c.second) dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + (d - u'0'), 0x0101);
    host.lines.clear();
    dlg.OnEvent(CFSecondPassRegistDlg::kRegisterButton, 0x0101);
    EXPECT_TRUE(host.Has(c.notice)) << c.notice;
    EXPECT_TRUE(host.sent.empty());
  }
  // A hint without a text.
  {
    CFSecondPassRegistDlg dlg;
    dlg.Create();
    dlg.Open();
    for (int d : {1, 1, 1, 1, 1, 1, 1, 1}) dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + d, 0x0101);
    dlg.SelectHint(7);
    EXPECT_FALSE(dlg.IsRegisterEnabled());
    host.lines.clear();
    dlg.OnEvent(CFSecondPassRegistDlg::kRegisterButton, 0x0101);
    EXPECT_TRUE(host.Has("notice:M551|M381"));
    EXPECT_TRUE(host.sent.empty());
  }
  for (bool loginUp : {true, false}) {
    host.sent.clear();
    host.loginUp = loginUp;
    CFSecondPassRegistDlg dlg;
    dlg.Create();
    dlg.Open();
    for (int d : {4, 3, 2, 1, 4, 3, 2, 1}) dlg.OnEvent(CFSecondPassRegistDlg::kFirstDigitKey + d, 0x0101);
    dlg.SelectHint(2);
    EXPECT_TRUE(dlg.IsRegisterEnabled());
    dlg.OnEvent(CFSecondPassRegistDlg::kRegisterButton, 0x0101);
    ASSERT_EQ(host.sent.size(), 1u);
    const SentMessage& m = host.sent[0];
    if (loginUp) {
      EXPECT_EQ(m.number, 20002);
      EXPECT_EQ(m.payload.size() + 5, 302u);
      EXPECT_EQ(Field(m.payload, 1, 20), u"4321");
      EXPECT_EQ(Field(m.payload, 41, 128), u"I710");
    } else {
      EXPECT_TRUE(m.game);
      EXPECT_EQ(m.number, 397);
      EXPECT_EQ(m.payload.size(), 296u);
      EXPECT_EQ(Field(m.payload, 0, 20), u"4321");
      EXPECT_EQ(Field(m.payload, 40, 128), u"I710");
    }
    EXPECT_FALSE(dlg.IsVisible());
  }
}

TEST_F(SecondPassTest, TheResetBoxesTakeWhatTheRequestCarries) {
  CFSecondPassInitDlg dlg;
  dlg.Create();
  const std::u16string typed[5] = {u"0101", u"23456", u"78901", u"8001011", u"12345678"};
  const std::u16string kept[5] = {u"010", u"2345", u"7890", u"800101", u"1234567"};
  for (int i = 0; i < 5; ++i) {
    dlg.SetBoxText(i, typed[i]);
    EXPECT_EQ(dlg.GetBoxText(i), kept[i]) << i;
    // A full box moves the focus on.
    EXPECT_EQ(dlg.GetFocus(),
              i < 4 ? CFSecondPassInitDlg::kFirstBox + i + 1 : CFSecondPassInitDlg::kInitialiseButton);
  }
  dlg.SelectCarrier(1);
  dlg.OnEvent(CFSecondPassInitDlg::kInitialiseButton, 0x0101);
  EXPECT_TRUE(host.Has("box:I1162|M574"));
  EXPECT_FALSE(dlg.IsInputEnabled());
  const auto request = dlg.GetPendingRequest();
  ASSERT_EQ(request.size() + 5, 64u);
  EXPECT_EQ(request[0], 2);
  // Every character kept goes out: nothing typed within the limits is lost.
  const std::size_t at[5] = {1, 9, 19, 29, 43};
  const std::size_t units[5] = {4, 5, 5, 7, 8};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Field(request, at[i], units[i]), kept[i]) << i;
  // No: the fields come back with their texts.
  dlg.OnMsgBoxResult(false, 0, nullptr, 0);
  EXPECT_TRUE(dlg.IsInputEnabled());
  EXPECT_TRUE(host.sent.empty());
  EXPECT_EQ(dlg.GetBoxText(3), kept[3]);
  // Yes: sent and closed.
  dlg.OnEvent(CFSecondPassInitDlg::kFirstBox, 0x0601);
  dlg.OnMsgBoxResult(true, 0, nullptr, 0);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].number, 20004);
  EXPECT_EQ(host.sent[0].payload, request);
  EXPECT_TRUE(host.Has("close:50"));
}

}  // namespace
}  // namespace frontendtest
