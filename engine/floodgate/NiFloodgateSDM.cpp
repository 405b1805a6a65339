#include "engine/floodgate/NiFloodgateSDM.h"

#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/main/init/NiStaticDataManager.h"

NiImplementSDM(NiFloodgate, "NiMain")

    void NiFloodgateSDM::SetUp() {
  NiFloodgateManager::StartUp(NiStaticDataManager::GetInitOptions());
}

void NiFloodgateSDM::TearDown() { NiFloodgateManager::ShutDown(); }
