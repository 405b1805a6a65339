#pragma once
// One framed message as the client builds it before sending.
//
// Frame (little-endian): bytes 0-1 total length (header included), byte 2 the
// check byte the send scrambler sets, bytes 3-4 the message number, then the
// payload. Payload offsets count from byte 5.
#include <cstddef>
#include <cstdint>

#include "platform/LittleEndian.h"

class cltMsg {
 public:
  static constexpr std::size_t kHeaderSize = 5;
  // Payloads of messages the client builds are below this size.
  static constexpr std::int32_t kPayloadCapacity = 20000;
  static constexpr std::size_t kCapacity = kHeaderSize + kPayloadCapacity;
  static constexpr std::size_t kMaxBuiltLength = kCapacity - 1;  // 20004
  // Total lengths accepted from a server.
  static constexpr std::uint32_t kMinReceivedLength = 2;
  static constexpr std::uint32_t kMaxReceivedLength = 64992;

  // An empty message; it is not valid until initialised.
  cltMsg();
  // A payload of kPayloadCapacity bytes or more (or a negative size) is
  // refused with a message box; the message then stays invalid and the send
  // operations drop it.
  cltMsg(std::uint16_t number, std::int32_t payloadSize, const void* payload);

  // A message whose payload is one signed 32-bit value (total length 9).
  void InitWithInt(std::uint16_t number, std::int32_t value);

  bool IsValid() const { return valid_; }
  std::uint16_t Length() const { return LengthOf(bytes_); }
  std::uint16_t Number() const { return NumberOf(bytes_); }
  const std::uint8_t* Data() const { return bytes_; }
  std::uint8_t* Payload() { return bytes_ + kHeaderSize; }
  const std::uint8_t* Payload() const { return bytes_ + kHeaderSize; }

  // Fields of a framed message in memory (the caller guarantees the bytes).
  static std::uint16_t LengthOf(const std::uint8_t* message) { return platform::le::ReadU16(message); }
  static std::uint16_t NumberOf(const std::uint8_t* message) { return platform::le::ReadU16(message + 3); }

 private:
  void WriteNumber(std::uint16_t number);
  void WriteLength(std::uint16_t length);

  std::uint8_t bytes_[kCapacity];
  bool valid_ = false;
};
