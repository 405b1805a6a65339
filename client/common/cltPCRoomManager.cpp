#include "client/common/cltPCRoomManager.h"

namespace {
void Clear(cltPCRoomEntry& entry) {
  entry = cltPCRoomEntry{};
  entry.values.fill(cltPCRoomEntry::kValues);
}
}  // namespace

cltPCRoomManager::cltPCRoomManager() {
  for (cltPCRoomEntry& entry : m_entries) Clear(entry);
  Init();
}

cltPCRoomManager::~cltPCRoomManager() = default;

void cltPCRoomManager::Init() {
  for (cltPCRoomEntry& entry : m_entries) Clear(entry);
}
