#pragma once
// The mesh library's registration: it starts after the task and main
// libraries. Its set-up and shutdown do nothing.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMesh);
static NiMeshSDM NiMeshSDMObject;
