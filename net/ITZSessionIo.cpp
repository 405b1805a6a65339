#include "net/ITZSessionIo.h"

#include <cstring>

#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSession.h"
#include "net/ITZSocketApi.h"

namespace {

void PrepareRecord(ITZWinsock::IoRecord& record, std::int32_t kind, ITZSession* session) {
  std::memset(record.system, 0, sizeof record.system);
  record.kind = kind;
  record.bytes = 0;
  record.flags = 0;
  record.session = session;
}

}  // namespace

ITZSessionIo::Post ITZSessionIo::PostReceive(ITZSession* session, ITZWinsock::CompletionRoutine routine) {
  platform::ScopedLock guard(session->Lock());
  const ITZWinsock::SocketHandle socket = session->Socket();
  if (socket == ITZWinsock::kInvalidSocket) return Post::kFailed;
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  session->RecvRing()->GetWritable(pointer, length);
  if (length <= 0) {
    session->receiveDeferred.store(1, std::memory_order_release);
    return Post::kNoRoom;
  }
  session->receiveDeferred.store(0, std::memory_order_release);
  ITZWinsock::IoRecord& record = session->ReceiveRecord();
  PrepareRecord(record, ITZWinsock::kIoReceive, session);
  ITZWinsock::Buffer buffer{static_cast<std::uint32_t>(length), pointer};
  const int result =
      ITZWinsock::GetProcedure().WSARecv(socket, &buffer, 1, &record.bytes, &record.flags, &record, routine);
  if (result == 0 || ITZSocketApi::LastError() == ITZWinsock::kErrIoPending) return Post::kPosted;
  return Post::kFailed;
}

ITZSessionIo::Post ITZSessionIo::PostSend(ITZSession* session, ITZWinsock::CompletionRoutine routine) {
  platform::ScopedLock guard(session->Lock());
  const ITZWinsock::SocketHandle socket = session->Socket();
  if (socket == ITZWinsock::kInvalidSocket) return Post::kNothing;
  ITZSendRing* ring = session->SendRing();
  if (!ring->IsReady() || ring->Pending() == 0) return Post::kNothing;
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  if (!ring->GetSendable(pointer, length) || length <= 0) return Post::kNothing;
  ITZWinsock::IoRecord& record = session->SendRecord();
  PrepareRecord(record, ITZWinsock::kIoSend, session);
  ITZWinsock::Buffer buffer{static_cast<std::uint32_t>(length), pointer};
  const int result =
      ITZWinsock::GetProcedure().WSASend(socket, &buffer, 1, &record.bytes, 0, &record, routine);
  if (result == 0 || ITZSocketApi::LastError() == ITZWinsock::kErrIoPending) return Post::kPosted;
  return Post::kFailed;
}

ITZSessionIo::Post ITZSessionIo::ServeEstablished(ITZSession* session,
                                                  ITZWinsock::CompletionRoutine receiveRoutine,
                                                  ITZWinsock::CompletionRoutine sendRoutine) {
  if (session->receiveDeferred.load(std::memory_order_acquire) != 0 &&
      PostReceive(session, receiveRoutine) == Post::kFailed) {
    session->SetState(ITZSession::kClosing);
    return Post::kFailed;
  }
  const Post sent = PostSend(session, sendRoutine);
  if (sent == Post::kFailed) session->SetState(ITZSession::kClosing);
  return sent;
}

void ITZSessionIo::ReceiveDone(ITZSession* session, std::uint32_t error, std::uint32_t bytes,
                               ITZWinsock::CompletionRoutine routine) {
  if (session == nullptr) return;
  if (error == 0 && bytes != 0 && session->RecvRing()->Append(static_cast<std::int32_t>(bytes))) {
    if (PostReceive(session, routine) != Post::kFailed) return;
  }
  session->SetState(ITZSession::kClosing);
}

void ITZSessionIo::SendDone(ITZSession* session, std::uint32_t error, std::uint32_t bytes) {
  if (session == nullptr) return;
  if (error == 0 && bytes != 0) {
    session->SendRing()->Consume(static_cast<std::int32_t>(bytes));
  } else {
    session->SetState(ITZSession::kClosing);
  }
}
