#include "engine/animation/NiRotData.h"

NiImplementType(NiRotData, NiObject);

NiObject* NiRotData::CreateObject(const char**, std::uint32_t) { return new NiRotData; }
