#include "engine/main/geometry/NiParticles.h"

NiImplementType(NiParticles, NiGeometry);

NiObject* NiParticles::CreateObject(const char**, std::uint32_t) { return new NiParticles; }
