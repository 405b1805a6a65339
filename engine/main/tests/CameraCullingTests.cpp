// Cameras, culling and the nodes that steer culling: switch, level of
// detail, sort adjustment and BSP.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiBSPNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiLODNode.h"
#include "engine/main/scene/NiRangeLODData.h"
#include "engine/main/scene/NiScreenLODData.h"
#include "engine/main/scene/NiSortAdjustNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

// A drawable: a sphere of its own that adds itself to the visible array.
class Drawable : public NiAVObject {
  NiDeclareType

      public : explicit Drawable(const char* name, float radius = 1.0f)
      : m_fRadius(radius) {
    SetName(name);
  }
  void UpdateWorldBound() override {
    m_kWorldBound.Transform(NiSphereBound(NiPoint3::ZERO, m_fRadius), m_kWorld);
  }
  void Cull(NiCullingProcess& culler) override {
    if (culler.GetVisibleSet() != nullptr) culler.GetVisibleSet()->Add(this);
  }
  float m_fRadius;
};
NiImplementType(Drawable, NiAVObject);

class TestCuller : public NiCullingProcess {
 public:
  explicit TestCuller(NiVisibleArray* visible) : NiCullingProcess(visible) {}
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visible) override {
    DoProcess(camera, scene, visible);
  }
  void PreProcess() override {}
  void PostProcess() override {}
};

class TestRenderer : public NiRenderer {
 public:
  bool GetRenderTargetSize(const NiRenderTargetGroup*, std::uint32_t& width,
                           std::uint32_t& height) const override {
    width = 800;
    height = 600;
    return true;
  }
};

std::vector<std::string> Visible(const NiVisibleArray& visible) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) {
    names.emplace_back(visible.GetAt(i)->GetName().GetText());
  }
  return names;
}

// A camera at the origin looking down +x (view direction = first column),
// up +z, right -y.
NiCameraPtr MakeCamera(float nearPlane = 1.0f, float farPlane = 100.0f) {
  NiCameraPtr camera = new NiCamera;
  camera->SetRotate(NiMatrix3::FromColumns(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
  camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, nearPlane, farPlane, false));
  camera->UpdateWorldData();
  return camera;
}

void ExpectNear(const NiPoint3& a, const NiPoint3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, TheFrustumKeepsItsNearPlaneAwayFromZero) {
  NiCameraPtr camera = new NiCamera;
  camera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 0.01f, 5000, false));
  EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fNear, 0.5f);
  camera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 0.01f, 100, false));
  EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fNear, 0.1f);
  camera->FitFrustumToAspect(2.0f, true);
  EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fTop, 0.5f);
  EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fBottom, -0.5f);
  camera->FitFrustumToAspect(4.0f, false);
  EXPECT_FLOAT_EQ(camera->GetViewFrustum().m_fRight, 2.0f);
}

TEST(Camera, ScreenAndWorldRoundTrip) {
  NiCameraPtr camera = MakeCamera();
  float x = 0;
  float y = 0;
  // The centre line projects to the viewport centre.
  ASSERT_TRUE(camera->WorldPointToScreenPoint(NiPoint3(10, 0, 0), x, y));
  EXPECT_NEAR(x, 0.5f, 1e-6f);
  EXPECT_NEAR(y, 0.5f, 1e-6f);
  // Behind the camera: false and the largest float.
  EXPECT_FALSE(camera->WorldPointToScreenPoint(NiPoint3(-10, 0, 0), x, y));
  EXPECT_EQ(x, 3.4028235e38f);
  EXPECT_EQ(y, 3.4028235e38f);

  // A point seen through a pixel lies on the ray through that pixel.
  TestRenderer renderer;
  for (const NiPoint3& point : {NiPoint3(10, 2, 1), NiPoint3(5, -1.5f, -2), NiPoint3(50, 0, 20)}) {
    ASSERT_TRUE(camera->WorldPointToScreenPoint(point, x, y));
    NiPoint3 origin;
    NiPoint3 direction;
    ASSERT_TRUE(camera->FractionPointToRay(x, y, origin, direction));
    NiPoint3 toPoint = point - origin;
    toPoint.Unitize();
    ExpectNear(direction, toPoint, 1e-5f);
    // The same through the renderer's pixels.
    const auto px = static_cast<std::int32_t>(std::lround(x * 800));
    const auto py = static_cast<std::int32_t>(std::lround((1.0f - y) * 600));
    ASSERT_TRUE(camera->WindowPointToRay(px, py, origin, direction));
    EXPECT_NEAR(direction * toPoint, 1.0f, 1e-4f);
  }
  // Outside the viewport: false and the outputs unchanged.
  camera->SetViewPort(NiRect<float>(0.0f, 0.5f, 1.0f, 0.0f));
  NiPoint3 origin(7, 7, 7);
  NiPoint3 direction(8, 8, 8);
  EXPECT_FALSE(camera->WindowPointToRay(700, 300, origin, direction));
  EXPECT_EQ(origin, NiPoint3(7, 7, 7));
  EXPECT_EQ(direction, NiPoint3(8, 8, 8));
}

