#include "game/kind/cltRidingInfo.h"

#include "game/common/GameText.h"

cltRidingInfo::cltRidingInfo(std::uint8_t group, const char* code, std::uint8_t flag)
    : group_(group), flag_(flag) {
  CopyNarrowText(code_, code);
}

void cltRidingInfo::SetUIOffset(const cltKindUIOffset& offset) {
  if (!uiOffset_) uiOffset_ = std::make_unique<cltKindUIOffset>();
  *uiOffset_ = offset;
}
