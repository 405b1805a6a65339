#include "net/ITZSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSocketApi.h"
#include "net/ITZWinsock.h"
#include "net/ITZWinsock_DefaultProcedure.h"
#include "platform/Text.h"

namespace {

std::atomic<std::uint32_t> g_now{100000};
std::uint32_t FakeNow() { return g_now.load(); }

// Stands in for the system's connect: every call gives the scripted error.
class ScriptedConnect : public ITZWinsock_DefaultProcedure {
 public:
  int error = ITZWinsock::kErrWouldBlock;  // 0: connected
  int calls = 0;
  int Connect(ITZWinsock::SocketHandle, const ITZWinsock::SockAddrIn*, int) override {
    ++calls;
    if (error == 0) return 0;
    ITZSocketApi::SetLastError(error);
    return ITZWinsock::kSocketError;
  }
};

class ITZSessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::uint16_t version = 0;
    ASSERT_EQ(ITZSocketApi::Startup(version), 0);
  }
  void SetUp() override {
    g_now = 100000;
    ITZSession::SetTickSource(&FakeNow);
    auto procedure = std::make_unique<ScriptedConnect>();
    connect_ = procedure.get();
    previous_ = ITZWinsock::SetProcedure(std::move(procedure));
    ASSERT_TRUE(session_.InitRings(65000, 1000, 0));
    ASSERT_TRUE(session_.SetAddress("127.0.0.1", 5300));
  }
  void TearDown() override {
    session_.CloseLocked();
    ITZWinsock::SetProcedure(std::move(previous_));
    ITZSession::SetTickSource(nullptr);
  }

  ITZSession session_;
  ScriptedConnect* connect_ = nullptr;
  std::unique_ptr<ITZWinsock::Procedure> previous_;
};

TEST(ITZSessionState, ClosingIsNeverRequestedOfAnIdleSession) {
  struct Case {
    std::int32_t from, request, expected;
  };
  const Case cases[] = {
      {0, 3, 0}, {1, 3, 3}, {2, 3, 3}, {3, 0, 0}, {0, 1, 1}, {1, 2, 2}, {2, 0, 0},
  };
  for (const Case& c : cases) {
    ITZSession session;
    session.SetState(c.from);
    session.SetState(c.request);
    EXPECT_EQ(session.GetState(), c.expected) << c.from << " -> " << c.request;
  }
}

TEST(ITZSessionAddress, ReadsDottedAddressesAndResolvesNames) {
  std::uint16_t version = 0;
  ASSERT_EQ(ITZSocketApi::Startup(version), 0);
  ITZSession session;
  ASSERT_EQ(session.SetAddress("10.1.2.3", 5319), 1);
  const ITZWinsock::SockAddrIn& a = session.Address();
  EXPECT_EQ(a.family, ITZWinsock::kFamilyIPv4);
  EXPECT_EQ(a.address[0], 10);
  EXPECT_EQ(a.address[3], 3);
  EXPECT_EQ(a.port[0], 5319 >> 8);
  EXPECT_EQ(a.port[1], 5319 & 0xFF);
  EXPECT_STREQ(session.HostText(), "10.1.2.3");
  EXPECT_EQ(std::u16string(session.HostTextW()), u"10.1.2.3");
  EXPECT_EQ(session.Port(), 5319);

  ASSERT_EQ(session.SetAddress("localhost", 80), 1);
  EXPECT_EQ(session.Address().address[0], 127);
  EXPECT_EQ(session.SetAddress("no-such-host.invalid", 80), 0);

  // A host text longer than 255 characters is cut.
  const std::string longName(300, '1');
  session.SetAddress(longName.c_str(), 1);
  EXPECT_EQ(std::string(session.HostText()).size(), 255u);
}

TEST_F(ITZSessionTest, ConnectStaysPendingUntilTheSystemReportsItConnected) {
  for (int error : {ITZWinsock::kErrWouldBlock, ITZWinsock::kErrAlready, ITZWinsock::kErrInvalid}) {
    connect_->error = error;
    EXPECT_EQ(session_.TryConnect(), 0) << error;
    EXPECT_TRUE(session_.IsConnecting());
    EXPECT_NE(session_.Socket(), ITZWinsock::kInvalidSocket);
  }
  // While connecting, a new address is not taken.
  EXPECT_EQ(session_.SetAddress("10.9.9.9", 1), 1);
  EXPECT_STREQ(session_.HostText(), "127.0.0.1");
  connect_->error = ITZWinsock::kErrIsConn;
  EXPECT_EQ(session_.TryConnect(), 1);
  EXPECT_FALSE(session_.IsConnecting());
  EXPECT_EQ(connect_->calls, 4);
}

TEST_F(ITZSessionTest, AnAttemptPendingForSevenSecondsClosesTheSocket) {
  EXPECT_EQ(session_.TryConnect(), 0);
  g_now += 6999;
  EXPECT_EQ(session_.TryConnect(), 0);
  EXPECT_NE(session_.Socket(), ITZWinsock::kInvalidSocket);
  g_now += 1;
  EXPECT_EQ(session_.TryConnect(), 0);
  EXPECT_EQ(session_.Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_FALSE(session_.IsConnecting());
  EXPECT_EQ(session_.LastCloseTime(), g_now.load());
  EXPECT_EQ(connect_->calls, 2);
}

TEST_F(ITZSessionTest, NoNewSocketWithin600MsOfAClose) {
  connect_->error = ITZWinsock::kErrConnRefused;
  EXPECT_EQ(session_.TryConnect(), 0);  // refused: closed at once
  EXPECT_EQ(session_.Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_EQ(connect_->calls, 1);
  connect_->error = 0;
  g_now += 599;
  EXPECT_EQ(session_.TryConnect(), 0);
  EXPECT_EQ(session_.Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_EQ(connect_->calls, 1);
  g_now += 1;
  EXPECT_EQ(session_.TryConnect(), 1);
  EXPECT_EQ(connect_->calls, 2);
}

TEST_F(ITZSessionTest, AttachAndCloseMoveTheStateAndClearTheRings) {
  connect_->error = 0;
  ASSERT_EQ(session_.TryConnect(), 1);
  std::uint8_t* pointer = nullptr;
  std::int32_t room = 0;
  session_.RecvRing()->GetWritable(pointer, room);
  pointer[0] = 2;
  pointer[1] = 0;
  session_.RecvRing()->Append(2);
  ASSERT_EQ(session_.RecvRing()->Count(), 1);

  g_now += 5;
  EXPECT_EQ(session_.Attach(session_.Socket(), session_.Address()), 1);
  EXPECT_EQ(session_.GetState(), ITZSession::kConnected);
  EXPECT_EQ(session_.AttachTime(), g_now.load());
  EXPECT_EQ(session_.RecvRing()->Count(), 0);
  EXPECT_EQ(session_.Attach(session_.Socket(), session_.Address()), 0);  // not idle

  // Not idle: a new address closes the session instead.
  EXPECT_EQ(session_.SetAddress("127.0.0.1", 1), 0);
  EXPECT_EQ(session_.Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_EQ(session_.GetState(), ITZSession::kClosing);
  EXPECT_EQ(session_.CloseLocked(), 0);  // no socket
}

}  // namespace
