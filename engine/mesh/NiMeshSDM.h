#pragma once
// The mesh library's registration: it starts after the task and main
// libraries. Its start registers the scene-file creators of meshes, screen
// elements and data streams, installs the creator of the screen-filling
// render view and makes a mesh update process the default update context;
// its stop undoes each of these.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMesh);
static NiMeshSDM NiMeshSDMObject;
