// The socket library against the scripted server on loopback, once with each
// network engine (the client's worker with completion routines, the
// launcher's completion port): overlapped receives and sends, the rings, the
// scrambler and the events.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "net/ITZCompletionPort.h"
#include "net/ITZNetIOCP.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/ITZSocketApi.h"
#include "net/ITZWinsock.h"
#include "net/ITZWinsock_DefaultProcedure.h"
#include "net/cltMsg.h"
#include "net/cltMsgDispatchTable.h"
#include "net/tests/server/ScriptedServer.h"
#include "net/tests/server/TestNetClient.h"
#include "platform/Thread.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nettest::DecodedMessage;
using nettest::ScriptedServer;
using nettest::ServerFrameDecoder;
using nettest::TestNetClient;

constexpr std::uint32_t kWait = 10000;
constexpr std::int32_t kGame = 0;
constexpr std::int32_t kLogin = 1;

using Engine = TestNetClient::Engine;

class NetLoopback : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    ASSERT_TRUE(client_.Start());
  }

  // Connects a session and waits until the worker has it established.
  ITZSession* ConnectEstablished(std::int32_t index) {
    ITZSession* session = client_.Connect(index, "127.0.0.1", server_.Port(), kWait);
    EXPECT_NE(session, nullptr);
    if (session == nullptr) return nullptr;
    EXPECT_TRUE(server_.Accept(kWait));
    EXPECT_TRUE(client_.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, kWait));
    return session;
  }

  // Frames until `count` messages have been taken from the session.
  std::vector<Bytes> TakeMessages(std::int32_t index, std::size_t count) {
    std::vector<Bytes> taken;
    client_.RunUntil(
        [&] {
          for (Bytes& m : client_.TakeMessages(index)) taken.push_back(std::move(m));
          return taken.size() >= count;
        },
        kWait);
    return taken;
  }

  ScriptedServer server_;
  TestNetClient client_{2, TestNetClient::kRingSize, GetParam()};
};

TEST_P(NetLoopback, ConnectOpensTheSessionOnTheMainThreadAndTheWorkerEstablishesIt) {
  ITZSession* session = client_.Connect(kLogin, "127.0.0.1", server_.Port(), kWait);
  ASSERT_EQ(session, client_.Session(kLogin));
  EXPECT_EQ(session->GetState() == ITZSession::kConnected || session->GetState() == ITZSession::kEstablished,
            true);
  // The opened event waits for the next frame.
  EXPECT_EQ(client_.Person(kLogin)->opened.load(), 0);
  client_.Frame();
  EXPECT_EQ(client_.Person(kLogin)->opened.load(), 1);
  EXPECT_EQ(client_.Person(kLogin)->lastThread.load(), platform::CurrentThreadId());
  EXPECT_TRUE(client_.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, kWait));
  EXPECT_TRUE(server_.Accept(kWait));
  // A second connect of a session in use is refused.
  EXPECT_EQ(client_.Table().Connect(kLogin, "127.0.0.1", server_.Port()), nullptr);
  EXPECT_TRUE(session->StoreLocalAddress());
  EXPECT_STREQ(session->LocalAddressText(), "127.0.0.1");
  EXPECT_EQ(client_.Person(kGame)->opened.load(), 0);
}

TEST_P(NetLoopback, TheGreetingSeedsTheScramblerAndTheServerDecodesEveryFrame) {
  struct Case {
    std::int32_t index;
    bool game;
    std::uint8_t a, b;
  };
  const Case cases[] = {{kLogin, false, 0xFE, 0x10}, {kGame, true, 0x33, 0xFF}};
  for (const Case& c : cases) {
    ITZSession* session = ConnectEstablished(c.index);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(c.game ? server_.SendGameHello(0x01020304, c.a, c.b) : server_.SendLoginSeeds(c.a, c.b));
    const std::vector<Bytes> greeting = TakeMessages(c.index, 1);
    ASSERT_EQ(greeting.size(), 1u);
    const Bytes& g = greeting[0];
    ASSERT_EQ(cltMsg::NumberOf(g.data()), c.game ? 406 : 30000);
    // Where each greeting carries its two counters.
    if (c.game) {
      EXPECT_EQ(g[5] | (g[6] << 8) | (g[7] << 16) | (g[8] << 24), 0x01020304);
      session->Scrambler()->SetSeeds(g[9], g[10]);
    } else {
      session->Scrambler()->SetSeeds(g[7], g[9]);
    }
    std::mt19937 random(c.index + 7);
    std::vector<std::pair<std::uint16_t, Bytes>> sent;
    for (int i = 0; i < 300; ++i) {
      Bytes payload(i == 5 ? 19999 : random() % 64);
      for (auto& byte : payload) byte = static_cast<std::uint8_t>(random());
      const auto number = static_cast<std::uint16_t>(random() % 2000);
      ASSERT_TRUE(
          client_.Send(c.index, cltMsg(number, static_cast<std::int32_t>(payload.size()), payload.data())));
      sent.emplace_back(number, std::move(payload));
    }
    for (const auto& [number, payload] : sent) {
      DecodedMessage decoded;
      ASSERT_TRUE(server_.ReceiveMessage(decoded, kWait));
      EXPECT_EQ(decoded.number, number);
      EXPECT_EQ(decoded.payload, payload);
      EXPECT_TRUE(decoded.checkByteOk);
    }
    client_.Table().CloseSession(session);
    ASSERT_TRUE(client_.RunUntil([&] { return !session->Busy() && session->GetState() == 0; }, kWait));
    server_.CloseClient();
  }
}

