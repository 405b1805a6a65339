#include "engine/shaderlibs/nsb/NSBShaderLibSDM.h"

NiImplementSDM(NSBShaderLib, "NiMain NiMesh NiFloodgate     NiDX9Renderer NiD3D10Renderer")

    void NSBShaderLibSDM::SetUp() {}

void NSBShaderLibSDM::TearDown() {}
