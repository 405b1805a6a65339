#include "engine/core/libraries/NiPortalSDM.h"

NiImplementSDM(NiPortal, "NiMesh NiFloodgate NiMain")

void NiPortalSDM::SetUp() {}

void NiPortalSDM::TearDown() {}
