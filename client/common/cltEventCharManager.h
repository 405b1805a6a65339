#pragma once
// The event characters of the client: one event-character table set,
// cleared at construction.
#include <memory>

#include "client/common/cltEventCharTable.h"

class cltEventCharManager {
 public:
  cltEventCharManager();
  ~cltEventCharManager();
  cltEventCharManager(const cltEventCharManager&) = delete;
  cltEventCharManager& operator=(const cltEventCharManager&) = delete;

  const cltEventCharTable& GetTable() const { return *m_table; }

 private:
  std::unique_ptr<cltEventCharTable> m_table;
};
