#include "engine/shaderlibs/effects/d3d10/NiD3D10EffectShaderSDM.h"

NiImplementSDM(NiD3D10EffectShader, "NiD3D10Renderer NiMesh NiFloodgate NiMain")

    void NiD3D10EffectShaderSDM::SetUp() {}

void NiD3D10EffectShaderSDM::TearDown() {}
