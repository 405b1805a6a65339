#pragma once
// The villages of the world. It borrows the twelve structure managers of
// the client (which keep owning them) and holds up to 101 villages.
#include <array>
#include <cstdint>

class cltStructureManager;
class cltVillage;

class cltVillageManager {
 public:
  static constexpr int kVillageSlots = 101;
  static constexpr int kStructureKinds = 12;

  // The structure managers in the order bank, city hall, market, guild,
  // hospital, warp station, fight, training school, warehouse, trading
  // post, guild house, barter post.
  cltVillageManager(std::int32_t runMode,
                    const std::array<cltStructureManager*, kStructureKinds>& structures);
  ~cltVillageManager();
  cltVillageManager(const cltVillageManager&) = delete;
  cltVillageManager& operator=(const cltVillageManager&) = delete;

  std::int32_t GetRunMode() const { return m_iRunMode; }
  cltStructureManager* GetStructureManager(int index) const;
  cltVillage* GetVillage(int slot) const;
  // A village index 1..99 with a village.
  bool IsActiveVillage(int index) const { return index >= 1 && index <= 99 && GetVillage(index) != nullptr; }
  // Takes ownership of the village in slot 0..99; false for another slot.
  bool SetVillage(int slot, cltVillage* village);

  // The first slot 0..99 whose village has this name; -1 for a null name
  // or no match.
  int FindVillageByName(const char16_t* name) const;

 private:
  std::array<cltStructureManager*, kStructureKinds> m_structures;
  std::int32_t m_iRunMode;
  std::array<cltVillage*, kVillageSlots> m_villages{};
  std::array<std::int32_t, 8> m_values{};
};
