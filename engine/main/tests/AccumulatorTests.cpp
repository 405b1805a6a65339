// The back-to-front and alpha accumulators: what is drawn at once, what is
// sorted, and in which order the sorted objects are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

std::vector<std::string> g_drawn;

class Shape : public NiRenderObject {
  NiDeclareType

      public : Shape(const char* name, float depth, bool blended, bool noSort = false) {
    SetName(name);
    m_kWorldBound = NiSphereBound(NiPoint3(depth, 0, 0), 0.5f);
    NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(blended);
    alpha->SetNoSorter(noSort);
    NiPropertySetPtr state = new NiPropertySet;
    state->SetProperty(alpha);
    SetPropertyState(state);
  }
  void RenderImmediate(NiRenderer* renderer) override {
    if (renderer != nullptr) g_drawn.emplace_back(GetName().GetText());
  }
};
NiImplementType(Shape, NiRenderObject);

class Accumulators : public ::testing::Test {
 protected:
  Accumulators() {
    g_drawn.clear();
    camera = new NiCamera;  // looks down +x
    renderer = new NiRenderer;
  }
  ~Accumulators() override { renderer = nullptr; }

  NiCameraPtr camera;
  NiPointer<NiRenderer> renderer;
};

TEST_F(Accumulators, BlendedObjectsAreDrawnFarthestFirst) {
  NiPointer<Shape> a = new Shape("five", 5, true);
  NiPointer<Shape> b = new Shape("one", 1, true);
  NiPointer<Shape> c = new Shape("three", 3, true);
  NiPointer<Shape> opaque = new Shape("opaque", 9, false);
  NiVisibleArray visible;
  for (Shape* shape : {a.Get(), b.Get(), opaque.Get(), c.Get()}) visible.Add(shape);
  NiPointer<NiAlphaAccumulator> sorter = new NiAlphaAccumulator;
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  // The opaque object is drawn during registration.
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"opaque"}));
  sorter->FinishAccumulating();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"opaque", "five", "three", "one"}));
  EXPECT_EQ(sorter->GetCamera(), nullptr);
  EXPECT_EQ(sorter->GetPendingCount(), 0u);
}

TEST_F(Accumulators, TheNoSortHintAndTheNotSortedFlag) {
  NiPointer<Shape> hinted = new Shape("hinted", 2, true, true);
  NiPointer<Shape> marked = new Shape("marked", 4, true);
  marked->SetNotSorted(true);
  NiVisibleArray visible;
  visible.Add(hinted);
  visible.Add(marked);
  NiPointer<NiAlphaAccumulator> sorter = new NiAlphaAccumulator;
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"hinted", "marked"}));
  sorter->FinishAccumulating();

  g_drawn.clear();
  sorter->SetObserveNoSortHint(false);
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"marked"}));
  sorter->FinishAccumulating();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"marked", "hinted"}));
}

TEST_F(Accumulators, TheClosestPointCanDecide) {
  NiPointer<Shape> big = new Shape("big", 10, true);
  big->SetWorldBound(NiSphereBound(NiPoint3(10, 0, 0), 8));
  NiPointer<Shape> small = new Shape("small", 6, true);
  NiVisibleArray visible;
  visible.Add(big);
  visible.Add(small);
  NiPointer<NiAlphaAccumulator> sorter = new NiAlphaAccumulator;
  sorter->SetSortByClosestPoint(true);
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  sorter->FinishAccumulating();
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"small", "big"}));
  NiObjectPtr copy = sorter->Clone();
  EXPECT_TRUE(static_cast<NiAlphaAccumulator*>(copy.Get())->GetSortByClosestPoint());
}

TEST_F(Accumulators, WithoutARendererNothingIsDrawnOrDropped) {
  NiPointer<Shape> blended = new Shape("blended", 1, true);
  NiVisibleArray visible;
  visible.Add(blended);
  NiPointer<NiAlphaAccumulator> sorter = new NiAlphaAccumulator;
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  renderer = nullptr;
  sorter->FinishAccumulating();
  EXPECT_TRUE(g_drawn.empty());
  EXPECT_EQ(sorter->GetPendingCount(), 1u);
}

TEST_F(Accumulators, ManyObjectsSortInOrder) {
  std::vector<NiPointer<Shape>> shapes;
  NiVisibleArray visible;
  for (int i = 0; i < 300; ++i) {
    const float depth = static_cast<float>((i * 7919) % 301);
    shapes.push_back(new Shape(std::to_string(static_cast<int>(depth)).c_str(), depth, true));
    visible.Add(shapes.back());
  }
  NiPointer<NiBackToFrontAccumulator> sorter = new NiAlphaAccumulator;
  sorter->StartAccumulating(camera);
  sorter->RegisterObjectArray(visible);
  sorter->Sort();
  for (std::int32_t i = 1; i < sorter->GetItemCount(); ++i) {
    EXPECT_LE(sorter->GetSortedDepth(i - 1), sorter->GetSortedDepth(i));
  }
  sorter->FinishAccumulating();
  ASSERT_EQ(g_drawn.size(), 300u);
  EXPECT_EQ(g_drawn.front(), "300");
}

}  // namespace
}  // namespace enginetest
