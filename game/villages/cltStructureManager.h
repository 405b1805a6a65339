#pragma once
// The base of the village structure managers: the structure kind, the owner
// object, the structure's name, the pending server return value and the
// structure's dialog while it is open. `ServerRtnValOperate` turns a
// pending return value into a message; each structure adds its own codes
// before the common handling runs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

  // The last structure return the server sent: the rank-type word, two
  // carried bytes and the 16-byte return record (20 bytes).
  static constexpr std::size_t kLastReturnSize = 20;
  void SetLastReturn(const std::uint8_t* bytes) {
    std::copy(bytes, bytes + kLastReturnSize, lastReturn_.begin());
  }
  const std::array<std::uint8_t, kLastReturnSize>& GetLastReturn() const { return lastReturn_; }
  // The structure information record as the server sent it last.
  void SetStrInfo(const std::uint8_t* bytes, std::size_t size) { strInfo_.assign(bytes, bytes + size); }
  const std::vector<std::uint8_t>& GetStrInfo() const { return strInfo_; }

 private:
  std::array<std::uint8_t, kLastReturnSize> lastReturn_{};
  std::vector<std::uint8_t> strInfo_;
  void* owner_;
  int structureKind_;
  std::u16string name_;
  std::array<std::int32_t, kCounterCount> counters_{};
  std::uint32_t startTick_;
  ReturnValue pendingReturn_;
  cltStructureDialog* dialog_ = nullptr;
  int commonReturnCount_ = 0;
};
