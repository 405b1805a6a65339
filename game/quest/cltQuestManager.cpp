#include "game/quest/cltQuestManager.h"

cltQuestManager::cltQuestManager() = default;

cltQuestManager::~cltQuestManager() = default;

const char16_t* cltQuestManager::FindQuestUnitName(std::uint16_t unit) const {
  const auto it = m_UnitNames.find(unit);
  return it != m_UnitNames.end() ? it->second.c_str() : nullptr;
}

std::int32_t cltQuestManager::GetQuestState(std::int32_t state) const {
  const auto it = m_StateKinds.find(state);
  return it != m_StateKinds.end() ? it->second : 0;
}
