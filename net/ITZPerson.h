#pragma once
// The owner of one session, seen by the library only through its opened and
// closed notifications. The client's character class derives from it.
#include <cstdint>

#include "net/ITZObject.h"

class ITZSession;

class ITZPerson : public ITZObject {
 public:
  ITZPerson() = default;

  // Opened: resets the connection-scoped values.
  void OnOpened() override { Init(); }
  void OnClosed() override {}
  void Init();

  ITZSession* Session() const { return session_; }
  void SetSession(ITZSession* session) { session_ = session; }
  // 1-based position in the pool.
  std::int32_t PersonId() const { return personId_; }
  void SetPersonId(std::int32_t id) { personId_ = id; }

  // Three values that live as long as one connection; their meaning lies
  // with the derived classes.
  std::int32_t connectionValue[3] = {0, 0, -1};

 private:
  ITZSession* session_ = nullptr;
  std::int32_t personId_ = 0;
};
