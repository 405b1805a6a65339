#pragma once
// The particle library. Its loaders join its set-up when the particle
// classes are built.
#include "engine/animation/NiAnimationSDM.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"

NiDeclareSDM(NiParticle);
static NiParticleSDM NiParticleSDMObject;
