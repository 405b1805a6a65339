#pragma once
// The overlapped receive and send of one session and what their completions
// do to it, shared by the network engines: the client's worker (completion
// routines) and the launcher's engine (a completion port). Posting happens
// under the session's lock, so the socket cannot be closed (and its handle
// reused) half-way; completions only mark the session closing, they never
// close a socket.
#include <cstdint>

#include "net/ITZWinsock.h"

class ITZSession;

class ITZSessionIo {
 public:
  enum class Post { kPosted, kNothing, kNoRoom, kFailed };

  // Posts the next receive into the free part of the session's ring. When
  // the ring has no room the receive waits (kNoRoom, the session's deferred
  // mark set) until the main thread has taken messages; the engine then
  // posts it on a later pass.
  static Post PostReceive(ITZSession* session, ITZWinsock::CompletionRoutine routine);
  // Posts one send of the contiguous bytes waiting in the send ring; nothing
  // while a send is outstanding or nothing waits.
  static Post PostSend(ITZSession* session, ITZWinsock::CompletionRoutine routine);

  // One pass of the engine over an established session: the deferred
  // receive, then the next send. kFailed when a post failed at once (the
  // session is then closing).
  static Post ServeEstablished(ITZSession* session, ITZWinsock::CompletionRoutine receiveRoutine,
                               ITZWinsock::CompletionRoutine sendRoutine);

  // A receive completed: the bytes join the ring and the next receive is
  // posted. An error, an empty receive (the peer closed), a framing error
  // or a failed re-post marks the session closing.
  static void ReceiveDone(ITZSession* session, std::uint32_t error, std::uint32_t bytes,
                          ITZWinsock::CompletionRoutine routine);
  // A send completed: the ring drops what was sent; an error or an empty
  // send marks the session closing.
  static void SendDone(ITZSession* session, std::uint32_t error, std::uint32_t bytes);
};
