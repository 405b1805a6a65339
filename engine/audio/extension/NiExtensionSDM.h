#pragma once
// The audio extension library's registration: it starts after the audio
// library. Its set-up and shutdown do nothing.
#include "engine/audio/fmod/NiFmodAudioSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiExtension);
static NiExtensionSDM NiExtensionSDMObject;
