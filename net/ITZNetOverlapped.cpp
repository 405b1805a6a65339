#include "net/ITZNetOverlapped.h"

#include <cstring>

#include "net/ITZObjectContainer.h"
#include "net/ITZObjectPtr.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSession.h"
#include "net/ITZSessionTable.h"
#include "net/ITZSocketApi.h"

namespace {

enum class PostResult { kPosted, kNoRoom, kFailed };

void OnReceiveComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record,
                       std::uint32_t flags);
void OnSendComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record,
                    std::uint32_t flags);

// Posts the session's next receive into the free part of its ring. Under
// the session's lock, so the socket cannot be closed (and its handle reused)
// half-way.
PostResult PostReceive(ITZSession* session) {
  platform::ScopedLock guard(session->Lock());
  const ITZWinsock::SocketHandle socket = session->Socket();
  if (socket == ITZWinsock::kInvalidSocket) return PostResult::kFailed;
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  session->RecvRing()->GetWritable(pointer, length);
  if (length <= 0) {
    // The main thread has not taken enough messages yet: the receive waits
    // for a later pass instead of failing the connection.
    session->receiveDeferred.store(1, std::memory_order_release);
    return PostResult::kNoRoom;
  }
  session->receiveDeferred.store(0, std::memory_order_release);
  ITZWinsock::IoRecord& record = session->ReceiveRecord();
  std::memset(record.system, 0, sizeof record.system);
  record.kind = ITZWinsock::kIoReceive;
  record.bytes = 0;
  record.flags = 0;
  record.session = session;
  ITZWinsock::Buffer buffer{static_cast<std::uint32_t>(length), pointer};
  const int result = ITZWinsock::GetProcedure().WSARecv(socket, &buffer, 1, &record.bytes, &record.flags,
                                                        &record, &OnReceiveComplete);
  if (result == 0 || ITZSocketApi::LastError() == ITZWinsock::kErrIoPending) {
    return PostResult::kPosted;
  }
  return PostResult::kFailed;
}

void PostSend(ITZSession* session) {
  platform::ScopedLock guard(session->Lock());
  const ITZWinsock::SocketHandle socket = session->Socket();
  if (socket == ITZWinsock::kInvalidSocket) return;
  ITZSendRing* ring = session->SendRing();
  if (!ring->IsReady() || ring->Pending() == 0) return;
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  if (!ring->GetSendable(pointer, length) || length <= 0) return;
  ITZWinsock::IoRecord& record = session->SendRecord();
  std::memset(record.system, 0, sizeof record.system);
  record.kind = ITZWinsock::kIoSend;
  record.bytes = 0;
  record.flags = 0;
  record.session = session;
  ITZWinsock::Buffer buffer{static_cast<std::uint32_t>(length), pointer};
  const int result =
      ITZWinsock::GetProcedure().WSASend(socket, &buffer, 1, &record.bytes, 0, &record, &OnSendComplete);
  if (result != 0 && ITZSocketApi::LastError() != ITZWinsock::kErrIoPending) {
    session->SetState(ITZSession::kClosing);
  }
}

void OnReceiveComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record,
                       std::uint32_t) {
  ITZSession* session = record->session;
  if (session == nullptr) return;
  if (error == 0 && bytes != 0 && session->RecvRing()->Append(static_cast<std::int32_t>(bytes))) {
    if (PostReceive(session) != PostResult::kFailed) return;
  }
  session->SetState(ITZSession::kClosing);
}

void OnSendComplete(std::uint32_t error, std::uint32_t bytes, ITZWinsock::IoRecord* record, std::uint32_t) {
  ITZSession* session = record->session;
  if (session == nullptr) return;
  if (error == 0 && bytes != 0) {
    session->SendRing()->Consume(static_cast<std::int32_t>(bytes));
  } else {
    session->SetState(ITZSession::kClosing);
  }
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
  ITZObjectContainer* pointers = table_->Pointers();
  if (pointers == nullptr || pointers->ActiveList() == nullptr) return;
  // The pointer list does not change after the pool was made.
  for (ITZObject* object = pointers->ActiveList()->Head(); object != nullptr; object = object->next) {
    ITZSession* session = static_cast<ITZObjectPtr*>(object)->Session();
    if (session == nullptr) continue;
    if (stopping) {
      session->CloseLocked();
      continue;
    }
    switch (session->GetState()) {
      case ITZSession::kConnected: {
        const PostResult posted = PostReceive(session);
        session->SetState(posted == PostResult::kFailed ? ITZSession::kClosing : ITZSession::kEstablished);
        break;
      }
      case ITZSession::kEstablished:
        if (session->receiveDeferred.load(std::memory_order_acquire) != 0 &&
            PostReceive(session) == PostResult::kFailed) {
          session->SetState(ITZSession::kClosing);
          break;
        }
        PostSend(session);
        break;
      case ITZSession::kClosing:
        session->SetState(ITZSession::kIdle);
        table_->CloseSession(session);
        break;
      default:
        break;
    }
  }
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
