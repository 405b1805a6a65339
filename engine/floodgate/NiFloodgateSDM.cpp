#include "engine/core/NiFloodgateSDM.h"

#include "engine/core/NiStaticDataManager.h"
#include "engine/core/floodgate/NiFloodgateManager.h"

NiImplementSDM(NiFloodgate, "NiMain")

void NiFloodgateSDM::SetUp() { NiFloodgateManager::StartUp(NiStaticDataManager::GetInitOptions()); }

void NiFloodgateSDM::TearDown() { NiFloodgateManager::ShutDown(); }
