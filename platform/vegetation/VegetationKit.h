#pragma once
// The vegetation kit: opened by the 3D layer's tree library when it
// initialises and closed when it shuts down. It keeps a count of opens; the
// kit is open while the count is above zero.
namespace platform::vegetation {

// Opens the kit (each open needs its close); true once it is open.
bool OpenKit();
void CloseKit();
bool IsKitOpen();

}  // namespace platform::vegetation
