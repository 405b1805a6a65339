#include "game/villages/cltVillage.h"

#include <algorithm>
#include <utility>

#include "platform/LittleEndian.h"

cltVillage::cltVillage(std::u16string name) : m_name(std::move(name)) {}

cltVillage::~cltVillage() = default;

void cltVillage::SetStructureData(const std::uint8_t* data) {
  if (data != nullptr) std::copy(data, data + kStructureDataSize, m_StructureData.begin());
}

namespace {
namespace le = platform::le;
constexpr std::size_t kBuiltAt = 18;
constexpr std::size_t kObjectsAt = 118;
}  // namespace

void cltVillage::SetStructureBlock(const std::uint8_t* block) {
  std::copy(block, block + 418, m_StructureBlock.begin());
  std::copy(block + 420, block + kStructureBlockSize, m_StructureBlock.begin() + 420);
}

std::int16_t cltVillage::GetStructureKind(int slot) const {
  if (slot < 0 || slot >= kStructureSlots) return 0;
  return le::ReadI16(m_StructureBlock.data() + 2 * slot);
}

std::uint8_t cltVillage::GetBuiltFlag(int index) const {
  return index >= 0 && index < kBuiltFlags ? m_StructureBlock[kBuiltAt + static_cast<std::size_t>(index)] : 0;
}

bool cltVillage::BuildStructure(int slot, std::int16_t kind, int flagIndex) {
  if (slot < 0 || slot >= kStructureSlots || GetStructureKind(slot) != 0) return false;
  for (int s = 0; s < kStructureSlots; ++s)
    if (GetStructureKind(s) == kind) return false;
  le::WriteI16(m_StructureBlock.data() + 2 * slot, kind);
  if (flagIndex >= 0 && flagIndex < kBuiltFlags)
    m_StructureBlock[kBuiltAt + static_cast<std::size_t>(flagIndex)] = 1;
  return true;
}

bool cltVillage::DestroyStructure(int slot, int flagIndex) {
  if (slot < 0 || slot >= kStructureSlots || GetStructureKind(slot) == 0) return false;
  if (flagIndex >= 0 && flagIndex < kBuiltFlags)
    m_StructureBlock[kBuiltAt + static_cast<std::size_t>(flagIndex)] = 0;
  le::WriteI16(m_StructureBlock.data() + 2 * slot, 0);
  return true;
}

cltVillage::Slot cltVillage::GetFieldObject(int slot) const {
  Slot out{};
  if (slot < 0 || slot >= kObjectSlots) return out;
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] = le::ReadI16(m_StructureBlock.data() + kObjectsAt + 6 * slot + 2 * i);
  return out;
}

bool cltVillage::SetFieldObject(int slot, const Slot& object) {
  if (slot < 0 || slot >= kObjectSlots) return false;
  for (int i = 0; i < 3; ++i)
    le::WriteI16(m_StructureBlock.data() + kObjectsAt + 6 * slot + 2 * i,
                 object[static_cast<std::size_t>(i)]);
  return true;
}

bool cltVillage::HasFieldObjectKind(std::int16_t kind) const {
  for (int s = 0; s < kObjectSlots; ++s)
    if (GetFieldObject(s)[2] == kind) return true;
  return false;
}
