#pragma once
// The audio library over the sound kit. Its set-up opens the stand-in sound
// kit (platform/sound) and its shutdown closes it; the audio system object
// and the audio classes' loaders join it when they are built.
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiFmodAudio);
static NiFmodAudioSDM NiFmodAudioSDMObject;