TEST_P(NetLoopback, MessagesAreCutWholeWhateverTheSegmentsOfTheStream) {
  ITZSession* session = ConnectEstablished(kGame);
  ASSERT_NE(session, nullptr);
  std::mt19937 random(99);
  std::vector<Bytes> frames;
  Bytes stream;
  // Enough bytes to wrap the 240000-byte ring several times; one message of
  // the largest accepted length and some of the smallest.
  for (int i = 0; stream.size() < 900000; ++i) {
    std::size_t payload = random() % 700;
    if (i % 97 == 3) payload = 64992 - 5;
    Bytes body(payload);
    for (auto& byte : body) byte = static_cast<std::uint8_t>(random());
    Bytes frame = ServerFrameDecoder::MakeFrame(static_cast<std::uint16_t>(random()), body);
    if (i % 50 == 7) frame = {2, 0};
    stream.insert(stream.end(), frame.begin(), frame.end());
    frames.push_back(std::move(frame));
  }
  std::vector<std::size_t> pieces;
  for (std::size_t total = 0; total < stream.size();) {
    const std::size_t kinds[] = {1, 2, 3, 5, 64, 1000, 17000, 70000};
    const std::size_t piece = kinds[random() % 8];
    pieces.push_back(piece);
    total += piece;
  }
  std::vector<Bytes> taken;
  std::thread sender([&] { server_.SendInPieces(stream, pieces, 0); });
  client_.RunUntil(
      [&] {
        for (Bytes& m : client_.TakeMessages(kGame)) taken.push_back(std::move(m));
        return taken.size() >= frames.size();
      },
      30000);
  sender.join();
  ASSERT_EQ(taken.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(taken[i], frames[i]) << i;
  EXPECT_EQ(session->GetState(), ITZSession::kEstablished);
}

TEST_P(NetLoopback, APieceAtATimeIsCountedWhenItsMessageCompletes) {
  ITZSession* session = ConnectEstablished(kGame);
  ASSERT_NE(session, nullptr);
  const Bytes frame = ServerFrameDecoder::MakeFrame(77, Bytes(20, 0x5A));
  ASSERT_TRUE(server_.SendInPieces(frame, {1, 1, 3, 10}, 30));
  const std::vector<Bytes> taken = TakeMessages(kGame, 1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], frame);
}

TEST_P(NetLoopback, ABadLengthClosesTheSession) {
  struct Case {
    std::uint16_t length;
  };
  const Case cases[] = {{1}, {0}, {64993}, {65535}};
  for (const Case& c : cases) {
    ITZSession* session = ConnectEstablished(kGame);
    ASSERT_NE(session, nullptr);
    const int closedBefore = client_.Person(kGame)->closed.load();
    Bytes stream = ServerFrameDecoder::MakeFrame(5, {1, 2, 3});
    const Bytes bad = ServerFrameDecoder::MakeRawFrame(c.length, 9, Bytes(16, 0));
    stream.insert(stream.end(), bad.begin(), bad.end());
    ASSERT_TRUE(server_.SendRaw(stream));
    EXPECT_TRUE(
        client_.RunUntil([&] { return client_.Person(kGame)->closed.load() == closedBefore + 1; }, kWait))
        << c.length;
    EXPECT_TRUE(server_.WaitClientClosed(kWait)) << c.length;
    EXPECT_EQ(session->Socket(), ITZWinsock::kInvalidSocket);
    EXPECT_EQ(session->RecvRing()->Count(), 0);
    EXPECT_EQ(client_.Person(kGame)->lastThread.load(), platform::CurrentThreadId());
  }
}

