// TCP sockets on Winsock 2.2. WSAStartup runs once, on first use.
#include "platform/Socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <chrono>
#include <mutex>
#include <string>

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::uint32_t kForever = 0xFFFFFFFFu;

SOCKET AsSocket(std::intptr_t handle) { return static_cast<SOCKET>(handle); }

// Waits for one socket with select(); 1 ready, 0 time-out, -1 error. A failed
// non-blocking connect shows in the exception set, so it is watched too.
int SelectOne(SOCKET socket, bool read, bool write, std::uint32_t timeoutMs) {
  fd_set readSet, writeSet, errorSet;
  FD_ZERO(&readSet);
  FD_ZERO(&writeSet);
  FD_ZERO(&errorSet);
  if (read) FD_SET(socket, &readSet);
  if (write) FD_SET(socket, &writeSet);
  FD_SET(socket, &errorSet);
  timeval wait{static_cast<long>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000};
  const int result = ::select(0, &readSet, &writeSet, &errorSet, timeoutMs == kForever ? nullptr : &wait);
  if (result == SOCKET_ERROR) return -1;
  return result > 0 ? 1 : 0;
}

bool SetBlocking(SOCKET socket, bool blocking) {
  u_long mode = blocking ? 0 : 1;
  return ::ioctlsocket(socket, FIONBIO, &mode) == 0;
}

struct AddressList {
  addrinfo* head = nullptr;
  int error = 0;
  AddressList(std::string_view host, std::uint16_t port, int family, bool passive) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    const std::string name(host);
    const std::string service = std::to_string(port);
    error = ::getaddrinfo(name.empty() ? nullptr : name.c_str(), service.c_str(), &hints, &head);
    if (error != 0) head = nullptr;
  }
  ~AddressList() {
    if (head != nullptr) ::freeaddrinfo(head);
  }
};

}  // namespace

int SocketStartup() {
  static std::once_flag once;
  static int result = 0;
  std::call_once(once, [] {
    WSADATA data;
    result = ::WSAStartup(MAKEWORD(2, 2), &data);
    if (result == 0 && (LOBYTE(data.wVersion) != 2 || HIBYTE(data.wVersion) != 2)) {
      ::WSACleanup();
      result = WSAVERNOTSUPPORTED;
    }
  });
  return result;
}

TcpSocket::~TcpSocket() { Close(); }

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : handle_(other.handle_), lastError_(other.lastError_) {
  other.handle_ = kInvalid;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    lastError_ = other.lastError_;
    other.handle_ = kInvalid;
  }
  return *this;
}

bool TcpSocket::Connect(std::string_view host, std::uint16_t port, std::uint32_t timeoutMs) {
  Close();
  if (const int startup = SocketStartup(); startup != 0) {
    lastError_ = startup;
    return false;
  }
  AddressList addresses(host, port, AF_UNSPEC, false);
  if (addresses.head == nullptr) {
    lastError_ = addresses.error != 0 ? addresses.error : WSAHOST_NOT_FOUND;
    return false;
  }
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  for (addrinfo* address = addresses.head; address != nullptr; address = address->ai_next) {
    const SOCKET socket = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    if (socket == INVALID_SOCKET) {
      lastError_ = ::WSAGetLastError();
      continue;
    }
    int error = 0;
    if (timeoutMs == 0) {
      if (::connect(socket, address->ai_addr, static_cast<int>(address->ai_addrlen)) != 0)
        error = ::WSAGetLastError();
    } else {
      // A non-blocking connect bounded by select() gives the time-out.
      SetBlocking(socket, false);
      if (::connect(socket, address->ai_addr, static_cast<int>(address->ai_addrlen)) != 0) {
        error = ::WSAGetLastError();
        if (error == WSAEWOULDBLOCK) {
          const auto left =
              std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
          const int ready = left > 0 ? SelectOne(socket, false, true, static_cast<std::uint32_t>(left)) : 0;
          if (ready == 1) {
            int length = sizeof(error);
            if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0) {
              error = ::WSAGetLastError();
            }
          } else {
            error = ready == 0 ? WSAETIMEDOUT : ::WSAGetLastError();
          }
        }
      }
      if (error == 0) SetBlocking(socket, true);
    }
    if (error == 0) {
      handle_ = static_cast<std::intptr_t>(socket);
      lastError_ = 0;
      return true;
    }
    ::closesocket(socket);
    lastError_ = error;
    if (timeoutMs != 0 && SteadyClock::now() >= deadline) break;
  }
  return false;
}

bool TcpSocket::Listen(std::string_view host, std::uint16_t port, int backlog) {
  Close();
  if (const int startup = SocketStartup(); startup != 0) {
    lastError_ = startup;
    return false;
  }
  // With no host the server takes every IPv4 address, as INADDR_ANY does.
  AddressList addresses(host, port, host.empty() ? AF_INET : AF_UNSPEC, true);
  if (addresses.head == nullptr) {
    lastError_ = addresses.error != 0 ? addresses.error : WSAEADDRNOTAVAIL;
    return false;
  }
  for (addrinfo* address = addresses.head; address != nullptr; address = address->ai_next) {
    const SOCKET socket = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    if (socket == INVALID_SOCKET) {
      lastError_ = ::WSAGetLastError();
      continue;
    }
    // No other program may take over the port while this one listens there.
    const BOOL on = TRUE;
    ::setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on), sizeof(on));
    if (::bind(socket, address->ai_addr, static_cast<int>(address->ai_addrlen)) == 0 &&
        ::listen(socket, backlog) == 0) {
      handle_ = static_cast<std::intptr_t>(socket);
      lastError_ = 0;
      return true;
    }
    lastError_ = ::WSAGetLastError();
    ::closesocket(socket);
  }
  return false;
}

