// Message dispatch, and the socket library's throughput of 64-byte messages
// over loopback next to plain blocking sockets carrying the same bytes.
//
//   BM_Dispatch              one indexed call per message through the table
//   BM_BlockingSocket64      baseline: one blocking send() per message, the
//                            receiver reads and cuts the stream into messages
//   BM_LibrarySend64         messages scrambled and pushed into a session's
//                            send ring on the main thread, sent by the worker,
//                            received by a plain socket
//   BM_LibraryReceive64      a plain socket sends one message per send(); the
//                            worker receives into the ring and the main thread
//                            takes each message (Peek/Pop)
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "net/cltMsgBindingList.h"
#include "net/cltMsgDispatchTable.h"
#include "net/tests/server/ServerFrameDecoder.h"
#include "net/tests/server/TestNetClient.h"
#include "platform/Socket.h"
#include "platform/Thread.h"

namespace {

constexpr std::size_t kMessageSize = 64;
constexpr int kBatch = 50000;

struct Handlers {
  std::uint64_t sum = 0;
  void Handle(const std::uint8_t* message) { sum += message[5]; }
};

void BM_Dispatch(benchmark::State& state) {
  cltMsgDispatchTable<Handlers> table;
  for (std::uint16_t n : cltMsgBindingList::BoundNumbers()) table.Bind(n, &Handlers::Handle);
  // 4096 messages of 64 bytes over the bound numbers, laid out as in a ring.
  const std::vector<std::uint16_t> numbers = cltMsgBindingList::BoundNumbers();
  std::vector<std::uint8_t> buffer(4096 * kMessageSize);
  for (std::size_t i = 0; i < 4096; ++i) {
    const auto frame = nettest::ServerFrameDecoder::MakeFrame(
        numbers[(i * 7919) % numbers.size()],
        std::vector<std::uint8_t>(kMessageSize - 5, static_cast<std::uint8_t>(i)));
    std::memcpy(buffer.data() + i * kMessageSize, frame.data(), kMessageSize);
  }
  Handlers owner;
  std::size_t i = 0;
  for (auto _ : state) {
    table.Dispatch(owner, buffer.data() + (i & 4095) * kMessageSize, 1);
    ++i;
  }
  benchmark::DoNotOptimize(owner.sum);
  state.SetItemsProcessed(static_cast<std::int64_t>(i));
}
BENCHMARK(BM_Dispatch);

std::vector<std::uint8_t> Frame64(std::uint16_t number) {
  return nettest::ServerFrameDecoder::MakeFrame(number, std::vector<std::uint8_t>(kMessageSize - 5, 0x5A));
}

// Reads until `messages` whole 64-byte messages have arrived.
bool ReceiveMessages(platform::TcpSocket& socket, int messages) {
  std::vector<std::uint8_t> buffer(256 * 1024);
  std::size_t total = 0;
  const std::size_t wanted = static_cast<std::size_t>(messages) * kMessageSize;
  while (total < wanted) {
    const int n = socket.Receive(buffer.data(), static_cast<int>(buffer.size()));
    if (n <= 0) return false;
    total += static_cast<std::size_t>(n);
  }
  return true;
}

void SendMessagesOneByOne(platform::TcpSocket& socket, int messages) {
  const std::vector<std::uint8_t> frame = Frame64(1234);
  for (int i = 0; i < messages; ++i) socket.SendAll(frame.data(), frame.size());
}

struct PlainPair {
  platform::TcpSocket listener, client, server;
  bool Open() {
    platform::SocketStartup();
    if (!listener.Listen("127.0.0.1", 0)) return false;
    if (!client.Connect("127.0.0.1", listener.LocalPort())) return false;
    server = listener.Accept(5000);
    return server.IsOpen();
  }
};

void BM_BlockingSocket64(benchmark::State& state) {
  PlainPair pair;
  if (!pair.Open()) {
    state.SkipWithError("loopback connection failed");
    return;
  }
  for (auto _ : state) {
    std::thread sender([&] { SendMessagesOneByOne(pair.client, kBatch); });
    if (!ReceiveMessages(pair.server, kBatch)) state.SkipWithError("receive failed");
    sender.join();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.SetBytesProcessed(state.iterations() * kBatch * static_cast<std::int64_t>(kMessageSize));
}
BENCHMARK(BM_BlockingSocket64)->UseRealTime()->Unit(benchmark::kMillisecond);

struct LibraryPair {
  platform::TcpSocket listener, server;
  nettest::TestNetClient client{2};
  ITZSession* session = nullptr;
  bool Open() {
    platform::SocketStartup();
    if (!listener.Listen("127.0.0.1", 0) || !client.Start()) return false;
    session = client.Connect(0, "127.0.0.1", listener.LocalPort(), 5000);
    if (session == nullptr) return false;
    server = listener.Accept(5000);
    return server.IsOpen() &&
           client.RunUntil([&] { return session->GetState() == ITZSession::kEstablished; }, 5000);
  }
};

void BM_LibrarySend64(benchmark::State& state) {
  LibraryPair pair;
  if (!pair.Open()) {
    state.SkipWithError("loopback connection failed");
    return;
  }
  pair.session->Scrambler()->SetSeeds(1, 2);
  cltMsg message(1234, static_cast<std::int32_t>(kMessageSize - 5),
                 std::vector<std::uint8_t>(kMessageSize - 5, 0x5A).data());
  std::vector<std::uint8_t> out(cltMsg::kCapacity);
  ITZSendRing* ring = pair.session->SendRing();
  for (auto _ : state) {
    std::thread receiver([&] {
      if (!ReceiveMessages(pair.server, kBatch)) std::abort();
    });
    for (int i = 0; i < kBatch; ++i) {
      const std::size_t n = pair.session->Scrambler()->Encode(message, out.data(), out.size());
      while (!ring->Push(out.data(), n)) std::this_thread::yield();  // full: the worker drains it
    }
    receiver.join();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.SetBytesProcessed(state.iterations() * kBatch * static_cast<std::int64_t>(kMessageSize));
}
BENCHMARK(BM_LibrarySend64)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LibraryReceive64(benchmark::State& state) {
  LibraryPair pair;
  if (!pair.Open()) {
    state.SkipWithError("loopback connection failed");
    return;
  }
  ITZRecvRing* ring = pair.session->RecvRing();
  std::uint64_t checksum = 0;
  for (auto _ : state) {
    std::thread sender([&] { SendMessagesOneByOne(pair.server, kBatch); });
    int taken = 0;
    while (taken < kBatch) {
      const std::uint8_t* message = ring->Peek();
      if (message == nullptr) {
        if (pair.session->GetState() != ITZSession::kEstablished) break;
        std::this_thread::yield();
        continue;
      }
      checksum += message[5];
      ring->Pop();
      ++taken;
    }
    sender.join();
    if (taken < kBatch) state.SkipWithError("session closed");
  }
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.SetBytesProcessed(state.iterations() * kBatch * static_cast<std::int64_t>(kMessageSize));
}
BENCHMARK(BM_LibraryReceive64)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
