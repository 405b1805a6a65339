#pragma once
// The particle library. Its loaders join its set-up when the particle
// classes are built.
#include "engine/core/libraries/NiAnimationSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiParticle);
static NiParticleSDM NiParticleSDMObject;
