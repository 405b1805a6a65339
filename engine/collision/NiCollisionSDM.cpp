#include "engine/collision/NiCollisionSDM.h"

NiImplementSDM(NiCollision, "NiMesh NiFloodgate NiMain")

    void NiCollisionSDM::SetUp() {}

void NiCollisionSDM::TearDown() {}
