#include "engine/animation/NiAnimationSDM.h"

NiImplementSDM(NiAnimation, "NiMesh NiFloodgate NiMain")

    void NiAnimationSDM::SetUp() {}

void NiAnimationSDM::TearDown() {}
