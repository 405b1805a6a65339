#include "n3d/libraries/NReflectionSDM.h"

NiImplementSDM(NReflection, "NiMain NiFloodgate NiMesh NiParticle NiAnimation")

    NiFixedString NReflectionNames::ms_kTargetMapInfo;
NiFixedString NReflectionNames::ms_kPlane;

void NReflectionSDM::SetUp() {
  NReflectionNames::ms_kTargetMapInfo = "?TargetMapInfo";
  NReflectionNames::ms_kPlane = "?Plane";
}

void NReflectionSDM::TearDown() {
  NReflectionNames::ms_kTargetMapInfo = nullptr;
  NReflectionNames::ms_kPlane = nullptr;
}
