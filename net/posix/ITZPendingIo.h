#pragma once
// Overlapped operations on POSIX sockets: a posted receive or send waits in
// a process-wide list until the thread that posted it waits alertably; then
// the socket is polled, the operation is carried out without blocking and its
// completion routine runs on that thread, as Winsock does with completion
// routines. Closing a socket aborts the operations posted on it.
//
// A socket bound to a completion port is served by the port instead: the
// operations posted on it without a routine are carried out by the thread
// waiting on the port, whatever thread posted them.
#include <cstdint>
#include <vector>

#include "net/ITZWinsock.h"

class ITZPendingIo {
 public:
  // Registers the operation; always kSocketError with kErrIoPending set.
  static int Post(ITZWinsock::SocketHandle socket, bool isSend, ITZWinsock::Buffer* buffers,
                  std::uint32_t bufferCount, ITZWinsock::IoRecord* record,
                  ITZWinsock::CompletionRoutine routine);
  // Marks the socket's operations aborted and closes it (the close result).
  static int CloseSocket(ITZWinsock::SocketHandle socket);
  // Waits up to the time for one of this thread's operations to become
  // possible, carries out those that can, and runs their completions.
  static void Wait(std::uint32_t milliseconds);

  // One operation of a port done: its result, the socket's key, its record.
  struct PortCompletion {
    std::uint32_t error;
    std::uint32_t bytes;
    std::uintptr_t key;
    ITZWinsock::IoRecord* record;
  };
  // Binds the socket to the port until it is closed. Posting an operation for
  // the port, or closing one of its sockets, writes a byte to `wakeFd`.
  static void Bind(ITZWinsock::SocketHandle socket, const void* port, std::uintptr_t key, int wakeFd);
  // Waits until one of the port's operations becomes possible, or a byte
  // arrives at `wakeRead` (the other end of the wake pipe); carries out those
  // that can and adds their completions to `done`.
  static void WaitPort(const void* port, int wakeRead, std::vector<PortCompletion>& done);
  // Forgets the port's sockets and operations.
  static void Unbind(const void* port);
};
