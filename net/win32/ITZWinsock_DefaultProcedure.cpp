// The default procedure table: each call goes to the Winsock function of the
// same name. Overlapped calls use the session's record, whose first bytes hold
// the WSAOVERLAPPED; the completion routine Winsock runs finds the record
// from it and calls the library's routine.
#include <winsock2.h>
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "net/ITZWinsock_DefaultProcedure.h"

using ITZWinsock::SocketHandle;

namespace {

static_assert(sizeof(WSAOVERLAPPED) <= ITZWinsock::IoRecord::kSystemRecordSize,
              "the record must hold the system's overlapped record");
static_assert(offsetof(ITZWinsock::IoRecord, system) == 0, "the overlapped record must come first");

constexpr std::uint32_t kMaxBuffers = 4;

void CALLBACK CompletionTrampoline(DWORD error, DWORD bytes, LPWSAOVERLAPPED overlapped, DWORD flags) {
  auto* record = reinterpret_cast<ITZWinsock::IoRecord*>(overlapped);
  if (record->routine != nullptr) {
    record->routine(static_cast<std::uint32_t>(error), static_cast<std::uint32_t>(bytes), record,
                    static_cast<std::uint32_t>(flags));
  }
}

// Prepares the record and the buffers; false for arguments Winsock would refuse.
bool Prepare(ITZWinsock::Buffer* buffers, std::uint32_t count, ITZWinsock::IoRecord* record,
             ITZWinsock::CompletionRoutine routine, WSABUF* out) {
  if (buffers == nullptr || count == 0 || count > kMaxBuffers || record == nullptr) {
    ::WSASetLastError(WSAEINVAL);
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    out[i].len = buffers[i].length;
    out[i].buf = reinterpret_cast<char*>(buffers[i].data);
  }
  auto* overlapped = reinterpret_cast<WSAOVERLAPPED*>(record->system);
  // The event field is free when a completion routine is given: it carries
  // the session the operation serves. Without a routine the operation
  // completes to the socket's completion port, and the field stays empty (a
  // value there would be taken for an event to signal).
  overlapped->hEvent = routine != nullptr ? reinterpret_cast<HANDLE>(record->session) : nullptr;
  record->routine = routine;
  return true;
}

}  // namespace

int ITZWinsock_DefaultProcedure::Connect(SocketHandle socket, const ITZWinsock::SockAddrIn* address,
                                         int addressLength) {
  if (address == nullptr || addressLength < ITZWinsock::kSockAddrInSize) {
    ::WSASetLastError(WSAEFAULT);
    return SOCKET_ERROR;
  }
  sockaddr_in in{};
  in.sin_family = AF_INET;
  std::memcpy(&in.sin_port, address->port, 2);
  std::memcpy(&in.sin_addr.s_addr, address->address, 4);
  return ::connect(static_cast<SOCKET>(socket), reinterpret_cast<const sockaddr*>(&in), sizeof in);
}

int ITZWinsock_DefaultProcedure::Recv(SocketHandle socket, void* buffer, int length, int flags) {
  return ::recv(static_cast<SOCKET>(socket), static_cast<char*>(buffer), length, flags);
}

int ITZWinsock_DefaultProcedure::Send(SocketHandle socket, const void* buffer, int length, int flags) {
  return ::send(static_cast<SOCKET>(socket), static_cast<const char*>(buffer), length, flags);
}

int ITZWinsock_DefaultProcedure::WSASend(SocketHandle socket, ITZWinsock::Buffer* buffers,
                                         std::uint32_t bufferCount, std::uint32_t* bytesSent,
                                         std::uint32_t flags, ITZWinsock::IoRecord* record,
                                         ITZWinsock::CompletionRoutine routine) {
  WSABUF wsaBuffers[kMaxBuffers];
  if (!Prepare(buffers, bufferCount, record, routine, wsaBuffers)) return SOCKET_ERROR;
  // An overlapped send reports its count through the completion; Winsock
  // copies the buffer array before it returns.
  if (bytesSent != nullptr) *bytesSent = 0;
  return ::WSASend(static_cast<SOCKET>(socket), wsaBuffers, bufferCount, nullptr, flags,
                   reinterpret_cast<WSAOVERLAPPED*>(record->system),
                   routine != nullptr ? &CompletionTrampoline : nullptr);
}

int ITZWinsock_DefaultProcedure::WSARecv(SocketHandle socket, ITZWinsock::Buffer* buffers,
                                         std::uint32_t bufferCount, std::uint32_t* bytesReceived,
                                         std::uint32_t* flags, ITZWinsock::IoRecord* record,
                                         ITZWinsock::CompletionRoutine routine) {
  WSABUF wsaBuffers[kMaxBuffers];
  if (!Prepare(buffers, bufferCount, record, routine, wsaBuffers)) return SOCKET_ERROR;
  if (bytesReceived != nullptr) *bytesReceived = 0;
  // The flags stay where the caller keeps them (the session's record) for as
  // long as the operation may be outstanding.
  static_assert(sizeof(DWORD) == sizeof(std::uint32_t), "the flags are a 32-bit word");
  DWORD* wsaFlags = reinterpret_cast<DWORD*>(flags != nullptr ? flags : &record->flags);
  return ::WSARecv(static_cast<SOCKET>(socket), wsaBuffers, bufferCount, nullptr, wsaFlags,
                   reinterpret_cast<WSAOVERLAPPED*>(record->system),
                   routine != nullptr ? &CompletionTrampoline : nullptr);
}
