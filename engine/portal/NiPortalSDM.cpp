#include "engine/portal/NiPortalSDM.h"

NiImplementSDM(NiPortal, "NiMesh NiFloodgate NiMain")

    void NiPortalSDM::SetUp() {}

void NiPortalSDM::TearDown() {}
