#include "net/ITZSendScrambler.h"

#include <cstring>

#include "net/cltMsg.h"

void ITZSendScrambler::SetSeeds(std::uint8_t a, std::uint8_t b) {
  counterA_ = a;
  counterB_ = b;
}

std::size_t ITZSendScrambler::Encode(const std::uint8_t* message, std::size_t available, std::uint8_t* out,
                                     std::size_t outSize) {
  if (message == nullptr || out == nullptr || available < 2) return 0;
  const std::uint16_t length = cltMsg::LengthOf(message);
  if (length > available || length > outSize) return 0;

  counterA_ = static_cast<std::uint8_t>(counterA_ + 1);
  counterB_ = static_cast<std::uint8_t>(counterB_ + 1);
  length_ = length;
  if (length <= 3) {
    std::memcpy(out, message, length);
    return length;
  }

  // The check byte is the advanced counter A plus the last plain byte; the
  // length travels plain; number and payload are chained through R and S.
  out[2] = static_cast<std::uint8_t>(counterA_ + message[length - 1]);
  mixR_ = counterA_;
  mixS_ = counterB_;
  out[0] = message[0];
  out[1] = message[1];
  std::uint8_t r = mixR_;
  std::uint8_t s = mixS_;
  for (std::size_t i = 3; i < length; ++i) {
    const std::uint8_t plain = message[i];
    const std::uint8_t x = static_cast<std::uint8_t>(r ^ plain);
    r = x;
    out[i] = static_cast<std::uint8_t>(s + x);
    s = static_cast<std::uint8_t>(s + plain);
  }
  mixR_ = r;
  mixS_ = s;
  return length;
}

std::size_t ITZSendScrambler::Encode(const cltMsg& message, std::uint8_t* out, std::size_t outSize) {
  if (!message.IsValid()) return 0;
  return Encode(message.Data(), cltMsg::kCapacity, out, outSize);
}
