#pragma once
// The person-information set: the player records. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltPersonInfoSet {
 public:
  cltPersonInfoSet();
  ~cltPersonInfoSet();
  cltPersonInfoSet(const cltPersonInfoSet&) = delete;
  cltPersonInfoSet& operator=(const cltPersonInfoSet&) = delete;
};
