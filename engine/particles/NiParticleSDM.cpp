#include "engine/particles/NiParticleSDM.h"

NiImplementSDM(NiParticle, "NiAnimation NiMesh NiFloodgate NiMain")

    void NiParticleSDM::SetUp() {}

void NiParticleSDM::TearDown() {}
