#pragma once
// The map position-type table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltMapPosTypeManager {
 public:
  cltMapPosTypeManager();
  ~cltMapPosTypeManager();
  cltMapPosTypeManager(const cltMapPosTypeManager&) = delete;
  cltMapPosTypeManager& operator=(const cltMapPosTypeManager&) = delete;
};
