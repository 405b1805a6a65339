#pragma once
// The server's side of the message frame: building plain frames to send to
// the client and undoing the client's send scrambler with the same two
// counters, advanced the same way.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nettest {

struct DecodedMessage {
  std::uint16_t number = 0;
  std::vector<std::uint8_t> payload;
  std::vector<std::uint8_t> plain;  // the whole frame as the client built it (byte 2 not known)
  bool checkByteOk = false;         // byte 2 was counter A plus the last plain byte
};

class ServerFrameDecoder {
 public:
  void SetSeeds(std::uint8_t a, std::uint8_t b) {
    counterA_ = a;
    counterB_ = b;
  }
  std::uint8_t CounterA() const { return counterA_; }
  std::uint8_t CounterB() const { return counterB_; }

  // Decodes one scrambled frame (exactly its total length of bytes).
  DecodedMessage Decode(const std::uint8_t* frame, std::size_t length);

  // A plain frame as a server sends it: length, check byte 0, number, payload.
  static std::vector<std::uint8_t> MakeFrame(std::uint16_t number, const std::vector<std::uint8_t>& payload);
  // A frame whose length field says `declaredLength` whatever follows.
  static std::vector<std::uint8_t> MakeRawFrame(std::uint16_t declaredLength, std::uint16_t number,
                                                const std::vector<std::uint8_t>& payload);

 private:
  std::uint8_t counterA_ = 0;
  std::uint8_t counterB_ = 0;
};

}  // namespace nettest
