#pragma once
// The collision library's registration: it starts after the mesh, task and
// main libraries; its set-up and shutdown are NiCollision::Init and
// NiCollision::Shutdown.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiCollision);
static NiCollisionSDM NiCollisionSDMObject;
