#pragma once
// The mesh library (meshes, data streams, mesh modifiers). Its scene-file
// loaders and hooks join its set-up when the mesh classes are built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMesh);
static NiMeshSDM NiMeshSDMObject;
