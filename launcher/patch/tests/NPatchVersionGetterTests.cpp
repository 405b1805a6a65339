#include "launcher/patch/NPatchVersionGetter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "launcher/patch/NPatchVersionGetterHandler.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "net/tests/server/FakeSessionClock.h"
#include "net/tests/server/ScriptedServer.h"
#include "platform/Clock.h"
#include "platform/Socket.h"
#include "platform/Thread.h"

namespace {

std::int32_t ReadInt(const std::uint8_t* p) {
  return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}

// Reads the answers the way the launcher's handler does, checking the
// counts against the message and the record.
class AnswerHandler : public NPatchVersionGetterHandler {
 public:
  std::unique_ptr<cltMsg> MakeVersionRequest(std::int32_t number) override {
    auto message = std::make_unique<cltMsg>();
    message->InitWithInt(4, number);
    return message;
  }
  std::unique_ptr<cltMsg> MakeReserveRequest(std::int32_t number) override {
    auto message = std::make_unique<cltMsg>();
    message->InitWithInt(9, number);
    return message;
  }
  std::uint16_t GetVersionAnswerNumber() override { return 1003; }
  std::uint16_t GetReserveAnswerNumber() override { return 1008; }
  std::int32_t OnVersionAnswer(const std::uint8_t* m, NPatchInfo* info) override {
    if (cltMsg::LengthOf(m) < 732) return 0;
    const std::int32_t count = ReadInt(m + 5);
    if (count < 0 || count > 100) return 0;
    info->nListCount = count;
    for (std::int32_t i = 0; i < count; ++i) info->anListVersion[i] = ReadInt(m + 9 + 4 * i);
    return ReadInt(m + 9 + 4 * count);
  }
  void OnReserveAnswer(const std::uint8_t* m, NPatchInfo* info) override {
    if (cltMsg::LengthOf(m) < 665) return;
    const std::int32_t count = ReadInt(m + 5);
    if (count < 0 || count > 100) return;
    info->nReserveListCount = count;
    for (std::int32_t i = 0; i < count; ++i) info->anReserveListVersion[i] = ReadInt(m + 9 + 4 * i);
  }
  void OnMessage(const std::uint8_t* m) override {
    if (cltMsg::NumberOf(m) == 30000 && cltMsg::LengthOf(m) >= 10) {
      Getter()->Session()->Scrambler()->SetSeeds(m[7], m[9]);
      Getter()->SetGreetingReceived();
      greeted = true;
    }
  }
  void OnPatchInfo(NPatchInfo* info) override {
    delivered = *info;
    ++deliveries;
  }
  void OnNotify(std::int32_t kind, std::int32_t number, std::int32_t) override {
    notices.push_back({kind, number});
  }

  bool greeted = false;
  int deliveries = 0;
  NPatchInfo delivered{};
  std::vector<std::pair<std::int32_t, std::int32_t>> notices;
};

std::vector<std::uint8_t> Answer(std::size_t payloadSize, std::vector<std::int32_t> values) {
  std::vector<std::uint8_t> payload(payloadSize, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (int b = 0; b < 4; ++b) payload[4 * i + b] = static_cast<std::uint8_t>(values[i] >> (8 * b));
  }
  return payload;
}

bool PollUntil(NPatchVersionGetter& getter, const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    getter.Update();
    if (done()) return true;
    platform::SleepMs(10);
  }
  return false;
}

}  // namespace

