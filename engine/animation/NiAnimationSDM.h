#pragma once
// The animation library. Its scene-file loaders join its set-up when the
// animation classes are built.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiAnimation);
static NiAnimationSDM NiAnimationSDMObject;
