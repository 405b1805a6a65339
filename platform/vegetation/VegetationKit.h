#pragma once
// The stand-in for the vegetation kit the client was written against. The
// 3D layer's tree library opens the kit when it initialises and closes it
// when it shuts down; tree descriptions, geometry, wind and level of detail
// come with the tree work.
namespace platform::vegetation {

// Opens the kit (each open needs its close); true once it is open.
bool OpenKit();
void CloseKit();
bool IsKitOpen();

}  // namespace platform::vegetation
