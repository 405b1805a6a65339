#pragma once
// The 3D layer's tree library's registration: it starts after the main
// library; its set-up opens the vegetation kit (platform/vegetation) and its
// shutdown closes it.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NSpeedTree);
static NSpeedTreeSDM NSpeedTreeSDMObject;
