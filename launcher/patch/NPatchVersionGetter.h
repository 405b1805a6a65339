#pragma once
// The version query: one TCP connection to the front server, tried on two
// addresses one after the other, a version request, the version answer and
// the reserve answer, which fill a patch info record through the handler;
// then the connection is closed and the record handed on to start the
// patch. No thread of its own: the launcher window's timer calls Update,
// and every handler call runs on that thread. After each request the answer
// is awaited for 7000 ms; a connection that ends or stays silent before the
// reserve answer fails the query. Its times are read from the socket
// library's millisecond clock (ITZSession::Now), which tests replace.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launcher/patch/NPatchInfo.h"
#include "net/ITZNetIOCP.h"
#include "net/ITZPerson.h"
#include "net/ITZSessionPool.h"
#include "net/ITZSessionTable.h"
#include "support/NLogFileA.h"

class ITZSession;
class cltMsg;
class NPatchVersionGetterHandler;

class NPatchVersionGetter {
 public:
  static constexpr std::uint32_t kConnectTimeMs = 7000;
  static constexpr std::uint32_t kAnswerTimeMs = 7000;
  static constexpr std::uint32_t kNoticeStepMs = 500;
  static constexpr std::int32_t kRingSize = 4194304;
  static constexpr std::size_t kAddressCapacity = 256;

  enum State : std::int32_t { kIdle = 0, kConnecting = 1, kConnected = 2, kFailed = 3 };

  // The connection's owner in the socket library.
  class Person : public ITZPerson {
   public:
    void OnOpened() override;
    void OnClosed() override;
  };

  NPatchVersionGetter();
  ~NPatchVersionGetter();
  NPatchVersionGetter(const NPatchVersionGetter&) = delete;
  NPatchVersionGetter& operator=(const NPatchVersionGetter&) = delete;

  // Once: builds the network objects and installs the handler. False when
  // called again or when the network cannot start.
  bool Init(NPatchVersionGetterHandler* handler);
  // Starts a query; ignored while connecting. `second` may be null.
  void Request(const char* first, const char* second, std::uint16_t port, std::int32_t defaultNumber,
               std::int32_t overrideNumber);
  // The poll, from the window's timer.
  void Update();
  void Close();

  std::int32_t GetState() const { return state_; }
  NPatchInfo& PatchInfo() { return info_; }
  // The handler saw the greeting.
  void SetGreetingReceived() { greetingReceived_ = true; }
  // The handler found the answer it is reading malformed: the query fails.
  void RefuseAnswer() { answerRefused_ = true; }
  ITZSession* Session() const;
  // The launcher's connection-log option.
  void SetConnectionLog(bool enabled) { logEnabled_ = enabled; }
  void WriteLog(const char* event);

 private:
  bool SendMessage(const cltMsg* message, const char* what);
  void SendRequest(ITZSession* session);
  void HandleMessages(ITZSession* session);
  void ArmAnswerTime();
  // Closes the connection, enters the failed state and tells the handler.
  void Fail(std::int32_t notice, const char* event);

  char first_[kAddressCapacity] = {};
  char second_[kAddressCapacity] = {};
  std::uint16_t port_ = 0;
  NPatchInfo info_;
  std::int32_t defaultNumber_ = 0;
  std::int32_t overrideFlag_ = 0;
  std::int32_t overrideNumber_ = 0;
  NPatchVersionGetterHandler* handler_ = nullptr;
  std::unique_ptr<NLogFileA> log_;
  bool logEnabled_ = false;
  // Destroyed in reverse: the engine first, then the table, then the pool.
  ITZSessionPool pool_;
  ITZSessionTable table_;
  std::unique_ptr<ITZNetIOCP> engine_;
  std::int32_t state_ = kIdle;
  std::atomic<std::int32_t> pollGuard_{0};
  bool init_ = false;
  std::vector<std::uint8_t> sendBuffer_;
  std::uint32_t startTime_ = 0;
  std::uint32_t lastActivity_ = 0;
  bool answerAwaited_ = false;
  bool answerRefused_ = false;
  bool greetingAwaited_ = true;
  bool greetingReceived_ = false;
  bool requestSent_ = false;
  bool firstNotified_ = false;
  bool secondNotified_ = false;
};
