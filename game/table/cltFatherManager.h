#pragma once
// The father (mentor) manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltFatherManager {
 public:
  cltFatherManager();
  ~cltFatherManager();
  cltFatherManager(const cltFatherManager&) = delete;
  cltFatherManager& operator=(const cltFatherManager&) = delete;
};
