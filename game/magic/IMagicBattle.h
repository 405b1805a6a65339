#pragma once
// What the magic effects ask of the battle: the battle characters (slots
// 1..99 of the battle character table), the battle manager's result
// application, the owners' person records and, on the battle-field map, the
// battle-field characters. The battle scene fills it.
#include <cstdint>

#include "game/magic/MagicEvent.h"
#include "game/magic/MagicGeometry.h"

// The fields of a battle character that the effects read.
struct MagicBattleCharInfo {
  std::int32_t person = 0;       // character id of the owner
  std::int32_t soldierSlot = 0;  // 0..11 in the owner's person record; -1 for a creature
  std::int32_t playerIndex = 0;
  std::int32_t teamValue = 0;
  std::int32_t currentTarget = 0;  // a battle slot
};

class IMagicBattle {
 public:
  static constexpr int kMaxLivingSoldiers = 9;

  virtual ~IMagicBattle() = default;

  // True on the battle-field map (the client's hero character is valid):
  // casters and targets are then battle-field indexes.
  virtual bool IsBattleField() = 0;
  // (speed setting + 10) / 100, set when the battle starts.
  virtual float GetSpeedFactor() = 0;

  // Battle characters. The effects pass slots 0..99 only.
  virtual bool IsInUse(int slot) = 0;
  virtual MagicCharHandle GetCharHandle(int slot) = 0;
  virtual MagicPoint GetWorldPosition(int slot) = 0;
  // The battle position 30 in front of the character, by its side.
  virtual MagicPoint GetFrontPoint(int slot) = 0;
  virtual MagicBattleCharInfo GetCharInfo(int slot) = 0;
  virtual void SetTeamValue(int slot, int teamValue) = 0;
  // Makes the battle characters opaque again after a camera work.
  virtual void ClearTransparency() = 0;
  virtual void RemoveChar(int slot) = 0;
  // The lowest free slot 1..99; 0 when all are in use.
  virtual int FindFreeSlot() = 0;
  // The slots of the living soldiers of the person of `slot`, at most nine,
  // in soldier-slot order; returns their number.
  virtual int GetLivingSoldierChars(int slot, int (&out)[kMaxLivingSoldiers]) = 0;
  // Makes the character in `slot` a temporary creature of `person`.
  virtual void CreateCreature(int slot, int person, int charKind, const MagicPoint& point) = 0;
  virtual void MarkInUse(int slot) = 0;
  // Gives the character in `slot` an attack order at `target`; false when
  // its order queue is full.
  virtual bool PushTargetOrder(int slot, int target, const MagicParamRecord& param) = 0;

  // Battle manager.
  virtual MagicPoint GetFormationCellPos(int playerIndex, int cell) = 0;  // z is 0
  virtual void ApplyActionResults(const MagicParamRecord& param, int target) = 0;
  virtual void ApplyQueuedCharInfo(const MagicParamRecord& param) = 0;
  virtual void MarkActionDone(const MagicParamRecord& param) = 0;

  // The client's characters and person records.
  virtual int GetCharUnique(int person) = 0;
  // Gives the soldier record in that slot of the person's record kind 0.
  virtual void ClearSoldierKind(int person, int soldierSlot) = 0;

  // Battle-field characters.
  virtual bool IsValidBFChar(int index) = 0;
  virtual MagicPoint GetBFWorldPosition(int index) = 0;
  virtual MagicPoint GetBFStoredPosition(int index) = 0;
  virtual void ApplyBFActionResults(const MagicParamRecord& param, int target) = 0;
};
