#include "net/ITZSessionTable.h"

#include "net/ITZObjectList.h"
#include "net/ITZObjectPtr.h"
#include "net/ITZSession.h"

ITZSessionTable::~ITZSessionTable() { Clear(); }

void ITZSessionTable::Assign(std::int32_t count, std::unique_ptr<ITZObjectContainer> sessions,
                             std::unique_ptr<ITZObjectContainer> pointers) {
  Clear();
  count_ = count;
  sessions_ = std::move(sessions);
  pointers_ = std::move(pointers);
}

void ITZSessionTable::Clear() {
  pointers_.reset();
  sessions_.reset();
  count_ = 0;
}

ITZSession* ITZSessionTable::GetSession(std::int32_t index) const {
  if (!sessions_ || index < 0 || index >= count_) return nullptr;
  return static_cast<ITZSession*>(sessions_->Object(index));
}

ITZSession* ITZSessionTable::Connect(std::int32_t index, const char* host, std::int32_t port) {
  ITZSession* session = GetSession(index);
  if (session == nullptr) return nullptr;
  if (session->GetState() != ITZSession::kIdle || session->Busy()) return nullptr;
  if (!session->SetAddress(host, port)) return nullptr;
  if (!session->TryConnect()) return nullptr;
  if (sessions_->TakeSession(index) == session) {
    session->Attach(session->Socket(), session->Address());
    return session;
  }
  session->CloseLocked();
  return nullptr;
}

void ITZSessionTable::CloseSession(ITZSession* session) {
  if (session == nullptr) return;
  session->CloseLocked();
  if (sessions_) sessions_->Release(session);
}

void ITZSessionTable::DeliverEvents() {
  if (sessions_) sessions_->DeliverEvents();
}

void ITZSessionTable::ForEachLinked(bool stopping, const std::function<void(ITZSession*)>& visit) const {
  if (!pointers_ || pointers_->ActiveList() == nullptr) return;
  // The pointer list does not change after the pool was made.
  for (ITZObject* object = pointers_->ActiveList()->Head(); object != nullptr; object = object->next) {
    ITZSession* session = static_cast<ITZObjectPtr*>(object)->Session();
    if (session == nullptr) continue;
    if (stopping) {
      session->CloseLocked();
    } else {
      visit(session);
    }
  }
}
