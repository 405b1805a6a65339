#include "mailer/CSMTPConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include <string>
#include <vector>

#include "ScriptedSmtpPeer.h"
#include "TestFolder.h"
#include "mailer/CSMTPAttachment.h"
#include "mailer/CSMTPMessage.h"
#include "mailer/LocalHostName.h"
#include "platform/Clock.h"
#include "platform/appframe/AppSockets.h"

namespace {

using ::testing::ElementsAre;
using Peer = ScriptedSmtpPeer;

constexpr char kUser[] = "reporter@verimonde.test";
constexpr char kPassword[] = "qwertyuio";
// base64 of the two.
constexpr char kUserLine[] = "cmVwb3J0ZXJAdmVyaW1vbmRlLnRlc3Q=";
constexpr char kPasswordLine[] = "cXdlcnR5dWlv";

class CSMTPConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::appframe::InitAppSockets()); }

  static std::vector<Peer::Step> Script(std::vector<Peer::Step> tail) {
    std::vector<Peer::Step> script = Peer::LoginSteps();
    script.insert(script.end(), tail.begin(), tail.end());
    return script;
  }

  static std::string Helo() {
    std::string name = LocalHostName();
    if (name.size() > 100) name.resize(100);
    return "HELO " + (name.empty() ? std::string("localhost") : name);
  }

  static CSMTPMessage Message() {
    CSMTPMessage message;
    message.from = {"From Verlog", "reporter@verimonde.test"};
    message.AddRecipient({"DUMP", "dump@verimonde.test"}, RecipientKind::To);
    message.subject = "Verimonde";
    message.SetText("Verimonde Error Report\n.x\r\n");
    return message;
  }
};

TEST_F(CSMTPConnectionTest, FullDialogue) {
  Peer peer(Script({Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(), Peer::Say("250 ok\r\n"),
                    Peer::Hear(), Peer::Say("354 go ahead\r\n"), Peer::HearData(),
                    Peer::Say("250 queued\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")}));
  const CSMTPMessage message = Message();
  {
    CSMTPConnection connection;
    connection.SetLogin(kUser, kPassword);
    ASSERT_TRUE(connection.Connect("127.0.0.1", peer.Port()));
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(connection.SendMessage(message));
    EXPECT_TRUE(connection.Disconnect());
    EXPECT_FALSE(connection.IsConnected());
  }
  std::string content;
  message.WriteContent([&](std::string_view piece) {
    content.append(piece);
    return true;
  });
  // The Date header is stamped when the message is written: the two writes
  // may fall in different seconds, so it is compared apart.
  const std::regex date("Date: [^\r]*\r\n");
  std::vector<std::string> received = peer.Received();
  for (auto& line : received) line = std::regex_replace(line, date, "Date: -\r\n");
  content = std::regex_replace(content, date, "Date: -\r\n");
  // With no Cc or Bcc there is exactly one RCPT TO.
  EXPECT_THAT(received, ElementsAre(Helo(), "AUTH LOGIN", kUserLine, kPasswordLine,
                                    "MAIL FROM:<reporter@verimonde.test>", "RCPT TO:<dump@verimonde.test>",
                                    "DATA", content + "\r\n.", "QUIT"));
}

TEST_F(CSMTPConnectionTest, RecipientsOfEveryKindInOrder) {
  Peer peer(Script({Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(), Peer::Say("250 ok\r\n"),
                    Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(), Peer::Say("250 ok\r\n"),
                    Peer::Hear(), Peer::Say("354 go\r\n"), Peer::HearData(), Peer::Say("250 queued\r\n"),
                    Peer::Hear(), Peer::Say("221 bye\r\n")}));
  CSMTPMessage message = Message();
  message.AddRecipient({"", "bcc@x.test"}, RecipientKind::Bcc);
  message.AddRecipient({"", "cc@x.test"}, RecipientKind::Cc);
  {
    CSMTPConnection connection;
    connection.SetLogin(kUser, kPassword);
    ASSERT_TRUE(connection.Connect("127.0.0.1", peer.Port()));
    EXPECT_TRUE(connection.SendMessage(message));
  }  // the destructor ends the session with QUIT
  const std::vector<std::string> received = peer.Received();
  ASSERT_EQ(received.size(), 11u);
  EXPECT_EQ(received[5], "RCPT TO:<dump@verimonde.test>");
  EXPECT_EQ(received[6], "RCPT TO:<cc@x.test>");
  EXPECT_EQ(received[7], "RCPT TO:<bcc@x.test>");
  EXPECT_EQ(received[10], "QUIT");
  EXPECT_EQ(received[9].find("bcc@x.test"), std::string::npos) << "Bcc stays out of the header";
}

TEST_F(CSMTPConnectionTest, RefusedStepsOfTheLogin) {
  struct Case {
    const char* name;
    std::vector<Peer::Step> script;
    const char* lastReply;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"greeting other than 220",
       {Peer::Say("554 go away\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")},
       "554 go away",
       {"QUIT"}},
      {"HELO refused",
       {Peer::Say("220 hi\r\n"), Peer::Hear(), Peer::Say("501 bad\r\n"), Peer::Hear(),
        Peer::Say("221 bye\r\n")},
       "501 bad",
       {Helo(), "QUIT"}},
      {"AUTH LOGIN unknown",
       {Peer::Say("220 hi\r\n"), Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(),
        Peer::Say("504 5.5.4 Unrecognized\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")},
       "504 5.5.4 Unrecognized",
       {Helo(), "AUTH LOGIN", "QUIT"}},
      {"wrong password",
       {Peer::Say("220 hi\r\n"), Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(),
        Peer::Say("334 VXNlcm5hbWU6\r\n"), Peer::Hear(), Peer::Say("334 UGFzc3dvcmQ6\r\n"), Peer::Hear(),
        Peer::Say("535 5.7.8 invalid\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")},
       "535 5.7.8 invalid",
       {Helo(), "AUTH LOGIN", kUserLine, kPasswordLine, "QUIT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer peer(c.script);
    CSMTPConnection connection;
    connection.SetLogin(kUser, kPassword);
    EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.GetLastReply(), c.lastReply);
    EXPECT_EQ(peer.Received(), c.heard);
  }
}

