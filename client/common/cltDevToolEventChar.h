#pragma once
// The event-character tool window: its own event-character table set and
// 17 six-byte entries.
#include <array>
#include <cstdint>
#include <memory>

#include "client/common/cltDevTool.h"
#include "client/common/cltEventCharTable.h"

struct cltDevToolEventCharEntry {
  std::int16_t values[3] = {};
};

class cltDevToolEventChar : public cltDevTool {
 public:
  static constexpr int kEntries = 17;

  cltDevToolEventChar();
  ~cltDevToolEventChar() override;

  const cltEventCharTable& GetTable() const { return *m_table; }

 private:
  std::unique_ptr<cltEventCharTable> m_table;
  std::array<cltDevToolEventCharEntry, kEntries> m_entries{};
};
