#pragma once
// The animation library's registration: it starts after the mesh, task and
// main libraries. Its set-up registers the create functions of the
// library's scene-file classes and its post-load conversions; its shutdown
// removes them.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiAnimation);
static NiAnimationSDM NiAnimationSDMObject;
