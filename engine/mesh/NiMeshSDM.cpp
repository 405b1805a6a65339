#include "engine/core/libraries/NiMeshSDM.h"

NiImplementSDM(NiMesh, "NiFloodgate NiMain")

void NiMeshSDM::SetUp() {}

void NiMeshSDM::TearDown() {}
