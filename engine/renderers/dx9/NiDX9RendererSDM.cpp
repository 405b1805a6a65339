#include "engine/renderers/dx9/NiDX9RendererSDM.h"

NiImplementSDM(NiDX9Renderer, "NiMesh NiFloodgate NiMain")

    void NiDX9RendererSDM::SetUp() {}

void NiDX9RendererSDM::TearDown() {}
