#include "client/common/cltVillageManager.h"

#include <string_view>

#include "game/villages/cltVillage.h"

namespace {
constexpr int kNamedSlots = 100;
}

cltVillageManager::cltVillageManager(std::int32_t runMode,
                                     const std::array<cltStructureManager*, kStructureKinds>& structures)
    : m_structures(structures), m_iRunMode(runMode) {}

cltVillageManager::~cltVillageManager() {
  for (int slot = 0; slot < kNamedSlots; ++slot) {
    delete m_villages[static_cast<std::size_t>(slot)];
    m_villages[static_cast<std::size_t>(slot)] = nullptr;
  }
}

cltStructureManager* cltVillageManager::GetStructureManager(int index) const {
  if (index < 0 || index >= kStructureKinds) return nullptr;
  return m_structures[static_cast<std::size_t>(index)];
}

cltVillage* cltVillageManager::GetVillage(int slot) const {
  if (slot < 0 || slot >= kVillageSlots) return nullptr;
  return m_villages[static_cast<std::size_t>(slot)];
}

bool cltVillageManager::SetVillage(int slot, cltVillage* village) {
  if (slot < 0 || slot >= kNamedSlots) return false;
  delete m_villages[static_cast<std::size_t>(slot)];
  m_villages[static_cast<std::size_t>(slot)] = village;
  return true;
}

int cltVillageManager::FindVillageByName(const char16_t* name) const {
  if (name == nullptr) return -1;
  const std::u16string_view wanted(name);
  for (int slot = 0; slot < kNamedSlots; ++slot) {
    const cltVillage* village = m_villages[static_cast<std::size_t>(slot)];
    if (village != nullptr && village->GetName() == wanted) return slot;
  }
  return -1;
}
