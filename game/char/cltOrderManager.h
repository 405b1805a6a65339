#pragma once
// The order table (the client member pclOrderManager): the order infos of
// "Order\OrderInfo.ndt", up to 3 reserved player orders and a queue of 50
// pending orders, with the builders that fill orders of each code and the
// issuers that hand them to characters.
#include <cstdint>
#include <string>

#include "game/char/cltOrder.h"

class CMagicMgr;
class cltCharManager;

struct cltOrderInfo {
  std::int16_t orderClass = 0;  // NORMAL 1, MAGIC 16, ONLY 256, GOODS 512
  std::int16_t object = 0;      // NOOBJECT 0, OBJECT1 1
  std::int32_t valueB = 0;
  std::int32_t valueC = 0;
  std::int32_t valueA = 0;
  std::int32_t magic = 0;  // -1 when none
  std::int32_t groupClass = 0;
  std::int32_t groupValue = 0;
  std::int32_t textAnimation = 0;  // -1 when none
  std::int32_t valueD = 0;
  bool HasClass(int mask) const { return (orderClass & mask) != 0; }
};

class cltOrderManager {
 public:
  static constexpr int kInfos = 386;
  static constexpr int kReserved = 3;
  static constexpr int kQueued = 50;
  // Order codes.
  static constexpr int kWait = 1, kStop = 2, kSeat = 3, kStandUp = 5, kForceStop = 26, kMove = 27, kRush = 28,
                       kAttack = 29, kRetreat = 30, kBattleIng = 32, kDie = 33;

  // Text-animation names to indexes (-1 when absent); null gives -1.
  using TextAniLookup = int (*)(const char16_t* name);

  // Loads the table below `root` when given a magic manager.
  cltOrderManager(const std::string& root = {}, const CMagicMgr* magic = nullptr,
                  TextAniLookup textAnimations = nullptr);
  cltOrderManager(const cltOrderManager&) = delete;
  cltOrderManager& operator=(const cltOrderManager&) = delete;

  bool LoadData(const std::string& root, const CMagicMgr* magic, TextAniLookup textAnimations);
  void SetCharManager(cltCharManager* characters) { characters_ = characters; }

  static int GetOrderCodeByName(const char16_t* name);
  static const char16_t* GetOrderName(int code);
  static int GetClassByWord(const char16_t* word);
  static int GetObjectByWord(const char16_t* word);
  const cltOrderInfo* GetOrderInfo(int code) const {
    return code >= 0 && code < kInfos ? &infos_[code] : nullptr;
  }
  bool GetOrderClass(int code, int* outClass, int* outValue) const;
  int GetOrderIndex(int magic) const;

  int MakeInputOrder(int code, int a, int b, int targetID);
  void AddReservedOrder(const cltOrder& order);
  int TakeReservedOrder(cltOrder* out);
  int PushOrder(const cltOrder& order);
  int PopOrder(cltOrder* out);
  int NextOrder(cltOrder* out);
  int GetReservedCount() const { return reservedCount_; }

  // Builders: false for a null order.
  static bool MakeStop(cltOrder* order, int code, int value);  // codes 2, 25, 26, 33
  static bool MakeMove(cltOrder* order, int x, int y, int value, const cltOrderTargetInfo* target);
  static bool MakeRush(cltOrder* order, int value16, float x, float y, float z, int value);
  static bool MakeSeat(cltOrder* order, int code, int value16, float x, float y, float z, int value);
  static bool MakeStandUp(cltOrder* order, int code, int value16, int value);  // 5 and 8..24
  static bool MakeAttack(cltOrder* order, int value16, int a, int b, int value,
                         const cltOrderTargetInfo* target);
  static bool MakeRetreat(cltOrder* order, int value, const cltOrderTargetInfo* target);
  static bool MakeBattle(cltOrder* order, int value16, int value);

  // Hands an order to a registered field character: 1, else 0.
  int GiveOrder(int id, const cltOrder& order);
  int OrderChar(int id, int value);
  int OrderCharMove(int id, int x, int y, int value);

 private:
  cltOrder reserved_[kReserved];
  int reservedCount_ = 0;
  cltOrder queue_[kQueued];
  cltOrderInfo infos_[kInfos];
  cltCharManager* characters_ = nullptr;
};
