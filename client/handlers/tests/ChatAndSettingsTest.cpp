// Chat lines, the chat window's masks, whispers, world settings, the
// server's quit and the system-information answers.
#include "client/ProcessGlobals.h"
#include "client/handlers/tests/HandlerFixture.h"
#include "platform/LittleEndian.h"
#include "platform/Text.h"
#include "presentation/cltTextMotion.h"

namespace handlertest {
namespace {

using L = std::vector<std::string>;

std::vector<std::uint8_t> ChatPayload(std::int16_t nameLength, std::int16_t kind, const std::u16string& text,
                                      std::uint8_t asNotice = 0) {
  logintest::Payload p(534);
  p.U16(2, 55).U16(4, static_cast<std::uint16_t>(nameLength)).U16(6, static_cast<std::uint16_t>(kind));
  p.U8(20, asNotice).Text(22, text);
  return p.Bytes();
}

class ChatAndSettingsTest : public HandlerFixture {};

TEST_F(ChatAndSettingsTest, ChatNameLengthMustBe0To23) {
  const std::u16string name23(23, u'n');
  struct Case {
    std::int16_t length;
    std::size_t lines;
  };
  for (const Case c : {Case{23, 1}, Case{0, 1}, Case{24, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.length);
    auto* chat = ExistingWindow(4);
    const std::size_t before = chat != nullptr ? chat->CountCalls("AddChatText") : 0;
    Receive(274, ChatPayload(c.length, 0, name23 + u"hello"));
    chat = ExistingWindow(4);
    const std::size_t after = chat != nullptr ? chat->CountCalls("AddChatText") : 0;
    EXPECT_EQ(after - before, c.lines);
  }
  EXPECT_TRUE(ExistingWindow(4)->HasCall("AddChatText 0 55 " + std::string(23, 'n') + "|hello"));
}

TEST_F(ChatAndSettingsTest, PartyChatOutsideThePartyStillHonoursTheNoticeFlag) {
  Receive(274, ChatPayload(2, 9, u"Bohi there", 1));
  EXPECT_EQ(ExistingWindow(4) == nullptr ? 0u : ExistingWindow(4)->CountCalls("AddChatText"), 0u);
  EXPECT_EQ(Lines(), L{"0:hi there"});
}

TEST_F(ChatAndSettingsTest, FilterMasksOfZeroTurnEverythingOn) {
  logintest::Payload p(8);
  p.I32(0, 0b101).I32(4, 0b10);
  Receive(282, p.Bytes());
  cltHandlerWindow* chat = ExistingWindow(4);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->GetValue("channel0"), 1);
  EXPECT_EQ(chat->GetValue("channel1"), 0);
  EXPECT_EQ(chat->GetValue("channel2"), 1);
  EXPECT_EQ(chat->GetValue("tab0"), 0);
  EXPECT_EQ(chat->GetValue("tab1"), 1);
  Receive(282, logintest::Payload(8).Bytes());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(chat->GetValue("channel" + std::to_string(i)), 1) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(chat->GetValue("tab" + std::to_string(i)), 1) << i;
}

TEST_F(ChatAndSettingsTest, WhisperExtraTextIsReadWithinThePayload) {
  // Three and a half characters of extra text: three are read.
  logintest::Payload p(578 + 5);
  p.I32(4, 9).Text(8, u"Peer").Text(64, u"psst").Text(576, u"xyz").U8(582, 'w');
  Receive(286, p.Bytes());
  cltHandlerWindow* room = ExistingWindow(58);
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->HasCall("ReceiveWhisper 1 9 Peer|psst|xyz")) << room->Calls().back();
  // A peer that was not found: the notice box.
  Receive(287, logintest::Payload(268).Bytes());
  EXPECT_TRUE(front.Has("notify:M194|M195")) << front.lines.back();
}

TEST_F(ChatAndSettingsTest, WorldSettingsOfAnotherServiceCodeChangeNothing) {
  Receive(343, WorldSettingsPayload(kServiceCode + 1, 8));
  EXPECT_FALSE(client->GetWorldSettings().received);
  EXPECT_EQ(client->GetServerClock()[0], 0);
  client->SetLoginServiceCode(kServiceCode + 1);
  Receive(343, WorldSettingsPayload(kServiceCode, 8));
  EXPECT_FALSE(client->GetWorldSettings().received);
  client->SetLoginServiceCode(kServiceCode);
  Receive(343, WorldSettingsPayload(kServiceCode, 8));
  const auto& w = client->GetWorldSettings();
  EXPECT_TRUE(w.received);
  EXPECT_EQ(w.worldValue, 9);
  EXPECT_EQ(w.values[6], 106);
  EXPECT_EQ(w.serviceFlags, 8u);
  EXPECT_EQ(client->GetServerClock()[0], 2026);
}

TEST_F(ChatAndSettingsTest, QuitWhileInactiveEndsAtTheNextCheck) {
  Receive(337, {});
  EXPECT_EQ(g_dwQuitRequestTime, now);
  client->SetWindowActive(false);
  Receive(337, {});
  EXPECT_EQ(g_dwQuitRequestTime, 1u);
  // The main loop's check: more than 2000 ms past the stamp.
  EXPECT_GT(client->GetFrameTime() - g_dwQuitRequestTime, 2000u);
}

TEST_F(ChatAndSettingsTest, SystemInformationAnswers) {
  cltClient::SystemReport report;
  report.os = u"Windows";
  report.cpu = std::u16string(200, u'c');
  report.cpuMhz = 3000;
  report.cpuCount = 4;
  report.totalMb = 8192;
  report.availableMb = 4096;
  report.adapter = u"Adapter";
  report.driver = {1, 2, 3, 4};
  client->SetSystemReportSource([&] { return report; });
  client->SetShaderProfileSource([] { return std::make_pair(std::string("vs_3_0"), std::string("ps_3_0")); });
  logintest::Payload ask(4);
  ask.I32(0, 31337);
  Receive(751, ask.Bytes());
  Receive(1407, {});
  ASSERT_EQ(client->SentNumbers(), (std::vector<std::uint16_t>{752, 1406}));
  const auto& sys = client->sent[0];
  ASSERT_EQ(sys.size(), 5u + 804u);
  EXPECT_EQ(platform::le::ReadI32(sys.data() + 5), 31337);
  EXPECT_EQ(platform::le::ReadI32(sys.data() + 9 + 512), 3000);
  EXPECT_EQ(platform::le::ReadU16(sys.data() + 9 + 256 + 2 * 126), u'c');
  EXPECT_EQ(platform::le::ReadU16(sys.data() + 9 + 256 + 2 * 127), 0);
  EXPECT_EQ(platform::le::ReadI32(sys.data() + 9 + 784 + 12), 4);
  const auto& shader = client->sent[1];
  ASSERT_EQ(shader.size(), 5u + 768u);
  EXPECT_EQ(platform::le::ReadU16(shader.data() + 5), u'v');
  EXPECT_EQ(platform::le::ReadU16(shader.data() + 5 + 256), u'p');
  EXPECT_EQ(platform::le::ReadU16(shader.data() + 5 + 512), u'A');

  // The report sent back is shown with an empty title.
  std::vector<std::uint8_t> shown(800);
  cltClient::WriteSystemReport(report, shown.data());
  Receive(753, shown);
  ASSERT_FALSE(front.lines.empty());
  EXPECT_EQ(front.lines.back().rfind("notify:|OS : Windows\r\nCPU : ccc", 0), 0u) << front.lines.back();
}

}  // namespace
}  // namespace handlertest
