// The system's I/O completion port.
#include <winsock2.h>
#include <windows.h>

#include "net/ITZCompletionPort.h"

struct ITZCompletionPort::State {
  HANDLE port = nullptr;
};

ITZCompletionPort::ITZCompletionPort() : state_(std::make_unique<State>()) {}

ITZCompletionPort::~ITZCompletionPort() { Close(); }

bool ITZCompletionPort::Create(std::uint32_t threads) {
  if (state_->port != nullptr) return true;
  state_->port = ::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, threads);
  return state_->port != nullptr;
}

bool ITZCompletionPort::IsOpen() const { return state_->port != nullptr; }

bool ITZCompletionPort::Bind(ITZWinsock::SocketHandle socket, std::uintptr_t key, std::uint32_t& error) {
  error = 0;
  if (state_->port == nullptr) {
    error = ERROR_INVALID_HANDLE;
    return false;
  }
  const HANDLE bound = ::CreateIoCompletionPort(reinterpret_cast<HANDLE>(static_cast<SOCKET>(socket)),
                                                state_->port, static_cast<ULONG_PTR>(key), 0);
  if (bound == nullptr) {
    error = static_cast<std::uint32_t>(::GetLastError());
    return false;
  }
  return true;
}

void ITZCompletionPort::Wait(Packet& packet) {
  DWORD bytes = 0;
  ULONG_PTR key = 0;
  OVERLAPPED* overlapped = nullptr;
  const BOOL ok = ::GetQueuedCompletionStatus(state_->port, &bytes, &key, &overlapped, INFINITE);
  packet.ok = ok != FALSE;
  packet.error = ok ? 0u : static_cast<std::uint32_t>(::GetLastError());
  packet.bytes = static_cast<std::uint32_t>(bytes);
  packet.key = static_cast<std::uintptr_t>(key);
  // The record begins with the overlapped record.
  packet.record = reinterpret_cast<ITZWinsock::IoRecord*>(overlapped);
}

bool ITZCompletionPort::Post(std::uint32_t bytes, std::uintptr_t key, ITZWinsock::IoRecord* record) {
  if (state_->port == nullptr) return false;
  auto* overlapped = record != nullptr ? reinterpret_cast<OVERLAPPED*>(record->system) : nullptr;
  return ::PostQueuedCompletionStatus(state_->port, bytes, static_cast<ULONG_PTR>(key), overlapped) != FALSE;
}

void ITZCompletionPort::Close() {
  if (state_->port == nullptr) return;
  ::CloseHandle(state_->port);
  state_->port = nullptr;
}
