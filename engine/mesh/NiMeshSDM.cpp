#include "engine/mesh/NiMeshSDM.h"

NiImplementSDM(NiMesh, "NiFloodgate NiMain")

    void NiMeshSDM::SetUp() {}

void NiMeshSDM::TearDown() {}
