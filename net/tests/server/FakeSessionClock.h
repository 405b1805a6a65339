#pragma once
// Replaces the socket library's millisecond clock (ITZSession::Now) for as
// long as it lives: the test sets and moves the time itself.
#include <atomic>
#include <cstdint>

#include "net/ITZSession.h"

namespace nettest {

class FakeSessionClock {
 public:
  explicit FakeSessionClock(std::uint32_t start) {
    Now().store(start);
    ITZSession::SetTickSource(&Read);
  }
  ~FakeSessionClock() { ITZSession::SetTickSource(nullptr); }
  FakeSessionClock(const FakeSessionClock&) = delete;
  FakeSessionClock& operator=(const FakeSessionClock&) = delete;

  void Set(std::uint32_t now) { Now().store(now); }
  void Advance(std::uint32_t ms) { Now().fetch_add(ms); }

 private:
  static std::atomic<std::uint32_t>& Now() {
    static std::atomic<std::uint32_t> now{0};
    return now;
  }
  static std::uint32_t Read() { return Now().load(); }
};

}  // namespace nettest
