#pragma once
// The direct socket calls of the library (creation, closing, mode switches,
// name resolution, error codes) and the alertable wait in which completion
// routines run. One implementation per platform: win32/ (Winsock 2 with
// overlapped I/O and completion routines) and posix/ (non-blocking sockets
// with poll, completing posted operations during the wait).
#include <cstdint>

#include "net/ITZWinsock.h"

namespace ITZSocketApi {

// Starts the socket library (Winsock 2.2); the error code, 0 on success, and
// the version obtained (major in the low byte, minor in the high byte).
int Startup(std::uint16_t& versionObtained);
void Cleanup();

// An overlapped TCP socket over IPv4, or kInvalidSocket.
ITZWinsock::SocketHandle CreateOverlappedSocket();
// 0, or kSocketError with the code in LastError(). Operations posted on the
// socket complete as aborted.
int CloseSocket(ITZWinsock::SocketHandle socket);
bool SetNonBlocking(ITZWinsock::SocketHandle socket, bool nonBlocking);

int LastError();
void SetLastError(int code);

// The first IPv4 address of a host name; false when it cannot be resolved.
bool ResolveHostName(const char* host, std::uint8_t address[4]);
// A dotted address (inet_addr): 255.255.255.255 when it is not one.
void ParseDottedAddress(const char* text, std::uint8_t address[4]);
// The local address of a connected socket; false on error.
bool LocalAddress(ITZWinsock::SocketHandle socket, ITZWinsock::SockAddrIn& address);

// Waits up to `milliseconds`; the completion routines of the operations this
// thread posted run inside the wait, which then ends early.
void AlertableSleep(std::uint32_t milliseconds);

}  // namespace ITZSocketApi
