#pragma once
// A container object that only points at one session; the network worker
// walks a list of these to reach every session.
#include "net/ITZObject.h"

class ITZSession;

class ITZObjectPtr : public ITZObject {
 public:
  ITZSession* Session() const { return session_; }
  void SetSession(ITZSession* session) { session_ = session; }

 private:
  ITZSession* session_ = nullptr;
};
