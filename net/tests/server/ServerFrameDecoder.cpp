#include "net/tests/server/ServerFrameDecoder.h"

namespace nettest {

DecodedMessage ServerFrameDecoder::Decode(const std::uint8_t* frame, std::size_t length) {
  DecodedMessage out;
  counterA_ = static_cast<std::uint8_t>(counterA_ + 1);
  counterB_ = static_cast<std::uint8_t>(counterB_ + 1);
  out.plain.assign(frame, frame + length);
  if (length <= 3) {
    out.checkByteOk = true;
    return out;
  }
  std::uint8_t r = counterA_;
  std::uint8_t s = counterB_;
  for (std::size_t i = 3; i < length; ++i) {
    const std::uint8_t x = static_cast<std::uint8_t>(frame[i] - s);
    const std::uint8_t plain = static_cast<std::uint8_t>(x ^ r);
    out.plain[i] = plain;
    r = x;
    s = static_cast<std::uint8_t>(s + plain);
  }
  out.checkByteOk = frame[2] == static_cast<std::uint8_t>(counterA_ + out.plain[length - 1]);
  out.plain[2] = 0;
  if (length >= 5) {
    out.number = static_cast<std::uint16_t>(out.plain[3] | (out.plain[4] << 8));
    out.payload.assign(out.plain.begin() + 5, out.plain.end());
  }
  return out;
}

std::vector<std::uint8_t> ServerFrameDecoder::MakeFrame(std::uint16_t number,
                                                        const std::vector<std::uint8_t>& payload) {
  return MakeRawFrame(static_cast<std::uint16_t>(payload.size() + 5), number, payload);
}

std::vector<std::uint8_t> ServerFrameDecoder::MakeRawFrame(std::uint16_t declaredLength, std::uint16_t number,
                                                           const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> frame;
  frame.reserve(payload.size() + 5);
  frame.push_back(static_cast<std::uint8_t>(declaredLength));
  frame.push_back(static_cast<std::uint8_t>(declaredLength >> 8));
  frame.push_back(0);
  frame.push_back(static_cast<std::uint8_t>(number));
  frame.push_back(static_cast<std::uint8_t>(number >> 8));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace nettest
