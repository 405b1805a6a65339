#pragma once
// The tool window of slot 12: a plain tool window with two values, 0 at
// construction.
#include <cstdint>

#include "client/common/cltDevTool.h"

class cltDevToolValues : public cltDevTool {
 public:
  cltDevToolValues();
  ~cltDevToolValues() override;

  std::int32_t GetFirst() const { return m_iFirst; }
  std::int32_t GetSecond() const { return m_iSecond; }

 private:
  std::int32_t m_iFirst = 0;
  std::int32_t m_iSecond = 0;
};
