// Helper questions and answers: the question's life with its resend and
// give-up, requests and answers held in order, the client messages byte
// by byte, the minimap button and the server messages' layouts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/services/IHelperHost.h"
#include "ui/services/cltHelperManager.h"

namespace {

struct SentMsg {
  std::uint16_t number;
  std::vector<std::uint8_t> payload;
};

class FakeHelperHost : public IHelperHost {
 public:
  void SendMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) override {
    sent.push_back({number, std::vector<std::uint8_t>(payload, payload + size)});
  }
  std::uint32_t GetFrameTime() const override { return now; }
  void ShowNotice(int key) override { notices.push_back(key); }
  void PushEffectSound(int effect) override { sounds.push_back(effect); }
  bool IsDialogShown(int id) override { return shown.count(id) != 0; }
  void CloseDialog(int id) override { closed.push_back(id); }
  void RefreshDialogList(int id) override { refreshed.push_back(id); }
  void SetHelperButtonState(int state) override { button = state; }

  std::uint32_t now = 1000;
  std::vector<SentMsg> sent;
  std::vector<int> notices, sounds, closed, refreshed;
  std::set<int> shown;
  int button = 0;
};

std::int32_t I32At(const std::vector<std::uint8_t>& payload, std::size_t messageOffset) {
  const std::size_t o = messageOffset - 5;
  return static_cast<std::int32_t>(payload[o] | (payload[o + 1] << 8) | (payload[o + 2] << 16) |
                                   (static_cast<std::uint32_t>(payload[o + 3]) << 24));
}

// The text of a field and a check that everything after it up to the field's end is zero.
std::u16string TextAt(const std::vector<std::uint8_t>& payload, std::size_t messageOffset,
                      std::size_t chars) {
  std::u16string text;
  const std::size_t o = messageOffset - 5;
  std::size_t i = 0;
  for (; i < chars; ++i) {
    const auto c = static_cast<char16_t>(payload[o + 2 * i] | (payload[o + 2 * i + 1] << 8));
    if (c == 0) break;
    text += c;
  }
  for (; i < chars; ++i) {
    EXPECT_EQ(payload[o + 2 * i], 0) << "at " << messageOffset + 2 * i;
    EXPECT_EQ(payload[o + 2 * i + 1], 0);
  }
  return text;
}

void PutI32(std::vector<std::uint8_t>& message, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    message[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}
void PutText(std::vector<std::uint8_t>& message, std::size_t offset, const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    message[offset + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
    message[offset + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
  }
}

TEST(HelperManager, ConstructionClosesTheThreeWindows) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  EXPECT_EQ(host.closed, (std::vector<int>{380, 381, 382}));
  EXPECT_EQ(host.button, 1);
  EXPECT_EQ(manager.GetAnswerCount(), 0);
  EXPECT_EQ(manager.GetRequestCount(), 0);
}

TEST(HelperManager, QuestionIsResentOnceThenGivenUp) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  manager.SetQuestionText(u"where is the bank");
  manager.StartWaiting(11, 0, 33);
  EXPECT_EQ(manager.m_nWaiting, 1);
  EXPECT_EQ(manager.m_nAttempts, 1);

  host.now = 1000 + 30000;  // not more than 30 s yet
  manager.Action();
  EXPECT_TRUE(host.sent.empty());

  host.now = 1000 + 30001;
  manager.Action();
  ASSERT_EQ(host.sent.size(), 1u);
  const SentMsg& resend = host.sent[0];
  EXPECT_EQ(resend.number, 1041);
  ASSERT_EQ(resend.payload.size(), 816u);
  EXPECT_EQ(I32At(resend.payload, 5), 11);
  EXPECT_EQ(I32At(resend.payload, 9), 0);
  EXPECT_EQ(I32At(resend.payload, 13), 33);
  EXPECT_EQ(I32At(resend.payload, 17), 2);
  EXPECT_EQ(TextAt(resend.payload, 21, 400), u"where is the bank");
  EXPECT_EQ(manager.m_nWaiting, 0);
  EXPECT_EQ(manager.m_uSentTime, 0u);

  // Waiting has ended: nothing more until the server starts it again.
  host.now += 100000;
  manager.Action();
  EXPECT_EQ(host.sent.size(), 1u);

  manager.StartWaiting(11, 0, 33);
  EXPECT_EQ(manager.m_nAttempts, 2);
  host.now += 30001;
  manager.Action();
  ASSERT_EQ(host.sent.size(), 2u);
  EXPECT_EQ(host.sent[1].number, 1043);
  ASSERT_EQ(host.sent[1].payload.size(), 800u);
  EXPECT_EQ(TextAt(host.sent[1].payload, 5, 400), u"where is the bank");
  EXPECT_EQ(host.notices, std::vector<int>{615});
  EXPECT_EQ(manager.m_nAttempts, 0);
  EXPECT_EQ(manager.m_PendingQuestion[0], 0);
  EXPECT_EQ(manager.m_SentQuestion[0], 0);
}

