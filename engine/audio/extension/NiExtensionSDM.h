#pragma once
// The audio extension library (audio nodes, sources' extra data and
// controllers). Its loaders join its set-up when those classes are built.
#include "engine/core/libraries/NiFmodAudioSDM.h"
#include "engine/core/NiSDMMacros.h"

NiDeclareSDM(NiExtension);
static NiExtensionSDM NiExtensionSDMObject;
