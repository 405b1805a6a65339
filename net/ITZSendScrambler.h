#pragma once
// The per-connection transform of every client-to-server message. Its only
// state is two counters that the server sends first; both advance by one
// before each message, so two sends of the same message differ.
#include <cstddef>
#include <cstdint>

class cltMsg;

class ITZSendScrambler {
 public:
  void SetSeeds(std::uint8_t a, std::uint8_t b);

  // Writes the scrambled form of the framed message at `message` (whose
  // total length is its bytes 0-1) to `out` and returns that length. The
  // message is refused (0 returned, nothing written, counters unchanged) when
  // its length exceeds `available` (the bytes readable at `message`) or
  // `outSize`. A message of 3 bytes or less is copied plain; the counters
  // advance for it all the same.
  std::size_t Encode(const std::uint8_t* message, std::size_t available, std::uint8_t* out,
                     std::size_t outSize);
  // The same for a built message; an invalid one is refused.
  std::size_t Encode(const cltMsg& message, std::uint8_t* out, std::size_t outSize);

  std::uint8_t CounterA() const { return counterA_; }
  std::uint8_t CounterB() const { return counterB_; }

 private:
  std::uint8_t counterA_ = 0;
  std::uint8_t counterB_ = 0;
  // Scratch values of one encoding.
  std::uint16_t length_ = 0;
  std::uint8_t mixR_ = 0;
  std::uint8_t mixS_ = 0;
};
