#pragma once
// The independent-mercenary data. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltIndependenceSolData {
 public:
  cltIndependenceSolData();
  ~cltIndependenceSolData();
  cltIndependenceSolData(const cltIndependenceSolData&) = delete;
  cltIndependenceSolData& operator=(const cltIndependenceSolData&) = delete;
};
