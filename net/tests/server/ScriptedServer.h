#pragma once
// A login or game server scripted by a test, on loopback: it accepts the
// client's connection, sends the greeting that seeds the client's send
// scrambler, sends frames (whole, or cut into any pieces), and reads the
// client's scrambled frames back through the inverse transform.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "net/tests/server/ServerFrameDecoder.h"
#include "platform/Socket.h"

namespace nettest {

class ScriptedServer {
 public:
  // The login server's seed message and the game server's hello.
  static constexpr std::uint16_t kLoginSeedMessage = 30000;
  static constexpr std::uint16_t kGameHelloMessage = 406;

  ScriptedServer() = default;
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // Listens on 127.0.0.1 at a free port.
  bool Start();
  std::uint16_t Port() const { return port_; }
  // Accepts the next client (dropping a previous one).
  bool Accept(std::uint32_t timeoutMs);
  bool HasClient() const { return client_.IsOpen(); }

  // Message 30000: the seeds at payload offsets 2 and 4.
  bool SendLoginSeeds(std::uint8_t a, std::uint8_t b);
  // Message 406: the hero unique at payload offset 0, the seeds at 4 and 5,
  // the server's game version at 6.
  bool SendGameHello(std::int32_t heroUnique, std::uint8_t a, std::uint8_t b, std::int16_t version = 0);
  bool SendMessage(std::uint16_t number, const std::vector<std::uint8_t>& payload);
  bool SendRaw(const std::vector<std::uint8_t>& bytes);
  // Sends the bytes cut at the given piece sizes (the rest in one piece),
  // pausing between pieces so that each tends to arrive on its own.
  bool SendInPieces(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& pieces,
                    std::uint32_t pauseMs);

  // The next frame from the client, decoded; false on time-out or close.
  bool ReceiveMessage(DecodedMessage& out, std::uint32_t timeoutMs);
  // Waits until the client closes the connection; false on time-out.
  bool WaitClientClosed(std::uint32_t timeoutMs);
  void CloseClient();

  ServerFrameDecoder& Decoder() { return decoder_; }

 private:
  // Reads what is there into the buffer; false on close or error.
  bool Fill(std::uint32_t timeoutMs);

  platform::TcpSocket listener_;
  platform::TcpSocket client_;
  std::uint16_t port_ = 0;
  ServerFrameDecoder decoder_;
  std::deque<std::uint8_t> received_;
};

}  // namespace nettest
