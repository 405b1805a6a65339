#pragma once
// The PC-room benefits: five entries, each cleared and then holding 43 in
// its 43 values from its third value on, with seven small objects.
#include <array>
#include <cstdint>

struct cltPCRoomBenefit {
  std::int32_t kind = 0;
  std::int32_t count = 0;
};

struct cltPCRoomEntry {
  static constexpr int kValues = 43;
  std::int32_t id = 0;
  std::int32_t flags = 0;
  std::array<std::int32_t, kValues> values{};
  std::array<cltPCRoomBenefit, 7> benefits{};
};

class cltPCRoomManager {
 public:
  static constexpr int kEntries = 5;

  cltPCRoomManager();
  ~cltPCRoomManager();
  cltPCRoomManager(const cltPCRoomManager&) = delete;
  cltPCRoomManager& operator=(const cltPCRoomManager&) = delete;

  // Clears every entry and sets its 43 values to 43.
  void Init();

  const cltPCRoomEntry& GetEntry(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

 private:
  std::array<cltPCRoomEntry, kEntries> m_entries{};
};
