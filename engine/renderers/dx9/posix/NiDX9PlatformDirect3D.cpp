#include "engine/renderers/dx9/NiDX9Direct3D.h"

// The native build has no Direct3D; a program that wants the renderer
// there installs a recording Direct3D object.
NiDX9Direct3D* NiDX9Direct3D::CreatePlatform() { return nullptr; }
