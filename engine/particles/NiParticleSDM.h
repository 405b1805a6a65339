#pragma once
// The particle library's registration: it starts after the animation, mesh,
// task and main libraries. Its set-up and shutdown do nothing.
#include "engine/animation/NiAnimationSDM.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiParticle);
static NiParticleSDM NiParticleSDMObject;
