#pragma once
// The village market's manager: the number of sale slots a character may
// use, the list of market entries received from the server (at most 100 of
// 64 bytes) and the market's own server return-value messages.
#include <array>
#include <cstdint>
#include <functional>

#include "game/villages/cltStructureManager.h"

class cltMarketManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 4;
  static constexpr int kEntrySize = 64;
  static constexpr int kMaxEntries = 100;
  static constexpr std::int32_t kMarketReturnKind = 168;

  // What the market asks of the client; an empty member is skipped.
  struct Services {
    // Plays a sound effect (effect number, then two zeros).
    std::function<void(int effect, int a, int b)> playSound;
    // Hands the kept value to the market request of the market-list dialog
    // (member 14 of dialog 82); false, nothing done, when that dialog or
    // member does not exist.
    std::function<bool(std::int32_t value)> marketRequestByValue;
    // The owner's character in slot 3 reports quest progress.
    std::function<void(int condition, std::int32_t value)> sendQuestProgress;
  };

  using Entry = std::array<std::uint8_t, kEntrySize>;

  cltMarketManager(void* owner, int structureKind, const char16_t* name, Services services = {});

  // 12 below 90; from 90 one more per full 10 levels; at most 16.
  static int GetSaleSlotCount(int level);

  // Appends a received entry; false, entry dropped, when 100 are held.
  bool AppendEntry(const std::uint8_t* entry);
  int GetEntryCount() const { return entryCount_; }
  const Entry* GetEntry(int index) const;
  bool IsListChanged() const { return listChanged_; }
  void SetListChanged(bool changed) { listChanged_ = changed; }
  bool IsListComplete() const { return listComplete_; }
  void SetListComplete(bool complete) { listComplete_ = complete; }

  // The value handed on with return code 124 (0 after construction).
  std::int32_t GetRequestValue() const { return requestValue_; }
  void SetRequestValue(std::int32_t value) { requestValue_ = value; }

  // The market's codes of return kind 168, then the common handling.
  void ServerRtnValOperate() override;

 private:
  Services services_;
  std::array<Entry, kMaxEntries> entries_{};
  int entryCount_ = 0;
  bool listChanged_ = true;
  bool listComplete_ = false;
  std::int32_t requestValue_ = 0;
};
