#pragma once
// The character manager (the client member pclCM): every character that
// the client shows on the field map, addressed by id. Ids 1 and 2 are the
// client's network persons (bound from outside, not owned); 6..449 are
// slots that the manager creates and owns; the server's CharUnique maps to
// the id through the unique-to-id table.
#include <cstdint>
#include <memory>

#include "game/char/cltIDManager.h"

class cltCharCommon;
class cltPersonInfoSet;

class cltCharManager {
 public:
  static constexpr int kIDs = 16500;
  static constexpr int kCapacity = 450;
  static constexpr int kFirstClientID = 6;
  static constexpr int kHeroID = 1;
  static constexpr int kCountedEvent = 37;
  static constexpr std::uint32_t kEventInterval = 5000;

  // `persons` is the person table whose records DeleteChar resets (may be
  // null).
  explicit cltCharManager(cltPersonInfoSet* persons = nullptr);
  ~cltCharManager();
  cltCharManager(const cltCharManager&) = delete;
  cltCharManager& operator=(const cltCharManager&) = delete;

  void SetPersonInfoSet(cltPersonInfoSet* persons) { persons_ = persons; }
  // Puts a character that the manager does not own into the slot of an id
  // (the client's network persons).
  void LinkChar(int id, cltCharCommon* character);

  int AddChar(cltCharCommon* character);
  int DeleteChar(int id);
  int DeleteAllChars();
  int Action();
  void RefreshAllModels();
  void DeleteBattleDummyChars();

  bool IsValidID(int id) const { return ids_.IsValidID(id); }
  bool IsClientID(int id) const;
  bool IsAliveID(int id) const;
  int GetLiveID(int n) const { return ids_.GetLiveID(n); }
  cltCharCommon* GetChar(int id) const;
  cltCharCommon* GetClientChar(int id) const;
  int GetIDByUnique(int charUnique) const;
  void SetUniqueID(int charUnique, int id);
  int FindCharByKind(int kind) const;
  static bool ReservedCheck(int, int, int, int, int) { return false; }
  cltIDManager& GetIDManager() { return ids_; }

 private:
  cltIDManager ids_;
  std::unique_ptr<cltCharCommon*[]> chars_;
  std::unique_ptr<std::uint8_t[]> notOwned_;
  std::unique_ptr<std::int32_t[]> uniqueToID_;
  cltPersonInfoSet* persons_;
  std::uint32_t lastCheck_ = 0;
};
