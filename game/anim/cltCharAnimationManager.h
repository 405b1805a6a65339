#pragma once
// The animation list of one kind: up to 300 entries in the order they were
// added, looked up by animation index. The owner kind supplies the weapon
// type and the USERCHAR attribute that choose between an animation's
// weapon versions.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/anim/cltCharAnimation.h"

class cltKindInfo;

class cltCharAnimationManager {
 public:
  static constexpr int kMaxAnimations = 300;

  cltCharAnimationManager();
  ~cltCharAnimationManager();
  cltCharAnimationManager(const cltCharAnimationManager&) = delete;
  cltCharAnimationManager& operator=(const cltCharAnimationManager&) = delete;

  void SetOwner(const cltKindInfo* owner) { owner_ = owner; }
  const cltKindInfo* GetOwner() const { return owner_; }
  int GetCount() const { return count_; }

  // 1 when added; 0 (after the overflow message) when 300 entries are held.
  int Add(int animationIndex, int rate, int frameCount, int third, const cltAniInstantList& instants,
          bool trail);
  const cltCharAnimation* FindAnimation(int animationIndex) const;
  int GetFrameCount(int animationIndex) const;
  bool GetInstantFrames(int animationIndex, cltAniInstantList* out) const;
  bool GetTrailFlag(int animationIndex) const;
  // The index the kind has for the code in the set (0 = own animations,
  // 1.. = riding group), falling back to weapon type 0; -1 when none.
  int GetAnimationIndex(int code, std::uint8_t set) const;
  // The code, or the fallback code the kind can play (three tries).
  int GetAvailableAnimationCode(int code) const;

 private:
  const cltKindInfo* owner_ = nullptr;
  // Entries in the order of adding; at most 300. Slots are made as the
  // list grows, so a kind without animations costs nothing.
  std::vector<std::unique_ptr<cltCharAnimation>> slots_;
  int count_ = 0;
};
