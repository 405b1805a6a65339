#include "net/tests/server/ScriptedServer.h"

#include <algorithm>
#include <chrono>

#include "platform/Thread.h"

namespace nettest {

namespace {
using Clock = std::chrono::steady_clock;

std::uint32_t LeftMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<std::uint32_t>(left.count()) : 0;
}
}  // namespace

ScriptedServer::~ScriptedServer() {
  client_.Close();
  listener_.Close();
}

bool ScriptedServer::Start() {
  platform::SocketStartup();
  if (!listener_.Listen("127.0.0.1", 0)) return false;
  port_ = listener_.LocalPort();
  return port_ != 0;
}

bool ScriptedServer::Accept(std::uint32_t timeoutMs) {
  client_.Close();
  received_.clear();
  client_ = listener_.Accept(timeoutMs);
  return client_.IsOpen();
}

bool ScriptedServer::SendLoginSeeds(std::uint8_t a, std::uint8_t b) {
  decoder_.SetSeeds(a, b);
  return SendMessage(kLoginSeedMessage, {0, 0, a, 0, b, 0});
}

bool ScriptedServer::SendGameHello(std::int32_t heroUnique, std::uint8_t a, std::uint8_t b,
                                   std::int16_t version) {
  decoder_.SetSeeds(a, b);
  const auto u = static_cast<std::uint32_t>(heroUnique);
  const auto v = static_cast<std::uint16_t>(version);
  return SendMessage(kGameHelloMessage,
                     {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                      static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24), a, b,
                      static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}

bool ScriptedServer::SendMessage(std::uint16_t number, const std::vector<std::uint8_t>& payload) {
  return SendRaw(ServerFrameDecoder::MakeFrame(number, payload));
}

bool ScriptedServer::SendRaw(const std::vector<std::uint8_t>& bytes) {
  return client_.IsOpen() && client_.SendAll(bytes.data(), bytes.size());
}

bool ScriptedServer::SendInPieces(const std::vector<std::uint8_t>& bytes,
                                  const std::vector<std::size_t>& pieces, std::uint32_t pauseMs) {
  if (!client_.IsOpen()) return false;
  client_.SetNoDelay(true);
  std::size_t at = 0;
  for (std::size_t piece : pieces) {
    if (at >= bytes.size()) break;
    const std::size_t n = std::min(piece, bytes.size() - at);
    if (n == 0) continue;
    if (!client_.SendAll(bytes.data() + at, n)) return false;
    at += n;
    if (pauseMs != 0) platform::SleepMs(pauseMs);
  }
  if (at < bytes.size() && !client_.SendAll(bytes.data() + at, bytes.size() - at)) return false;
  return true;
}

bool ScriptedServer::Fill(std::uint32_t timeoutMs) {
  if (!client_.IsOpen() || !client_.WaitReadable(timeoutMs)) return false;
  std::uint8_t buffer[4096];
  const int n = client_.Receive(buffer, sizeof buffer);
  if (n <= 0) return false;
  received_.insert(received_.end(), buffer, buffer + n);
  return true;
}

bool ScriptedServer::ReceiveMessage(DecodedMessage& out, std::uint32_t timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (received_.size() >= 2) {
      const std::size_t length = received_[0] | (received_[1] << 8);
      if (length < 2) return false;  // the client never sends such a frame
      if (received_.size() >= length) {
        std::vector<std::uint8_t> frame(received_.begin(),
                                        received_.begin() + static_cast<std::ptrdiff_t>(length));
        received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(length));
        out = decoder_.Decode(frame.data(), frame.size());
        return true;
      }
    }
    if (!Fill(LeftMs(deadline))) return false;
  }
}

bool ScriptedServer::WaitClientClosed(std::uint32_t timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (client_.IsOpen()) {
    const std::uint32_t left = LeftMs(deadline);
    if (!client_.WaitReadable(left)) return false;
    std::uint8_t buffer[4096];
    const int n = client_.Receive(buffer, sizeof buffer);
    if (n <= 0) {
      client_.Close();
      return true;
    }
    received_.insert(received_.end(), buffer, buffer + n);
    if (left == 0) return false;
  }
  return true;
}

void ScriptedServer::CloseClient() {
  client_.Close();
  received_.clear();
}

}  // namespace nettest
