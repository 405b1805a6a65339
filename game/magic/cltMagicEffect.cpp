#include "game/magic/cltMagicEffect.h"

#include <cstdlib>

#include "game/magic/CMagicMgr.h"
#include "game/magic/IMagicBattle.h"
#include "game/magic/IMagicScene.h"

cltMagicEffect::cltMagicEffect(CMagicMgr* manager, int objectType)
    : objectType_(objectType), event_(std::make_unique<MagicEvent>()), manager_(manager) {
  cltMagicEffect::ClearEvent();
}

cltMagicEffect::~cltMagicEffect() {
  IMagicScene& scene = Scene();
  if (targetObject_ != nullptr && scene.HasCameraControl() && scene.GetCurrentCameraWork() == targetObject_) {
    Battle().ClearTransparency();
    scene.RestoreCamera();
    scene.StopCamera();
  }
  cltMagicEffect::FreeEvent();
}

void cltMagicEffect::ClearEvent() {
  if (!event_) return;
  *event_ = MagicEvent{};
  event_->recordSize = 0;
  event_->cellX = 0;
  event_->cellY = 0;
}

void cltMagicEffect::FreeEvent() { event_.reset(); }

bool cltMagicEffect::Start(const MagicEvent& event) {
  if (!event_) event_ = std::make_unique<MagicEvent>();
  *event_ = event;
  startTime_ = Scene().GetFrameTime();
  return true;
}

bool cltMagicEffect::Action() { return true; }

const MagicEvent& cltMagicEffect::Event() const {
  static const MagicEvent kNone = [] {
    MagicEvent none;
    none.recordSize = 0;
    none.cellX = 0;
    none.cellY = 0;
    return none;
  }();
  return event_ ? *event_ : kNone;
}

int cltMagicEffect::GetMagicKind() const { return Event().magicKind; }

IMagicBattle& cltMagicEffect::Battle() const { return manager_->Battle(); }

IMagicScene& cltMagicEffect::Scene() const { return manager_->Scene(); }

MagicCharHandle cltMagicEffect::HandleOf(int slot) const {
  return IsBattleSlot(slot) ? Battle().GetCharHandle(slot) : MagicCharHandle{};
}

void cltMagicEffect::CameraWait() {
  if (step_ == 0) {
    if (targetObject_ != nullptr) {
      Scene().LookAtCharToward(HandleOf(Event().caster), HandleOf(Event().target), 1000, 3000, 5.0f);
    }
    step_ = 1;
  } else if (step_ == 1) {
    if (targetObject_ == nullptr || !Scene().IsCameraPlaying()) step_ = 2;
  }
}

bool cltMagicEffect::FireVolley(int bulletKind, bool battleFieldChars) {
  const MagicEvent& e = Event();
  IMagicBattle& battle = Battle();
  if (battleFieldChars) {
    if (!battle.IsValidBFChar(e.caster) || !battle.IsValidBFChar(e.target)) return false;
  } else if (!IsBattleSlot(e.caster) || !IsBattleSlot(e.target)) {
    return true;
  }
  cltOrderTarget target;
  target.index = e.target;
  if (manager_->GetAttributeTable() == nullptr) return false;
  MagicPoint casterPoint =
      battleFieldChars ? battle.GetBFWorldPosition(e.caster) : battle.GetWorldPosition(e.caster);
  casterPoint.z += 20.0f;
  const MagicPoint targetPoint =
      battleFieldChars ? battle.GetBFWorldPosition(e.target) : battle.GetWorldPosition(e.target);
  for (int i = 0; i < 5; ++i) {
    const int dx = std::rand() % 7;
    const int dy = std::rand() % 7;
    const int dz = std::rand() % 15;
    MagicPoint from = casterPoint;
    from.z += static_cast<float>(dz);
    MagicPoint to = targetPoint;
    to.x += 1.875f - static_cast<float>(dx);
    to.y += 1.875f - static_cast<float>(dy);
    Scene().CreateBullet(bulletKind, e.magicKind, e.caster, e.param, from, target, to, 100.0f, 0, 0);
  }
  return true;
}
