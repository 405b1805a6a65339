#include "client/common/cltQuizBankInfoManager.h"

cltQuizBankInfoManager::cltQuizBankInfoManager() = default;

cltQuizBankInfoManager::~cltQuizBankInfoManager() = default;
