// Direct socket calls on BSD sockets.
#include "net/ITZSocketApi.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/posix/ITZPendingIo.h"
#include "net/posix/ITZPosixErrors.h"

namespace ITZSocketApi {
namespace {
thread_local int t_lastError = 0;
}

int Startup(std::uint16_t& versionObtained) {
  versionObtained = 0x0202;
  return 0;
}

void Cleanup() {}

ITZWinsock::SocketHandle CreateOverlappedSocket() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    SetLastError(ITZPosixErrors::FromErrno(errno));
    return ITZWinsock::kInvalidSocket;
  }
  return fd;
}

int CloseSocket(ITZWinsock::SocketHandle socket) { return ITZPendingIo::CloseSocket(socket); }

bool SetNonBlocking(ITZWinsock::SocketHandle socket, bool nonBlocking) {
  const int fd = static_cast<int>(socket);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) {
    SetLastError(ITZPosixErrors::FromErrno(errno));
    return false;
  }
  const int wanted = nonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  if (wanted != flags && ::fcntl(fd, F_SETFL, wanted) != 0) {
    SetLastError(ITZPosixErrors::FromErrno(errno));
    return false;
  }
  return true;
}

int LastError() { return t_lastError; }

void SetLastError(int code) { t_lastError = code; }

bool ResolveHostName(const char* host, std::uint8_t address[4]) {
  if (host == nullptr) return false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (::getaddrinfo(host, nullptr, &hints, &list) != 0 || list == nullptr) return false;
  bool found = false;
  for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET && entry->ai_addr != nullptr) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      std::memcpy(address, &in->sin_addr.s_addr, 4);
      found = true;
      break;
    }
  }
  ::freeaddrinfo(list);
  return found;
}

void ParseDottedAddress(const char* text, std::uint8_t address[4]) {
  const in_addr_t value = ::inet_addr(text != nullptr ? text : "");
  std::memcpy(address, &value, 4);
}

bool LocalAddress(ITZWinsock::SocketHandle socket, ITZWinsock::SockAddrIn& address) {
  sockaddr_in in{};
  socklen_t length = sizeof in;
  if (::getsockname(static_cast<int>(socket), reinterpret_cast<sockaddr*>(&in), &length) != 0) {
    SetLastError(ITZPosixErrors::FromErrno(errno));
    return false;
  }
  address = ITZWinsock::SockAddrIn{};
  address.family = ITZWinsock::kFamilyIPv4;
  std::memcpy(address.port, &in.sin_port, 2);
  std::memcpy(address.address, &in.sin_addr.s_addr, 4);
  return true;
}

void AlertableSleep(std::uint32_t milliseconds) { ITZPendingIo::Wait(milliseconds); }

}  // namespace ITZSocketApi
