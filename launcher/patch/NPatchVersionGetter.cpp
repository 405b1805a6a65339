#include "launcher/patch/NPatchVersionGetter.h"

#include <cstdio>
#include <cstring>

#include "launcher/patch/NPatchVersionGetterHandler.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/cltMsg.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"

namespace {

// The retry counter of the connection notices: one value for the process.
std::int32_t g_retryCount = 0;

void CopyAddress(char* out, const char* in) {
  out[0] = 0;
  if (in == nullptr) return;
  std::snprintf(out, NPatchVersionGetter::kAddressCapacity, "%s", in);
}

}  // namespace

void NPatchVersionGetter::Person::OnOpened() {
  ITZPerson::OnOpened();
  platform::DebugOutput("\r\n### NPatchVersionGetter::Person::Init() \r\n");
}

void NPatchVersionGetter::Person::OnClosed() {
  ITZPerson::OnClosed();
  platform::DebugOutput("\r\n### NPatchVersionGetter::Person::Close() \r\n");
}

NPatchVersionGetter::NPatchVersionGetter() : sendBuffer_(70000) { std::memset(&info_, 0, sizeof info_); }

NPatchVersionGetter::~NPatchVersionGetter() {
  engine_.reset();
  if (log_) log_->Close();
}

bool NPatchVersionGetter::Init(NPatchVersionGetterHandler* handler) {
  if (init_) return false;
  first_[0] = 0;
  second_[0] = 0;
  port_ = 0;
  const bool made = pool_.Create(&table_, 1, kRingSize, kRingSize, ITZRecvRing::kLengthLittleEndian,
                                 [](std::int32_t) { return std::make_unique<Person>(); });
  if (!made) return false;
  engine_ = std::make_unique<ITZNetIOCP>();
  if (!engine_->Start(&table_)) {
    engine_.reset();
    return false;
  }
  handler_ = handler;
  if (handler_ != nullptr) handler_->SetGetter(this);
  init_ = true;
  WriteLog("Init");
  return true;
}

ITZSession* NPatchVersionGetter::Session() const { return table_.GetSession(0); }

void NPatchVersionGetter::WriteLog(const char* event) {
  if (!logEnabled_) return;
  if (!log_) {
    log_ = std::make_unique<NLogFileA>();
    std::string folder = platform::ExecutablePath();
    const std::size_t cut = folder.find_last_of("\\/");
    folder = cut == std::string::npos ? std::string(".") : folder.substr(0, cut);
    if (!log_->Open(folder + "\\Log Files\\NPatchLog_versiongetter.log", false)) {
      log_.reset();
      return;
    }
    log_->Write("\r\n");
    log_->Write(std::string(44, '-') + "\r\n");
    log_->Write(platform::Utf16ToUtf8(NLogFileW::TimeText()) + "\r\n");
  }
  log_->Write(std::string(event) + "\r\n");
}

void NPatchVersionGetter::Request(const char* first, const char* second, std::uint16_t port,
                                  std::int32_t defaultNumber, std::int32_t overrideNumber) {
  if (state_ == kConnecting) return;
  CopyAddress(first_, first);
  if (second != nullptr) CopyAddress(second_, second);
  port_ = port;
  defaultNumber_ = defaultNumber;
  overrideNumber_ = overrideNumber;
  overrideFlag_ = overrideNumber != 0 ? 1 : 0;
  state_ = kConnecting;
  startTime_ = ITZSession::Now();
  answerAwaited_ = false;
  greetingReceived_ = false;
  requestSent_ = false;
  firstNotified_ = false;
  secondNotified_ = false;
  WriteLog("Request");
}

void NPatchVersionGetter::Close() {
  if (ITZSession* session = Session()) session->CloseLocked();
  state_ = kIdle;
  answerAwaited_ = false;
  firstNotified_ = false;
  secondNotified_ = false;
  WriteLog("Close");
}

bool NPatchVersionGetter::SendMessage(const cltMsg* message, const char* what) {
  ITZSession* session = Session();
  if (message == nullptr || session == nullptr || session->GetState() != ITZSession::kEstablished) {
    return false;
  }
  const std::size_t length = session->Scrambler()->Encode(*message, sendBuffer_.data(), sendBuffer_.size());
  if (length == 0) return false;
  const bool pushed = session->SendRing()->Push(sendBuffer_.data(), length) == 1;
  char line[96];
  std::snprintf(line, sizeof line, "Send %s: %u bytes, message %u", what, static_cast<unsigned>(length),
                static_cast<unsigned>(message->Number()));
  WriteLog(line);
  lastActivity_ = ITZSession::Now();
  return pushed;
}

void NPatchVersionGetter::SendRequest(ITZSession* session) {
  if (requestSent_ || (greetingAwaited_ && !greetingReceived_)) return;
  const std::int32_t number = overrideFlag_ != 0 ? overrideNumber_ : defaultNumber_;
  std::unique_ptr<cltMsg> message = handler_->MakeVersionRequest(number);
  SendMessage(message.get(), "version request");
  requestSent_ = true;
  ArmAnswerTime();
}

void NPatchVersionGetter::ArmAnswerTime() {
  answerAwaited_ = true;
  lastActivity_ = ITZSession::Now();
}

