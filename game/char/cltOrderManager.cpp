#include "game/char/cltOrderManager.h"

#include <cstring>

#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/common/GameText.h"
#include "game/magic/CMagicMgr.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"

namespace {

struct OrderName {
  const char16_t* name;
  int code;
};

constexpr OrderName kOrderNames[] = {
#include "game/char/OrderNames.inc"
};

bool SameNoCase(const char16_t* a, const char16_t* b) {
  for (;; ++a, ++b) {
    char16_t x = *a;
    char16_t y = *b;
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
    if (x == 0) return true;
  }
}

void ClearOrder(cltOrder& order) { std::memset(static_cast<void*>(&order), 0, sizeof(order)); }

}  // namespace

cltOrderManager::cltOrderManager(const std::string& root, const CMagicMgr* magic,
                                 TextAniLookup textAnimations) {
  for (cltOrder& o : reserved_) ClearOrder(o);
  for (cltOrder& o : queue_) ClearOrder(o);
  if (magic != nullptr) LoadData(root, magic, textAnimations);
}

int cltOrderManager::GetOrderCodeByName(const char16_t* name) {
  if (name == nullptr) return -1;
  for (const OrderName& entry : kOrderNames) {
    if (SameNoCase(entry.name, name)) return entry.code;
  }
  return -1;
}

const char16_t* cltOrderManager::GetOrderName(int code) {
  for (const OrderName& entry : kOrderNames) {
    if (entry.code == code) return entry.name;
  }
  return nullptr;
}

int cltOrderManager::GetClassByWord(const char16_t* word) {
  if (word == nullptr) return -1;
  if (SameNoCase(word, u"NORMAL")) return 1;
  if (SameNoCase(word, u"MAGIC")) return 16;
  if (SameNoCase(word, u"ONLY")) return 256;
  if (SameNoCase(word, u"GOODS")) return 512;
  return -1;
}

int cltOrderManager::GetObjectByWord(const char16_t* word) {
  if (word == nullptr) return -1;
  if (SameNoCase(word, u"NOOBJECT")) return 0;
  if (SameNoCase(word, u"OBJECT1")) return 1;
  return -1;
}

bool cltOrderManager::LoadData(const std::string& root, const CMagicMgr* magic,
                               TextAniLookup textAnimations) {
  if (magic == nullptr || magic->GetAttributeTable() == nullptr) return false;
  NDataTable table;
  if (!table.Open(JoinDataPath(root, "Order/OrderInfo.ndt"))) {
    ShowMessage(u"cltOrderManager::LoadData", u"LoadFail OrderInfoData");
    return false;
  }
  char16_t name[256] = {};
  char16_t classWord[256] = {};
  char16_t objectWord[256] = {};
  char16_t magicName[32] = {};
  char16_t aniName[256] = {};
  std::int32_t valueA = 0, valueB = 0, valueC = 0, groupClass = 0, groupValue = 0, valueD = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kWString, name, sizeof(name)},
      {NDataColumn::kWString, classWord, sizeof(classWord)},
      {NDataColumn::kWString, objectWord, sizeof(objectWord)},
      {NDataColumn::kInt32, &valueA, 4},
      {NDataColumn::kInt32, &valueB, 4},
      {NDataColumn::kInt32, &valueC, 4},
      {NDataColumn::kWString, magicName, sizeof(magicName)},
      {NDataColumn::kInt32, &groupClass, 4},
      {NDataColumn::kInt32, &groupValue, 4},
      {NDataColumn::kWString, aniName, sizeof(aniName)},
      {NDataColumn::kInt32, &valueD, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  while (table.ReadRow()) {
    const int code = GetOrderCodeByName(name);
    const int orderClass = GetClassByWord(classWord);
    const int object = GetObjectByWord(objectWord);
    if (code < 0 || code >= kInfos || orderClass == -1 || object == -1) {
      ShowMessage(u"Error", u"Fail LoadOrderCode : %s", name);
      continue;
    }
    cltOrderInfo& info = infos_[code];
    info.orderClass = static_cast<std::int16_t>(orderClass);
    info.object = static_cast<std::int16_t>(object);
    info.valueA = valueA;
    info.valueB = valueB;
    info.valueC = valueC;
    info.magic = magic->FindMagicCode(magicName);
    info.groupClass = groupClass;
    info.groupValue = groupValue;
    info.textAnimation = textAnimations != nullptr ? textAnimations(aniName) : -1;
    info.valueD = valueD;
  }
  return true;
}

bool cltOrderManager::GetOrderClass(int code, int* outClass, int* outValue) const {
  if (code < 1 || code >= kInfos) return false;
  const cltOrderInfo& info = infos_[code];
  if (info.groupClass < 0 || info.groupClass > 3) return false;
  if (outClass != nullptr) *outClass = info.groupClass;
  if (outValue != nullptr) *outValue = info.groupValue;
  return true;
}

int cltOrderManager::GetOrderIndex(int magic) const {
  for (int code = 0; code < kInfos; ++code) {
    if (infos_[code].magic == magic) return code;
  }
  return 0;
}

