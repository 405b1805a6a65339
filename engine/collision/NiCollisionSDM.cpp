#include "engine/collision/NiCollisionSDM.h"

#include "engine/collision/NiCollision.h"

NiImplementSDM(NiCollision, "NiMesh NiFloodgate NiMain")

    void NiCollisionSDM::SetUp() {
  NiCollision::Init();
}

void NiCollisionSDM::TearDown() { NiCollision::Shutdown(); }
