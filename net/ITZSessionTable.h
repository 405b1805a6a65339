#pragma once
// The view of the session pool that the client and the network worker use:
// connecting a session, closing it and delivering its events.
#include <cstdint>
#include <functional>
#include <memory>

#include "net/ITZObjectContainer.h"

class ITZSession;

class ITZSessionTable {
 public:
  ITZSessionTable() = default;
  ~ITZSessionTable();
  ITZSessionTable(const ITZSessionTable&) = delete;
  ITZSessionTable& operator=(const ITZSessionTable&) = delete;

  // Receives the containers the pool made (the table owns them from then on).
  void Assign(std::int32_t count, std::unique_ptr<ITZObjectContainer> sessions,
              std::unique_ptr<ITZObjectContainer> pointers);
  void Clear();

  ITZSession* GetSession(std::int32_t index) const;
  // One step of connecting a session; the session once it is connected,
  // null before (the caller repeats the call on later frames) or when the
  // session is busy or not idle.
  ITZSession* Connect(std::int32_t index, const char* host, std::int32_t port);
  // Closes the session; its closed event follows with the next delivery.
  void CloseSession(ITZSession* session);
  // Main thread, once per frame.
  void DeliverEvents();
  // Every session linked into the table, in list order: the network engine's
  // walk. When `stopping`, each is closed (not given back) and not visited.
  void ForEachLinked(bool stopping, const std::function<void(ITZSession*)>& visit) const;

  std::int32_t Count() const { return count_; }
  ITZObjectContainer* Sessions() const { return sessions_.get(); }
  ITZObjectContainer* Pointers() const { return pointers_.get(); }

 private:
  std::int32_t count_ = 0;
  std::unique_ptr<ITZObjectContainer> sessions_;
  std::unique_ptr<ITZObjectContainer> pointers_;
};
