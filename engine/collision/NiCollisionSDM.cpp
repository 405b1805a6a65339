#include "engine/core/libraries/NiCollisionSDM.h"

NiImplementSDM(NiCollision, "NiMesh NiFloodgate NiMain")

void NiCollisionSDM::SetUp() {}

void NiCollisionSDM::TearDown() {}
