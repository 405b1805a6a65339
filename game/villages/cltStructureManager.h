#pragma once
// The base of the village structure managers: the structure kind, the owner
// object, the structure's name, the pending server return value and the
// structure's dialog while it is open. `ServerRtnValOperate` turns a
// pending return value into a message; each structure adds its own codes
// before the common handling runs.
#include <array>
#include <cstdint>
#include <string>

#include "game/villages/cltStructureDialog.h"

class cltStructureManager {
 public:
  static constexpr int kCounterCount = 100;

  // The return value the server sent last: the request kind and its code;
  // kind 0 = none.
  struct ReturnValue {
    std::int32_t kind = 0;
    std::int32_t code = 0;
  };

  // `owner` is the client object that created the manager; `name` may be null.
  cltStructureManager(void* owner, int structureKind, const char16_t* name);
  virtual ~cltStructureManager() = default;
  cltStructureManager(const cltStructureManager&) = delete;
  cltStructureManager& operator=(const cltStructureManager&) = delete;

  // The common handling of the pending return value; it counts the calls.
  virtual void ServerRtnValOperate();

  void* GetOwner() const { return owner_; }
  int GetStructureKind() const { return structureKind_; }
  const std::u16string& GetName() const { return name_; }
  std::uint32_t GetStartTick() const { return startTick_; }
  int GetCounter(int index) const;

  ReturnValue& PendingReturn() { return pendingReturn_; }
  const ReturnValue& PendingReturn() const { return pendingReturn_; }
  // The structure's dialog while it is open; null otherwise.
  void SetDialog(cltStructureDialog* dialog) { dialog_ = dialog; }
  cltStructureDialog* GetDialog() const { return dialog_; }
  int CommonReturnCount() const { return commonReturnCount_; }

 private:
  void* owner_;
  int structureKind_;
  std::u16string name_;
  std::array<std::int32_t, kCounterCount> counters_{};
  std::uint32_t startTick_;
  ReturnValue pendingReturn_;
  cltStructureDialog* dialog_ = nullptr;
  int commonReturnCount_ = 0;
};
