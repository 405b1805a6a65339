#include "engine/animation/NiAnimationSDM.h"

#include "engine/animation/NiAnimationLoaders.h"

NiImplementSDM(NiAnimation, "NiMesh NiFloodgate NiMain")

    void NiAnimationSDM::SetUp() {
  NiAnimationLoaders::Register();
}

void NiAnimationSDM::TearDown() { NiAnimationLoaders::Unregister(); }
