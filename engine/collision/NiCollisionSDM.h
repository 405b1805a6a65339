#pragma once
// The collision library. Its loader and collision hooks join its set-up
// when the collision classes are built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiCollision);
static NiCollisionSDM NiCollisionSDMObject;
