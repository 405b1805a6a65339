#pragma once
// The stand-in for the sound kit the client was written against. The
// engine's audio library opens the kit when it initialises and closes it
// when it shuts down; sounds, channels and the mixer that writes to the wave
// output come with the audio work.
namespace platform::sound {

// Opens the kit (each open needs its close); true once it is open.
bool OpenKit();
void CloseKit();
bool IsKitOpen();

}  // namespace platform::sound
