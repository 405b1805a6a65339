#include "net/ITZNetIOCP.h"

#include <cstdio>

#include "net/ITZSession.h"
#include "net/ITZSessionIo.h"
#include "net/ITZSessionTable.h"
#include "net/ITZSocketApi.h"
#include "platform/DebugOutput.h"

namespace {

bool TakenIntoUse(const ITZSession* session) {
  return (session->InUse() || session->OpenPending()) && !session->CloseQueued();
}

}  // namespace

ITZNetIOCP::ITZNetIOCP() : done_(true, false) {}

ITZNetIOCP::~ITZNetIOCP() { Stop(); }

void ITZNetIOCP::Stop() {
  if (running_.load(std::memory_order_acquire) != 0) {
    done_.Reset();
    running_.exchange(0, std::memory_order_acq_rel);
    done_.Wait();
  }
  manager_.reset();  // both threads have ended or end now
  completion_.reset();
  port_.Close();
}

bool ITZNetIOCP::Start(ITZSessionTable* table) {
  if (IsRunning()) return true;
  if (table == nullptr) return false;
  std::uint16_t version = 0;
  if (ITZSocketApi::Startup(version) != 0) return false;
  table_ = table;
  if (!port_.Create(platform::ProcessorCount())) return false;
  completion_ = platform::Thread::Create([this]() -> std::uint32_t {
    CompletionThread();
    return 0;
  });
  if (!completion_) {
    port_.Close();
    return false;
  }
  completion_->SetName("ITZNetIOCP completion");
  if (!completion_->Resume()) {
    completion_.reset();
    port_.Close();
    return false;
  }
  running_.exchange(1, std::memory_order_acq_rel);
  manager_ = platform::Thread::Create([this]() -> std::uint32_t {
    ManagerThread();
    return 0;
  });
  if (manager_) manager_->SetName("ITZNetIOCP manager");
  if (!manager_ || !manager_->Resume()) {
    // Without a manager nothing would end the completion thread.
    running_.exchange(0, std::memory_order_acq_rel);
    manager_.reset();
    port_.Post(0, 0, nullptr);
    completion_.reset();
    port_.Close();
    return false;
  }
  return true;
}

void ITZNetIOCP::ManagerThread() {
  bool stopping = false;
  for (;;) {
    platform::SleepMs(kPassMs);
    if (running_.load(std::memory_order_acquire) == 0) stopping = true;
    ManagerPass(stopping);
    if (stopping) break;
  }
  // The completion thread's signal to end.
  port_.Post(0, 0, nullptr);
}

void ITZNetIOCP::ManagerPass(bool stopping) {
  table_->ForEachLinked(stopping, [this](ITZSession* session) {
    const std::int32_t state = session->GetState();
    const auto sinceAttach = static_cast<std::int32_t>(ITZSession::Now() - session->AttachTime());
    if (TakenIntoUse(session) && state != ITZSession::kEstablished &&
        sinceAttach > static_cast<std::int32_t>(kEstablishTimeMs)) {
      session->SetState(ITZSession::kIdle);
      table_->CloseSession(session);
      return;
    }
    switch (state) {
      case ITZSession::kConnected:
        AttachSession(session);
        break;
      case ITZSession::kClosing:
        session->SetState(ITZSession::kIdle);
        table_->CloseSession(session);
        break;
      case ITZSession::kEstablished:
        if (ITZSessionIo::ServeEstablished(session, nullptr, nullptr) == ITZSessionIo::Post::kFailed) {
          std::printf("error\n");
          std::fflush(stdout);
        }
        break;
      default:
        break;
    }
  });
}

void ITZNetIOCP::AttachSession(ITZSession* session) {
  std::uint32_t error = 0;
  ITZWinsock::SocketHandle socket = ITZWinsock::kInvalidSocket;
  bool bound = false;
  {
    platform::ScopedLock guard(session->Lock());
    socket = session->Socket();
    bound = port_.Bind(socket, reinterpret_cast<std::uintptr_t>(session), error);
  }
  if (!bound) {
    char text[128];
    std::snprintf(text, sizeof text, "CreateIoCompletionPort failed! - errcode:%u,  socket:%lld\n",
                  static_cast<unsigned>(error), static_cast<long long>(socket));
    platform::DebugOutput(text);
    session->SetState(ITZSession::kClosing);
    return;
  }
  // Established before the first receive is posted, so that its completion
  // (which may mark the session closing at once) comes after.
  session->SetState(ITZSession::kEstablished);
  if (ITZSessionIo::PostReceive(session, nullptr) == ITZSessionIo::Post::kFailed) {
    session->SetState(ITZSession::kClosing);
  }
}

void ITZNetIOCP::CompletionThread() {
  for (;;) {
    ITZCompletionPort::Packet packet;
    port_.Wait(packet);
    if (!HandlePacket(packet)) break;
  }
  done_.Set();
}

bool ITZNetIOCP::HandlePacket(const ITZCompletionPort::Packet& packet) {
  auto* session = reinterpret_cast<ITZSession*>(packet.key);
  if (!packet.ok) {
    // A failed operation ends its connection, whatever the code (a reset
    // comes as a deleted network name, an abort after the socket was
    // closed finds the session idle already). A failed wait is ignored.
    if (session != nullptr && packet.record != nullptr) session->SetState(ITZSession::kClosing);
    return true;
  }
  if (session == nullptr) return false;
  if (packet.record == nullptr) return true;
  if (packet.bytes == 0) {
    // The peer closed the connection.
    session->SetState(ITZSession::kClosing);
    return true;
  }
  switch (packet.record->kind) {
    case ITZWinsock::kIoSend:
      ITZSessionIo::SendDone(session, 0, packet.bytes);
      break;
    case ITZWinsock::kIoReceive:
      ITZSessionIo::ReceiveDone(session, 0, packet.bytes, nullptr);
      break;
    default:
      break;
  }
  return true;
}