TEST(HelperManager, GiveUpWithoutSentQuestionSendsThePendingOne) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  manager.SetQuestionText(u"typed only");
  manager.GiveUp();
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(TextAt(host.sent[0].payload, 5, 400), u"typed only");
}

TEST(HelperManager, TextsAreCutToTheirFields) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  const std::u16string longText(450, u'q');
  manager.SetQuestionText(longText.c_str());
  EXPECT_EQ(std::u16string(manager.m_PendingQuestion), longText.substr(0, 399));
  manager.AddRequest(5, std::u16string(30, u'n').c_str(), longText.c_str());
  EXPECT_EQ(std::u16string(manager.GetRequest(0).name), std::u16string(23, u'n'));
  EXPECT_EQ(std::u16string(manager.GetRequest(0).question), longText.substr(0, 399));
}

TEST(HelperManager, RequestsAreHeldAnsweredAndRemovedInOrder) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  manager.AddRequest(1, u"ann", u"q1");
  manager.AddRequest(2, u"bob", u"q2");
  manager.AddRequest(3, u"cid", u"q3");
  manager.AddRequest(4, u"dan", u"q4");  // a fourth is dropped
  manager.AddRequest(5, nullptr, u"q5");
  EXPECT_EQ(manager.GetRequestCount(), 3);
  EXPECT_EQ(host.sounds, (std::vector<int>{6, 6, 6}));

  for (int bad : {-1, 3, 7}) manager.AnswerRequest(bad, u"x");
  EXPECT_TRUE(host.sent.empty());

  manager.AnswerRequest(1, u"the answer");
  ASSERT_EQ(host.sent.size(), 1u);
  const SentMsg& msg = host.sent[0];
  EXPECT_EQ(msg.number, 1044);
  ASSERT_EQ(msg.payload.size(), 1652u);
  EXPECT_EQ(I32At(msg.payload, 5), 2);
  EXPECT_EQ(TextAt(msg.payload, 9, 24), u"bob");
  EXPECT_EQ(TextAt(msg.payload, 57, 400), u"q2");
  EXPECT_EQ(TextAt(msg.payload, 857, 400), u"the answer");
  ASSERT_EQ(manager.GetRequestCount(), 2);
  EXPECT_EQ(manager.GetRequest(0).id, 1);
  EXPECT_EQ(manager.GetRequest(1).id, 3);
  EXPECT_EQ(manager.GetRequest(2).id, 0);

  // Only held requests can be answered: the count never drops below zero.
  manager.AnswerRequest(0, u"a");
  manager.AnswerRequest(0, u"b");
  manager.AnswerRequest(0, u"c");
  EXPECT_EQ(host.sent.size(), 3u);
  EXPECT_EQ(manager.GetRequestCount(), 0);
}

TEST(HelperManager, AnswersAreHeldRatedAndRemovedInOrder) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  for (int i = 1; i <= 7; ++i) {
    const std::u16string name = u"helper" + std::u16string(1, static_cast<char16_t>(u'0' + i));
    manager.AddAnswer(i * 10, name.c_str(), u"q", u"a");
  }
  EXPECT_EQ(manager.GetAnswerCount(), 6);  // a seventh is dropped
  manager.AddAnswer(99, u"n", u"q", nullptr);
  EXPECT_EQ(manager.GetAnswerCount(), 6);

  manager.RateAnswer(0, 1);
  ASSERT_EQ(host.sent.size(), 1u);
  const SentMsg& msg = host.sent[0];
  EXPECT_EQ(msg.number, 1046);
  ASSERT_EQ(msg.payload.size(), 56u);
  EXPECT_EQ(I32At(msg.payload, 5), 10);
  EXPECT_EQ(TextAt(msg.payload, 9, 24), u"helper1");
  EXPECT_EQ(msg.payload[57 - 5], 1);
  EXPECT_EQ(msg.payload[58 - 5], 0);
  EXPECT_EQ(msg.payload[60 - 5], 0);
  ASSERT_EQ(manager.GetAnswerCount(), 5);
  EXPECT_EQ(manager.GetAnswer(0).id, 20);
  EXPECT_EQ(manager.GetAnswer(1).id, 30);
  EXPECT_EQ(manager.GetAnswer(5).id, 0);

  for (int bad : {-1, 5, 6}) manager.RateAnswer(bad, 1);
  EXPECT_EQ(host.sent.size(), 1u);
}

