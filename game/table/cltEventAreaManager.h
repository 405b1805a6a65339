#pragma once
// The event-area table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltEventAreaManager {
 public:
  cltEventAreaManager();
  ~cltEventAreaManager();
  cltEventAreaManager(const cltEventAreaManager&) = delete;
  cltEventAreaManager& operator=(const cltEventAreaManager&) = delete;
};
