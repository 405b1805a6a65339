#include "engine/shaderlibs/effects/dx9/NiD3DXEffectShaderSDM.h"

NiImplementSDM(NiD3DXEffectShader, "NiDX9Renderer NiMesh NiFloodgate NiMain")

    void NiD3DXEffectShaderSDM::SetUp() {}

void NiD3DXEffectShaderSDM::TearDown() {}
