#pragma once
// The library's socket error codes (the Winsock values) for errno values.
class ITZPosixErrors {
 public:
  static int FromErrno(int error);
};
