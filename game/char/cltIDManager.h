#pragma once
// The id table of the character manager: one entry per id 0..16499 (two
// kind values, a 32-bit value that is -1 when cleared and a player flag)
// and the list of live ids, in registration order until the first removal.
#include <cstdint>
#include <memory>

class cltIDManager {
 public:
  static constexpr int kEntries = 16500;

  struct Entry {
    std::int32_t kind = 0;  // 0 = free
    std::int32_t secondKind = 0;
    std::int32_t value = -1;
    std::uint8_t isPlayer = 0;  // CharUnique in 1..3499
  };

  cltIDManager(int capacity, int firstID);
  cltIDManager(const cltIDManager&) = delete;
  cltIDManager& operator=(const cltIDManager&) = delete;

  // The position of the id in the live list, or -1 with a line in the
  // error log.
  int AddChar(int id, int kind, bool isPlayer);
  int RemoveChar(int id);
  void SetKind(int id, int kind);
  bool IsValidID(int id) const { return id >= 1 && id < kEntries && entries_[id].kind != 0; }
  int GetLiveID(int n) const { return n >= 0 && n < liveCount_ ? live_[n] : 0; }
  int GetLiveCount() const { return liveCount_; }
  int FindFreeID() const;
  int GetPlayerCount() const { return playerCount_; }
  const Entry* GetEntry(int id) const { return id >= 0 && id < kEntries ? &entries_[id] : nullptr; }

 private:
  int capacity_;
  int firstID_;
  std::unique_ptr<Entry[]> entries_;
  std::unique_ptr<int[]> live_;
  int liveCount_ = 0;
  int playerCount_ = 0;
};
