#include "client/common/cltDevToolEventChar.h"

cltDevToolEventChar::cltDevToolEventChar() : m_table(std::make_unique<cltEventCharTable>()) {
  m_table->Init();
}

cltDevToolEventChar::~cltDevToolEventChar() = default;
