#include "platform/Socket.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Thread.h"

namespace platform {
namespace {

// A listening socket on loopback and a client connected to it.
struct LoopbackPair {
  TcpSocket server;
  TcpSocket client;
  TcpSocket accepted;

  LoopbackPair() {
    EXPECT_EQ(SocketStartup(), 0);
    EXPECT_TRUE(server.Listen("127.0.0.1", 0));
    EXPECT_NE(server.LocalPort(), 0);
    EXPECT_TRUE(client.Connect("127.0.0.1", server.LocalPort(), 5000)) << client.LastError();
    accepted = server.Accept(5000);
    EXPECT_TRUE(accepted.IsOpen()) << server.LastError();
  }
};

// Reads exactly `size` bytes; false if the stream ends or fails first.
bool ReceiveAll(TcpSocket& socket, std::string& out, std::size_t size) {
  out.clear();
  char buffer[256];
  while (out.size() < size) {
    const std::size_t want = std::min(sizeof(buffer), size - out.size());
    const int got = socket.Receive(buffer, static_cast<int>(want));
    if (got <= 0) return false;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

TEST(Socket, LoopbackConnectSendReceiveAndClose) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.accepted.IsOpen());
  EXPECT_EQ(pair.accepted.PeerAddress(), "127.0.0.1");
  EXPECT_EQ(pair.client.PeerAddress(), "127.0.0.1");
  EXPECT_TRUE(pair.client.SetNoDelay(true));

  const std::string hello = "hello, server";
  ASSERT_TRUE(pair.client.SendAll(hello.data(), hello.size()));
  std::string got;
  ASSERT_TRUE(ReceiveAll(pair.accepted, got, hello.size()));
  EXPECT_EQ(got, hello);

  // A larger block in both directions, so it spans many segments.
  std::string block(300000, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7 + 3);
  auto sender = Thread::Create([&] { return pair.accepted.SendAll(block.data(), block.size()) ? 1u : 0u; });
  ASSERT_NE(sender, nullptr);
  sender->Resume();
  ASSERT_TRUE(ReceiveAll(pair.client, got, block.size()));
  EXPECT_TRUE(sender->Wait());
  EXPECT_EQ(sender->ExitCode(), 1u);
  EXPECT_TRUE(got == block);

  pair.client.Close();
  EXPECT_FALSE(pair.client.IsOpen());
  char byte;
  EXPECT_EQ(pair.accepted.Receive(&byte, 1), 0);  // the peer closed
}

TEST(Socket, ShutdownSendEndsOneDirectionOnly) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.accepted.IsOpen());
  ASSERT_TRUE(pair.client.ShutdownSend());
  char byte = 0;
  EXPECT_TRUE(pair.accepted.WaitReadable(5000));
  EXPECT_EQ(pair.accepted.Receive(&byte, 1), 0);
  EXPECT_EQ(pair.accepted.Send("x", 1), 1);
  EXPECT_EQ(pair.client.Receive(&byte, 1), 1);
  EXPECT_EQ(byte, 'x');
}

TEST(Socket, ConnectToAClosedPortFails) {
  ASSERT_EQ(SocketStartup(), 0);
  std::uint16_t port = 0;
  {
    TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
    port = probe.LocalPort();
  }  // closed again: nothing listens there now
  TcpSocket client;
  EXPECT_FALSE(client.Connect("127.0.0.1", port, 5000));
  EXPECT_FALSE(client.IsOpen());
  EXPECT_NE(client.LastError(), 0);
  EXPECT_FALSE(client.Connect("127.0.0.1", port));
  EXPECT_FALSE(client.IsOpen());
}

TEST(Socket, AcceptTimesOutWithoutAClient) {
  ASSERT_EQ(SocketStartup(), 0);
  TcpSocket server;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0));
  TcpSocket accepted = server.Accept(50);
  EXPECT_FALSE(accepted.IsOpen());
  EXPECT_TRUE(server.IsOpen());
}

TEST(Socket, NonBlockingReceiveWouldBlockUntilDataArrives) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.accepted.IsOpen());
  ASSERT_TRUE(pair.accepted.SetNonBlocking(true));
  char buffer[8];
  EXPECT_EQ(pair.accepted.Receive(buffer, sizeof(buffer)), -1);
  EXPECT_TRUE(pair.accepted.WouldBlock());
  EXPECT_FALSE(pair.accepted.WaitReadable(30));

  ASSERT_EQ(pair.client.Send("abc", 3), 3);
  ASSERT_TRUE(pair.accepted.WaitReadable(5000));
  EXPECT_EQ(pair.accepted.Receive(buffer, sizeof(buffer)), 3);
  EXPECT_EQ(std::string(buffer, 3), "abc");

  ASSERT_TRUE(pair.accepted.SetNonBlocking(false));
  ASSERT_EQ(pair.client.Send("d", 1), 1);
  EXPECT_EQ(pair.accepted.Receive(buffer, sizeof(buffer)), 1);  // blocks until it arrives
}

TEST(Socket, SendingToAVanishedPeerFailsWithoutEndingTheProcess) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.accepted.IsOpen());
  pair.accepted.Close();
  const std::string data(4096, 'z');
  int result = 0;
  for (int i = 0; i < 200 && result >= 0; ++i) {
    result = pair.client.Send(data.data(), static_cast<int>(data.size()));
    if (result >= 0) SleepMs(5);
  }
  EXPECT_EQ(result, -1);
  EXPECT_NE(pair.client.LastError(), 0);
  EXPECT_FALSE(pair.client.WouldBlock());
}

TEST(Socket, ConnectByHostName) {
  ASSERT_EQ(SocketStartup(), 0);
  TcpSocket server;
  ASSERT_TRUE(server.Listen("127.0.0.1", 0));
  TcpSocket client;
  ASSERT_TRUE(client.Connect("localhost", server.LocalPort(), 5000)) << client.LastError();
  EXPECT_TRUE(server.Accept(5000).IsOpen());
}

TEST(Socket, MovingHandsOverTheConnection) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.accepted.IsOpen());
  const std::intptr_t handle = pair.client.NativeHandle();
  TcpSocket moved(std::move(pair.client));
  EXPECT_FALSE(pair.client.IsOpen());
  EXPECT_EQ(moved.NativeHandle(), handle);
  TcpSocket assigned;
  assigned = std::move(moved);
  EXPECT_FALSE(moved.IsOpen());
  ASSERT_EQ(assigned.Send("m", 1), 1);
  char byte = 0;
  EXPECT_EQ(pair.accepted.Receive(&byte, 1), 1);
  EXPECT_EQ(byte, 'm');
}

TEST(Socket, UnopenedSocketRefusesWork) {
  TcpSocket socket;
  char byte = 0;
  EXPECT_EQ(socket.Send(&byte, 1), -1);
  EXPECT_EQ(socket.Receive(&byte, 1), -1);
  EXPECT_FALSE(socket.WaitReadable(0));
  EXPECT_FALSE(socket.SetNonBlocking(true));
  EXPECT_FALSE(socket.Accept(0).IsOpen());
  EXPECT_EQ(socket.LocalPort(), 0);
  EXPECT_EQ(socket.PeerAddress(), "");
}

}  // namespace
}  // namespace platform
