#pragma once
// Overlapped operations on POSIX sockets: a posted receive or send waits in
// a process-wide list until the thread that posted it waits alertably; then
// the socket is polled, the operation is carried out without blocking and its
// completion routine runs on that thread, as Winsock does with completion
// routines. Closing a socket aborts the operations posted on it.
#include <cstdint>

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
};
