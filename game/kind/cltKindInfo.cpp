#include "game/kind/cltKindInfo.h"

#include <cstdlib>

#include "game/attack/cltAttackTypeInfoManager.h"
#include "game/common/GameText.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {
constexpr int kClientRunMode = 2;
constexpr int kNamePairSize = 32;
}  // namespace

cltKindInfo::cltKindInfo(const char* code, std::int32_t moveSpeed, std::int32_t footprint,
                         std::int32_t defaultValue, std::int32_t secondLow, std::int32_t secondHigh,
                         std::int32_t reserved, std::uint8_t modelFlag)
    : secondAttributes_(static_cast<std::uint32_t>(secondLow) |
                        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(secondHigh)) << 32)),
      reserved_(reserved),
      moveSpeed_(moveSpeed),
      footprint_(footprint),
      defaultValue_(defaultValue),
      modelFlag_(modelFlag) {
  CopyWideText(displayName_, u"NONAME");
  CopyNarrowText(code_, code);
  CopyNarrowText(key3D_, code_);
  animations_.SetOwner(this);
}

cltKindInfo::~cltKindInfo() = default;

void cltKindInfo::SetDisplayName(const char16_t* name) { CopyWideText(displayName_, name); }

void cltKindInfo::SetFirstExtraCode(const char* code) {
  if (code != nullptr) CopyNarrowText(extraCode1_, code);
}

void cltKindInfo::SetSecondExtraCode(const char* code) {
  if (code != nullptr) CopyNarrowText(extraCode2_, code);
}

void cltKindInfo::SetBaseValues(const std::int32_t values[4]) {
  for (int i = 0; i < 4; ++i) baseValues_[i] = values[i];
}

void cltKindInfo::AddExtraValue(std::int32_t value) {
  if (extraCount_ < kMaxExtraValues) extraValues_[extraCount_++] = value;
}

void cltKindInfo::AddAnimation(int index, int rate, int frameCount, int third,
                               const cltAniInstantList& instants, bool trail) {
  const int group = (index - 1) / 10 + 1;
  const bool attackGroup = group == 7 || group == 8 || group == 18 || group == 19;
  if (attackGroup && attackGroupCount_ < kMaxAttackGroups) attackGroups_[attackGroupCount_++] = group;
  animations_.Add(index, rate, frameCount, third, instants, trail);
}

void cltKindInfo::SetGrade(std::uint8_t grade) {
  if (!oneLevel_) oneLevel_ = std::make_unique<cltOneLevelSolInfo>();
  oneLevel_->block.grade = grade;
}

bool cltKindInfo::SetOneLevelSolInfo(std::uint8_t mode, std::int32_t value1, std::int32_t value2,
                                     std::int16_t shortValue, const cltOneLevelSolBlock* block,
                                     std::int32_t level, std::int32_t lastValue) {
  if (block == nullptr) return false;
  if (!oneLevel_) oneLevel_ = std::make_unique<cltOneLevelSolInfo>();
  oneLevel_->mode = mode;
  oneLevel_->pair[0] = value1;
  oneLevel_->pair[1] = value2;
  oneLevel_->shortValue = shortValue;
  oneLevel_->block = *block;
  oneLevel_->level = level;
  oneLevel_->lastValue = lastValue;
  return true;
}

void cltKindInfo::SetEtcPair(std::int32_t a, std::int32_t b) {
  if (!etcPair_) etcPair_ = std::make_unique<std::int32_t[]>(2);
  etcPair_[0] = a;
  etcPair_[1] = b;
}

void cltKindInfo::AddTalkText(int runMode, const char16_t* text) {
  if (runMode != kClientRunMode) return;
  if (!talk_) talk_ = std::make_unique<cltKindTalk>();
  talk_->AddTalk(text);
}

void cltKindInfo::SetExplainText(int runMode, std::int32_t number) {
  if (runMode != kClientRunMode) return;
  if (!talk_) talk_ = std::make_unique<cltKindTalk>();
  talk_->SetExplain(number);
}

const char16_t* cltKindInfo::GetInfoText() const {
  if (!talk_ || talk_->GetExplain() == 0) return nullptr;
  return GetNPCText(talk_->GetExplain());
}

const char16_t* cltKindInfo::GetRandomTalkText() const {
  if (!talk_ || talk_->GetCount() <= 0) return nullptr;
  return talk_->GetTalk(std::rand() % talk_->GetCount());
}

void cltKindInfo::SetEffectNumbers(int runMode, int first, int second) {
  if (runMode != kClientRunMode) return;
  if (first <= 0 && second <= 0) return;
  if (!effects_) effects_ = std::make_unique<std::int32_t[]>(2);
  effects_[0] = first > 0 ? first : 8;
  effects_[1] = second > 0 ? second : 9;
}

void cltKindInfo::SetUIOffset(int runMode, const cltKindUIOffset& offset) {
  if (runMode != kClientRunMode) return;
  if (!uiOffset_) uiOffset_ = std::make_unique<cltKindUIOffset>();
  *uiOffset_ = offset;
}

bool cltKindInfo::GetEquipTypeNames(const cltAttackTypeInfoManager* manager, int mode, char16_t* name,
                                    char16_t* secondName) const {
  if (manager == nullptr || name == nullptr) return false;
  if (attack_.equipType < 0 || attack_.equipType >= cltAttackTypeInfoManager::kEquipTypeSlots) return false;
  const cltEquipTypeInfo* info = manager->GetEquipTypeInfo(attack_.equipType);
  if (info == nullptr) return false;
  if (mode == 0) {
    CopyWideText(name, kNamePairSize, info->displayName);
    return true;
  }
  if (mode == 1 && secondName != nullptr) {
    CopyWideText(name, kNamePairSize, info->text1);
    CopyWideText(secondName, kNamePairSize, info->text2);
    return true;
  }
  return false;
}

bool cltKindInfo::CanUseItemType(int type, const cltAttackTypeInfoManager* manager,
                                 const ItemTypeLookup& types) const {
  constexpr std::uint32_t kFirstNameFlag = 0x10;
  constexpr std::uint32_t kOtherNamesFlag = 0x80000;
  if (type < 1 || type > 127 || !types) return false;
  std::uint32_t flags = 0;
  const char16_t* name = nullptr;
  if (!types(type, &flags, &name)) return false;
  if ((flags & kFirstNameFlag) != 0) {
    char16_t first[kNamePairSize];
    if (!GetEquipTypeNames(manager, 0, first, nullptr) || !WideEquals(first, name)) return false;
  }
  if ((flags & kOtherNamesFlag) != 0) {
    char16_t second[kNamePairSize];
    char16_t third[kNamePairSize];
    if (!GetEquipTypeNames(manager, 1, second, third)) return false;
    if (!WideEquals(second, name) && !WideEquals(third, name)) return false;
  }
  return true;
}
