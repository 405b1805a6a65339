#pragma once
// One village of the world, known by its name, with the structure data the
// server sends (9600 bytes) and 50 six-byte slots (three i16 each) that a
// map change clears.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class cltVillage {
 public:
  static constexpr std::size_t kStructureDataSize = 9600;
  static constexpr std::size_t kSlotCount = 50;

  explicit cltVillage(std::u16string name);
  ~cltVillage();

  const std::u16string& GetName() const { return m_name; }
  const std::array<std::uint8_t, kStructureDataSize>& GetStructureData() const { return m_StructureData; }
  // Copies 9600 bytes.
  void SetStructureData(const std::uint8_t* data);
  using Slot = std::array<std::int16_t, 3>;
  const std::array<Slot, kSlotCount>& GetSlots() const { return m_Slots; }
  void SetSlot(std::size_t index, const Slot& slot) {
    if (index < kSlotCount) m_Slots[index] = slot;
  }
  void ClearSlots() { m_Slots = {}; }

 private:
  std::u16string m_name;
  std::array<std::uint8_t, kStructureDataSize> m_StructureData{};
  std::array<Slot, kSlotCount> m_Slots{};
};