TEST(NPatchVersionGetter, QueriesVersionsAndReserveAndHandsOnTheRecord) {
  nettest::ScriptedServer server;
  ASSERT_TRUE(server.Start());
  AnswerHandler handler;
  NPatchVersionGetter getter;
  ASSERT_TRUE(getter.Init(&handler));
  EXPECT_FALSE(getter.Init(&handler));
  getter.Request("127.0.0.1", nullptr, server.Port(), 10, 0);
  getter.Update();
  ASSERT_TRUE(server.Accept(3000));
  ASSERT_TRUE(PollUntil(getter, [&] { return getter.GetState() == NPatchVersionGetter::kConnected; }));
  ASSERT_GE(handler.notices.size(), 2u);
  EXPECT_EQ(handler.notices.front(), std::make_pair(0, 0));
  EXPECT_EQ(handler.notices.back(), std::make_pair(2, 0));

  // Without the greeting nothing is sent.
  nettest::DecodedMessage request;
  for (int i = 0; i < 10; ++i) getter.Update();
  EXPECT_FALSE(server.ReceiveMessage(request, 200));

  ASSERT_TRUE(server.SendLoginSeeds(0x21, 0x43));
  ASSERT_TRUE(PollUntil(getter, [&] { return handler.greeted; }));
  getter.Update();  // the request goes out at the poll after the greeting
  ASSERT_TRUE(server.ReceiveMessage(request, 3000));
  EXPECT_EQ(request.number, 4);
  ASSERT_EQ(request.payload.size(), 4u);
  EXPECT_EQ(ReadInt(request.payload.data()), 10);

  // Versions 11 and 12; the 0 behind them asks for the default number.
  ASSERT_TRUE(server.SendMessage(1003, Answer(727, {2, 11, 12, 0})));
  nettest::DecodedMessage reserve;
  for (int i = 0; i < 300 && !server.ReceiveMessage(reserve, 10); ++i) getter.Update();
  EXPECT_EQ(reserve.number, 9);
  ASSERT_EQ(reserve.payload.size(), 4u);
  EXPECT_EQ(ReadInt(reserve.payload.data()), 10);

  ASSERT_TRUE(server.SendMessage(1008, Answer(660, {1, 13})));
  ASSERT_TRUE(PollUntil(getter, [&] { return handler.deliveries == 1; }));
  EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kIdle);
  EXPECT_EQ(handler.delivered.nListCount, 2);
  EXPECT_EQ(handler.delivered.anListVersion[0], 11);
  EXPECT_EQ(handler.delivered.anListVersion[1], 12);
  EXPECT_EQ(handler.delivered.nReserveListCount, 1);
  EXPECT_EQ(handler.delivered.anReserveListVersion[0], 13);
  EXPECT_TRUE(server.WaitClientClosed(3000));
}

namespace {

std::uint16_t DeadPort() {
  platform::SocketStartup();
  platform::TcpSocket probe;
  if (!probe.Listen("127.0.0.1", 0)) return 0;
  return probe.LocalPort();  // nothing listens there once the probe is gone
}

// Connects the getter to the server, greets it and takes the version
// request.
bool ReachRequest(NPatchVersionGetter& getter, nettest::ScriptedServer& server, AnswerHandler& handler) {
  getter.Update();
  if (!server.Accept(3000)) return false;
  if (!PollUntil(getter, [&] { return getter.GetState() == NPatchVersionGetter::kConnected; })) return false;
  if (!server.SendLoginSeeds(0x21, 0x43)) return false;
  nettest::DecodedMessage request;
  for (int i = 0; i < 300; ++i) {
    getter.Update();
    if (server.ReceiveMessage(request, 10)) return request.number == 4;
  }
  return false;
}

}  // namespace

TEST(NPatchVersionGetter, BothAddressesDeadFailAfterTheirTwoConnectTimes) {
  const std::uint16_t port = DeadPort();
  ASSERT_NE(port, 0);
  nettest::FakeSessionClock clock(100000);
  AnswerHandler handler;
  NPatchVersionGetter getter;
  ASSERT_TRUE(getter.Init(&handler));
  getter.Request("127.0.0.1", "127.0.0.1", port, 10, 0);
  std::uint32_t elapsed = 0;
  for (; elapsed <= 2 * NPatchVersionGetter::kConnectTimeMs; elapsed += 50) {
    getter.Update();
    ASSERT_NE(getter.GetState(), NPatchVersionGetter::kFailed) << elapsed;
    ASSERT_NE(getter.GetState(), NPatchVersionGetter::kConnected) << elapsed;
    clock.Advance(50);
  }
  getter.Update();
  EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kFailed);
  ASSERT_FALSE(handler.notices.empty());
  EXPECT_EQ(handler.notices.back(), std::make_pair(NPatchVersionGetterHandler::kNotifyFailed, 0));
  // One connecting notice per half second up to then.
  EXPECT_EQ(handler.notices.front(), std::make_pair(0, 0));
  EXPECT_EQ(handler.notices[handler.notices.size() - 2],
            std::make_pair(0, static_cast<std::int32_t>(2 * NPatchVersionGetter::kConnectTimeMs /
                                                        NPatchVersionGetter::kNoticeStepMs)));
  EXPECT_EQ(handler.deliveries, 0);
}

