#include "game/villages/cltVillage.h"

#include <utility>

cltVillage::cltVillage(std::u16string name) : m_name(std::move(name)) {}

cltVillage::~cltVillage() = default;
