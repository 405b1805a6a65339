#pragma once
// The mesh library's registration: it starts after the task and main
// libraries. Its set-up makes a mesh update process the default update
// context; its shutdown removes it.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMesh);
static NiMeshSDM NiMeshSDMObject;
