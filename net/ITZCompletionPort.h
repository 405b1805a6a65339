#pragma once
// An I/O completion port: sockets bound to it report their overlapped
// receives and sends (posted without a completion routine) as packets that
// a waiting thread takes one at a time, each with the key given at binding
// and the operation's record. One implementation per platform: win32/ (the
// system's completion port) and posix/ (the library's pending-operation
// list, polled by the waiting thread).
#include <cstdint>
#include <memory>

#include "net/ITZWinsock.h"

class ITZCompletionPort {
 public:
  // One taken packet. `ok` false: the operation failed with `error` (a
  // system or socket error code), or the wait itself failed (no record).
  struct Packet {
    bool ok = false;
    std::uint32_t error = 0;
    std::uint32_t bytes = 0;
    std::uintptr_t key = 0;
    ITZWinsock::IoRecord* record = nullptr;
  };

  // The system's code of a connection that is gone (ERROR_NETNAME_DELETED).
  static constexpr std::uint32_t kErrNetNameDeleted = 64;

  ITZCompletionPort();
  ~ITZCompletionPort();
  ITZCompletionPort(const ITZCompletionPort&) = delete;
  ITZCompletionPort& operator=(const ITZCompletionPort&) = delete;

  // Makes the port, bound to no socket yet; `threads` completions may run at
  // once (0: the number of processors). False when the system refuses.
  bool Create(std::uint32_t threads);
  bool IsOpen() const;
  // Binds a socket: its later operations complete to this port with the
  // key. False with the system's code in `error`.
  bool Bind(ITZWinsock::SocketHandle socket, std::uintptr_t key, std::uint32_t& error);
  // Waits without time-out for the next packet.
  void Wait(Packet& packet);
  // Queues a packet of its own (key 0 and no record tell a waiter to end).
  bool Post(std::uint32_t bytes, std::uintptr_t key, ITZWinsock::IoRecord* record);
  // Closes the port; operations still bound to it complete nowhere.
  void Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
