#pragma once
// The table that hands each received game-server message to the member
// function of its owner bound to the message number: one bounds test and one
// indexed call per message, over a flat array of 1535 slots.
#include <cstdint>
#include <memory>

#include "net/cltMsgDispatchTableBase.h"

template <class Owner>
class cltMsgDispatchTable : public cltMsgDispatchTableBase {
 public:
  // A handler takes the whole message (frame first, payload from byte 5); the
  // bytes are valid only until it returns.
  using Handler = void (Owner::*)(const std::uint8_t* message);

  cltMsgDispatchTable() : slots_(new Handler[kSlotCount]()), payloads_(new std::uint16_t[kSlotCount]()) {
    Clear();
  }

  void Clear() {
    for (std::uint16_t i = 0; i < kSlotCount; ++i) {
      slots_[i] = nullptr;
      payloads_[i] = 0;
    }
  }

  // Binds a number below 1535 (false for any other) with the shortest
  // payload its handler reads. A number that is already bound is reported
  // and then bound again: the later binding wins.
  bool Bind(std::uint16_t number, Handler handler, std::uint16_t minPayload = 0) {
    if (number >= kSlotCount) return false;
    if (slots_[number] != nullptr) ReportDuplicate(number);
    slots_[number] = handler;
    payloads_[number] = minPayload;
    return true;
  }

  Handler Get(std::uint16_t number) const { return number < kSlotCount ? slots_[number] : nullptr; }
  // The shortest payload bound with the number (0 for none).
  std::uint16_t MinPayload(std::uint16_t number) const { return number < kSlotCount ? payloads_[number] : 0; }

  // 1 when the message was handled (or dropped: numbers of 1535 and above,
  // and messages too short to carry a number); 0 when its number is unbound,
  // so the caller may handle it itself. `source` is passed through unused.
  int Dispatch(Owner& owner, const std::uint8_t* message, std::int32_t source) const {
    (void)source;
    const std::int32_t number = NumberOf(message);
    if (number < 0 || number >= kSlotCount) return 1;
    const Handler handler = slots_[number];
    if (handler == nullptr) return 0;
    (owner.*handler)(message);
    return 1;
  }

 private:
  std::unique_ptr<Handler[]> slots_;
  std::unique_ptr<std::uint16_t[]> payloads_;
};
