#include "engine/core/libraries/NiExtensionSDM.h"

NiImplementSDM(NiExtension, "NiFmodAudio")

void NiExtensionSDM::SetUp() {}

void NiExtensionSDM::TearDown() {}
