#include "engine/audio/fmod/NiFmodAudioSDM.h"

#include "platform/sound/SoundKit.h"

NiImplementSDM(NiFmodAudio, "NiMain")

    void NiFmodAudioSDM::SetUp() {
  platform::sound::OpenKit();
}

void NiFmodAudioSDM::TearDown() { platform::sound::CloseKit(); }
