#include "game/magic/CMagicMgr.h"

#include "game/common/GameText.h"
#include "game/magic/IMagicScene.h"
#include "game/magic/LoadMagicAttributeFiles.h"
#include "game/magic/MagicCodeTable.h"
#include "game/magic/cltMagicEffect.h"
#include "game/magic/cltMagicEffectFireBall.h"
#include "game/magic/cltMagicEffectFireBall14.h"
#include "game/magic/cltMagicEffectMeteor.h"
#include "game/magic/cltMagicEffectRainOfFire.h"
#include "game/magic/cltMagicEffectRecall.h"
#include "game/magic/cltMagicEffectRush.h"
#include "game/magic/cltMagicEffectStampede.h"
#include "game/magic/cltMagicEffectThunder.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"
#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"

namespace {

// Reads rows into the records from index 0 on, until the data ends, the
// table is full or `make` refuses a row (an empty pointer); the number of
// records made. A record made replaces the one at its index.
template <typename Record, std::size_t N, typename Make>
int ReadSideRows(NDataTable& table, std::array<std::unique_ptr<Record>, N>& records, Make make) {
  int created = 0;
  for (std::size_t i = 0; i < N && !table.IsEnd() && table.ReadRow(); ++i) {
    std::unique_ptr<Record> record = make();
    if (!record) break;
    records[i] = std::move(record);
    ++created;
  }
  return created;
}

}  // namespace

CMagicMgr::CMagicMgr(IMagicBattle& battle, IMagicScene& scene, std::string root,
                     CMagicAttribute::Services services)
    : cltNodePool(0),
      battle_(battle),
      scene_(scene),
      root_(std::move(root)),
      attribute_(std::make_unique<CMagicAttribute>(std::move(services))) {}

CMagicMgr::~CMagicMgr() {
  DeleteAllEffects();
  for (auto& record : thunder_) record.reset();
  for (auto& record : fireBall_) record.reset();
  attribute_.reset();
}

void CMagicMgr::LoadMagicData(bool reload) {
  if (!attribute_) return;
  LoadMagicAttributeFiles(*attribute_, root_, reload);
  LoadThunderInfo();
  LoadFireBallInfo();
}

void CMagicMgr::LoadThunderInfo() {
  NDataTable table;
  if (!table.Open(JoinDataPath(root_, "Magic/MagicThunderInfo.ndt"))) return;
  char16_t code[256] = {};
  char16_t smoke[256] = {};
  std::int32_t delay = 0;
  float size = 0.0f;
  const NDataColumn columns[] = {
      {NDataColumn::kWString, code, sizeof(code)},
      {NDataColumn::kWString, smoke, sizeof(smoke)},
      {NDataColumn::kInt32, &delay, 4},
      {NDataColumn::kFloat, &size, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  thunderCount_ = ReadSideRows(table, thunder_, [&]() -> std::unique_ptr<MagicThunderInfo> {
    const int kind = FindMagicCode(code);
    const int smokeKind = kind == -1 ? -1 : scene_.FindSmokeKind(smoke);
    if (smokeKind == -1) return nullptr;
    return std::make_unique<MagicThunderInfo>(MagicThunderInfo{kind, smokeKind, delay, size});
  });
}

void CMagicMgr::LoadFireBallInfo() {
  NDataTable table;
  if (!table.Open(JoinDataPath(root_, "Magic/MagicFireBallInfo.ndt"))) return;
  char16_t code[256] = {};
  char16_t bullet[256] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kWString, code, sizeof(code)},
      {NDataColumn::kWString, bullet, sizeof(bullet)},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  // An unknown projectile name is kind 0: the row is kept and fires nothing.
  fireBallCount_ = ReadSideRows(table, fireBall_, [&]() -> std::unique_ptr<MagicFireBallInfo> {
    const int kind = FindMagicCode(code);
    if (kind == -1) return nullptr;
    return std::make_unique<MagicFireBallInfo>(MagicFireBallInfo{kind, scene_.FindBulletKind(bullet)});
  });
}

std::unique_ptr<cltMagicEffect> CMagicMgr::MakeEffect(int objectType) {
  switch (objectType) {
    case 0:
      return std::make_unique<cltMagicEffectThunder>(this);
    case 1:
      return std::make_unique<cltMagicEffectFireBall14>(this);
    case 2:
      return std::make_unique<cltMagicEffectStampede>(this);
    case 3:
      return std::make_unique<cltMagicEffectMeteor>(this);
    case 4:
      return std::make_unique<cltMagicEffectRainOfFire>(this);
    case 5:
      return std::make_unique<cltMagicEffectRecall>(this);
    case 6:
      return std::make_unique<cltMagicEffectFireBall>(this, 6);
    case 7:
      return std::make_unique<cltMagicEffectRush>(this, 7);
    default:
      return nullptr;
  }
}

int CMagicMgr::CreateEffect(const MagicEvent& event) {
  if (!attribute_) return -1;
  int slot = -1;
  for (int i = 0; i < kEffectSlots; ++i) {
    if (!effects_[static_cast<std::size_t>(i)]) {
      slot = i;
      break;
    }
  }
  const MagicInfo* info = attribute_->GetMagicInfo(event.magicKind);
  if (info == nullptr || slot < 0) return -1;
  std::unique_ptr<cltMagicEffect> effect = MakeEffect(info->objectType);
  if (!effect) {
    ShowMessage(u"Vd3sdfdsf", u"f3df:%d", event.magicKind);
    return -1;
  }
  auto& held = effects_[static_cast<std::size_t>(slot)];
  held = std::move(effect);
  held->Start(event);
  return slot;
}

void CMagicMgr::SetEffectTarget(int slot, int /*caster*/, int /*target*/, const void* targetObject) {
  if (cltMagicEffect* effect = GetEffect(slot)) effect->SetTargetObject(targetObject);
}

void CMagicMgr::Action() {
  VM_PROFILE_SCOPE("CMagicMgr::Action");
  for (auto& effect : effects_) {
    if (effect && effect->Action()) effect.reset();
  }
}

void CMagicMgr::DeleteAllEffects() {
  for (auto& effect : effects_) effect.reset();
}

cltMagicEffect* CMagicMgr::GetEffect(int slot) const {
  return slot >= 0 && slot < kEffectSlots ? effects_[static_cast<std::size_t>(slot)].get() : nullptr;
}

int CMagicMgr::GetRunningEffectCount() const {
  int count = 0;
  for (const auto& effect : effects_) count += effect ? 1 : 0;
  return count;
}

const MagicThunderInfo* CMagicMgr::GetThunderInfo(int index) const {
  return index >= 0 && index < thunderCount_ ? thunder_[static_cast<std::size_t>(index)].get() : nullptr;
}

const MagicFireBallInfo* CMagicMgr::GetFireBallInfo(int index) const {
  return index >= 0 && index < fireBallCount_ ? fireBall_[static_cast<std::size_t>(index)].get() : nullptr;
}

const MagicAttributeRecord* CMagicMgr::GetAttribute(int kind, int grade, int mode, int battleField) const {
  return attribute_ ? attribute_->GetAttribute(kind, grade, mode, battleField) : nullptr;
}

int CMagicMgr::FindMagicCode(const char16_t* codeName) const { return ::FindMagicCode(codeName); }
