#pragma once
// The bonus-time table: eight 108-byte entries with a start stamp each (a
// stamp of 0 takes the frame time when the table arrives), a copy of the
// entries as they came, and a count of notice rebuilds.
#include <array>
#include <cstddef>
#include <cstdint>

class cltClientBonusTimeManager {
 public:
  static constexpr std::size_t kEntries = 8;
  static constexpr std::size_t kEntrySize = 108;
  using Entry = std::array<std::uint8_t, kEntrySize>;

  // Copies `count` entries (0..8) from the start of the table; false, with
  // nothing changed, for another count.
  bool SetAll(const std::uint8_t* entries, std::int32_t count, std::uint32_t frameTime);
  // Copies one entry over the entry of its own index (its first i32);
  // false, with nothing changed, for an index outside 0..7.
  bool SetOne(const std::uint8_t* entry);

  const Entry& GetEntry(std::size_t index) const { return m_Entries[index]; }
  const Entry& GetCopy(std::size_t index) const { return m_Copy[index]; }
  std::uint32_t GetStartStamp(std::size_t index) const { return m_Stamps[index]; }
  bool IsReceived() const { return m_bReceived; }
  std::uint32_t GetRebuildCount() const { return m_uRebuilds; }

 private:
  void Rebuild();
  std::array<Entry, kEntries> m_Entries{};
  std::array<Entry, kEntries> m_Copy{};
  std::array<std::uint32_t, kEntries> m_Stamps{};
  bool m_bReceived = false;
  std::uint32_t m_uRebuilds = 0;
};
