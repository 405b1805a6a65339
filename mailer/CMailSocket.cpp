#include "mailer/CMailSocket.h"

bool CMailSocket::Connect(std::string_view host, std::uint16_t port) { return socket_.Connect(host, port); }

bool CMailSocket::Send(const void* data, std::size_t size) { return socket_.SendAll(data, size); }

int CMailSocket::Receive(void* buffer, int size) { return socket_.Receive(buffer, size); }

bool CMailSocket::IsReadable(bool& readable, std::uint32_t waitMs) {
  readable = false;
  if (!socket_.IsOpen()) return false;
  readable = socket_.WaitReadable(waitMs);
  return true;
}

void CMailSocket::Close() { socket_.Close(); }
