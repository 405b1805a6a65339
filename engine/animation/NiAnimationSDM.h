#pragma once
// The animation library. Its scene-file loaders join its set-up when the
// animation classes are built.
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiAnimation);
static NiAnimationSDM NiAnimationSDMObject;
