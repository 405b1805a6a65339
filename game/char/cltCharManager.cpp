#include "game/char/cltCharManager.h"

cltCharManager::cltCharManager() = default;

cltCharManager::~cltCharManager() = default;

bool cltCharManager::IsValidID(int id) const {
  return id >= 1 && id <= kMaxCharId && m_Valid.test(static_cast<std::size_t>(id));
}

void cltCharManager::SetValid(int id, bool valid) {
  if (id >= 1 && id <= kMaxCharId) m_Valid.set(static_cast<std::size_t>(id), valid);
}
