#pragma once
// What the message dispatch tables share whatever their owner class: the
// slot count, the message number of a received message and the report of a
// number bound twice.
#include <cstddef>
#include <cstdint>

class cltMsgDispatchTableBase {
 public:
  // Slots for message numbers 0..1534.
  static constexpr std::uint16_t kSlotCount = 1535;

  // The number of a received message, or -1 when the message is too short to
  // hold one (shorter than the 5-byte header by its own length field).
  static std::int32_t NumberOf(const std::uint8_t* message);

 protected:
  // Shows "MsgNum : %d" in a box titled "cltClient::RegisterClientMsgMap".
  static void ReportDuplicate(std::uint16_t number);
};
