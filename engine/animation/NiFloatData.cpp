#include "engine/animation/NiFloatData.h"

NiImplementType(NiFloatData, NiObject);

NiObject* NiFloatData::CreateObject(const char**, std::uint32_t) { return new NiFloatData; }
