#pragma once
// The 3D layer's tree library. Its set-up opens the stand-in vegetation kit
// (platform/vegetation) and its shutdown closes it; the tree manager joins
// it when the tree integration is built.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NSpeedTree);
static NSpeedTreeSDM NSpeedTreeSDMObject;
