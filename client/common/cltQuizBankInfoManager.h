#pragma once
// The quiz bank: 24 lists of quiz records, empty at construction.
#include <array>
#include <cstdint>
#include <vector>

struct cltQuizRecord {
  std::int32_t id = 0;
  std::int32_t answer = 0;
};

class cltQuizBankInfoManager {
 public:
  static constexpr int kLists = 24;

  cltQuizBankInfoManager();
  ~cltQuizBankInfoManager();
  cltQuizBankInfoManager(const cltQuizBankInfoManager&) = delete;
  cltQuizBankInfoManager& operator=(const cltQuizBankInfoManager&) = delete;

  const std::vector<cltQuizRecord>& GetList(int index) const {
    return m_lists[static_cast<std::size_t>(index)];
  }

 private:
  std::array<std::vector<cltQuizRecord>, kLists> m_lists;
};
