#include "game/anim/cltCharAnimationManager.h"

#include "game/anim/AnimationCodeTable.h"
#include "game/kind/KindAttributes.h"
#include "game/kind/cltKindInfo.h"
#include "support/ShowMessage.h"

namespace {

// The code a missing animation falls back to.
int FallbackCode(int code) {
  switch (code) {
    case 6:
    case 23:
    case 24:
    case 25:
      return 5;
    case 9:
    case 18:
    case 19:
      return 7;
    case 20:
    case 21:
      return 9;
    case 27:
    case 32:
      return 6;
    default:
      return 1;
  }
}

}  // namespace

cltCharAnimationManager::cltCharAnimationManager() = default;
cltCharAnimationManager::~cltCharAnimationManager() = default;

int cltCharAnimationManager::Add(int animationIndex, int rate, int frameCount, int third,
                                 const cltAniInstantList& instants, bool trail) {
  if (count_ >= kMaxAnimations) {
    ShowMessage(u"asdkh", u"cltCharAnimationManager::Add - overflow");
    return 0;
  }
  if (slots_.size() <= static_cast<std::size_t>(count_)) slots_.resize(static_cast<std::size_t>(count_) + 1);
  std::unique_ptr<cltCharAnimation>& slot = slots_[static_cast<std::size_t>(count_)];
  if (!slot) {
    slot = std::make_unique<cltCharAnimation>();
    slot->owner = this;
  }
  slot->animationIndex = animationIndex;
  slot->rate = rate;
  slot->frameCount = frameCount;
  slot->third = third;
  slot->instants = instants;
  slot->trail = trail;
  ++count_;
  return 1;
}

const cltCharAnimation* cltCharAnimationManager::FindAnimation(int animationIndex) const {
  for (const std::unique_ptr<cltCharAnimation>& slot : slots_) {
    if (slot && slot->animationIndex == animationIndex) return slot.get();
  }
  return nullptr;
}

int cltCharAnimationManager::GetFrameCount(int animationIndex) const {
  const cltCharAnimation* entry = FindAnimation(animationIndex);
  return entry != nullptr ? entry->frameCount : 0;
}

bool cltCharAnimationManager::GetInstantFrames(int animationIndex, cltAniInstantList* out) const {
  const cltCharAnimation* entry = FindAnimation(animationIndex);
  if (entry == nullptr || out == nullptr) return false;
  *out = entry->instants;
  return true;
}

bool cltCharAnimationManager::GetTrailFlag(int animationIndex) const {
  const cltCharAnimation* entry = FindAnimation(animationIndex);
  return entry != nullptr && entry->trail;
}

int cltCharAnimationManager::GetAnimationIndex(int code, std::uint8_t set) const {
  if (owner_ == nullptr || code < 0 || code >= kAnimationCodeLimit) return -1;
  int weapon = owner_->GetWeaponType();
  if (set == 0 && weapon != 0 && owner_->HasAttribute(kAttrUserChar) && IsWeaponIndependentAnimation(code)) {
    weapon = 1;
  }
  const int first = set == 0 ? (code - 1) * 10 + 1 + weapon : 1000 + 100 * (set - 1) + code;
  if (first <= 0 || first >= kAnimationIndexLimit) return -1;
  if (FindAnimation(first) != nullptr) return first;
  const int second = set == 0 ? (code - 1) * 10 + 1 : first;
  if (second < 1 || second >= kAnimationIndexLimit) return -1;
  return FindAnimation(second) != nullptr ? second : -1;
}

int cltCharAnimationManager::GetAvailableAnimationCode(int code) const {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (GetAnimationIndex(code, 0) >= 0) return code;
    code = FallbackCode(code);
  }
  return code;
}
