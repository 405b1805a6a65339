#include "net/ITZSession.h"

#include <cstdio>
#include <cstring>

#include "net/ITZPerson.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSocketApi.h"
#include "platform/Clock.h"
#include "platform/Text.h"

namespace {

std::atomic<ITZSession::TickSource> g_tickSource{nullptr};

// Absolute difference of two wrapping tick counts.
std::uint32_t TickDistance(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t d = a - b;
  return d > 0x80000000u ? 0u - d : d;
}

bool BeginsWithLetter(const char* text) {
  const char c = text[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void ITZSession::SetTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_release); }

std::uint32_t ITZSession::Now() {
  const TickSource source = g_tickSource.load(std::memory_order_acquire);
  return source != nullptr ? source() : platform::TimeGetTime();
}

ITZSession::ITZSession() : scrambler_(std::make_unique<ITZSendScrambler>()) {}

ITZSession::~ITZSession() {
  CloseLocked();
  recvRing_.reset();
  sendRing_.reset();
  scrambler_.reset();
}

void ITZSession::OnOpened() {
  platform::ScopedLock guard(lock_);
  connecting_ = 0;
  if (owner_ != nullptr) owner_->OnOpened();
}

void ITZSession::OnClosed() {
  platform::ScopedLock guard(lock_);
  if (owner_ != nullptr) owner_->OnClosed();
}

bool ITZSession::InitRings(std::int32_t receiveSize, std::int32_t sendSize, std::int32_t lengthRule) {
  recvRing_ = std::make_unique<ITZRecvRing>();
  sendRing_ = std::make_unique<ITZSendRing>();
  const bool receiveMade = recvRing_->Init(receiveSize, lengthRule);
  const bool sendMade = sendRing_->Init(sendSize, lengthRule);
  return receiveMade && sendMade;
}

void ITZSession::SetState(std::int32_t state) {
  if (state != kClosing) {
    state_.exchange(state, std::memory_order_acq_rel);
    return;
  }
  std::int32_t current = state_.load(std::memory_order_acquire);
  while (current != kIdle && !state_.compare_exchange_weak(current, kClosing, std::memory_order_acq_rel)) {
  }
}

void ITZSession::SetHostText(const char* text) {
  std::size_t length = std::strlen(text);
  if (length > kHostTextSize - 1) length = kHostTextSize - 1;
  std::memcpy(hostText_, text, length);
  hostText_[length] = '\0';
  const std::u16string wide = platform::AnsiToUtf16(std::string_view(hostText_, length));
  const std::size_t wideLength = wide.size() < kHostTextSize - 1 ? wide.size() : kHostTextSize - 1;
  std::memcpy(hostTextW_, wide.data(), wideLength * sizeof(char16_t));
  hostTextW_[wideLength] = u'\0';
}

int ITZSession::SetAddress(const char* host, std::int32_t port) {
  platform::ScopedLock guard(lock_);
  if (connecting_) return 1;
  if (GetState() != kIdle) {
    Close();
    return 0;
  }
  if (host == nullptr) return 0;
  SetHostText(host);
  port_ = port;
  address_ = ITZWinsock::SockAddrIn{};
  address_.family = ITZWinsock::kFamilyIPv4;
  if (BeginsWithLetter(hostText_)) {
    if (!ITZSocketApi::ResolveHostName(hostText_, address_.address)) return 0;
  } else {
    ITZSocketApi::ParseDottedAddress(hostText_, address_.address);
  }
  address_.SetPort(static_cast<std::uint16_t>(port));
  return 1;
}

int ITZSession::TryConnect() {
  platform::ScopedLock guard(lock_);
  const std::uint32_t now = Now();
  if (TickDistance(now, lastClose_) < kReconnectDelayMs) return 0;
  ITZWinsock::SocketHandle socket = Socket();
  if (socket == ITZWinsock::kInvalidSocket) {
    socket = ITZSocketApi::CreateOverlappedSocket();
    if (socket == ITZWinsock::kInvalidSocket) return 0;
    socket_.store(socket, std::memory_order_release);
  }
  if (!connecting_) {
    ITZSocketApi::SetNonBlocking(socket, true);
    connectStart_ = now;
    connecting_ = 1;
  }
  if (TickDistance(now, connectStart_) >= kConnectTimeoutMs) {
    Close();
    return 0;
  }
  const int result = ITZWinsock::GetProcedure().Connect(socket, &address_, ITZWinsock::kSockAddrInSize);
  if (result != 0) {
    const int error = ITZSocketApi::LastError();
    if (error == ITZWinsock::kErrInvalid || error == ITZWinsock::kErrWouldBlock ||
        error == ITZWinsock::kErrAlready) {
      return 0;
    }
    if (error != ITZWinsock::kErrIsConn) {
      Close();
      return 0;
    }
  }
  ITZSocketApi::SetNonBlocking(socket, false);
  connecting_ = 0;
  return 1;
}

int ITZSession::Attach(ITZWinsock::SocketHandle socket, const ITZWinsock::SockAddrIn& address) {
  attachTime_.exchange(Now(), std::memory_order_acq_rel);
  platform::ScopedLock guard(lock_);
  if (GetState() != kIdle) return 0;
  socket_.store(socket, std::memory_order_release);
  address_ = address;
  char dotted[16];
  std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", address.address[0], address.address[1],
                address.address[2], address.address[3]);
  SetHostText(dotted);
  if (recvRing_) recvRing_->Reset();
  if (sendRing_) sendRing_->Reset();
  receiveDeferred.store(0, std::memory_order_release);
  SetState(kConnected);
  return 1;
}

void ITZSession::CloseSocketNow() {
  const ITZWinsock::SocketHandle socket = Socket();
  if (ITZSocketApi::CloseSocket(socket) != 0) {
    std::printf("close socket err(%d)\n", ITZSocketApi::LastError());
  } else {
    std::printf("close socket\n");
  }
  std::fflush(stdout);
  socket_.store(ITZWinsock::kInvalidSocket, std::memory_order_release);
}

int ITZSession::Close() {
  const ITZWinsock::SocketHandle socket = Socket();
  if (socket == ITZWinsock::kInvalidSocket) return 0;
  if (connecting_) {
    ITZSocketApi::SetNonBlocking(socket, false);
    connecting_ = 0;
  }
  CloseSocketNow();
  if (recvRing_) recvRing_->Reset();
  if (sendRing_) sendRing_->Reset();
  receiveDeferred.store(0, std::memory_order_release);
  lastClose_ = Now();
  if (GetState() != kIdle) SetState(kClosing);
  return 1;
}

int ITZSession::CloseLocked() {
  platform::ScopedLock guard(lock_);
  return Close();
}

bool ITZSession::StoreLocalAddress() {
  platform::ScopedLock guard(lock_);
  const ITZWinsock::SocketHandle socket = Socket();
  if (socket == ITZWinsock::kInvalidSocket) return false;
  ITZWinsock::SockAddrIn local;
  if (!ITZSocketApi::LocalAddress(socket, local)) return false;
  char dotted[16];
  std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", local.address[0], local.address[1], local.address[2],
                local.address[3]);
  std::memcpy(localAddress_, dotted, kLocalAddressSize < sizeof dotted ? kLocalAddressSize : sizeof dotted);
  localAddress_[kLocalAddressSize] = '\0';
  return true;
}
