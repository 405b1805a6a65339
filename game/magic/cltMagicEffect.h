#pragma once
// The base of every magic effect: the copy of its cast's event, its start
// time, its step counter, its object type and the camera work it may hold.
// The magic manager constructs an effect, starts it with the event, calls
// its Action once per game step and deletes it when Action reports that it
// is finished.
#include <cstdint>
#include <memory>

#include "game/magic/MagicEvent.h"
#include "game/magic/MagicGeometry.h"

class CMagicMgr;
class IMagicBattle;
class IMagicScene;

class cltMagicEffect {
 public:
  // Slots of the battle character table that a cast may name.
  static constexpr int kFirstBattleSlot = 1;
  static constexpr int kLastBattleSlot = 99;

  cltMagicEffect(CMagicMgr* manager, int objectType);
  // Releases the camera work when the effect holds it, then frees the
  // event copy.
  virtual ~cltMagicEffect();
  cltMagicEffect(const cltMagicEffect&) = delete;
  cltMagicEffect& operator=(const cltMagicEffect&) = delete;

  virtual void ClearEvent();
  virtual void FreeEvent();
  // Copies the event and stores the frame time as start time; true.
  virtual bool Start(const MagicEvent& event);
  // One game step; true when the effect is finished.
  virtual bool Action();

  int GetMagicKind() const;
  int GetObjectType() const { return objectType_; }
  int GetStep() const { return step_; }
  int GetStartTime() const { return startTime_; }
  const void* GetTargetObject() const { return targetObject_; }
  void SetTargetObject(const void* object) { targetObject_ = object; }
  // The event copy; a zeroed event once freed.
  const MagicEvent& Event() const;

  static bool IsBattleSlot(int index) { return index >= kFirstBattleSlot && index <= kLastBattleSlot; }

 protected:
  IMagicBattle& Battle() const;
  IMagicScene& Scene() const;
  CMagicMgr& Manager() const { return *manager_; }
  // The 3D handle of the battle character in a slot; none outside 1..99.
  MagicCharHandle HandleOf(int slot) const;
  // The camera move from the caster toward the target (step 0), then the
  // wait for it (step 1); step 2 and above are left as they are.
  void CameraWait();
  // The five projectiles of a meteor or a rain of fire, falling from above
  // the caster around the target; true when they were fired or the cast can
  // never fire them (caster or target outside the battle table).
  bool FireVolley(int bulletKind, bool battleFieldChars);

  int startTime_ = 0;
  int step_ = 0;

 private:
  int objectType_ = 0;
  const void* targetObject_ = nullptr;
  std::unique_ptr<MagicEvent> event_;
  CMagicMgr* manager_ = nullptr;
};
