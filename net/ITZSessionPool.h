#pragma once
// Creates the fixed set of sessions with their owners (persons) and the
// session pointers the worker walks, and hands sessions and pointers to the
// session table. The pool keeps the persons.
#include <cstdint>
#include <memory>

#include "net/ITZObjectContainer.h"

class ITZPerson;
class ITZSessionTable;

class ITZSessionPool {
 public:
  ITZSessionPool() = default;
  ~ITZSessionPool();
  ITZSessionPool(const ITZSessionPool&) = delete;
  ITZSessionPool& operator=(const ITZSessionPool&) = delete;

  // Makes count sessions with rings of the given sizes and length rule, each
  // owned by the person of the same position (made by the factory, or a
  // plain ITZPerson). False when memory is refused.
  bool Create(ITZSessionTable* table, std::int32_t count, std::int32_t receiveSize, std::int32_t sendSize,
              std::int32_t lengthRule, const ITZObjectContainer::PersonFactory& factory = {});

  // The person of a 1-based id, or null.
  ITZPerson* GetPerson(std::int32_t id) const;
  std::int32_t Count() const { return count_; }
  ITZObjectContainer* Persons() const { return persons_.get(); }

 private:
  std::unique_ptr<ITZObjectContainer> persons_;
  std::int32_t count_ = 0;
};