TEST(NPatchVersionGetter, ASilentServerFailsTheQueryAfterTheAnswerTime) {
  nettest::ScriptedServer server;
  ASSERT_TRUE(server.Start());
  nettest::FakeSessionClock clock(100000);
  AnswerHandler handler;
  NPatchVersionGetter getter;
  ASSERT_TRUE(getter.Init(&handler));
  getter.Request("127.0.0.1", nullptr, server.Port(), 10, 0);
  ASSERT_TRUE(ReachRequest(getter, server, handler));
  // Silent after the version request, then after the reserve request.
  for (bool reserve : {false, true}) {
    if (reserve) {
      getter.Request("127.0.0.1", nullptr, server.Port(), 10, 0);
      ASSERT_TRUE(ReachRequest(getter, server, handler));
      clock.Advance(5000);  // the version answer comes late, but in time
      getter.Update();
      ASSERT_TRUE(server.SendMessage(1003, Answer(727, {1, 11, 0})));
      nettest::DecodedMessage request;
      for (int i = 0; i < 300 && !server.ReceiveMessage(request, 10); ++i) getter.Update();
      ASSERT_EQ(request.number, 9);
    }
    handler.notices.clear();
    clock.Advance(NPatchVersionGetter::kAnswerTimeMs);
    getter.Update();
    EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kConnected) << reserve;
    clock.Advance(1);
    getter.Update();
    EXPECT_EQ(getter.GetState(), NPatchVersionGetter::kFailed) << reserve;
    ASSERT_EQ(handler.notices.size(), 1u);
    EXPECT_EQ(handler.notices[0], std::make_pair(NPatchVersionGetterHandler::kNotifyAnswerTimeout, 0));
    EXPECT_TRUE(server.WaitClientClosed(3000));
    EXPECT_EQ(handler.deliveries, 0);
    server.CloseClient();
    // The engine gives the session back before the next query.
    ASSERT_TRUE(PollUntil(getter, [&] { return !getter.Session()->Busy(); }));
    clock.Advance(1000);
  }
}

TEST(NPatchVersionGetter, AServerClosingBeforeTheReserveAnswerFailsTheQuery) {
  nettest::ScriptedServer server;
  ASSERT_TRUE(server.Start());
  AnswerHandler handler;
  NPatchVersionGetter getter;
  ASSERT_TRUE(getter.Init(&handler));
  getter.Request("127.0.0.1", nullptr, server.Port(), 10, 0);
  ASSERT_TRUE(ReachRequest(getter, server, handler));
  ASSERT_TRUE(server.SendMessage(1003, Answer(727, {1, 11, 0})));
  nettest::DecodedMessage reserve;
  for (int i = 0; i < 300 && !server.ReceiveMessage(reserve, 10); ++i) getter.Update();
  ASSERT_EQ(reserve.number, 9);
  handler.notices.clear();
  server.CloseClient();
  ASSERT_TRUE(PollUntil(getter, [&] { return getter.GetState() == NPatchVersionGetter::kFailed; }));
  ASSERT_EQ(handler.notices.size(), 1u);
  EXPECT_EQ(handler.notices[0], std::make_pair(NPatchVersionGetterHandler::kNotifyFailed, 0));
  EXPECT_EQ(handler.deliveries, 0);
}
