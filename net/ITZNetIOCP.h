#pragma once
// The launcher's network engine: it serves the sessions of the launcher's
// pool (posting their receives and sends, closing those that failed) on
// threads of its own, from Start until it is destroyed. It runs the socket
// library's network worker over the pool's session table.
#include <memory>

class ITZNetOverlapped;
class ITZSessionTable;

class ITZNetIOCP {
 public:
  ITZNetIOCP();
  // Closes every session and stops the engine's threads.
  virtual ~ITZNetIOCP();
  ITZNetIOCP(const ITZNetIOCP&) = delete;
  ITZNetIOCP& operator=(const ITZNetIOCP&) = delete;

  // Starts serving the table; a second call does nothing. False when the
  // engine cannot start.
  bool Start(ITZSessionTable* table);
  bool IsRunning() const;

 private:
  std::unique_ptr<ITZNetOverlapped> worker_;
};
