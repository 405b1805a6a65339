#pragma once
// The audio extension library (audio nodes, sources' extra data and
// controllers). Its loaders join its set-up when those classes are built.
#include "engine/audio/fmod/NiFmodAudioSDM.h"
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiExtension);
static NiExtensionSDM NiExtensionSDMObject;