int cltOrderManager::MakeInputOrder(int code, int a, int b, int targetID) {
  cltOrder order;
  ClearOrder(order);
  order.code = static_cast<std::uint8_t>(code);
  if (code == kMove) {
    order.SetParam16(4, static_cast<std::int16_t>(a));
    order.SetParam16(6, static_cast<std::int16_t>(b));
  } else if (code == kAttack) {
    std::int16_t unique = 0;
    if (characters_ != nullptr && characters_->IsValidID(static_cast<std::int16_t>(targetID))) {
      const cltCharCommon* target = characters_->GetChar(static_cast<std::int16_t>(targetID));
      if (target != nullptr) unique = static_cast<std::int16_t>(target->GetCharUnique());
    }
    order.SetParam16(4, unique);
  } else {
    ShowMessage(u"Fdfdf", u"Fdfdf");
  }
  order.value = 0;
  if (characters_ != nullptr && characters_->IsAliveID(cltCharManager::kHeroID)) {
    order.issuer = characters_->GetChar(cltCharManager::kHeroID)->GetCharUnique();
  }
  AddReservedOrder(order);
  return 1;
}

void cltOrderManager::AddReservedOrder(const cltOrder& order) {
  if (reservedCount_ >= kReserved) return;
  reserved_[reservedCount_++] = order;
}

int cltOrderManager::TakeReservedOrder(cltOrder* out) {
  if (reservedCount_ <= 0) return 0;
  if (out != nullptr) *out = reserved_[0];
  for (int i = 1; i < reservedCount_; ++i) reserved_[i - 1] = reserved_[i];
  --reservedCount_;
  ClearOrder(reserved_[reservedCount_]);
  return 1;
}

int cltOrderManager::PushOrder(const cltOrder& order) {
  for (cltOrder& slot : queue_) {
    if (slot.code != 0) continue;
    slot = order;
    slot.value = 0;
    return 1;
  }
  return 0;
}

int cltOrderManager::PopOrder(cltOrder* out) {
  for (cltOrder& slot : queue_) {
    if (slot.code == 0) continue;
    if (out != nullptr) *out = slot;
    ClearOrder(slot);
    return 1;
  }
  return 0;
}

int cltOrderManager::NextOrder(cltOrder* out) {
  cltOrder reserved;
  if (TakeReservedOrder(&reserved) == 1) PushOrder(reserved);
  return PopOrder(out);
}

bool cltOrderManager::MakeStop(cltOrder* order, int code, int value) {
  if (order == nullptr) return false;
  order->Set(code, value, nullptr);
  return true;
}

bool cltOrderManager::MakeMove(cltOrder* order, int x, int y, int value, const cltOrderTargetInfo* target) {
  if (order == nullptr) return false;
  order->Set(kMove, value, target);
  order->SetParam16(4, static_cast<std::int16_t>(x));
  order->SetParam16(6, static_cast<std::int16_t>(y));
  return true;
}

bool cltOrderManager::MakeRush(cltOrder* order, int value16, float x, float y, float z, int value) {
  if (order == nullptr) return false;
  order->Set(kRush, value, nullptr);
  order->SetParam16(4, static_cast<std::int16_t>(value16));
  order->SetParamFloat(8, x);
  order->SetParamFloat(12, y);
  order->SetParamFloat(16, z);
  return true;
}

bool cltOrderManager::MakeSeat(cltOrder* order, int code, int value16, float x, float y, float z, int value) {
  if (order == nullptr) return false;
  order->Set(code, value, nullptr);
  order->SetParamFloat(4, static_cast<float>(static_cast<std::int16_t>(value16)));
  order->SetParamFloat(8, x);
  order->SetParamFloat(12, y);
  order->SetParamFloat(16, z);
  return true;
}

bool cltOrderManager::MakeStandUp(cltOrder* order, int code, int value16, int value) {
  if (order == nullptr) return false;
  order->Set(code, value, nullptr);
  order->SetParamFloat(4, static_cast<float>(static_cast<std::int16_t>(value16)));
  return true;
}

bool cltOrderManager::MakeAttack(cltOrder* order, int value16, int a, int b, int value,
                                 const cltOrderTargetInfo* target) {
  if (order == nullptr) return false;
  order->Set(kAttack, value, target);
  order->SetParam16(4, static_cast<std::int16_t>(value16));
  order->params[2] = static_cast<std::uint8_t>(a);
  order->params[3] = static_cast<std::uint8_t>(b);
  return true;
}

bool cltOrderManager::MakeRetreat(cltOrder* order, int value, const cltOrderTargetInfo* target) {
  if (order == nullptr) return false;
  order->Set(kRetreat, value, target);
  return true;
}

bool cltOrderManager::MakeBattle(cltOrder* order, int value16, int value) {
  if (order == nullptr) return false;
  order->Set(kBattleIng, value, nullptr);
  order->SetParam16(4, static_cast<std::int16_t>(value16));
  return true;
}

int cltOrderManager::GiveOrder(int id, const cltOrder& order) {
  if (characters_ == nullptr || !characters_->IsValidID(id)) return 0;
  cltCharCommon* character = characters_->GetChar(id);
  if (character == nullptr) return 0;
  character->SetOrder(order);
  return 1;
}

int cltOrderManager::OrderChar(int id, int value) {
  cltOrder order;
  MakeStop(&order, kStop, value);
  return GiveOrder(id, order);
}

int cltOrderManager::OrderCharMove(int id, int x, int y, int value) {
  cltOrder order;
  MakeMove(&order, x, y, value, nullptr);
  return GiveOrder(id, order);
}
