#include "client/common/cltEventCharManager.h"

cltEventCharManager::cltEventCharManager() : m_table(std::make_unique<cltEventCharTable>()) {
  m_table->Init();
}

cltEventCharManager::~cltEventCharManager() = default;