void NPatchVersionGetter::Fail(std::int32_t notice, const char* event) {
  if (ITZSession* session = Session()) session->CloseLocked();
  state_ = kFailed;
  answerAwaited_ = false;
  firstNotified_ = false;
  secondNotified_ = false;
  WriteLog(event);
  handler_->OnNotify(notice, 0, 0);
}

void NPatchVersionGetter::HandleMessages(ITZSession* session) {
  ITZRecvRing* ring = session->RecvRing();
  const std::int32_t waiting = ring->Count();
  for (std::int32_t i = 0; i < waiting; ++i) {
    const std::uint8_t* message = ring->Peek();
    if (message == nullptr) break;
    if (cltMsg::LengthOf(message) < cltMsg::kHeaderSize) {
      // Too short to carry a message number.
      WriteLog("Short message dropped");
      ring->Pop();
      continue;
    }
    const std::uint16_t number = cltMsg::NumberOf(message);
    if (number == handler_->GetVersionAnswerNumber()) {
      answerAwaited_ = false;
      answerRefused_ = false;
      WriteLog("Version answer");
      std::int32_t next = handler_->OnVersionAnswer(message, &info_);
      if (answerRefused_) {
        ring->Pop();
        Fail(NPatchVersionGetterHandler::kNotifyFailed, "Version answer refused");
        return;  // the close emptied the receive queue
      }
      if (next == 0) next = defaultNumber_;
      WriteLog("Reserve request");
      std::unique_ptr<cltMsg> request = handler_->MakeReserveRequest(next);
      SendMessage(request.get(), "reserve request");
      ArmAnswerTime();
    } else if (number == handler_->GetReserveAnswerNumber()) {
      answerAwaited_ = false;
      answerRefused_ = false;
      WriteLog("Reserve answer");
      handler_->OnReserveAnswer(message, &info_);
      ring->Pop();
      if (answerRefused_) {
        Fail(NPatchVersionGetterHandler::kNotifyFailed, "Reserve answer refused");
        return;
      }
      Close();
      WriteLog("Patch info");
      handler_->OnPatchInfo(&info_);
      return;  // the close emptied the receive queue
    } else {
      WriteLog("Message");
      handler_->OnMessage(message);
    }
    ring->Pop();
  }
}

void NPatchVersionGetter::Update() {
  if (pollGuard_.exchange(1, std::memory_order_acq_rel) != 0) return;
  if (!init_ || handler_ == nullptr) {
    pollGuard_.store(0, std::memory_order_release);
    return;
  }
  table_.DeliverEvents();
  ITZSession* session = Session();
  if (state_ == kConnecting) {
    if (session->GetState() == ITZSession::kIdle) {
      const std::uint32_t elapsed = ITZSession::Now() - startTime_;
      ITZSession* connected = nullptr;
      if (elapsed <= kConnectTimeMs) {
        connected = table_.Connect(0, first_, port_);
        if (!firstNotified_) {
          firstNotified_ = true;
          WriteLog("Connecting to the first address");
          handler_->OnNotify(NPatchVersionGetterHandler::kNotifyConnecting, 0, 0);
          g_retryCount = 1;
        } else if (g_retryCount < static_cast<std::int32_t>(elapsed / kNoticeStepMs)) {
          ++g_retryCount;
          handler_->OnNotify(NPatchVersionGetterHandler::kNotifyConnecting, g_retryCount, 0);
        }
      } else if (elapsed <= 2 * kConnectTimeMs) {
        if (second_[0] != 0) connected = table_.Connect(0, second_, port_);
        if (!secondNotified_) {
          secondNotified_ = true;
          WriteLog("Connecting to the second address");
          ++g_retryCount;
          handler_->OnNotify(NPatchVersionGetterHandler::kNotifyConnecting, g_retryCount, 0);
        } else if (g_retryCount < static_cast<std::int32_t>(elapsed / kNoticeStepMs)) {
          ++g_retryCount;
          handler_->OnNotify(NPatchVersionGetterHandler::kNotifyConnecting, g_retryCount, 0);
        }
      } else {
        Fail(NPatchVersionGetterHandler::kNotifyFailed, "Connection failed");
        pollGuard_.store(0, std::memory_order_release);
        return;
      }
      if (connected != nullptr) {
        state_ = kConnected;
        lastActivity_ = ITZSession::Now();
        WriteLog("Connected");
        handler_->OnNotify(NPatchVersionGetterHandler::kNotifyConnected, 0, 0);
      }
    } else {
      // A connection left from an earlier query: the next poll connects anew.
      session->CloseLocked();
      firstNotified_ = false;
      secondNotified_ = false;
    }
  } else if (session->GetState() == ITZSession::kEstablished) {
    // Messages travel once the engine has taken the connection up.
    SendRequest(session);
    HandleMessages(session);
    if (state_ == kConnected && answerAwaited_ && ITZSession::Now() - lastActivity_ > kAnswerTimeMs) {
      Fail(NPatchVersionGetterHandler::kNotifyAnswerTimeout, "Answer time-out");
    }
  } else if (state_ == kConnected && session->GetState() == ITZSession::kIdle) {
    // The connection ended before the reserve answer.
    Fail(NPatchVersionGetterHandler::kNotifyFailed, "Connection lost");
  }
  pollGuard_.store(0, std::memory_order_release);
}
