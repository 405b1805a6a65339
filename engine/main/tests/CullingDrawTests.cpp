// Culling and scene drawing end to end on the recording renderer: frustum
// tests, app-culled objects, the plane mask handed to children, the cull
// and draw functions with and without a sorter, the default render-list
// step and the float array's non-zero count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/render/NiDrawScene.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/scene/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/shader/NiRenderListProcessor.h"
#include "engine/system/NiTPrimitiveArray.h"

namespace enginetest {
namespace {

// A drawable with a fixed world bound that draws itself through the
// renderer and notes the plane mask it was culled with.
class Body : public NiRenderObject {
  NiDeclareType

      public : Body(const char* name, const NiPoint3& center, float radius = 1.0f, bool blended = false) {
    SetName(name);
    m_kCenter = center;
    m_fRadius = radius;
    m_kWorldBound = NiSphereBound(center, radius);
    NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(blended);
    NiPropertySetPtr state = new NiPropertySet;
    state->SetProperty(alpha);
    SetPropertyState(state);
  }
  void Cull(NiCullingProcess& culler) override {
    m_uiMaskAtCull = culler.GetActivePlanes();
    NiRenderObject::Cull(culler);
  }
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) renderer->RenderObject(this);
  }
  NiPoint3 m_kCenter;
  float m_fRadius;
  std::uint32_t m_uiMaskAtCull = 0xFFFFFFFFu;
};
NiImplementType(Body, NiRenderObject);

class PlainCuller : public NiCullingProcess {
 public:
  explicit PlainCuller(NiVisibleArray* visible) : NiCullingProcess(visible) {}
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visible) override {
    DoProcess(camera, scene, visible);
  }
  void PreProcess() override { ++m_iPre; }
  void PostProcess() override { ++m_iPost; }
  int m_iPre = 0;
  int m_iPost = 0;
};

// The camera at the origin: direction D = +x, up U = +z, right R = -y.
const NiPoint3 kD(1, 0, 0);
const NiPoint3 kU(0, 0, 1);
const NiPoint3 kR(0, -1, 0);

NiCameraPtr MakeCamera(bool ortho = false) {
  NiCameraPtr camera = new NiCamera;
  camera->SetRotate(NiMatrix3::FromColumns(kD, kU, kR));
  if (ortho) {
    camera->SetViewFrustum(NiViewFrustum(-5.0f, 5.0f, 5.0f, -5.0f, 1.0f, 100.0f, true));
  } else {
    camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, false));
  }
  camera->UpdateWorldData();
  return camera;
}

std::vector<std::string> Names(const std::vector<const NiRenderObject*>& objects) {
  std::vector<std::string> names;
  for (const NiRenderObject* object : objects) names.emplace_back(object->GetName().GetText());
  return names;
}

std::vector<std::string> Names(const NiVisibleArray& visible) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) {
    names.emplace_back(visible.GetAt(i)->GetName().GetText());
  }
  return names;
}

NiNodePtr Scene(const std::vector<NiPointer<Body>>& bodies) {
  NiNodePtr root = new NiNode;
  for (const NiPointer<Body>& body : bodies) root->AttachChild(body);
  root->SetWorldBound(NiSphereBound(NiPoint3(0, 0, 0), 1000.0f));
  return root;
}

TEST(Culling, ObjectsAreKeptOrCulledByTheFrustum) {
  struct Case {
    const char* what;
    NiPoint3 center;
    float radius;
    bool perspective, ortho;
  };
  const Case cases[] = {
      {"ahead", kD * 10.0f, 1.0f, true, true},
      {"wide to the side", kD * 10.0f - kR * 10.0f, 1.0f, false, false},
      {"behind", kD * -10.0f, 1.0f, false, false},
      {"nearer than the near plane", kD * 0.2f, 0.5f, false, false},
      {"touching the near plane", kD * 0.5f, 0.6f, true, true},
      {"beyond far", kD * 102.0f, 1.0f, false, false},
      {"crossing far", kD * 100.5f, 1.0f, true, true},
      {"high up at distance", kD * 50.0f + kU * 20.0f, 1.0f, true, false},
      {"above the box only", kD * 10.0f + kU * 7.0f, 1.0f, false, false},
  };
  for (bool ortho : {false, true}) {
    NiCameraPtr camera = MakeCamera(ortho);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (ortho ? " (orthographic)" : ""));
      NiPointer<Body> body = new Body(c.what, c.center, c.radius);
      NiNodePtr root = Scene({body});
      NiVisibleArray visible;
      PlainCuller culler(&visible);
      culler.Cull(camera, root, nullptr);
      EXPECT_EQ(visible.GetCount(), (ortho ? c.ortho : c.perspective) ? 1u : 0u);
      EXPECT_EQ(culler.m_iPre, 1);
      EXPECT_EQ(culler.m_iPost, 1);
      EXPECT_EQ(culler.GetCamera(), nullptr);
    }
  }
}

