#pragma once
// The event-character groups: 550 groups of nine member entries each, and a
// block of 26 further entries. The client's event-character manager and the
// event-character tool window each hold one such set.
#include <array>
#include <cstdint>

struct cltEventCharMember {
  std::int32_t kind = 0;
  std::int32_t count = 0;
};

struct cltEventCharGroup {
  std::uint8_t head[256] = {};
  std::int32_t index = -1;
  std::int32_t active = 1;
  std::int32_t state = 0;
  std::array<cltEventCharMember, 9> members{};
};

class cltEventCharTable {
 public:
  static constexpr int kGroups = 550;
  static constexpr int kBlockEntries = 26;

  cltEventCharTable();
  ~cltEventCharTable();

  // Clears every group, sets the block count to 26 and clears the block.
  void Init();

  const cltEventCharGroup& GetGroup(int index) const { return m_groups[static_cast<std::size_t>(index)]; }
  int GetBlockCount() const { return m_iBlockCount; }

 private:
  std::array<cltEventCharGroup, kGroups> m_groups{};
  std::array<cltEventCharMember, kBlockEntries> m_block{};
  int m_iBlockCount = 0;
};
