#pragma once
// The portal library's registration: it starts after the mesh, task and
// main libraries. Set-up registers the loaders of portals, rooms, room
// groups and older walls ("NiWall"); shutdown removes them.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiPortal);
static NiPortalSDM NiPortalSDMObject;