TEST(HelperManager, OpenWindowsRefreshTheirLists) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  manager.AddRequest(1, u"a", u"q");
  manager.AddAnswer(1, u"a", u"q", u"x");
  EXPECT_TRUE(host.refreshed.empty());
  host.shown = {381, 382};
  manager.AddRequest(2, u"b", u"q");
  manager.AddAnswer(2, u"b", u"q", u"y");
  EXPECT_EQ(host.refreshed, (std::vector<int>{381, 382}));
}

TEST(HelperManager, ButtonStateFollowsWaitingEntriesAndOpenWindows) {
  struct Case {
    bool requests, answerShown, answers, helperShown;
    int state;
  };
  const Case cases[] = {
      {true, false, false, false, 3},  {true, false, true, false, 3}, {true, false, true, true, 3},
      {true, true, true, false, 2},    {true, true, true, true, 1},   {true, true, false, false, 1},
      {false, false, true, false, 2},  {false, true, true, false, 2}, {false, false, true, true, 1},
      {false, false, false, false, 1}, {false, true, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.requests << c.answerShown << c.answers << c.helperShown);
    FakeHelperHost host;
    cltHelperManager manager(&host);
    if (c.answerShown) host.shown.insert(381);
    if (c.helperShown) host.shown.insert(382);
    if (c.requests) manager.AddRequest(1, u"a", u"q");
    if (c.answers) manager.AddAnswer(1, u"a", u"q", u"x");
    manager.UpdateButtons();
    EXPECT_EQ(host.button, c.state);
  }
}

TEST(HelperManager, HelpersFoundMessage) {
  struct Case {
    std::int32_t count;
    bool waits;
    std::vector<int> notices;
    std::size_t sent;
  };
  const Case cases[] = {{-1, false, {592}, 0}, {0, false, {615}, 1}, {2, true, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FakeHelperHost host;
    cltHelperManager manager(&host);
    manager.SetQuestionText(u"q");
    std::vector<std::uint8_t> message(21, 0);
    PutI32(message, 5, 7);
    PutI32(message, 9, 8);
    PutI32(message, 13, 0);
    PutI32(message, 17, c.count);
    EXPECT_TRUE(manager.OnHelpersFoundMsg(message.data(), message.size()));
    EXPECT_EQ(manager.m_nWaiting, c.waits ? 1 : 0);
    EXPECT_EQ(host.notices, c.notices);
    EXPECT_EQ(host.sent.size(), c.sent);
    if (c.waits) {
      EXPECT_EQ(manager.m_HelperIds, (std::array<std::int32_t, 3>{7, 8, 0}));
      EXPECT_EQ(std::u16string(manager.m_SentQuestion), u"q");
      EXPECT_EQ(manager.m_uSentTime, host.now);
    }
    EXPECT_FALSE(manager.OnHelpersFoundMsg(message.data(), 20));
  }
}

TEST(HelperManager, RequestAndAnswerMessagesAreReadByLayout) {
  FakeHelperHost host;
  cltHelperManager manager(&host);
  std::vector<std::uint8_t> message(1657, 0);
  PutI32(message, 5, 4242);
  PutText(message, 9, u"asker");
  PutText(message, 57, u"how?");
  PutText(message, 857, u"like this");

  EXPECT_FALSE(manager.OnRequestMsg(message.data(), 856));
  EXPECT_TRUE(manager.OnRequestMsg(message.data(), 857));
  ASSERT_EQ(manager.GetRequestCount(), 1);
  EXPECT_EQ(manager.GetRequest(0).id, 4242);
  EXPECT_EQ(std::u16string(manager.GetRequest(0).name), u"asker");
  EXPECT_EQ(std::u16string(manager.GetRequest(0).question), u"how?");

  EXPECT_FALSE(manager.OnAnswerMsg(message.data(), 1656));
  EXPECT_TRUE(manager.OnAnswerMsg(message.data(), 1657));
  ASSERT_EQ(manager.GetAnswerCount(), 1);
  EXPECT_EQ(std::u16string(manager.GetAnswer(0).answer), u"like this");

  // Texts without a terminator stop at the end of their fields.
  std::vector<std::uint8_t> full(1657, 0x41);
  EXPECT_TRUE(manager.OnAnswerMsg(full.data(), full.size()));
  EXPECT_EQ(std::u16string(manager.GetAnswer(1).name).size(), 23u);
  EXPECT_EQ(std::u16string(manager.GetAnswer(1).answer).size(), 399u);
}

}  // namespace
