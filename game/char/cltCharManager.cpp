#include "game/char/cltCharManager.h"

#include <cstdlib>

#include "game/char/CharServices.h"
#include "game/char/cltCharClient.h"
#include "game/char/cltPersonInfoSet.h"
#include "support/ShowMessage.h"

cltCharManager::cltCharManager(cltPersonInfoSet* persons)
    : ids_(kCapacity, kFirstClientID),
      chars_(std::make_unique<cltCharCommon*[]>(kIDs)),
      notOwned_(std::make_unique<std::uint8_t[]>(kIDs)),
      uniqueToID_(std::make_unique<std::int32_t[]>(kIDs)),
      persons_(persons) {
  for (int id = 0; id < kIDs; ++id) {
    chars_[id] = nullptr;
    notOwned_[id] = 1;
  }
  for (int id = kFirstClientID; id < kCapacity; ++id) {
    chars_[id] = new cltCharClient(this);
    notOwned_[id] = 0;
  }
}

cltCharManager::~cltCharManager() {
  for (int id = kFirstClientID; id < kIDs; ++id) {
    if (notOwned_[id] == 0) delete chars_[id];
  }
}

void cltCharManager::LinkChar(int id, cltCharCommon* character) {
  if (id < 1 || id >= kIDs) return;
  if (notOwned_[id] == 0) delete chars_[id];
  chars_[id] = character;
  notOwned_[id] = 1;
}

int cltCharManager::AddChar(cltCharCommon* character) {
  if (character == nullptr) return 0;
  const int id = character->GetID();
  const int unique = character->GetCharUnique();
  const bool player = unique >= 1 && unique <= 3499;
  if (ids_.AddChar(id, character->GetKind(), player) == -1) {
    ShowMessage(u"fd9737495", u"4398754:%d %d", player ? 1 : 0, id);
    return 0;
  }
  return 1;
}

int cltCharManager::DeleteChar(int id) {
  if (!ids_.IsValidID(id)) return 0;
  cltCharCommon* character = chars_[id];
  if (character != nullptr) {
    character->ReleaseModel();
    const int unique = character->GetCharUnique();
    if (unique >= 1 && unique < kIDs) uniqueToID_[unique] = 0;
    character->ReleaseCells();
  }
  if (persons_ != nullptr) {
    if (cltPersonInfo* record = persons_->GetPersonInfo(id)) {
      static const cltPersonInfo fresh;
      *record = fresh;
    }
  }
  return ids_.RemoveChar(id);
}

int cltCharManager::DeleteAllChars() {
  for (int id = GetLiveID(0); id != 0; id = GetLiveID(0)) {
    if (chars_[id] != nullptr) chars_[id]->PreDelete();
    if (DeleteChar(id) == 0) break;  // an id that is live but not registered ends the loop
  }
  return 1;
}

int cltCharManager::Action() {
  int counted = 0;
  int n = 0;
  for (int id = GetLiveID(n); id != 0; id = GetLiveID(n)) {
    ++n;
    cltCharCommon* character = chars_[id];
    if (character == nullptr) continue;
    if (character->Action() == 0 && !character->IsInBattlefield() && !character->IsConnected()) {
      character->PreDelete();
      if (DeleteChar(id) == 1) --n;
    }
    if ((character->GetStateWord() & cltCharCommon::kStateCounted) != 0) ++counted;
  }
  const std::uint32_t now = CurrentCharServices().frameTime;
  const std::int64_t difference = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(lastCheck_);
  if (std::llabs(difference) >= kEventInterval) {
    lastCheck_ = now;
    if (counted > 20 && chars_[kHeroID] != nullptr) chars_[kHeroID]->PushIndiEvent(kCountedEvent, 0, 4);
  }
  return 1;
}

void cltCharManager::RefreshAllModels() {
  for (int n = 0, id = GetLiveID(0); id != 0; id = GetLiveID(++n)) {
    if (IsValidID(id) && chars_[id] != nullptr) chars_[id]->RebuildModel();
  }
}

void cltCharManager::DeleteBattleDummyChars() {
  int n = 0;
  for (int id = GetLiveID(n); id != 0; id = GetLiveID(n)) {
    ++n;
    cltCharCommon* character = chars_[id];
    if (IsAliveID(id) && character != nullptr && character->IsBattleDummy()) {
      character->PreDelete();
      if (DeleteChar(id) == 1) --n;
    }
  }
}

bool cltCharManager::IsClientID(int id) const {
  return id >= 1 && id < kCapacity && chars_[id] != nullptr && ids_.IsValidID(id);
}

bool cltCharManager::IsAliveID(int id) const {
  if (!ids_.IsValidID(id) || chars_[id] == nullptr) return false;
  const int code = chars_[id]->GetOrder().code;
  return code != cltCharCommon::kOrderDie && code != cltCharCommon::kOrderDead;
}

cltCharCommon* cltCharManager::GetChar(int id) const { return id >= 1 && id < kIDs ? chars_[id] : nullptr; }

cltCharCommon* cltCharManager::GetClientChar(int id) const {
  return id >= 1 && id < kCapacity ? chars_[id] : nullptr;
}

int cltCharManager::GetIDByUnique(int charUnique) const {
  return charUnique >= 1 && charUnique < kIDs ? uniqueToID_[charUnique] : 0;
}

void cltCharManager::SetUniqueID(int charUnique, int id) {
  if (charUnique >= 1 && charUnique < kIDs && id >= 1 && id < kIDs) uniqueToID_[charUnique] = id;
}

int cltCharManager::FindCharByKind(int kind) const {
  for (int id = kFirstClientID; id < kCapacity; ++id) {
    if (ids_.IsValidID(id) && chars_[id] != nullptr && chars_[id]->GetKind() == kind) return id;
  }
  return -1;
}
