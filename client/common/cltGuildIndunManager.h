#pragma once
// The guild instance dungeons, client form: ten empty dungeon pointers, two
// group entries, a table of 101 entries with its count, and ten rooms.
#include <array>
#include <cstdint>

struct cltGuildIndunEntry {
  std::int32_t indun = 0;
  std::int32_t map = 0;
};

class cltGuildIndunManager {
 public:
  static constexpr int kPointers = 10;
  static constexpr int kGroups = 2;
  static constexpr int kTableEntries = 101;
  static constexpr int kRooms = 10;

  cltGuildIndunManager();
  ~cltGuildIndunManager();
  cltGuildIndunManager(const cltGuildIndunManager&) = delete;
  cltGuildIndunManager& operator=(const cltGuildIndunManager&) = delete;

  int GetTableCount() const { return m_iTableCount; }

 private:
  std::array<void*, kPointers> m_pointers{};
  std::array<cltGuildIndunEntry, kGroups> m_groups{};
  std::array<cltGuildIndunEntry, kTableEntries> m_table{};
  int m_iTableCount = 0;
  std::array<cltGuildIndunEntry, kRooms> m_rooms{};
};