TEST(Culling, PlanesPassedByAParentAreSkippedByItsChildrenOnly) {
  NiCameraPtr camera = MakeCamera();
  // The inner node lies wholly between near and far and inside the side
  // planes; its sibling body straddles the far plane.
  NiNodePtr root = new NiNode;
  root->SetWorldBound(NiSphereBound(NiPoint3(0, 0, 0), 1000.0f));
  NiNodePtr inner = new NiNode;
  inner->SetWorldBound(NiSphereBound(kD * 20.0f, 2.0f));
  NiPointer<Body> child = new Body("child", kD * 20.0f, 1.0f);
  inner->AttachChild(child);
  NiPointer<Body> sibling = new Body("sibling", kD * 100.0f, 1.0f);
  root->AttachChild(inner);
  root->AttachChild(sibling);
  NiVisibleArray visible;
  PlainCuller culler(&visible);
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(Names(visible), (std::vector<std::string>{"child", "sibling"}));
  EXPECT_EQ(child->m_uiMaskAtCull, 0u);  // every plane cleared by the node
  // The sibling started from the root's mask: only the far plane stays.
  EXPECT_EQ(sibling->m_uiMaskAtCull, 1u << NiCullingProcess::FAR_PLANE);
  EXPECT_EQ(culler.GetActivePlanes(), NiCullingProcess::ALL_PLANES);
}

TEST(Culling, AppCulledObjectsAndRootsAreLeftOut) {
  NiCameraPtr camera = MakeCamera();
  NiPointer<Body> a = new Body("a", kD * 10.0f);
  NiPointer<Body> b = new Body("b", kD * 12.0f);
  NiNodePtr root = Scene({a, b});
  b->SetAppCulled(true);
  NiVisibleArray visible;
  PlainCuller culler(&visible);
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(Names(visible), std::vector<std::string>{"a"});
  root->SetAppCulled(true);
  visible.RemoveAll();
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(visible.GetCount(), 0u);
  // No camera or no scene: nothing.
  root->SetAppCulled(false);
  culler.Cull(nullptr, root, nullptr);
  culler.Cull(camera, nullptr, nullptr);
  EXPECT_EQ(visible.GetCount(), 0u);
}

TEST(Culling, SetFrustumNeedsACamera) {
  NiVisibleArray visible;
  PlainCuller culler(&visible);
  EXPECT_FALSE(culler.SetFrustum(NiViewFrustum()));
}

TEST(SceneDrawing, CullToVisibleArrayCountsOnlyNewEntries) {
  NiCameraPtr camera = MakeCamera();
  NiPointer<Body> a = new Body("a", kD * 10.0f);
  NiPointer<Body> b = new Body("b", kD * 20.0f);
  NiNodePtr root = Scene({a, b});
  NiVisibleArray visible;
  PlainCuller culler(nullptr);
  EXPECT_EQ(NiCullToVisibleArray(camera, root, &culler, &visible, true), 0u);  // no renderer
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  EXPECT_EQ(NiCullToVisibleArray(camera, root, &culler, &visible, true), 2u);
  EXPECT_EQ(NiCullToVisibleArray(camera, root, &culler, &visible, false), 2u);
  EXPECT_EQ(visible.GetCount(), 4u);
  EXPECT_EQ(NiCullToVisibleArray(camera, root, &culler, &visible, true), 2u);
  EXPECT_EQ(visible.GetCount(), 2u);
  EXPECT_EQ(NiCullToVisibleArray(nullptr, root, &culler, &visible, true), 0u);
}

TEST(SceneDrawing, WithoutAnArrayNothingIsDrawn) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiCameraPtr camera = MakeCamera();
  NiNodePtr root = Scene({new Body("a", kD * 10.0f)});
  PlainCuller culler(nullptr);
  ASSERT_TRUE(renderer->BeginFrame());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL));
  EXPECT_EQ(NiCullAndDrawScene(camera, root, &culler, nullptr), 0u);
  EXPECT_TRUE(renderer->GetDrawnObjects().empty());
  EXPECT_EQ(renderer->GetCameraDataCount(), 0u);
}

