// TCP sockets on BSD sockets. Every descriptor is close-on-exec, and sends
// use MSG_NOSIGNAL so a peer that went away is an error, never SIGPIPE.
#include "platform/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::uint32_t kForever = 0xFFFFFFFFu;

// Polls one descriptor; 1 ready, 0 time-out, -1 error (errno set).
int PollOne(int fd, short events, std::uint32_t timeoutMs) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs != kForever) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd entry{fd, events, 0};
    const int result = ::poll(&entry, 1, wait);
    if (result >= 0) return result > 0 ? 1 : 0;
    if (errno != EINTR) return -1;
  }
}

bool SetBlocking(int fd, bool blocking) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  return wanted == flags || ::fcntl(fd, F_SETFL, wanted) == 0;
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

int SocketStartup() { return 0; }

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
  AddressList addresses(host, port, AF_UNSPEC, false);
  if (addresses.head == nullptr) {
    lastError_ = addresses.error == EAI_SYSTEM ? errno : EHOSTUNREACH;
    return false;
  }
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  for (addrinfo* address = addresses.head; address != nullptr; address = address->ai_next) {
    const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (fd < 0) {
      lastError_ = errno;
      continue;
    }
    int error = 0;
    if (timeoutMs == 0) {
      if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
        error = errno;
        // Interrupted: the connection goes on; wait for its outcome.
        if (error == EINTR && PollOne(fd, POLLOUT, kForever) == 1) {
          socklen_t length = sizeof(error);
          if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        }
      }
    } else {
      // A non-blocking connect bounded by poll() gives the time-out.
      SetBlocking(fd, false);
      if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
        error = errno;
        if (error == EINPROGRESS || error == EINTR) {
          const auto left =
              std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
          const int ready = left > 0 ? PollOne(fd, POLLOUT, static_cast<std::uint32_t>(left)) : 0;
          if (ready == 1) {
            socklen_t length = sizeof(error);
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
          } else {
            error = ready == 0 ? ETIMEDOUT : errno;
          }
        }
      }
      if (error == 0) SetBlocking(fd, true);
    }
    if (error == 0) {
      handle_ = fd;
      lastError_ = 0;
      return true;
    }
    ::close(fd);
    lastError_ = error;
    if (timeoutMs != 0 && SteadyClock::now() >= deadline) break;
  }
  return false;
}

bool TcpSocket::Listen(std::string_view host, std::uint16_t port, int backlog) {
  Close();
  // With no host the server takes every IPv4 address, as INADDR_ANY does.
  AddressList addresses(host, port, host.empty() ? AF_INET : AF_UNSPEC, true);
  if (addresses.head == nullptr) {
    lastError_ = addresses.error == EAI_SYSTEM ? errno : EADDRNOTAVAIL;
    return false;
  }
  for (addrinfo* address = addresses.head; address != nullptr; address = address->ai_next) {
    const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
    if (fd < 0) {
      lastError_ = errno;
      continue;
    }
    // Lets a restarted server take its port while old connections linger in
    // TIME_WAIT; Linux still refuses two listeners on one port.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (::bind(fd, address->ai_addr, address->ai_addrlen) == 0 && ::listen(fd, backlog) == 0) {
      handle_ = fd;
      lastError_ = 0;
      return true;
    }
    lastError_ = errno;
    ::close(fd);
  }
  return false;
}

TcpSocket TcpSocket::Accept(std::uint32_t timeoutMs) {
  TcpSocket accepted;
  if (!IsOpen()) {
    lastError_ = EBADF;
    return accepted;
  }
  const int ready = PollOne(static_cast<int>(handle_), POLLIN, timeoutMs);
  if (ready != 1) {
    lastError_ = ready == 0 ? ETIMEDOUT : errno;
    return accepted;
  }
  int fd;
  do {
    fd = ::accept4(static_cast<int>(handle_), nullptr, nullptr, SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    lastError_ = errno;
    return accepted;
  }
  lastError_ = 0;
  accepted.handle_ = fd;
  return accepted;
}

int TcpSocket::Send(const void* data, int size) {
  if (!IsOpen() || size < 0 || (data == nullptr && size > 0)) {
    lastError_ = IsOpen() ? EINVAL : EBADF;
    return -1;
  }
  ssize_t sent;
  do {
    sent = ::send(static_cast<int>(handle_), data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent < 0) {
    lastError_ = errno;
    return -1;
  }
  return static_cast<int>(sent);
}

int TcpSocket::Receive(void* buffer, int size) {
  if (!IsOpen() || size < 0 || (buffer == nullptr && size > 0)) {
    lastError_ = IsOpen() ? EINVAL : EBADF;
    return -1;
  }
  ssize_t received;
  do {
    received = ::recv(static_cast<int>(handle_), buffer, static_cast<std::size_t>(size), 0);
  } while (received < 0 && errno == EINTR);
  if (received < 0) {
    lastError_ = errno;
    return -1;
  }
  return static_cast<int>(received);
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
    lastError_ = EBADF;
    return false;
  }
  const int ready = PollOne(static_cast<int>(handle_), POLLIN, timeoutMs);
  if (ready < 0) lastError_ = errno;
  return ready == 1;
}

bool TcpSocket::WaitWritable(std::uint32_t timeoutMs) {
  if (!IsOpen()) {
    lastError_ = EBADF;
    return false;
  }
  const int ready = PollOne(static_cast<int>(handle_), POLLOUT, timeoutMs);
  if (ready < 0) lastError_ = errno;
  return ready == 1;
}

bool TcpSocket::SetNonBlocking(bool nonBlocking) {
  if (!IsOpen()) {
    lastError_ = EBADF;
    return false;
  }
  if (!SetBlocking(static_cast<int>(handle_), !nonBlocking)) {
    lastError_ = errno;
    return false;
  }
  return true;
}

bool TcpSocket::SetNoDelay(bool noDelay) {
  const int value = noDelay ? 1 : 0;
  if (!IsOpen() ||
      ::setsockopt(static_cast<int>(handle_), IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value)) != 0) {
    lastError_ = IsOpen() ? errno : EBADF;
    return false;
  }
  return true;
}

bool TcpSocket::ShutdownSend() {
  if (!IsOpen() || ::shutdown(static_cast<int>(handle_), SHUT_WR) != 0) {
    lastError_ = IsOpen() ? errno : EBADF;
    return false;
  }
  return true;
}

void TcpSocket::Close() {
  if (IsOpen()) {
    ::close(static_cast<int>(handle_));
    handle_ = kInvalid;
  }
}

std::uint16_t TcpSocket::LocalPort() const {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (!IsOpen() ||
      ::getsockname(static_cast<int>(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  return 0;
}

std::string TcpSocket::PeerAddress() const {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (!IsOpen() ||
      ::getpeername(static_cast<int>(handle_), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return std::string();
  }
  char text[NI_MAXHOST];
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, text, sizeof(text), nullptr, 0,
                    NI_NUMERICHOST) != 0) {
    return std::string();
  }
  return text;
}

bool TcpSocket::WouldBlock() const { return lastError_ == EAGAIN || lastError_ == EWOULDBLOCK; }

TcpSocket TcpSocket::Adopt(std::intptr_t handle) {
  TcpSocket socket;
  socket.handle_ = handle < 0 ? kInvalid : handle;
  return socket;
}

}  // namespace platform
