#include "engine/material/NiMaterialSDM.h"

#include "engine/material/NiShaderConstantMap.h"
#include "engine/material/NiShaderDeclaration.h"

NiImplementSDM(NiMaterial, "NiMain")

    void NiMaterialSDM::SetUp() {
  NiShaderConstantMap::CreateMappingTables();
  NiShaderDeclaration::InitUsageNames();
}

void NiMaterialSDM::TearDown() {
  NiShaderDeclaration::ReleaseUsageNames();
  NiShaderConstantMap::DestroyMappingTables();
}
