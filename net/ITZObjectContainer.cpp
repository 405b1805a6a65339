#include "net/ITZObjectContainer.h"

#include "net/ITZObjectPtr.h"
#include "net/ITZPerson.h"
#include "net/ITZSession.h"

ITZObjectContainer::~ITZObjectContainer() { Clear(); }

void ITZObjectContainer::Clear() {
  // Objects first: a session's destructor closes its socket.
  objects_.clear();
  pending_.reset();
  active_.reset();
  free_.reset();
  closeQueue_.reset();
}

void ITZObjectContainer::MakeLists(bool withPendingAndQueue, std::int32_t count) {
  active_ = std::make_unique<ITZObjectList>();
  free_ = std::make_unique<ITZObjectList>();
  if (withPendingAndQueue) {
    pending_ = std::make_unique<ITZObjectList>();
    closeQueue_ = std::make_unique<ITZCloseQueue>();
    closeQueue_->Init(count);
  }
}

void ITZObjectContainer::Adopt(std::unique_ptr<ITZObject> object) {
  object->SetIndex(static_cast<std::uint16_t>(objects_.size()));
  object->SetInUse(false);
  free_->PushBack(object.get());
  objects_.push_back(std::move(object));
}

bool ITZObjectContainer::CreateSessions(std::int32_t count, std::int32_t createFlag) {
  Clear();
  if (count < 0 || count > 0xFFFF) return false;
  MakeLists(true, count);
  if (createFlag != 1) return true;
  objects_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) Adopt(std::make_unique<ITZSession>());
  return true;
}

bool ITZObjectContainer::CreatePersons(std::int32_t count, std::int32_t createFlag,
                                       const PersonFactory& factory) {
  Clear();
  if (count < 0 || count > 0xFFFF) return false;
  MakeLists(false, count);
  if (createFlag != 1) return true;
  objects_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<ITZPerson> person = factory ? factory(i) : std::make_unique<ITZPerson>();
    if (!person) person = std::make_unique<ITZPerson>();
    Adopt(std::move(person));
  }
  return true;
}

bool ITZObjectContainer::CreatePointers(std::int32_t count, std::int32_t createFlag) {
  Clear();
  if (count < 0 || count > 0xFFFF) return false;
  MakeLists(false, count);
  if (createFlag != 1) return true;
  objects_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) Adopt(std::make_unique<ITZObjectPtr>());
  return true;
}

ITZObject* ITZObjectContainer::Object(std::int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return objects_[static_cast<std::size_t>(index)].get();
}

void ITZObjectContainer::Take(ITZObject* object) {
  if (closeQueue_) {
    object->SetOpenPending(true);
    pending_->PushBack(object);
  } else {
    object->SetInUse(true);
    active_->PushBack(object);
    object->OnOpened();
  }
}

ITZObject* ITZObjectContainer::TakeFree() {
  if (!free_) return nullptr;
  ITZObject* object = free_->PopFront();
  if (object == nullptr) return nullptr;
  if (object->Busy()) return nullptr;
  Take(object);
  return object;
}

ITZSession* ITZObjectContainer::TakeSession(std::int32_t index) {
  ITZObject* object = Object(index);
  if (object == nullptr || object->Busy()) return nullptr;
  free_->Remove(object);
  Take(object);
  return static_cast<ITZSession*>(object);
}

void ITZObjectContainer::Release(ITZObject* session) {
  if (session == nullptr) return;
  if (closeQueue_) {
    // A session whose opened event has not been delivered yet still owes its
    // owner the closed event that follows it.
    if (!session->InUse() && !session->OpenPending()) return;
    if (session->SetCloseQueued(true)) return;  // already waiting
    if (!closeQueue_->Push(static_cast<ITZSession*>(session))) session->SetCloseQueued(false);
    return;
  }
  if (!session->InUse()) return;
  active_->Remove(session);
  free_->PushBack(session);
  session->OnClosed();
  session->SetInUse(false);
}

void ITZObjectContainer::DeliverEvents() {
  if (pending_) {
    const std::int32_t opened = pending_->Count();
    for (std::int32_t i = 0; i < opened; ++i) {
      ITZObject* object = pending_->PopFront();
      if (object == nullptr) continue;
      object->SetInUse(true);
      object->SetOpenPending(false);
      active_->PushBack(object);
      object->OnOpened();
    }
  }
  if (closeQueue_) {
    const std::int32_t closed = closeQueue_->Count();
    for (std::int32_t i = 0; i < closed; ++i) {
      ITZSession* session = closeQueue_->Pop();
      if (session == nullptr) continue;
      if (session->InUse()) {
        session->OnClosed();
        active_->Remove(session);
        free_->PushBack(session);
        session->SetInUse(false);
      }
      session->SetCloseQueued(false);
    }
  }
}
