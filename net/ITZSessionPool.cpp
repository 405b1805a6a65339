#include "net/ITZSessionPool.h"

#include "net/ITZObjectPtr.h"
#include "net/ITZPerson.h"
#include "net/ITZSession.h"
#include "net/ITZSessionTable.h"

ITZSessionPool::~ITZSessionPool() = default;

bool ITZSessionPool::Create(ITZSessionTable* table, std::int32_t count, std::int32_t receiveSize,
                            std::int32_t sendSize, std::int32_t lengthRule,
                            const ITZObjectContainer::PersonFactory& factory) {
  persons_.reset();
  count_ = 0;
  if (table == nullptr || count < 0) return false;
  table->Clear();
  persons_ = std::make_unique<ITZObjectContainer>();
  auto sessions = std::make_unique<ITZObjectContainer>();
  auto pointers = std::make_unique<ITZObjectContainer>();
  if (!persons_->CreatePersons(count, 1, factory) || !sessions->CreateSessions(count, 1) ||
      !pointers->CreatePointers(count, 1)) {
    persons_.reset();
    return false;
  }
  bool ok = true;
  for (std::int32_t i = 0; i < count; ++i) {
    auto* person = static_cast<ITZPerson*>(persons_->Object(i));
    person->SetPersonId(i + 1);
    auto* pointer = static_cast<ITZObjectPtr*>(pointers->TakeFree());
    auto* session = static_cast<ITZSession*>(sessions->Object(i));
    ok = session->InitRings(receiveSize, sendSize, lengthRule) && ok;
    session->SetOwner(person);
    person->SetSession(session);
    if (pointer != nullptr) pointer->SetSession(session);
  }
  table->Assign(count, std::move(sessions), std::move(pointers));
  count_ = count;
  return ok;
}

ITZPerson* ITZSessionPool::GetPerson(std::int32_t id) const {
  if (!persons_ || id < 1 || id > count_) return nullptr;
  return static_cast<ITZPerson*>(persons_->Object(id - 1));
}