TEST(SceneDrawing, AFrameDrawsTheVisibleObjectsThroughTheSorter) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  renderer->SetSorter(NiAccumulatorPtr(new NiAlphaAccumulator));
  NiCameraPtr camera = MakeCamera();
  NiNodePtr root = Scene({new Body("glass near", kD * 5.0f, 1.0f, true), new Body("wall", kD * 30.0f),
                          new Body("glass far", kD * 40.0f, 1.0f, true), new Body("hidden", kD * -30.0f),
                          new Body("floor", kD * 8.0f), new Body("glass mid", kD * 20.0f, 1.0f, true)});
  NiVisibleArray visible;
  PlainCuller culler(&visible);

  ASSERT_TRUE(renderer->BeginFrame());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, NiRenderer::CLEAR_ALL));
  EXPECT_EQ(NiCullAndDrawScene(camera, root, &culler), 5u);
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  ASSERT_TRUE(renderer->EndFrame());
  ASSERT_TRUE(renderer->DisplayFrame());

  // Opaque objects at once in scene order, then the blended ones back to
  // front when the sorter finishes.
  ASSERT_EQ(renderer->GetFrames().size(), 1u);
  const NiRecordingRenderer::Pass& pass = renderer->GetFrames()[0].m_kPasses.at(0);
  EXPECT_EQ(Names(pass.m_kDrawn),
            (std::vector<std::string>{"wall", "floor", "glass far", "glass mid", "glass near"}));
  EXPECT_EQ(pass.m_uiCameraCount, 1u);
  EXPECT_EQ(renderer->GetLastCameraData().m_kDirection, kD);
  EXPECT_EQ(renderer->GetRefusedDrawCount(), 0u);
}

TEST(SceneDrawing, WithoutASorterObjectsAreDrawnInArrayOrder) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiCameraPtr camera = MakeCamera();
  NiNodePtr root = Scene({new Body("b", kD * 30.0f, 1.0f, true), new Body("a", kD * 5.0f)});
  NiVisibleArray visible;
  PlainCuller culler(&visible);
  ASSERT_TRUE(renderer->BeginFrame());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  EXPECT_EQ(NiCullAndDrawScene(camera, root, &culler, &visible), 2u);
  EXPECT_EQ(Names(renderer->GetDrawnObjects()), (std::vector<std::string>{"b", "a"}));
  // Drawing the same array again draws it again.
  EXPECT_EQ(NiDrawVisibleArray(camera, &visible), 2u);
  EXPECT_EQ(renderer->GetDrawnObjects().size(), 4u);
  EXPECT_EQ(NiDrawVisibleArray(nullptr, &visible), 0u);
  EXPECT_EQ(NiSubmitVisibleArray(nullptr), 0u);
  EXPECT_TRUE(renderer->EndUsingRenderTargetGroup());
  // Outside a pass the renderer refuses to draw.
  EXPECT_EQ(NiSubmitVisibleArray(&visible), 2u);
  EXPECT_EQ(renderer->GetRefusedDrawCount(), 2u);
  EXPECT_EQ(renderer->GetDrawnObjects().size(), 4u);
}

TEST(RenderListProcessing, TheDefaultStepDrawsTheInputInOrder) {
  NiRecordingRendererPtr renderer = new NiRecordingRenderer;
  NiPointer<Body> a = new Body("a", kD);
  NiPointer<Body> b = new Body("b", kD);
  NiVisibleArray input;
  NiVisibleArray output;
  NiPointer<NiRenderListProcessor> processor = new NiRenderListProcessor;
  ASSERT_TRUE(renderer->BeginFrame());
  ASSERT_TRUE(renderer->BeginUsingRenderTargetGroup(nullptr, 0));
  processor->PreRenderProcessList(&input, output, nullptr);  // empty
  processor->PreRenderProcessList(nullptr, output, nullptr);
  EXPECT_TRUE(renderer->GetDrawnObjects().empty());
  input.Add(b);
  input.Add(a);
  input.Add(b);
  processor->PreRenderProcessList(&input, output, nullptr);
  EXPECT_EQ(Names(renderer->GetDrawnObjects()), (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(input.GetCount(), 3u);
  EXPECT_EQ(output.GetCount(), 0u);
}

TEST(RenderListProcessing, FloatArraysCountTheirNonZeroElements) {
  NiTPrimitiveArray<float> values;
  struct Step {
    std::uint32_t index;
    float value;
    std::uint32_t size, count;
  };
  const Step steps[] = {
      {0, 3.0f, 1, 1},   // a new element
      {0, 2.0f, 1, 1},   // non-zero over non-zero
      {0, 0.0f, 1, 0},   // zero over non-zero
      {3, 0.0f, 4, 0},   // zero beyond the size extends it without counting
      {2, 5.0f, 4, 1},   // non-zero inside the size
      {2, -0.0f, 4, 0},  // negative zero counts as zero
      {5, 1.0f, 6, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.index);
    ASSERT_TRUE(values.SetAt(step.index, step.value));
    EXPECT_EQ(values.GetSize(), step.size);
    EXPECT_EQ(values.GetCount(), step.count);
    EXPECT_EQ(values.GetAt(step.index), step.value);
  }
}

}  // namespace
}  // namespace enginetest
