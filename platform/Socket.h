#pragma once
// TCP sockets (Winsock 2.2 / BSD sockets), blocking by default.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Starts the socket library once per process (WSAStartup 2.2); the error code
// on failure, 0 on success.
int SocketStartup();

class TcpSocket {
 public:
  TcpSocket() = default;
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;

  // host: a dotted address or a name. timeoutMs 0 waits as long as the system does.
  // The connected socket is blocking.
  bool Connect(std::string_view host, std::uint16_t port, std::uint32_t timeoutMs = 0);
  // port 0 picks a free port (see LocalPort).
  bool Listen(std::string_view host, std::uint16_t port, int backlog = 16);
  // The accepted connection (blocking, whatever this socket's mode), or an
  // unopened socket on time-out or error.
  TcpSocket Accept(std::uint32_t timeoutMs = 0xFFFFFFFFu);

  // Bytes moved, 0 when the peer closed (Receive), -1 on error or, for a
  // non-blocking socket, when it would block (WouldBlock() tells).
  int Send(const void* data, int size);
  int Receive(void* buffer, int size);
  bool SendAll(const void* data, std::size_t size);
  // Waits until data (or the peer's close) can be read; false on time-out.
  bool WaitReadable(std::uint32_t timeoutMs);
  bool WaitWritable(std::uint32_t timeoutMs);

  bool SetNonBlocking(bool nonBlocking);
  bool SetNoDelay(bool noDelay);
  bool ShutdownSend();
  void Close();

  bool IsOpen() const { return handle_ != kInvalid; }
  std::uint16_t LocalPort() const;
  std::string PeerAddress() const;
  int LastError() const { return lastError_; }
  bool WouldBlock() const;
  std::intptr_t NativeHandle() const { return handle_; }
  // Takes ownership of a native socket.
  static TcpSocket Adopt(std::intptr_t handle);

 private:
  static constexpr std::intptr_t kInvalid = -1;
  std::intptr_t handle_ = kInvalid;
  int lastError_ = 0;
};

}  // namespace platform
