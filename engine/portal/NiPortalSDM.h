#pragma once
// The portal library (portals, rooms, room groups, walls). Its loaders
// join its set-up when those classes are built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiPortal);
static NiPortalSDM NiPortalSDMObject;
