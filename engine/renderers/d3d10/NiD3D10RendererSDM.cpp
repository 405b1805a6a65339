#include "engine/renderers/d3d10/NiD3D10RendererSDM.h"

NiImplementSDM(NiD3D10Renderer, "NiMesh NiFloodgate NiMain")

    void NiD3D10RendererSDM::SetUp() {}

void NiD3D10RendererSDM::TearDown() {}
