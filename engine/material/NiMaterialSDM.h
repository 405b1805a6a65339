#pragma once
// The material library's registration: it starts after the main library.
// Its set-up creates the predefined shader-constant tables and the usage
// names of shader declarations; its shutdown releases them.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMaterial);
static NiMaterialSDM NiMaterialSDMObject;
