#pragma once
// The socket calls of the library that may block or complete asynchronously
// go through one replaceable procedure table. The types here are the
// library's own, laid out so that each backend maps them onto its system
// calls (Winsock 2 on Windows, BSD sockets with poll elsewhere).
#include <cstddef>
#include <cstdint>
#include <memory>

class ITZSession;

namespace ITZWinsock {

using SocketHandle = std::intptr_t;
constexpr SocketHandle kInvalidSocket = -1;

// Socket error codes, with the Winsock values on every platform.
constexpr int kErrInterrupted = 10004;
constexpr int kErrInvalid = 10022;         // WSAEINVAL
constexpr int kErrWouldBlock = 10035;      // WSAEWOULDBLOCK
constexpr int kErrInProgress = 10036;      // WSAEINPROGRESS
constexpr int kErrAlready = 10037;         // WSAEALREADY
constexpr int kErrNotSocket = 10038;       // WSAENOTSOCK
constexpr int kErrConnAborted = 10053;     // WSAECONNABORTED
constexpr int kErrConnReset = 10054;       // WSAECONNRESET
constexpr int kErrIsConn = 10056;          // WSAEISCONN
constexpr int kErrNotConn = 10057;         // WSAENOTCONN
constexpr int kErrTimedOut = 10060;        // WSAETIMEDOUT
constexpr int kErrConnRefused = 10061;     // WSAECONNREFUSED
constexpr int kErrHostUnreach = 10065;     // WSAEHOSTUNREACH
constexpr int kErrIoPending = 997;         // WSA_IO_PENDING
constexpr int kErrOperationAborted = 995;  // WSA_OPERATION_ABORTED
constexpr int kErrOther = 10000;           // anything the backend cannot name
constexpr int kSocketError = -1;           // SOCKET_ERROR

constexpr std::uint16_t kFamilyIPv4 = 2;

// An IPv4 socket address: family, port and address in network byte order,
// then eight zero bytes.
struct SockAddrIn {
  std::uint16_t family = 0;
  std::uint8_t port[2] = {0, 0};
  std::uint8_t address[4] = {0, 0, 0, 0};
  std::uint8_t zero[8] = {0, 0, 0, 0, 0, 0, 0, 0};

  std::uint16_t Port() const { return static_cast<std::uint16_t>((port[0] << 8) | port[1]); }
  void SetPort(std::uint16_t value) {
    port[0] = static_cast<std::uint8_t>(value >> 8);
    port[1] = static_cast<std::uint8_t>(value);
  }
};
constexpr int kSockAddrInSize = 16;

// One buffer of a gathered send or scattered receive.
struct Buffer {
  std::uint32_t length;
  std::uint8_t* data;
};

struct IoRecord;
// Runs on the thread that posted the operation, during its alertable wait.
using CompletionRoutine = void (*)(std::uint32_t error, std::uint32_t bytes, IoRecord* record,
                                   std::uint32_t flags);

// The record of one outstanding operation. The system's own overlapped
// record comes first (the completion finds the whole record from it).
struct IoRecord {
  static constexpr std::size_t kSystemRecordSize = 64;
  alignas(16) unsigned char system[kSystemRecordSize];
  std::int32_t kind = 0;  // 1 receive, 2 send
  std::uint32_t bytes = 0;
  std::uint32_t flags = 0;
  ITZSession* session = nullptr;  // the session the operation serves
  CompletionRoutine routine = nullptr;
};

constexpr std::int32_t kIoReceive = 1;
constexpr std::int32_t kIoSend = 2;

// The five calls, in their order. Results are those of Winsock: 0 or a count
// on success, kSocketError on failure with the code in LastError().
class Procedure {
 public:
  virtual ~Procedure() = default;
  virtual int Connect(SocketHandle socket, const SockAddrIn* address, int addressLength) = 0;
  virtual int Recv(SocketHandle socket, void* buffer, int length, int flags) = 0;
  virtual int Send(SocketHandle socket, const void* buffer, int length, int flags) = 0;
  virtual int WSASend(SocketHandle socket, Buffer* buffers, std::uint32_t bufferCount,
                      std::uint32_t* bytesSent, std::uint32_t flags, IoRecord* record,
                      CompletionRoutine routine) = 0;
  virtual int WSARecv(SocketHandle socket, Buffer* buffers, std::uint32_t bufferCount,
                      std::uint32_t* bytesReceived, std::uint32_t* flags, IoRecord* record,
                      CompletionRoutine routine) = 0;
};

// The procedure object in use (created on first use with the default one).
Procedure& GetProcedure();
// Installs another procedure object and returns the previous one (null
// reinstalls the default). Tests use it to stand in for the system; the
// caller keeps the previous object alive while a worker may still use it.
std::unique_ptr<Procedure> SetProcedure(std::unique_ptr<Procedure> procedure);

}  // namespace ITZWinsock
