// The native build has no Direct3D of its own: without an installed one
// the renderer is not made and says why.
#include <gtest/gtest.h>

#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/tests/DX9TestSupport.h"

namespace {

TEST(DX9WithoutDirect3D, NothingIsMadeAndTheReasonIsGiven) {
  NiDX9Renderer::SetDirect3D(nullptr);
  NiRenderer::SetLastErrorString(nullptr);
  EXPECT_EQ(dx9test::Create(dx9test::CreateValues{}), nullptr);
  EXPECT_STREQ(NiRenderer::GetLastErrorString(), "Creation failed: Could not initialize DirectX9");
  EXPECT_EQ(NiDX9Renderer::GetSystemDesc(), nullptr);
}

}  // namespace
