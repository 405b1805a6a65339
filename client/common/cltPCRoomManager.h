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
  // The PC-room window and its shortcut buttons read the hero's state again;
  // the flag tells that the hero's status asked for the PC-room event.
  void Refresh(bool eventPushed) {
    ++m_uRefreshes;
    m_bLastEventFlag = eventPushed;
  }
  std::uint32_t GetRefreshCount() const { return m_uRefreshes; }
  bool GetLastEventFlag() const { return m_bLastEventFlag; }

  const cltPCRoomEntry& GetEntry(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

 private:
  std::array<cltPCRoomEntry, kEntries> m_entries{};
  std::uint32_t m_uRefreshes = 0;
  bool m_bLastEventFlag = false;
};
