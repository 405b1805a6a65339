#include "engine/animation/NiPosData.h"

NiImplementType(NiPosData, NiObject);

NiObject* NiPosData::CreateObject(const char**, std::uint32_t) { return new NiPosData; }
