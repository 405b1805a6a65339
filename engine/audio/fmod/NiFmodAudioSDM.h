#pragma once
// The audio library's registration: it starts after the main library; its
// set-up opens the sound kit (platform/sound) and its shutdown closes it.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiFmodAudio);
static NiFmodAudioSDM NiFmodAudioSDMObject;
