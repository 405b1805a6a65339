#pragma once
// The launcher's network engine: the overlapped receives and sends of the
// session table's sessions complete on an I/O completion port. Two threads
// of its own, from Start until it is destroyed: the manager walks the
// sessions every 20 ms (binds new connections to the port and posts their
// first receive, posts waiting sends, closes and gives back sessions that
// failed or never came up), and the completion thread takes the port's
// packets (received bytes into the ring and the next receive, sent bytes
// out of the ring). The completion thread never closes a socket; it only
// marks the session closing.
#include <atomic>
#include <cstdint>
#include <memory>

#include "net/ITZCompletionPort.h"
#include "platform/Sync.h"
#include "platform/Thread.h"

class ITZSession;
class ITZSessionTable;

class ITZNetIOCP {
 public:
  static constexpr std::uint32_t kPassMs = 20;
  // A session in use that is not established this long after it was
  // attached is closed and given back.
  static constexpr std::uint32_t kEstablishTimeMs = 10000;

  ITZNetIOCP();
  // Closes every session (without giving it back) and stops both threads.
  virtual ~ITZNetIOCP();
  ITZNetIOCP(const ITZNetIOCP&) = delete;
  ITZNetIOCP& operator=(const ITZNetIOCP&) = delete;

  // Starts serving the table; a second call does nothing. False when the
  // port or a thread cannot be made.
  bool Start(ITZSessionTable* table);
  bool IsRunning() const { return running_.load(std::memory_order_acquire) != 0; }

  // One packet of the port, as the completion thread handles it; false for
  // the packet that ends the thread.
  bool HandlePacket(const ITZCompletionPort::Packet& packet);

 private:
  void ManagerThread();
  void CompletionThread();
  void ManagerPass(bool stopping);
  void AttachSession(ITZSession* session);
  void Stop();

  ITZSessionTable* table_ = nullptr;
  ITZCompletionPort port_;
  std::atomic<std::int32_t> running_{0};
  platform::Event done_;
  std::unique_ptr<platform::Thread> manager_;
  std::unique_ptr<platform::Thread> completion_;
};