TEST(Camera, OrthographicRaysAreParallel) {
  NiCameraPtr camera = MakeCamera();
  camera->SetViewFrustum(NiViewFrustum(-4, 4, 3, -3, 1, 100, true));
  camera->UpdateWorldData();
  NiPoint3 origin;
  NiPoint3 direction;
  camera->ViewPointToRay(2, 1, origin, direction);
  EXPECT_EQ(direction, NiPoint3(1, 0, 0));
  EXPECT_EQ(origin, NiPoint3(0, -2, 1));
  float x = 0;
  float y = 0;
  EXPECT_TRUE(camera->WorldPointToScreenPoint(NiPoint3(30, -2, 1), x, y));
  EXPECT_NEAR(x, 0.75f, 1e-6f);
  EXPECT_NEAR(y, 2.0f / 3.0f, 1e-6f);
}

TEST(Camera, TurningTowardsAPoint) {
  NiNodePtr parent = SceneBuilder::MakeNode("rig");
  NiMatrix3 turn;
  turn.MakeZRotation(0.8f);
  parent->SetRotate(turn);
  NiCameraPtr camera = new NiCamera;
  camera->SetTranslate(NiPoint3(0, 0, 10));
  parent->AttachChild(camera);
  parent->UpdateWorldData();
  camera->UpdateWorldData();
  ASSERT_TRUE(camera->TurnTowardsWorldPoint(NiPoint3(5, 5, 10), NiPoint3(0, 0, 1)));
  NiPoint3 expected(5, 5, 0);
  expected.Unitize();
  ExpectNear(camera->GetWorldDirection(), expected, 1e-5f);
  ExpectNear(camera->GetWorldUpVector(), NiPoint3(0, 0, 1), 1e-5f);
  // An up vector along the view direction fails and changes nothing.
  const NiMatrix3 before = camera->GetRotate();
  EXPECT_FALSE(camera->TurnTowardsWorldPoint(NiPoint3(0, 0, 0), NiPoint3(0, 0, 1)));
  EXPECT_EQ(camera->GetRotate(), before);
}

