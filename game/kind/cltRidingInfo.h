#pragma once
// One riding kind (a mount): its group, model code name and flag, and its
// display settings.
#include <cstdint>
#include <memory>

#include "game/kind/cltKindUIOffset.h"

class cltRidingInfo {
 public:
  cltRidingInfo(std::uint8_t group, const char* code, std::uint8_t flag);

  std::uint8_t GetGroup() const { return group_; }
  const char* GetCode() const { return code_; }
  std::uint8_t GetFlag() const { return flag_; }
  const cltKindUIOffset* GetUIOffset() const { return uiOffset_.get(); }
  // Run mode 2 only (the caller checks): creates the settings when absent.
  void SetUIOffset(const cltKindUIOffset& offset);

 private:
  std::uint8_t group_ = 0;
  char code_[32] = {};
  std::uint8_t flag_ = 0;
  std::unique_ptr<cltKindUIOffset> uiOffset_;
};
