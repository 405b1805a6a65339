#pragma once
// Owns a fixed set of objects of one kind and moves them between its free,
// pending and active lists. A container of sessions also has a close queue:
// its opened and closed events then wait for the main thread's delivery.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/ITZCloseQueue.h"
#include "net/ITZObject.h"
#include "net/ITZObjectList.h"

class ITZPerson;
class ITZSession;

class ITZObjectContainer {
 public:
  // Makes the person at a 0-based index (the client's character class).
  using PersonFactory = std::function<std::unique_ptr<ITZPerson>(std::int32_t index)>;

  ITZObjectContainer() = default;
  ~ITZObjectContainer();
  ITZObjectContainer(const ITZObjectContainer&) = delete;
  ITZObjectContainer& operator=(const ITZObjectContainer&) = delete;

  // Each clears the container, makes its lists and, when createFlag is 1, its
  // objects: each gets its index and goes onto the free list.
  bool CreateSessions(std::int32_t count, std::int32_t createFlag);
  bool CreatePersons(std::int32_t count, std::int32_t createFlag, const PersonFactory& factory = {});
  bool CreatePointers(std::int32_t count, std::int32_t createFlag);
  void Clear();

  // The first free object. With a close queue it waits on the pending list
  // for its opened event; otherwise it is taken and opened at once.
  ITZObject* TakeFree();
  // The session at an index, taken the same way; null when the index is out
  // of range or the session is busy.
  ITZSession* TakeSession(std::int32_t index);
  // Gives a session back. With a close queue its closed event waits for the
  // main thread (once, however often it is released before); otherwise it
  // is closed and freed at once.
  void Release(ITZObject* session);
  // Main thread, once per frame: the opened events, then the closed events.
  void DeliverEvents();

  ITZObject* Object(std::int32_t index) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(objects_.size()); }
  ITZObjectList* PendingList() const { return pending_.get(); }
  ITZObjectList* ActiveList() const { return active_.get(); }
  ITZObjectList* FreeList() const { return free_.get(); }
  ITZCloseQueue* CloseQueue() const { return closeQueue_.get(); }

 private:
  void MakeLists(bool withPendingAndQueue, std::int32_t count);
  void Adopt(std::unique_ptr<ITZObject> object);
  void Take(ITZObject* object);

  std::unique_ptr<ITZObjectList> pending_;
  std::unique_ptr<ITZObjectList> active_;
  std::unique_ptr<ITZObjectList> free_;
  std::unique_ptr<ITZCloseQueue> closeQueue_;
  std::vector<std::unique_ptr<ITZObject>> objects_;
};
