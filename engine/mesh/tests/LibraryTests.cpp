// The mesh library's start-up and the screen-filling render view.
#include <gtest/gtest.h>

#include "engine/main/init/NiStaticDataManager.h"
#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiMeshUpdateProcess.h"
#include "engine/mesh/NiScreenFillingRenderViewImpl.h"

namespace {

TEST(MeshLibrary, StartsAfterItsDependenciesAndInstallsItsPieces) {
  EXPECT_TRUE(NiMeshSDM::IsInitialized());
  EXPECT_STREQ(NiMeshSDM::GetDependencies(), "NiFloodgate NiMain");
  EXPECT_NE(dynamic_cast<NiMeshUpdateProcess*>(NiUpdateProcess::GetDefault()), nullptr);
  NiPointer<NiScreenFillingRenderView> view = NiScreenFillingRenderView::Create();
  EXPECT_NE(NiDynamicCast<NiScreenFillingRenderViewImpl>(static_cast<NiRenderView*>(view)), nullptr);
}

TEST(ScreenFillingView, DrawsOneFullScreenQuad) {
  NiPointer<NiScreenFillingRenderViewImpl> view = new NiScreenFillingRenderViewImpl;
  NiMeshScreenElements* quad = view->GetQuad();
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->GetNumPolygons(), 1u);
  float left = 1, top = 1, width = 0, height = 0;
  ASSERT_TRUE(quad->GetRectangle(0, left, top, width, height));
  EXPECT_EQ((std::vector<float>{left, top, width, height}), (std::vector<float>{0, 0, 1, 1}));
  view->CalculatePVGeometry();
  ASSERT_EQ(view->GetPVGeometryCount(), 1u);
  EXPECT_EQ(view->GetPVGeometryAt(0), static_cast<NiRenderObject*>(quad));
}

TEST(ScreenFillingView, PropertiesLiveOnTheQuadAndRefreshOnGather) {
  NiPointer<NiScreenFillingRenderViewImpl> view = new NiScreenFillingRenderViewImpl;
  NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
  view->AttachProperty(alpha);
  EXPECT_EQ(view->GetProperty(NiProperty::ALPHA), alpha);
  EXPECT_TRUE(view->GetPropertiesChanged());
  view->CalculatePVGeometry();
  EXPECT_FALSE(view->GetPropertiesChanged());
  view->DetachProperty(alpha);
  EXPECT_EQ(view->GetProperty(NiProperty::ALPHA), nullptr);
  EXPECT_TRUE(view->GetPropertiesChanged());
  view->CalculatePVGeometry();
  EXPECT_FALSE(view->GetPropertiesChanged());
}

}  // namespace