struct Handlers {
  std::vector<std::uint16_t> handled;
  void Handle(const std::uint8_t* m) { handled.push_back(static_cast<std::uint16_t>(m[3] | (m[4] << 8))); }
};

TEST_P(NetLoopback, ReceivedNumbersOf1535AndAboveAreDropped) {
  ITZSession* session = ConnectEstablished(kGame);
  ASSERT_NE(session, nullptr);
  cltMsgDispatchTable<Handlers> table;
  table.Bind(1534, &Handlers::Handle);
  table.Bind(406, &Handlers::Handle);
  const std::uint16_t numbers[] = {406, 1535, 1534, 65535, 0, 2000};
  for (std::uint16_t n : numbers) ASSERT_TRUE(server_.SendMessage(n, {7}));
  Handlers owner;
  std::vector<std::uint16_t> leftForTheSwitch;
  std::size_t seen = 0;
  client_.RunUntil(
      [&] {
        ITZRecvRing* ring = session->RecvRing();
        const std::int32_t n = ring->Count();
        for (std::int32_t i = 0; i < n; ++i) {
          const std::uint8_t* m = ring->Peek();
          if (table.Dispatch(owner, m, 1) == 0) leftForTheSwitch.push_back(cltMsg::NumberOf(m));
          ring->Pop();
          ++seen;
        }
        return seen >= 6;
      },
      kWait);
  EXPECT_EQ(owner.handled, std::vector<std::uint16_t>({406, 1534}));
  EXPECT_EQ(leftForTheSwitch, std::vector<std::uint16_t>({0}));
}

TEST_P(NetLoopback, APeerCloseReachesTheOwnerOnlyWithTheNextDelivery) {
  ITZSession* session = ConnectEstablished(kLogin);
  ASSERT_NE(session, nullptr);
  server_.CloseClient();
  // The worker closes the session on its own; no frame runs meanwhile.
  for (int i = 0; i < 2000 && !(session->GetState() == ITZSession::kIdle &&
                                session->Socket() == ITZWinsock::kInvalidSocket);
       ++i) {
    platform::SleepMs(5);
  }
  ASSERT_EQ(session->GetState(), ITZSession::kIdle);
  platform::SleepMs(20);
  EXPECT_EQ(client_.Person(kLogin)->closed.load(), 0);
  EXPECT_TRUE(session->Busy());
  EXPECT_EQ(client_.Table().Connect(kLogin, "127.0.0.1", server_.Port()), nullptr);
  client_.Frame();
  EXPECT_EQ(client_.Person(kLogin)->closed.load(), 1);
  EXPECT_FALSE(session->Busy());
  // It may connect again (after the 600 ms pause).
  ITZSession* again = client_.Connect(kLogin, "127.0.0.1", server_.Port(), kWait);
  ASSERT_EQ(again, session);
  EXPECT_TRUE(server_.Accept(kWait));
  ASSERT_TRUE(server_.SendMessage(12, {1}));
  EXPECT_EQ(TakeMessages(kLogin, 1).size(), 1u);
}

TEST_P(NetLoopback, StoppingTheWorkerClosesEverySocket) {
  ScriptedServer second;
  ASSERT_TRUE(second.Start());
  ITZSession* game = ConnectEstablished(kGame);
  ITZSession* login = client_.Connect(kLogin, "127.0.0.1", second.Port(), kWait);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(second.Accept(kWait));
  client_.StopWorker();
  EXPECT_EQ(game->Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_EQ(login->Socket(), ITZWinsock::kInvalidSocket);
  EXPECT_TRUE(server_.WaitClientClosed(kWait));
  EXPECT_TRUE(second.WaitClientClosed(kWait));
  // The owners are not told.
  client_.Frame();
  EXPECT_EQ(client_.Person(kGame)->closed.load(), 0);
  EXPECT_EQ(client_.Person(kLogin)->closed.load(), 0);
}

TEST(NetCompletionPort, ASecondStartChangesNothing) {
  ScriptedServer server;
  ASSERT_TRUE(server.Start());
  TestNetClient client(1, TestNetClient::kRingSize, Engine::kCompletionPort);
  ASSERT_TRUE(client.Start());
  ASSERT_TRUE(client.CompletionPort()->IsRunning());
  EXPECT_TRUE(client.CompletionPort()->Start(&client.Table()));
  ITZSession* session = client.Connect(kGame, "127.0.0.1", server.Port(), kWait);
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(server.Accept(kWait));
  ASSERT_TRUE(client.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, kWait));
  // One receive is outstanding: a message sent once arrives once.
  ASSERT_TRUE(server.SendMessage(12, {1, 2, 3}));
  std::vector<Bytes> taken;
  ASSERT_TRUE(client.RunUntil(
      [&] {
        for (Bytes& m : client.TakeMessages(kGame)) taken.push_back(std::move(m));
        return !taken.empty();
      },
      kWait));
  platform::SleepMs(60);
  for (Bytes& m : client.TakeMessages(kGame)) taken.push_back(std::move(m));
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], Bytes({8, 0, 0, 12, 0, 1, 2, 3}));
}