TEST(Camera, CamerasSaveLoadAndCopy) {
  NiCameraPtr camera = MakeCamera(2.0f, 300.0f);
  camera->SetViewPort(NiRect<float>(0.1f, 0.9f, 0.8f, 0.2f));
  camera->SetLODAdjust(1.5f);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({camera}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(camera->IsEqualTo(loaded[0]));
  NiObjectPtr copy = camera->Clone();
  auto* copied = NiDynamicCast<NiCamera>(copy.Get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(camera->IsEqualTo(copied));
  EXPECT_EQ(copied->GetLODAdjust(), 1.5f);
  NiDebugStringList strings;
  camera->AddDebugStrings(&strings);
  bool port = false;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) {
    port = port || std::string(strings.GetAt(i)) == "m_kPort = (L=0.1,R=0.9,T=0.8,B=0.2)";
  }
  EXPECT_TRUE(port);
}

TEST(Culling, ObjectsOutsideTheFrustumAreLeftOut) {
  NiCameraPtr camera = MakeCamera();
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiPointer<Drawable> ahead = new Drawable("ahead");
  ahead->SetTranslate(NiPoint3(10, 0, 0));
  NiPointer<Drawable> aside = new Drawable("aside");
  aside->SetTranslate(NiPoint3(10, 10, 0));  // 10 D - 10 R
  NiPointer<Drawable> behind = new Drawable("behind");
  behind->SetTranslate(NiPoint3(-5, 0, 0));
  NiPointer<Drawable> hidden = new Drawable("hidden");
  hidden->SetTranslate(NiPoint3(10, 0, 1));
  hidden->SetAppCulled(true);
  for (NiAVObject* object : {static_cast<NiAVObject*>(ahead), static_cast<NiAVObject*>(aside),
                             static_cast<NiAVObject*>(behind), static_cast<NiAVObject*>(hidden)}) {
    root->AttachChild(object);
  }
  SceneTestClasses classes;
  root->Update(0.0f);
  NiVisibleArray visible;
  TestCuller culler(&visible);
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(Visible(visible), (std::vector<std::string>{"ahead"}));
  EXPECT_EQ(culler.GetCamera(), nullptr);
  // An object wholly inside the near and far planes clears their bits for
  // its children only.
  EXPECT_EQ(culler.GetActivePlanes(), NiCullingProcess::ALL_PLANES);
}

TEST(Culling, SwitchNodesShowOneChild) {
  NiCameraPtr camera = MakeCamera();
  SceneTestClasses classes;
  NiPointer<NiSwitchNode> node = new NiSwitchNode;
  node->SetTranslate(NiPoint3(10, 0, 0));
  for (const char* name : {"zero", "one", "two"}) node->AttachChild(new Drawable(name));
  node->Update(0.0f);
  NiVisibleArray visible;
  TestCuller culler(&visible);
  culler.Cull(camera, node, nullptr);
  EXPECT_TRUE(Visible(visible).empty());  // index -1
  node->SetIndex(1);
  culler.Cull(camera, node, nullptr);
  EXPECT_EQ(Visible(visible), (std::vector<std::string>{"one"}));
  node->SetIndex(5);
  visible.RemoveAll();
  culler.Cull(camera, node, nullptr);
  EXPECT_TRUE(Visible(visible).empty());
  node->SetIndex(0);
  node->DetachChildAt(0);
  EXPECT_EQ(node->GetIndex(), -1);
}

TEST(Culling, RangeLevelsPickTheirChildren) {
  NiCameraPtr camera = MakeCamera();
  SceneTestClasses classes;
  NiPointer<NiLODNode> node = new NiLODNode;
  NiPointer<NiRangeLODData> ranges = new NiRangeLODData;
  ranges->SetNumRanges(2);
  ranges->SetRange(0, 0, 10);
  ranges->SetRange(1, 10, 50);
  node->SetLODData(ranges);
  node->AttachChild(new Drawable("near"));
  node->AttachChild(new Drawable("far"));
  NiVisibleArray visible;
  TestCuller culler(&visible);
  auto cullAt = [&](float distance) {
    node->SetTranslate(NiPoint3(distance, 0, 0));
    node->Update(0.0f);
    visible.RemoveAll();
    culler.Cull(camera, node, nullptr);
    return Visible(visible);
  };
  EXPECT_EQ(cullAt(5), (std::vector<std::string>{"near"}));
  EXPECT_EQ(cullAt(10), (std::vector<std::string>{"far"}));
  EXPECT_TRUE(cullAt(50).empty());
  // An empty slot falls back to the nearest filled one below.
  node->DetachChildAt(0);
  EXPECT_TRUE(cullAt(5).empty());
  node->SetAt(0, new Drawable("near"));
  node->DetachChildAt(1);
  EXPECT_EQ(cullAt(20), (std::vector<std::string>{"near"}));  // slot 1 is past the end now
  node->SetAt(1, new Drawable("far"));
  node->SetAt(3, new Drawable("distant"));
  ranges->SetNumRanges(4);
  ranges->SetRange(2, 50, 60);
  ranges->SetRange(3, 60, 100);
  EXPECT_EQ(cullAt(55), (std::vector<std::string>{"far"}));  // slot 2 is empty
  EXPECT_EQ(ranges->ClampLevel(-4), -1);
  EXPECT_EQ(ranges->ClampLevel(9), 3);
}

TEST(Culling, ScreenLevelsFollowTheCoveredShare) {
  NiCameraPtr camera = MakeCamera();
  NiPointer<NiScreenLODData> data = new NiScreenLODData;
  data->SetBound(NiSphereBound(NiPoint3::ZERO, 1.0f));
  data->SetNumProportions(3);
  data->SetProportion(0, 0.5f);
  data->SetProportion(1, 0.25f);
  data->SetProportion(2, 0.1f);
  NiPointer<NiLODNode> node = new NiLODNode;
  // Share = 2 r / d for this frustum: 0.3 at d = 6.67, 0.05 at d = 40.
  node->SetTranslate(NiPoint3(2.0f / 0.3f, 0, 0));
  node->UpdateWorldData();
  data->UpdateWorldData(node);
  EXPECT_EQ(data->GetLODLevel(camera, node), 1);
  node->SetTranslate(NiPoint3(40, 0, 0));
  node->UpdateWorldData();
  data->UpdateWorldData(node);
  EXPECT_EQ(data->GetLODLevel(camera, node), 3);
  EXPECT_EQ(data->ClampLevel(3), 3);
  EXPECT_EQ(data->ClampLevel(-1), 0);
  // Inside the sphere: level 0.
  node->SetTranslate(NiPoint3(0.5f, 0, 0));
  node->UpdateWorldData();
  data->UpdateWorldData(node);
  EXPECT_EQ(data->GetLODLevel(camera, node), 0);

  // A bound of radius 0 is derived from the children.
  SceneTestClasses classes;
  NiPointer<NiScreenLODData> derived = new NiScreenLODData;
  NiPointer<NiLODNode> parent = new NiLODNode;
  parent->SetTranslate(NiPoint3(3, 0, 0));
  parent->SetLODData(derived);
  NiPointer<Drawable> child = new Drawable("child", 2.0f);
  parent->AttachChild(child);
  parent->Update(0.0f);
  parent->Update(0.0f);
  EXPECT_EQ(derived->GetBound(), NiSphereBound(NiPoint3::ZERO, 2.0f));
}

TEST(Culling, LevelOfDetailDataSavesAndCopies) {
  SceneTestClasses classes;
  NiPointer<NiLODNode> node = new NiLODNode;
  NiPointer<NiRangeLODData> ranges = new NiRangeLODData;
  ranges->SetCenter(NiPoint3(1, 2, 3));
  ranges->SetNumRanges(2);
  ranges->SetRange(0, 0, 10);
  ranges->SetRange(1, 10, 20);
  node->SetLODData(ranges);
  node->AttachChild(SceneBuilder::MakeNode("a"));
  NiPointer<NiLODNode> screen = new NiLODNode;
  NiPointer<NiScreenLODData> proportions = new NiScreenLODData;
  proportions->SetNumProportions(2);
  proportions->SetProportion(0, 0.5f);
  proportions->SetProportion(1, 0.1f);
  screen->SetLODData(proportions);
  node->AttachChild(screen);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({node}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(node->IsEqualTo(loaded[0]));
  NiObjectPtr copy = node->Clone();
  auto* copied = NiDynamicCast<NiLODNode>(copy.Get());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->GetLODData(), ranges);
  EXPECT_TRUE(copied->GetLODData()->IsEqualTo(ranges));
  ranges->SetRange(1, 10, 30);
  EXPECT_FALSE(node->IsEqualTo(loaded[0]));
  NiDebugStringList strings;
  node->AddDebugStrings(&strings);
  bool rangeLine = false;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) {
    rangeLine = rangeLine || std::string(strings.GetAt(i)) == "range[1] = 10   30";
  }
  EXPECT_TRUE(rangeLine);
}

