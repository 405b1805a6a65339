#pragma once
// The client's house manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
#include <cstdint>

class cltHousingManagerClient {
 public:
  cltHousingManagerClient();
  ~cltHousingManagerClient();
  cltHousingManagerClient(const cltHousingManagerClient&) = delete;
  cltHousingManagerClient& operator=(const cltHousingManagerClient&) = delete;

  // The remaining work of the two craft slots (index 0 and 1).
  void SetCraftRemaining(int slot, std::int32_t work) {
    if (slot == 0 || slot == 1) craftRemaining_[slot] = work;
  }
  std::int32_t GetCraftRemaining(int slot) const {
    return slot == 0 || slot == 1 ? craftRemaining_[slot] : 0;
  }

 private:
  std::int32_t craftRemaining_[2] = {};
};
