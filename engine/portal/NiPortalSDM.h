#pragma once
// The portal library (portals, rooms, room groups, walls). Its loaders
// join its set-up when those classes are built.
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiPortal);
static NiPortalSDM NiPortalSDMObject;
