#include "engine/audio/extension/NiExtensionSDM.h"

NiImplementSDM(NiExtension, "NiFmodAudio")

    void NiExtensionSDM::SetUp() {}

void NiExtensionSDM::TearDown() {}
