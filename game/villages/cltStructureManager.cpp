#include "game/villages/cltStructureManager.h"

#include "platform/Clock.h"

cltStructureManager::cltStructureManager(void* owner, int structureKind, const char16_t* name)
    : owner_(owner),
      structureKind_(structureKind),
      name_(name != nullptr ? name : u""),
      startTick_(platform::TimeGetTime()) {}

void cltStructureManager::ServerRtnValOperate() { ++commonReturnCount_; }

int cltStructureManager::GetCounter(int index) const {
  return index >= 0 && index < kCounterCount ? counters_[static_cast<std::size_t>(index)] : 0;
}