TEST(NetCompletionPort, PacketsOfFailedOperationsEndTheConnectionAndTheEndPacketEndsTheThread) {
  ITZSession session;
  ASSERT_TRUE(session.InitRings(70000, 70000, 0));
  ITZWinsock::IoRecord record{};
  record.kind = ITZWinsock::kIoReceive;
  record.session = &session;
  ITZNetIOCP engine;
  const auto key = reinterpret_cast<std::uintptr_t>(&session);
  struct Case {
    bool ok;
    std::uint32_t error, bytes;
    bool closes;
  };
  const Case cases[] = {
      {false, ITZCompletionPort::kErrNetNameDeleted, 0, true},
      {false, static_cast<std::uint32_t>(ITZWinsock::kErrConnReset), 0, true},
      {true, 0, 0, true},  // the peer closed
  };
  for (const Case& c : cases) {
    session.SetState(ITZSession::kEstablished);
    ITZCompletionPort::Packet packet;
    packet.ok = c.ok;
    packet.error = c.error;
    packet.bytes = c.bytes;
    packet.key = key;
    packet.record = &record;
    EXPECT_TRUE(engine.HandlePacket(packet));
    EXPECT_EQ(session.GetState(), c.closes ? ITZSession::kClosing : ITZSession::kEstablished) << c.error;
  }
  // A failed wait carries no record and changes nothing; an idle session
  // stays idle.
  session.SetState(ITZSession::kEstablished);
  ITZCompletionPort::Packet failedWait;
  failedWait.ok = false;
  failedWait.error = 258;
  EXPECT_TRUE(engine.HandlePacket(failedWait));
  EXPECT_EQ(session.GetState(), ITZSession::kEstablished);
  session.SetState(ITZSession::kIdle);
  ITZCompletionPort::Packet aborted;
  aborted.ok = false;
  aborted.error = ITZWinsock::kErrOperationAborted;
  aborted.key = key;
  aborted.record = &record;
  EXPECT_TRUE(engine.HandlePacket(aborted));
  EXPECT_EQ(session.GetState(), ITZSession::kIdle);
  // More bytes than the receive was offered is a stream error.
  session.SetState(ITZSession::kEstablished);
  ITZCompletionPort::Packet tooMany;
  tooMany.ok = true;
  tooMany.bytes = 5;
  tooMany.key = key;
  tooMany.record = &record;
  EXPECT_TRUE(engine.HandlePacket(tooMany));
  EXPECT_EQ(session.GetState(), ITZSession::kClosing);
  EXPECT_FALSE(engine.HandlePacket(ITZCompletionPort::Packet{true, 0, 0, 0, nullptr}));
}

TEST_P(NetLoopback, AServerThatIsNotThereIsNeverConnected) {
  platform::TcpSocket probe;
  ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
  const std::uint16_t port = probe.LocalPort();
  probe.Close();  // nothing listens there now
  EXPECT_EQ(client_.Connect(kGame, "127.0.0.1", port, 1500), nullptr);
  ITZSession* session = client_.Session(kGame);
  EXPECT_EQ(session->GetState(), ITZSession::kIdle);
  EXPECT_FALSE(session->Busy());
  client_.Frame();
  EXPECT_EQ(client_.Person(kGame)->opened.load(), 0);
}

