#pragma once
// The mesh library (meshes, data streams, mesh modifiers). Its scene-file
// loaders and hooks join its set-up when the mesh classes are built.
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiMesh);
static NiMeshSDM NiMeshSDMObject;
