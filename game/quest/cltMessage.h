#pragma once
// The on-screen message list of the client. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltMessage {
 public:
  cltMessage();
  ~cltMessage();
  cltMessage(const cltMessage&) = delete;
  cltMessage& operator=(const cltMessage&) = delete;
};
