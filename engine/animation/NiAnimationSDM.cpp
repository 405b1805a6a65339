#include "engine/core/libraries/NiAnimationSDM.h"

NiImplementSDM(NiAnimation, "NiMesh NiFloodgate NiMain")

void NiAnimationSDM::SetUp() {}

void NiAnimationSDM::TearDown() {}
