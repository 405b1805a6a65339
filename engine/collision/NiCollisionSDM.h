#pragma once
// The collision library's registration: it starts after the mesh, task and
// main libraries. Its set-up and shutdown do nothing.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiCollision);
static NiCollisionSDM NiCollisionSDMObject;
