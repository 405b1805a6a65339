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

  // The structure block (448 bytes): nine structure slots (i16 kinds) at
  // 0, 100 built flags at 18, fifty placed field objects (i16 x, y, kind)
  // at 118, two further bytes at 418 and seven i32 values at 420.
  static constexpr std::size_t kStructureBlockSize = 448;
  static constexpr int kStructureSlots = 9;
  static constexpr int kBuiltFlags = 100;
  static constexpr int kObjectSlots = 50;
  const std::array<std::uint8_t, kStructureBlockSize>& GetStructureBlock() const { return m_StructureBlock; }
  // Copies bytes 0..417 and 420..447 of a received block (418..419 stay).
  void SetStructureBlock(const std::uint8_t* block);
  std::int16_t GetStructureKind(int slot) const;
  std::uint8_t GetBuiltFlag(int index) const;
  // Builds a kind in an empty slot whose kind stands in no other slot and
  // sets the kind's built flag (flagIndex, -1 none); false when refused.
  bool BuildStructure(int slot, std::int16_t kind, int flagIndex);
  // Empties a built slot and clears the built flag of its kind; false when
  // the slot is empty or outside 0..8.
  bool DestroyStructure(int slot, int flagIndex);
  // The placed field object of a slot 0..49 (x, y, kind).
  Slot GetFieldObject(int slot) const;
  bool SetFieldObject(int slot, const Slot& object);
  bool HasFieldObjectKind(std::int16_t kind) const;

 private:
  std::array<std::uint8_t, kStructureBlockSize> m_StructureBlock{};
  std::u16string m_name;
  std::array<std::uint8_t, kStructureDataSize> m_StructureData{};
  std::array<Slot, kSlotCount> m_Slots{};
};
