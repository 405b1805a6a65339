// The default procedure table on BSD sockets; the overlapped calls go to the
// library's pending-operation list.
#include "net/ITZWinsock_DefaultProcedure.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "net/ITZSocketApi.h"
#include "net/posix/ITZPendingIo.h"
#include "net/posix/ITZPosixErrors.h"

using ITZWinsock::SocketHandle;

namespace {
int Fail() {
  ITZSocketApi::SetLastError(ITZPosixErrors::FromErrno(errno));
  return ITZWinsock::kSocketError;
}
}  // namespace

int ITZWinsock_DefaultProcedure::Connect(SocketHandle socket, const ITZWinsock::SockAddrIn* address,
                                         int addressLength) {
  if (address == nullptr || addressLength < ITZWinsock::kSockAddrInSize) {
    ITZSocketApi::SetLastError(ITZWinsock::kErrInvalid);
    return ITZWinsock::kSocketError;
  }
  sockaddr_in in{};
  in.sin_family = AF_INET;
  std::memcpy(&in.sin_port, address->port, 2);
  std::memcpy(&in.sin_addr.s_addr, address->address, 4);
  int result;
  do {
    result = ::connect(static_cast<int>(socket), reinterpret_cast<const sockaddr*>(&in), sizeof in);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : Fail();
}

int ITZWinsock_DefaultProcedure::Recv(SocketHandle socket, void* buffer, int length, int flags) {
  const ssize_t result = ::recv(static_cast<int>(socket), buffer, static_cast<std::size_t>(length), flags);
  return result >= 0 ? static_cast<int>(result) : Fail();
}

int ITZWinsock_DefaultProcedure::Send(SocketHandle socket, const void* buffer, int length, int flags) {
  const ssize_t result =
      ::send(static_cast<int>(socket), buffer, static_cast<std::size_t>(length), flags | MSG_NOSIGNAL);
  return result >= 0 ? static_cast<int>(result) : Fail();
}

int ITZWinsock_DefaultProcedure::WSASend(SocketHandle socket, ITZWinsock::Buffer* buffers,
                                         std::uint32_t bufferCount, std::uint32_t* bytesSent,
                                         std::uint32_t flags, ITZWinsock::IoRecord* record,
                                         ITZWinsock::CompletionRoutine routine) {
  if (bytesSent != nullptr) *bytesSent = 0;
  return ITZPendingIo::Post(socket, true, buffers, bufferCount, record, routine);
}

int ITZWinsock_DefaultProcedure::WSARecv(SocketHandle socket, ITZWinsock::Buffer* buffers,
                                         std::uint32_t bufferCount, std::uint32_t* bytesReceived,
                                         std::uint32_t* flags, ITZWinsock::IoRecord* record,
                                         ITZWinsock::CompletionRoutine routine) {
  if (bytesReceived != nullptr) *bytesReceived = 0;
  return ITZPendingIo::Post(socket, false, buffers, bufferCount, record, routine);
}
