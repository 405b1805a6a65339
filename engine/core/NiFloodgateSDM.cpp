#include "engine/core/NiFloodgateSDM.h"

NiImplementSDM(NiFloodgate, "NiMain")

void NiFloodgateSDM::SetUp() {}

void NiFloodgateSDM::TearDown() {}
