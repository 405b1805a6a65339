#pragma once
// The quest manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client. It knows the quest
// units by their 16-bit number (with their names) and the character kind
// that each quest state value stands for.
#include <cstdint>
#include <map>
#include <string>

class cltQuestManager {
 public:
  cltQuestManager();
  ~cltQuestManager();
  cltQuestManager(const cltQuestManager&) = delete;
  cltQuestManager& operator=(const cltQuestManager&) = delete;

  void AddQuestUnit(std::uint16_t unit, std::u16string name) { m_UnitNames[unit] = std::move(name); }
  // The name of a quest unit; null when there is no such unit.
  const char16_t* FindQuestUnitName(std::uint16_t unit) const;
  void SetQuestState(std::int32_t state, std::int32_t kind) { m_StateKinds[state] = kind; }
  // The character kind of a quest state value (0 when unknown).
  std::int32_t GetQuestState(std::int32_t state) const;

  // The head-up quest window reads the quests again (counted).
  void RefreshHeadUpQuest() { ++m_uHeadUpRefreshes; }
  std::uint32_t GetHeadUpRefreshCount() const { return m_uHeadUpRefreshes; }
  // Set when the player's quest data changed.
  void SetQuestDataChanged(bool on) { m_bQuestDataChanged = on; }
  bool GetQuestDataChanged() const { return m_bQuestDataChanged; }
  // The quest windows read the quest information and conditions again
  // (counted).
  void RefreshQuestWindows() { ++m_uQuestWindowRefreshes; }
  std::uint32_t GetQuestWindowRefreshCount() const { return m_uQuestWindowRefreshes; }

 private:
  std::uint32_t m_uHeadUpRefreshes = 0;
  std::uint32_t m_uQuestWindowRefreshes = 0;
  bool m_bQuestDataChanged = false;
  std::map<std::uint16_t, std::u16string> m_UnitNames;
  std::map<std::int32_t, std::int32_t> m_StateKinds;
};