TcpSocket TcpSocket::Accept(std::uint32_t timeoutMs) {
  TcpSocket accepted;
  if (!IsOpen()) {
    lastError_ = WSAENOTSOCK;
    return accepted;
  }
  const int ready = SelectOne(AsSocket(handle_), true, false, timeoutMs);
  if (ready != 1) {
    lastError_ = ready == 0 ? WSAETIMEDOUT : ::WSAGetLastError();
    return accepted;
  }
  const SOCKET socket = ::accept(AsSocket(handle_), nullptr, nullptr);
  if (socket == INVALID_SOCKET) {
    lastError_ = ::WSAGetLastError();
    return accepted;
  }
  // Winsock hands down the listener's non-blocking mode; a new connection
  // starts blocking, as on every other system.
  SetBlocking(socket, true);
  lastError_ = 0;
  accepted.handle_ = static_cast<std::intptr_t>(socket);
  return accepted;
}

int TcpSocket::Send(const void* data, int size) {
  if (!IsOpen() || size < 0 || (data == nullptr && size > 0)) {
    lastError_ = IsOpen() ? WSAEINVAL : WSAENOTSOCK;
    return -1;
  }
  const int sent = ::send(AsSocket(handle_), static_cast<const char*>(data), size, 0);
  if (sent == SOCKET_ERROR) {
    lastError_ = ::WSAGetLastError();
    return -1;
  }
  return sent;
}

int TcpSocket::Receive(void* buffer, int size) {
  if (!IsOpen() || size < 0 || (buffer == nullptr && size > 0)) {
    lastError_ = IsOpen() ? WSAEINVAL : WSAENOTSOCK;
    return -1;
  }
  const int received = ::recv(AsSocket(handle_), static_cast<char*>(buffer), size, 0);
  if (received == SOCKET_ERROR) {
    lastError_ = ::WSAGetLastError();
    return -1;
  }
  return received;
}

bool TcpSocket::SendAll(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const int chunk = size > 0x40000000u ? 0x40000000 : static_cast<int>(size);
    const int sent = Send(bytes, chunk);
    if (sent < 0) {
      // A non-blocking socket waits for room rather than dropping the rest.
      if (WouldBlock() && WaitWritable(kForever)) continue;
      return false;
    }
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

bool TcpSocket::WaitReadable(std::uint32_t timeoutMs) {
  if (!IsOpen()) {
    lastError_ = WSAENOTSOCK;
    return false;
  }
  const int ready = SelectOne(AsSocket(handle_), true, false, timeoutMs);
  if (ready < 0) lastError_ = ::WSAGetLastError();
  return ready == 1;
}

bool TcpSocket::WaitWritable(std::uint32_t timeoutMs) {
  if (!IsOpen()) {
    lastError_ = WSAENOTSOCK;
    return false;
  }
  const int ready = SelectOne(AsSocket(handle_), false, true, timeoutMs);
  if (ready < 0) lastError_ = ::WSAGetLastError();
  return ready == 1;
}

bool TcpSocket::SetNonBlocking(bool nonBlocking) {
  if (!IsOpen()) {
    lastError_ = WSAENOTSOCK;
    return false;
  }
  if (!SetBlocking(AsSocket(handle_), !nonBlocking)) {
    lastError_ = ::WSAGetLastError();
    return false;
  }
  return true;
}

bool TcpSocket::SetNoDelay(bool noDelay) {
  const BOOL value = noDelay ? TRUE : FALSE;
  if (!IsOpen() || ::setsockopt(AsSocket(handle_), IPPROTO_TCP, TCP_NODELAY,
                                reinterpret_cast<const char*>(&value), sizeof(value)) != 0) {
    lastError_ = IsOpen() ? ::WSAGetLastError() : WSAENOTSOCK;
    return false;
  }
  return true;
}

bool TcpSocket::ShutdownSend() {
  if (!IsOpen() || ::shutdown(AsSocket(handle_), SD_SEND) != 0) {
    lastError_ = IsOpen() ? ::WSAGetLastError() : WSAENOTSOCK;
    return false;
  }
  return true;
}

void TcpSocket::Close() {
  if (IsOpen()) {
    ::closesocket(AsSocket(handle_));
    handle_ = kInvalid;
  }
}

std::uint16_t TcpSocket::LocalPort() const {
  sockaddr_storage address{};
  int length = sizeof(address);
  if (!IsOpen() || ::getsockname(AsSocket(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 0;
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  return 0;
}

std::string TcpSocket::PeerAddress() const {
  sockaddr_storage address{};
  int length = sizeof(address);
  if (!IsOpen() || ::getpeername(AsSocket(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return std::string();
  }
  char text[NI_MAXHOST];
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, text, sizeof(text), nullptr, 0,
                    NI_NUMERICHOST) != 0) {
    return std::string();
  }
  return text;
}

bool TcpSocket::WouldBlock() const { return lastError_ == WSAEWOULDBLOCK; }

TcpSocket TcpSocket::Adopt(std::intptr_t handle) {
  TcpSocket socket;
  socket.handle_ = handle;
  return socket;
}

}  // namespace platform
