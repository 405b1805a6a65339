// Direct socket calls on Winsock 2.
#include <winsock2.h>
#include <windows.h>
#include <ws2tcpip.h>

#include <cstring>

#include "net/ITZSocketApi.h"

namespace ITZSocketApi {

int Startup(std::uint16_t& versionObtained) {
  WSADATA data{};
  const int result = ::WSAStartup(MAKEWORD(2, 2), &data);
  versionObtained = result == 0 ? data.wVersion : 0;
  return result;
}

void Cleanup() { ::WSACleanup(); }

ITZWinsock::SocketHandle CreateOverlappedSocket() {
  const SOCKET s = ::WSASocketA(AF_INET, SOCK_STREAM, 0, nullptr, 0, WSA_FLAG_OVERLAPPED);
  if (s == INVALID_SOCKET) return ITZWinsock::kInvalidSocket;
  return static_cast<ITZWinsock::SocketHandle>(s);
}

int CloseSocket(ITZWinsock::SocketHandle socket) {
  return ::closesocket(static_cast<SOCKET>(socket)) == 0 ? 0 : ITZWinsock::kSocketError;
}

bool SetNonBlocking(ITZWinsock::SocketHandle socket, bool nonBlocking) {
  u_long mode = nonBlocking ? 1 : 0;
  return ::ioctlsocket(static_cast<SOCKET>(socket), FIONBIO, &mode) == 0;
}

int LastError() { return ::WSAGetLastError(); }

void SetLastError(int code) { ::WSASetLastError(code); }

bool ResolveHostName(const char* host, std::uint8_t address[4]) {
  if (host == nullptr) return false;
  const hostent* entry = ::gethostbyname(host);
  if (entry == nullptr || entry->h_addrtype != AF_INET || entry->h_length != 4 ||
      entry->h_addr_list == nullptr || entry->h_addr_list[0] == nullptr) {
    return false;
  }
  std::memcpy(address, entry->h_addr_list[0], 4);
  return true;
}

void ParseDottedAddress(const char* text, std::uint8_t address[4]) {
  const unsigned long value = ::inet_addr(text != nullptr ? text : "");
  const auto v = static_cast<std::uint32_t>(value);
  std::memcpy(address, &v, 4);
}

bool LocalAddress(ITZWinsock::SocketHandle socket, ITZWinsock::SockAddrIn& address) {
  sockaddr_in in{};
  int length = sizeof in;
  if (::getsockname(static_cast<SOCKET>(socket), reinterpret_cast<sockaddr*>(&in), &length) != 0) {
    return false;
  }
  address = ITZWinsock::SockAddrIn{};
  address.family = ITZWinsock::kFamilyIPv4;
  std::memcpy(address.port, &in.sin_port, 2);
  std::memcpy(address.address, &in.sin_addr.s_addr, 4);
  return true;
}

void AlertableSleep(std::uint32_t milliseconds) { ::SleepEx(milliseconds, TRUE); }

}  // namespace ITZSocketApi
