#pragma once
// The sound kit: opened by the engine's audio library when it initialises
// and closed when it shuts down. It keeps a count of opens; the kit is open
// while the count is above zero.
namespace platform::sound {

// Opens the kit (each open needs its close); true once it is open.
bool OpenKit();
void CloseKit();
bool IsKitOpen();

}  // namespace platform::sound
