#include "game/villages/cltVillage.h"

#include <algorithm>
#include <utility>

cltVillage::cltVillage(std::u16string name) : m_name(std::move(name)) {}

cltVillage::~cltVillage() = default;

void cltVillage::SetStructureData(const std::uint8_t* data) {
  if (data != nullptr) std::copy(data, data + kStructureDataSize, m_StructureData.begin());
}
