#pragma once
// The mailer's TCP connection: one blocking stream socket.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Socket.h"

class CMailSocket {
 public:
  // Connects to a dotted address or a host name (the system resolves it);
  // blocks until the connection stands or fails.
  bool Connect(std::string_view host, std::uint16_t port);
  // One blocking send of the whole buffer; false when the send reports an error.
  bool Send(const void* data, std::size_t size);
  // One receive: the count, 0 when the peer closed, negative on error.
  int Receive(void* buffer, int size);
  // Whether data (or the peer's close) can be read within `waitMs`; false
  // when the socket cannot be polled.
  bool IsReadable(bool& readable, std::uint32_t waitMs);
  void Close();
  bool IsOpen() const { return socket_.IsOpen(); }

 private:
  platform::TcpSocket socket_;
};
