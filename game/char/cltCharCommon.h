#pragma once
// A character of the field map as the character manager sees it: its id
// (the index of its person record), kind, CharUnique, current order and
// the per-frame, release and pre-delete steps that the world layer's
// character implements.
#include <cstdint>

#include "game/char/cltOrder.h"

class cltCharManager;

class cltCharCommon {
 public:
  // Order codes the manager tests.
  static constexpr int kOrderDie = 33;
  static constexpr int kOrderDead = 34;
  static constexpr std::uint32_t kStateCounted = 0x10;

  cltCharCommon() = default;
  virtual ~cltCharCommon() = default;
  cltCharCommon(const cltCharCommon&) = delete;
  cltCharCommon& operator=(const cltCharCommon&) = delete;

  // Binds the character to its slot: writes the unique-to-id entry when
  // both numbers lie in 1..16499 and registers the id with the manager.
  bool SetChar(cltCharManager& manager, int id, int kind, int charUnique);

  int GetID() const { return id_; }
  int GetKind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  int GetCharUnique() const { return charUnique_; }
  const cltOrder& GetOrder() const { return order_; }
  // Takes the order; the character may refuse it (false).
  virtual bool SetOrder(const cltOrder& order);
  std::uint32_t GetStateWord() const { return stateWord_; }
  void SetStateWord(std::uint32_t word) { stateWord_ = word; }
  std::uint8_t GetModelState() const { return modelState_; }
  void SetModelState(std::uint8_t state) { modelState_ = state; }
  bool IsBattleDummy() const { return battleDummy_ != 0; }
  void SetBattleDummy(bool mark) { battleDummy_ = mark ? 1 : 0; }

  // The character's cell, the cell it heads for and whether it follows a
  // path now.
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetTargetX() const { return targetX_; }
  int GetTargetY() const { return targetY_; }
  void SetTargetCell(int x, int y) {
    targetX_ = x;
    targetY_ = y;
  }
  void WarpToCell(int x, int y) {
    x_ = x;
    y_ = y;
  }
  bool IsFollowingPath() const { return followingPath_; }
  void SetFollowingPath(bool on) { followingPath_ = on; }
  // While the character follows a path only its target cell is recorded;
  // otherwise it is warped there too.
  void PlaceAtCell(int x, int y) {
    if (!followingPath_) WarpToCell(x, y);
    SetTargetCell(x, y);
  }
  // Gives the character a MOVE order to a cell.
  void OrderMove(int x, int y) {
    cltOrderTargetInfo target;
    target.x = static_cast<std::int16_t>(x);
    target.y = static_cast<std::int16_t>(y);
    cltOrder order;
    order.Set(kOrderMove, 0, &target);
    SetOrder(order);
  }
  static constexpr int kOrderMove = 27;

  // The per-frame step: 0 when the character's order is DEAD.
  virtual int Action() { return order_.code == kOrderDead ? 0 : 1; }
  virtual bool IsInBattlefield() const { return false; }
  virtual bool IsConnected() const { return false; }
  virtual void PreDelete() {}
  virtual void ReleaseModel() {}
  virtual void ReleaseCells() {}
  virtual void RebuildModel() {}
  // Pushes an individual event (kind, sub-kind, size) to this character.
  virtual void PushIndiEvent(int kind, int subKind, int size) {
    (void)kind;
    (void)subKind;
    (void)size;
  }

 protected:
  int id_ = 0;
  int kind_ = 0;
  int charUnique_ = 0;
  cltOrder order_;
  std::uint32_t stateWord_ = 0;
  std::uint8_t modelState_ = 0;
  std::uint8_t battleDummy_ = 0;
  int x_ = 0;
  int y_ = 0;
  int targetX_ = 0;
  int targetY_ = 0;
  bool followingPath_ = false;
};