TEST(Culling, OldScreenDataCarriesAWorldBound) {
  for (std::uint32_t version : {NiObjectStream::MakeVersion(20, 3, 0, 0), NiObjectStream::kCurrentVersion}) {
    RawNifWriter writer(version);
    Bytes record;
    for (float value : {1.0f, 2.0f, 3.0f, 4.0f}) writer.F32(record, value);
    if (version < NiObjectStream::MakeVersion(20, 4, 0, 13)) {
      for (float value : {9.0f, 9.0f, 9.0f, 9.0f}) writer.F32(record, value);
    }
    writer.U32(record, 1);
    writer.F32(record, 0.3f);
    writer.AddTopLevel(writer.AddObject(writer.AddClass("NiScreenLODData"), record));
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
    ASSERT_EQ(loaded.size(), 1u) << std::hex << version;
    auto* data = NiDynamicCast<NiScreenLODData>(loaded[0].Get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetBound(), NiSphereBound(NiPoint3(1, 2, 3), 4));
    ASSERT_EQ(data->GetNumProportions(), 1u);
    EXPECT_FLOAT_EQ(data->GetProportion(0), 0.3f);
  }
}

TEST(Culling, SortAdjustNodesMarkTheirVisibleObjects) {
  NiCameraPtr camera = MakeCamera();
  SceneTestClasses classes;
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiPointer<Drawable> before = new Drawable("before");
  before->SetTranslate(NiPoint3(10, 0, 0));
  root->AttachChild(before);
  NiPointer<NiSortAdjustNode> adjust = new NiSortAdjustNode;
  adjust->SetSortingMode(NiSortAdjustNode::SORTING_OFF);
  NiPointer<Drawable> inside = new Drawable("inside");
  inside->SetTranslate(NiPoint3(12, 0, 0));
  adjust->AttachChild(inside);
  root->AttachChild(adjust);
  root->Update(0.0f);
  NiVisibleArray visible;
  TestCuller culler(&visible);
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(Visible(visible), (std::vector<std::string>{"before", "inside"}));
  EXPECT_TRUE(inside->GetNotSorted());
  EXPECT_FALSE(before->GetNotSorted());
  adjust->SetSortingMode(NiSortAdjustNode::SORTING_INHERIT);
  visible.RemoveAll();
  culler.Cull(camera, root, nullptr);
  EXPECT_FALSE(inside->GetNotSorted());
}

