#pragma once
// The network worker: one thread that posts every receive and send of the
// session table's sessions and runs their completion routines during its
// alertable 5 ms wait. It also closes sessions that failed, so that their
// closed events reach the main thread.
#include <atomic>
#include <cstdint>
#include <memory>

#include "net/ITZWinsock.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class ITZSession;
class ITZSessionTable;

class ITZNetOverlapped {
 public:
  static constexpr std::uint32_t kWaitMs = 5;

  ITZNetOverlapped();
  // Stops the worker: its last pass closes every session, then it ends.
  virtual ~ITZNetOverlapped();
  ITZNetOverlapped(const ITZNetOverlapped&) = delete;
  ITZNetOverlapped& operator=(const ITZNetOverlapped&) = delete;

  // Starts the worker on the table; false when the thread cannot be made.
  bool StartThread(ITZSessionTable* table);
  bool IsRunning() const { return running_.load(std::memory_order_acquire) != 0; }

 private:
  void Run();
  void Pass(bool stopping);

  ITZSessionTable* table_ = nullptr;
  std::atomic<std::int32_t> running_{0};
  platform::Event stopped_;
  std::unique_ptr<platform::Thread> thread_;
};
