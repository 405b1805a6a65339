#include "engine/animation/NiColorData.h"

NiImplementType(NiColorData, NiObject);

NiObject* NiColorData::CreateObject(const char**, std::uint32_t) { return new NiColorData; }
