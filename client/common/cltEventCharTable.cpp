#include "client/common/cltEventCharTable.h"

cltEventCharTable::cltEventCharTable() = default;

cltEventCharTable::~cltEventCharTable() = default;

void cltEventCharTable::Init() {
  for (cltEventCharGroup& group : m_groups) group = cltEventCharGroup{};
  m_iBlockCount = kBlockEntries;
  m_block.fill(cltEventCharMember{});
}
