#include "engine/mesh/NiMeshSDM.h"

#include "engine/mesh/NiMeshUpdateProcess.h"

NiImplementSDM(NiMesh, "NiFloodgate NiMain")

    void NiMeshSDM::SetUp() {
  NiUpdateProcess::SetDefault(new NiMeshUpdateProcess);
}

void NiMeshSDM::TearDown() { NiUpdateProcess::SetDefault(nullptr); }
