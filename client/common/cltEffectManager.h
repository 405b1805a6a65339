#pragma once
// The effect table of the client: 401 effect entries, each cleared with its
// index set to -1 (no effect) until the table is loaded.
#include <array>
#include <cstdint>

struct cltEffectEntry {
  std::int32_t values[16] = {};
  std::int32_t index = -1;
};

class cltEffectManager {
 public:
  static constexpr int kEntries = 401;

  cltEffectManager();
  ~cltEffectManager();
  cltEffectManager(const cltEffectManager&) = delete;
  cltEffectManager& operator=(const cltEffectManager&) = delete;

  const cltEffectEntry& GetEntry(int index) const { return m_entries[static_cast<std::size_t>(index)]; }

 private:
  std::array<cltEffectEntry, kEntries> m_entries{};
};