TEST_P(NetLoopback, ASlowMainThreadDoesNotLoseTheConnection) {
  // The server sends more than the receive ring holds while the main thread
  // takes nothing; the receives wait for room instead of failing.
  ITZSession* session = ConnectEstablished(kGame);
  ASSERT_NE(session, nullptr);
  std::vector<Bytes> frames;
  Bytes stream;
  for (int i = 0; stream.size() < 600000; ++i) {
    Bytes frame = ServerFrameDecoder::MakeFrame(static_cast<std::uint16_t>(i),
                                                Bytes(995, static_cast<std::uint8_t>(i)));
    stream.insert(stream.end(), frame.begin(), frame.end());
    frames.push_back(std::move(frame));
  }
  std::thread sender([&] { server_.SendRaw(stream); });
  // Wait until the ring is full.
  for (int i = 0; i < 2000 && session->receiveDeferred.load() == 0; ++i) platform::SleepMs(5);
  EXPECT_EQ(session->receiveDeferred.load(), 1);
  EXPECT_EQ(session->GetState(), ITZSession::kEstablished);
  const std::vector<Bytes> taken = TakeMessages(kGame, frames.size());
  sender.join();
  ASSERT_EQ(taken.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(taken[i], frames[i]) << i;
  EXPECT_EQ(session->GetState(), ITZSession::kEstablished);
}

INSTANTIATE_TEST_SUITE_P(Engines, NetLoopback, ::testing::Values(Engine::kWorker, Engine::kCompletionPort),
                         [](const ::testing::TestParamInfo<Engine>& info) {
                           return info.param == Engine::kWorker ? "Worker" : "CompletionPort";
                         });

}  // namespace

namespace {

// The system's calls, except that the chosen overlapped call fails.
class FailingProcedure : public ITZWinsock_DefaultProcedure {
 public:
  bool failReceive = false;
  bool failSend = false;
  std::atomic<int> receives{0};
  int WSARecv(ITZWinsock::SocketHandle s, ITZWinsock::Buffer* b, std::uint32_t n, std::uint32_t* r,
              std::uint32_t* f, ITZWinsock::IoRecord* record, ITZWinsock::CompletionRoutine c) override {
    ++receives;
    if (failReceive) {
      ITZSocketApi::SetLastError(ITZWinsock::kErrConnReset);
      return ITZWinsock::kSocketError;
    }
    return ITZWinsock_DefaultProcedure::WSARecv(s, b, n, r, f, record, c);
  }
  int WSASend(ITZWinsock::SocketHandle s, ITZWinsock::Buffer* b, std::uint32_t n, std::uint32_t* r,
              std::uint32_t f, ITZWinsock::IoRecord* record, ITZWinsock::CompletionRoutine c) override {
    if (failSend) {
      ITZSocketApi::SetLastError(ITZWinsock::kErrConnReset);
      return ITZWinsock::kSocketError;
    }
    return ITZWinsock_DefaultProcedure::WSASend(s, b, n, r, f, record, c);
  }
};

TEST(NetProcedureTable, AFailedPostClosesTheSessionThroughTheWorker) {
  struct Case {
    bool failReceive, failSend;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    for (Engine engine : {Engine::kWorker, Engine::kCompletionPort}) {
      auto procedure = std::make_unique<FailingProcedure>();
      FailingProcedure* installed = procedure.get();
      installed->failReceive = c.failReceive;
      installed->failSend = c.failSend;
      std::unique_ptr<ITZWinsock::Procedure> previous = ITZWinsock::SetProcedure(std::move(procedure));
      {
        ScriptedServer server;
        ASSERT_TRUE(server.Start());
        TestNetClient client(2, TestNetClient::kRingSize, engine);
        ASSERT_TRUE(client.Start());
        ITZSession* session = client.Connect(kGame, "127.0.0.1", server.Port(), kWait);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(server.Accept(kWait));
        if (c.failSend) {
          ASSERT_TRUE(
              client.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, kWait));
          cltMsg message;
          message.InitWithInt(338, 1);
          ASSERT_TRUE(client.Send(kGame, message));
        }
        EXPECT_TRUE(client.RunUntil([&] { return client.Person(kGame)->closed.load() == 1; }, kWait));
        EXPECT_EQ(client.Person(kGame)->opened.load(), 1);
        EXPECT_TRUE(server.WaitClientClosed(kWait));
        EXPECT_GE(installed->receives.load(), 1);  // the engine went through the table
      }
      ITZWinsock::SetProcedure(std::move(previous));
    }
  }
}

}  // namespace
