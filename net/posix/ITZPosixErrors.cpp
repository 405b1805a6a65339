#include "net/posix/ITZPosixErrors.h"

#include <cerrno>

#include "net/ITZWinsock.h"

int ITZPosixErrors::FromErrno(int error) {
  switch (error) {
    case 0:
      return 0;
    case EINTR:
      return ITZWinsock::kErrInterrupted;
    case EINVAL:
      return ITZWinsock::kErrInvalid;
    case EINPROGRESS:  // a non-blocking connect under way: Winsock says "would block"
    case EAGAIN:
      return ITZWinsock::kErrWouldBlock;
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
      return ITZWinsock::kErrWouldBlock;
#endif
    case EALREADY:
      return ITZWinsock::kErrAlready;
    case EBADF:
    case ENOTSOCK:
      return ITZWinsock::kErrNotSocket;
    case ECONNABORTED:
      return ITZWinsock::kErrConnAborted;
    case EPIPE:
    case ECONNRESET:
      return ITZWinsock::kErrConnReset;
    case EISCONN:
      return ITZWinsock::kErrIsConn;
    case ENOTCONN:
      return ITZWinsock::kErrNotConn;
    case ETIMEDOUT:
      return ITZWinsock::kErrTimedOut;
    case ECONNREFUSED:
      return ITZWinsock::kErrConnRefused;
    case ENETUNREACH:
    case EHOSTUNREACH:
      return ITZWinsock::kErrHostUnreach;
    default:
      return ITZWinsock::kErrOther;
  }
}