TEST_F(CSMTPConnectionTest, RefusedRecipientEndsTheTransferBeforeData) {
  Peer peer(Script({Peer::Hear(), Peer::Say("250 ok\r\n"), Peer::Hear(),
                    Peer::Say("550 5.1.1 Mailbox unavailable\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")}));
  {
    CSMTPConnection connection;
    connection.SetLogin(kUser, kPassword);
    ASSERT_TRUE(connection.Connect("127.0.0.1", peer.Port()));
    EXPECT_FALSE(connection.SendMessage(Message()));
    EXPECT_EQ(connection.GetLastReply(), "550 5.1.1 Mailbox unavailable");
    EXPECT_EQ(connection.GetLastReplyCode(), 550);
    EXPECT_TRUE(connection.IsConnected()) << "a failed transfer leaves the session open";
  }
  const std::vector<std::string> received = peer.Received();
  ASSERT_EQ(received.size(), 7u);
  EXPECT_EQ(received[5], "RCPT TO:<dump@verimonde.test>");
  EXPECT_EQ(received[6], "QUIT");
}

TEST_F(CSMTPConnectionTest, ReplyInPiecesIsCompleteAtItsLineEnd) {
  Peer peer({Peer::Say("2"), Peer::Say("20 re", 300), Peer::Say("ady", 300), Peer::Say("\r", 300),
             Peer::Say("\n", 300), Peer::Hear(), Peer::Say("421 closing\r\n"), Peer::Hear(),
             Peer::Say("221 bye\r\n")});
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
  EXPECT_EQ(connection.GetLastReply(), "421 closing") << "the greeting passed, HELO failed";
}

TEST_F(CSMTPConnectionTest, PauseLongerThanTheTimeOutFailsTheStep) {
  Peer peer({Peer::Say("22"), Peer::Say("0 late\r\n", 2600), Peer::Hear()});
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
  EXPECT_EQ(connection.GetLastReply(), "0 late") << "the late rest is read as QUIT's reply";
  EXPECT_THAT(peer.Received(), ElementsAre("QUIT"));
}

TEST_F(CSMTPConnectionTest, LongReplyIsReadWhole) {
  const std::string reply = "554 " + std::string(5000, 'x');
  Peer peer({Peer::Say(reply.substr(0, 100)), Peer::Say(reply.substr(100) + "\r\n", 100), Peer::Hear(),
             Peer::Say("221 bye\r\n")});
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
  EXPECT_EQ(connection.GetLastReply(), reply);
}

TEST_F(CSMTPConnectionTest, EndlessReplyWithoutLineEndIsCutOff) {
  std::vector<Peer::Step> tail = {Peer::Hear()};
  for (int i = 0; i < 20; ++i) tail.push_back(Peer::Say(std::string(8192, 'y')));
  tail.push_back(Peer::Hang());
  Peer peer(Script(tail));
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  ASSERT_TRUE(connection.Connect("127.0.0.1", peer.Port()));
  EXPECT_FALSE(connection.SendMessage(Message()));
  EXPECT_LE(connection.GetLastReply().size(), CSMTPConnection::kMaxReplyBytes);
  EXPECT_GT(connection.GetLastReply().size(), 60000u);
}

TEST_F(CSMTPConnectionTest, ServerThatClosesFailsAtTheTimeOutNotAtOnce) {
  Peer peer({Peer::Hang()});
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  const std::uint32_t start = platform::TimeGetTime();
  EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
  EXPECT_GE(platform::TimeGetTime() - start, CSMTPConnection::kReplyTimeoutMs);
  EXPECT_EQ(connection.GetLastReply(), "");
}

TEST_F(CSMTPConnectionTest, FirstLineOfAMultiLineReplyCounts) {
  Peer peer({Peer::Say("220 hi\r\n"), Peer::Hear(), Peer::Say("250-first\r\n"), Peer::Hear(),
             Peer::Say("250 second\r\n"), Peer::Hear(), Peer::Say("221 bye\r\n")});
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  EXPECT_FALSE(connection.Connect("127.0.0.1", peer.Port()));
  // The later line answers AUTH LOGIN, with the wrong code.
  EXPECT_EQ(connection.GetLastReply(), "250 second");
  EXPECT_THAT(peer.Received(), ElementsAre(Helo(), "AUTH LOGIN", "QUIT"));
}

TEST_F(CSMTPConnectionTest, RefusedConnectionSendsNothing) {
  CSMTPConnection connection;
  connection.SetLogin(kUser, kPassword);
  platform::TcpSocket probe;
  ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
  const std::uint16_t port = probe.LocalPort();
  probe.Close();
  EXPECT_FALSE(connection.Connect("127.0.0.1", port));
  EXPECT_FALSE(connection.IsConnected());
  EXPECT_FALSE(connection.Disconnect()) << "no session, no QUIT";
  EXPECT_FALSE(connection.Connect("no-such-host.invalid", 2525));
}

}  // namespace
