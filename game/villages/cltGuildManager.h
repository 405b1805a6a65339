#pragma once
// The guild structures of the villages, and the records of the guilds the
// client knows (by guild index): name, craft item, total and remaining
// craft work.
#include <cstdint>
#include <map>
#include <string>

#include "game/item/cltItem.h"
#include "game/villages/cltStructureManager.h"

struct cltGuildInfo {
  std::u16string name;  // at most 19 characters
  cltItem craftItem;
  std::int32_t craftTotal = 0;
  std::int32_t craftRemaining = 0;
  std::int32_t values[2] = {};
};

class cltGuildManager : public cltStructureManager {
 public:
  static constexpr int kStructureKind = 15;

  // `owner` is the client object that creates it; `name` may be null.
  cltGuildManager(void* owner, const char16_t* name);
  ~cltGuildManager() override;

  // The record of a guild index; null when the client knows no such guild.
  cltGuildInfo* GetGuildInfo(int index);
  // The record of a guild index, made when absent (index 0 or above).
  cltGuildInfo* AddGuildInfo(int index);
  // Set when the guild windows must read the records again.
  void SetRefreshFlag(bool on) { refresh_ = on; }
  bool GetRefreshFlag() const { return refresh_; }

 private:
  std::map<int, cltGuildInfo> guilds_;
  bool refresh_ = false;
};
