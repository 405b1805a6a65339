#pragma once
// The procedure table that forwards each call to the system's socket
// function of the same name (on POSIX: to the library's overlapped layer).
#include "net/ITZWinsock.h"

class ITZWinsock_DefaultProcedure : public ITZWinsock::Procedure {
 public:
  int Connect(ITZWinsock::SocketHandle socket, const ITZWinsock::SockAddrIn* address,
              int addressLength) override;
  int Recv(ITZWinsock::SocketHandle socket, void* buffer, int length, int flags) override;
  int Send(ITZWinsock::SocketHandle socket, const void* buffer, int length, int flags) override;
  int WSASend(ITZWinsock::SocketHandle socket, ITZWinsock::Buffer* buffers, std::uint32_t bufferCount,
              std::uint32_t* bytesSent, std::uint32_t flags, ITZWinsock::IoRecord* record,
              ITZWinsock::CompletionRoutine routine) override;
  int WSARecv(ITZWinsock::SocketHandle socket, ITZWinsock::Buffer* buffers, std::uint32_t bufferCount,
              std::uint32_t* bytesReceived, std::uint32_t* flags, ITZWinsock::IoRecord* record,
              ITZWinsock::CompletionRoutine routine) override;
};