TEST(Culling, SortModesFromFiles) {
  for (std::int32_t mode : {5, -1, 1}) {
    RawNifWriter writer(NiObjectStream::kCurrentVersion);
    Bytes record;
    writer.ObjectNET(record, "adjust");
    writer.AVObject(record, 0);
    writer.Node(record, {});
    writer.I32(record, mode);
    writer.AddTopLevel(writer.AddObject(writer.AddClass("NiSortAdjustNode"), record));
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
    ASSERT_EQ(loaded.size(), 1u);
    auto* node = NiDynamicCast<NiSortAdjustNode>(loaded[0].Get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetSortingMode(), mode >= 2 ? 0 : mode);
  }
}

TEST(Culling, BspNodesOrderTheirChildrenByTheCameraSide) {
  SceneTestClasses classes;
  NiPointer<NiBSPNode> node = new NiBSPNode;
  node->SetModelPlane(NiPlane(NiPoint3(0, 1, 0), 0.0f));  // y = 0
  node->SetTranslate(NiPoint3(20, 0, 0));
  node->AttachChild(new Drawable("first"));
  node->AttachChild(new Drawable("second"));
  node->Update(0.0f);
  EXPECT_EQ(node->GetWorldPlane().m_fConstant, 0.0f);
  NiVisibleArray visible;
  TestCuller culler(&visible);
  auto cullFrom = [&](const NiPoint3& place, const NiMatrix3& rotation) {
    NiCameraPtr camera = MakeCamera(1, 1000);
    camera->SetTranslate(place);
    camera->SetRotate(rotation);
    camera->UpdateWorldData();
    visible.RemoveAll();
    culler.Cull(camera, node, nullptr);
    return Visible(visible);
  };
  const NiMatrix3 lookX = NiMatrix3::FromColumns(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0));
  EXPECT_EQ(cullFrom(NiPoint3(0, 1, 0), lookX), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(cullFrom(NiPoint3(0, -1, 0), lookX), (std::vector<std::string>{"second", "first"}));
  // On the plane the view direction decides.
  NiPoint3 slanted(1.0f, -0.05f, 0.0f);
  slanted.Unitize();
  const NiMatrix3 lookSlanted =
      NiMatrix3::FromColumns(slanted, NiPoint3(0, 0, 1), slanted.Cross(NiPoint3(0, 0, 1)));
  EXPECT_EQ(cullFrom(NiPoint3(0, 0, 0), lookSlanted), (std::vector<std::string>{"second", "first"}));
  node->DetachChildAt(0);
  EXPECT_EQ(cullFrom(NiPoint3(0, 1, 0), lookX), (std::vector<std::string>{"second"}));

  NiPointer<NiBSPNode> saved = new NiBSPNode;
  saved->SetModelPlane(NiPlane(NiPoint3(0, 0, 1), 2.5f));
  saved->AttachChild(SceneBuilder::MakeNode("front"));
  saved->AttachChild(SceneBuilder::MakeNode("back"));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({saved}));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(saved->IsEqualTo(loaded[0]));
  EXPECT_EQ(static_cast<NiBSPNode*>(loaded[0].Get())->GetModelPlane(), saved->GetModelPlane());
}

}  // namespace
}  // namespace enginetest
