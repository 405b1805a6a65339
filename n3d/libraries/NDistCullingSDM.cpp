#include "n3d/libraries/NDistCullingSDM.h"

NiImplementSDM(NDistCulling, "NiMain NiMesh")

    NiFixedString NDistCullingNames::ms_kCullingDistance;

void NDistCullingSDM::SetUp() { NDistCullingNames::ms_kCullingDistance = "CullingDistance"; }

void NDistCullingSDM::TearDown() { NDistCullingNames::ms_kCullingDistance = nullptr; }
