#pragma once
// The client's magic manager: owns the magic attribute tables and the
// thunder and fireball side tables, loads every magic data file once, and
// runs the visual magic effects of the battle scene in 100 effect slots:
// an effect is created from a cast's event, stepped once per frame and
// deleted when it reports that it is finished. It derives from the locked
// two-list pool (recycling off) and keeps no records in the pool.
#include <array>
#include <memory>
#include <string>

#include "game/magic/CMagicAttribute.h"
#include "game/magic/MagicEvent.h"
#include "game/magic/MagicRecords.h"
#include "game/managers/cltNodePool.h"

class IMagicBattle;
class IMagicScene;
class cltMagicEffect;

class CMagicMgr : public cltNodePool {
 public:
  static constexpr int kEffectSlots = 100;
  static constexpr int kMaxSideInfos = 338;

  // `root` is the data folder the "Magic/..." files are read from (empty =
  // the current folder). The battle and the scene outlive the manager.
  CMagicMgr(IMagicBattle& battle, IMagicScene& scene, std::string root = {},
            CMagicAttribute::Services services = {});
  ~CMagicMgr() override;
  CMagicMgr(const CMagicMgr&) = delete;
  CMagicMgr& operator=(const CMagicMgr&) = delete;

  // Loads the attribute files, then the thunder and fireball tables. With
  // `reload` the attribute tables are reset first and may be overwritten.
  void LoadMagicData(bool reload);
  void LoadThunderInfo();
  void LoadFireBallInfo();

  // One frame: steps every running effect and deletes the finished ones.
  void Action();
  // The slot 0..99 of the new effect; -1 when none was created.
  int CreateEffect(const MagicEvent& event);
  // Gives the effect in `slot` the camera work it holds.
  void SetEffectTarget(int slot, int caster, int target, const void* targetObject);
  void DeleteAllEffects();

  cltMagicEffect* GetEffect(int slot) const;
  int GetRunningEffectCount() const;

  const MagicThunderInfo* GetThunderInfo(int index) const;
  int GetThunderInfoCount() const { return thunderCount_; }
  const MagicFireBallInfo* GetFireBallInfo(int index) const;
  int GetFireBallInfoCount() const { return fireBallCount_; }

  const MagicAttributeRecord* GetAttribute(int kind, int grade, int mode, int battleField) const;
  CMagicAttribute* GetAttributeTable() const { return attribute_.get(); }
  int FindMagicCode(const char16_t* codeName) const;

  IMagicBattle& Battle() const { return battle_; }
  IMagicScene& Scene() const { return scene_; }

 private:
  std::unique_ptr<cltMagicEffect> MakeEffect(int objectType);

  IMagicBattle& battle_;
  IMagicScene& scene_;
  std::string root_;
  std::array<std::unique_ptr<cltMagicEffect>, kEffectSlots> effects_;
  std::unique_ptr<CMagicAttribute> attribute_;
  std::array<std::unique_ptr<MagicThunderInfo>, kMaxSideInfos> thunder_;
  int thunderCount_ = 0;
  std::array<std::unique_ptr<MagicFireBallInfo>, kMaxSideInfos> fireBall_;
  int fireBallCount_ = 0;
};
