#pragma once
// One TCP connection of the socket library: its socket and peer address, its
// receive and send rings, its send scrambler and its owner. The main thread
// connects and closes it and moves messages through the rings; the network
// worker posts its receives and sends.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "net/ITZObject.h"
#include "net/ITZWinsock.h"
#include "platform/Sync.h"

class ITZPerson;
class ITZRecvRing;
class ITZSendRing;
class ITZSendScrambler;

class ITZSession : public ITZObject {
 public:
  enum State : std::int32_t {
    kIdle = 0,
    kConnected = 1,
    kEstablished = 2,
    kClosing = 3,
  };
  // A new socket waits this long after the last close.
  static constexpr std::uint32_t kReconnectDelayMs = 600;
  // One connect attempt lasts less than this.
  static constexpr std::uint32_t kConnectTimeoutMs = 7000;
  static constexpr std::size_t kHostTextSize = 256;
  static constexpr std::size_t kLocalAddressSize = 20;

  ITZSession();
  ~ITZSession() override;

  // Notifications, delivered on the main thread: they reach the owner.
  void OnOpened() override;
  void OnClosed() override;

  // Frees existing rings and creates new ones (before the worker starts).
  bool InitRings(std::int32_t receiveSize, std::int32_t sendSize, std::int32_t lengthRule);

  // Exchanges the state; a request for closing while idle is ignored.
  void SetState(std::int32_t state);
  std::int32_t GetState() const { return state_.load(std::memory_order_acquire); }

  // Stores the peer (a dotted address, or a name when the text begins with a
  // letter). 1, or 0 when the name cannot be resolved or the session is not
  // idle (it is then closed). Changes nothing while a connect is under way.
  int SetAddress(const char* host, std::int32_t port);
  // One step of a non-blocking connect; 1 once the socket is connected.
  int TryConnect();
  // Takes a connected socket while idle: the session becomes connected.
  int Attach(ITZWinsock::SocketHandle socket, const ITZWinsock::SockAddrIn& address);
  // Closes the socket; the caller holds the lock. 0 when there is none.
  int Close();
  int CloseLocked();

  // Reads the connected socket's local address into the local-address text
  // (its first 20 characters); false when there is no socket.
  bool StoreLocalAddress();

  platform::CriticalSection& Lock() { return lock_; }
  ITZRecvRing* RecvRing() const { return recvRing_.get(); }
  ITZSendRing* SendRing() const { return sendRing_.get(); }
  ITZSendScrambler* Scrambler() const { return scrambler_.get(); }
  ITZPerson* Owner() const { return owner_; }
  void SetOwner(ITZPerson* owner) { owner_ = owner; }

  ITZWinsock::SocketHandle Socket() const { return socket_.load(std::memory_order_acquire); }
  const ITZWinsock::SockAddrIn& Address() const { return address_; }
  const char* HostText() const { return hostText_; }
  const char16_t* HostTextW() const { return hostTextW_; }
  const char* LocalAddressText() const { return localAddress_; }
  std::int32_t Port() const { return port_; }
  bool IsConnecting() const { return connecting_ != 0; }
  std::uint32_t LastCloseTime() const { return lastClose_; }
  std::uint32_t AttachTime() const { return attachTime_.load(std::memory_order_acquire); }

  // The records of the one outstanding receive and the one outstanding send.
  ITZWinsock::IoRecord& ReceiveRecord() { return receiveRecord_; }
  ITZWinsock::IoRecord& SendRecord() { return sendRecord_; }
  // Set while a receive could not be posted for want of room in the ring;
  // the worker posts it once the main thread has taken messages.
  std::atomic<std::int32_t> receiveDeferred{0};

  // The millisecond clock of every session (the system's tick count); tests
  // replace it. Null restores the system clock.
  using TickSource = std::uint32_t (*)();
  static void SetTickSource(TickSource source);
  static std::uint32_t Now();

 private:
  void SetHostText(const char* text);
  void CloseSocketNow();

  ITZWinsock::IoRecord sendRecord_{};
  ITZWinsock::IoRecord receiveRecord_{};
  std::atomic<ITZWinsock::SocketHandle> socket_{ITZWinsock::kInvalidSocket};
  ITZWinsock::SockAddrIn address_{};
  std::unique_ptr<ITZRecvRing> recvRing_;
  std::unique_ptr<ITZSendRing> sendRing_;
  std::unique_ptr<ITZSendScrambler> scrambler_;
  ITZPerson* owner_ = nullptr;
  char hostText_[kHostTextSize] = {};
  char16_t hostTextW_[kHostTextSize] = {};
  char localAddress_[kLocalAddressSize + 1] = {};
  std::int32_t port_ = 0;
  std::atomic<std::int32_t> state_{kIdle};
  std::int32_t connecting_ = 0;
  std::uint32_t connectStart_ = 0;
  std::uint32_t lastClose_ = 0;
  std::atomic<std::uint32_t> attachTime_{0};
  platform::CriticalSection lock_;
};
