#include "net/ITZNetOverlapped.h"

#include "net/ITZSession.h"
#include "net/ITZSessionIo.h"
#include "net/ITZSessionTable.h"
#include "net/ITZSocketApi.h"

namespace {

void OnReceiveComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record,
                       std::uint32_t) {
  ITZSessionIo::ReceiveDone(record->session, error, bytes, &OnReceiveComplete);
}

void OnSendComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record, std::uint32_t) {
  ITZSessionIo::SendDone(record->session, error, bytes);
}

}  // namespace

ITZNetOverlapped::ITZNetOverlapped() : stopped_(true, false) {}

ITZNetOverlapped::~ITZNetOverlapped() {
  if (running_.load(std::memory_order_acquire) != 0) {
    stopped_.Reset();
    running_.exchange(0, std::memory_order_acq_rel);
    stopped_.Wait();
  }
  thread_.reset();  // the thread has ended or ends now
}

bool ITZNetOverlapped::StartThread(ITZSessionTable* table) {
  if (thread_ || table == nullptr) return false;
  table_ = table;
  running_.exchange(1, std::memory_order_acq_rel);
  thread_ = platform::Thread::Create([this]() -> std::uint32_t {
    Run();
    return 0;
  });
  if (!thread_) {
    running_.exchange(0, std::memory_order_acq_rel);
    return false;
  }
  thread_->SetName("ITZNetOverlapped");
  if (!thread_->Resume()) {
    running_.exchange(0, std::memory_order_acq_rel);
    thread_.reset();
    return false;
  }
  return true;
}

void ITZNetOverlapped::Pass(bool stopping) {
  table_->ForEachLinked(stopping, [this](ITZSession* session) {
    switch (session->GetState()) {
      case ITZSession::kConnected: {
        const ITZSessionIo::Post posted = ITZSessionIo::PostReceive(session, &OnReceiveComplete);
        session->SetState(posted == ITZSessionIo::Post::kFailed ? ITZSession::kClosing
                                                                : ITZSession::kEstablished);
        break;
      }
      case ITZSession::kEstablished:
        ITZSessionIo::ServeEstablished(session, &OnReceiveComplete, &OnSendComplete);
        break;
      case ITZSession::kClosing:
        session->SetState(ITZSession::kIdle);
        table_->CloseSession(session);
        break;
      default:
        break;
    }
  });
}

void ITZNetOverlapped::Run() {
  bool stopping = false;
  for (;;) {
    ITZSocketApi::AlertableSleep(kWaitMs);
    if (running_.load(std::memory_order_acquire) == 0) stopping = true;
    Pass(stopping);
    if (stopping) break;
  }
  stopped_.Set();
}
