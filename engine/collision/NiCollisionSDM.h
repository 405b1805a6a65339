#pragma once
// The collision library. Its loader and collision hooks join its set-up
// when the collision classes are built.
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiCollision);
static NiCollisionSDM NiCollisionSDMObject;
