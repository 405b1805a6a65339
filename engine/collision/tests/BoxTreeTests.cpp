// Oriented-box trees: construction (leaves, the split rule, the bin size,
// ranges without area), the lazy world boxes, the moving box routines and
// the test, find and ray queries with their depth budgets and callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiBoxTreeLeaf.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiPick.h"
#include "engine/main/tools/SceneBuilder.h"

using collisiontest::MakeMesh;
using scenetools::SceneBuilder;

namespace {

// Triangles given by their corners, indexed in order.
struct Soup {
  std::vector<NiPoint3> vertices;
  std::vector<std::uint16_t> indices;

  void Add(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c) {
    for (const NiPoint3& p : {a, b, c}) {
      indices.push_back(static_cast<std::uint16_t>(vertices.size()));
      vertices.push_back(p);
    }
  }
  // A small triangle in the plane z = 0 with its first corner at `at`.
  void AddAt(const NiPoint3& at, float size = 1.0f) {
    Add(at, at + NiPoint3(size, 0, 0), at + NiPoint3(0, size, 0));
  }
  std::uint16_t Count() const { return static_cast<std::uint16_t>(indices.size() / 3); }
  NiBoxTree Build(std::int32_t binSize) const {
    return NiBoxTree(Count(), indices.data(), vertices.data(), vertices.data(), binSize);
  }
};

bool Near(const NiPoint3& a, const NiPoint3& b, float tolerance = 1e-4f) {
  return (a - b).Length() <= tolerance;
}

std::uint32_t CountLeaves(const NiBoxTreeNode* node) {
  if (node == nullptr) return 0;
  if (node->IsLeaf()) return 1;
  return CountLeaves(node->GetLeft()) + CountLeaves(node->GetRight());
}

// The reports the collide callbacks saw.
struct CallbackLog {
  std::vector<NiContactRecord> reports;
  int answer = 0;
  int answerB = 0;
  bool separateAnswers = false;
};
CallbackLog g_log;

int Record(NiContactRecord& report) {
  g_log.reports.push_back(report);
  return g_log.answer;
}
int RecordB(NiContactRecord& report) {
  g_log.reports.push_back(report);
  return g_log.answerB;
}

// A mesh object carrying USE_OBB collision data with the logging
// callback, placed at `translate`.
struct TreeObject {
  NiMeshPtr mesh;
  NiCollisionData* data;

  TreeObject(const Soup& soup, const NiPoint3& translate, std::int32_t binSize,
             NiCollisionData::CollideCallback callback = Record) {
    mesh = MakeMesh(soup.vertices, soup.indices);
    data = new NiCollisionData(nullptr);
    data->SetCollisionMode(NiCollisionData::USE_OBB);
    data->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
    mesh->SetCollisionObject(data);
    data->SetSceneObject(mesh);
    data->SetCollideCallback(callback);
    mesh->SetTranslate(translate);
    mesh->Update(0.0f);
    data->CreateOBB(binSize);
  }
  NiBoxTreeNode* Root() const { return data->GetOBBTree()->GetRoot(); }
};

}  // namespace

TEST(BoxTree, TwoTrianglesWithBinSizeOneGiveTwoLeaves) {
  Soup soup;
  soup.AddAt(NiPoint3(0, 0, 0));
  soup.AddAt(NiPoint3(5, 0, 0));
  NiBoxTree tree = soup.Build(1);
  ASSERT_NE(tree.GetRoot(), nullptr);
  EXPECT_FALSE(tree.GetRoot()->IsLeaf());
  ASSERT_NE(tree.GetRoot()->GetLeft(), nullptr);
  ASSERT_NE(tree.GetRoot()->GetRight(), nullptr);
  EXPECT_TRUE(tree.GetRoot()->GetLeft()->IsLeaf());
  EXPECT_TRUE(tree.GetRoot()->GetRight()->IsLeaf());

  // One triangle: the root is a leaf; none: no root, no contact.
  Soup one;
  one.AddAt(NiPoint3::ZERO);
  NiBoxTree single = one.Build(1);
  ASSERT_NE(single.GetRoot(), nullptr);
  EXPECT_TRUE(single.GetRoot()->IsLeaf());
  NiBoxTree empty(0, nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(empty.GetRoot(), nullptr);
  EXPECT_FALSE(empty.Test(&single, nullptr, nullptr, -1, -1));
  bool contact = false;
  EXPECT_EQ(empty.Find(&single, nullptr, nullptr, nullptr, nullptr, -1, -1, contact), 0);
  EXPECT_FALSE(contact);
}

TEST(BoxTree, IdenticalTrianglesAreCutAtTheMedian) {
  // Three identical triangles: every centroid lies on the centre, so the
  // first two (positions up to the median) go to the front.
  Soup soup;
  for (int i = 0; i < 3; ++i) soup.AddAt(NiPoint3(1, 2, 3));
  NiBoxTree tree = soup.Build(1);
  const NiBoxTreeNode* root = tree.GetRoot();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->GetLeft(), nullptr);
  ASSERT_NE(root->GetRight(), nullptr);
  EXPECT_FALSE(root->GetLeft()->IsLeaf());
  EXPECT_EQ(CountLeaves(root->GetLeft()), 2u);
  EXPECT_TRUE(root->GetRight()->IsLeaf());
}

TEST(BoxTree, ANodeIsSplitOnlyWhenItHasMoreThanTheBinSize) {
  struct Case {
    int triangles;
    int binSize;
    bool split;
  } cases[] = {{4, 3, true},  {4, 4, false}, {4, 9, false}, {2, 1, true},
               {2, 2, false}, {5, 0, true},  {5, -1, true}};
  for (const Case& c : cases) {
    Soup soup;
    for (int i = 0; i < c.triangles; ++i) soup.AddAt(NiPoint3(3.0f * static_cast<float>(i), 0, 0));
    NiBoxTree tree = soup.Build(c.binSize);
    ASSERT_NE(tree.GetRoot(), nullptr);
    EXPECT_EQ(tree.GetRoot()->HasChild(), c.split) << c.triangles << " " << c.binSize;
    if (c.binSize <= 1) {
      EXPECT_EQ(CountLeaves(tree.GetRoot()), static_cast<std::uint32_t>(c.triangles));
    }
  }
}

TEST(BoxTree, NodeBoxesHoldTheirTriangles) {
  Soup soup;
  for (int i = 0; i < 6; ++i) {
    const float f = static_cast<float>(i);
    soup.Add({f, 0.5f * f, 1}, {f + 2, f, -1}, {f, 3, 0.25f * f});
  }
  NiBoxTree tree = soup.Build(1);
  const NiOrientedBox& box = tree.GetRoot()->GetBox().m_kModel;
  for (const NiPoint3& v : soup.vertices) {
    const NiPoint3 d = v - box.m_kCenter;
    for (int i = 0; i < 3; ++i) EXPECT_LE(std::fabs(box.m_akAxis[i] * d), box.m_afExtent[i] + 1e-4f);
  }
  // A leaf box is flat in its triangle's plane.
  const NiBoxTreeNode* node = tree.GetRoot();
  while (!node->IsLeaf()) node = node->GetLeft();
  EXPECT_NEAR(node->GetBox().m_kModel.m_afExtent[2], 0.0f, 1e-5f);
}

TEST(BoxTree, TrianglesWithoutAreaTakeThePlainMeanOfTheirVertices) {
  // Collinear corners: the area weights are all 0.
  Soup soup;
  soup.Add({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  soup.Add({4, 0, 0}, {5, 0, 0}, {9, 0, 0});
  NiBoxTree tree = soup.Build(4);
  const NiOrientedBox& box = tree.GetRoot()->GetBox().m_kModel;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(box.m_kCenter[i]));
    EXPECT_TRUE(std::isfinite(box.m_afExtent[i]));
  }
  // The vertices span 0 to 9 along x; the box covers them.
  EXPECT_TRUE(Near(box.m_kCenter, NiPoint3(4.5f, 0, 0)));
  float extent = 0.0f;
  for (int i = 0; i < 3; ++i) extent = std::max(extent, box.m_afExtent[i]);
  EXPECT_NEAR(extent, 4.5f, 1e-4f);

  // A leaf whose first two corners coincide has zero axes 0 and 2.
  Soup degenerate;
  degenerate.Add({1, 1, 1}, {1, 1, 1}, {2, 3, 4});
  NiBoxTree leafTree = degenerate.Build(1);
  const NiOrientedBox& leafBox = leafTree.GetRoot()->GetBox().m_kModel;
  EXPECT_EQ(leafBox.m_akAxis[0], NiPoint3::ZERO);
  EXPECT_EQ(leafBox.m_akAxis[2], NiPoint3::ZERO);
}

TEST(BoxTree, SettingThePlacementCountsChangesOnce) {
  NiBoxTree tree(0, nullptr, nullptr, nullptr, 1);
  NiPlacement placement;
  placement.MakeIdentity();
  tree.SetWorldPlacement(placement);
  EXPECT_EQ(tree.GetChangeCount(), 0u);
  EXPECT_FALSE(tree.GetChanged());
  placement.m_Translate = NiPoint3(1, 0, 0);
  tree.SetWorldPlacement(placement);
  tree.SetWorldPlacement(placement);
  EXPECT_EQ(tree.GetChangeCount(), 1u);
  EXPECT_TRUE(tree.GetChanged());
}

TEST(BoxTree, MovingTheObjectRefreshesOnlyVisitedNodes) {
  // Two clusters of two triangles, far apart; the other tree lies by the
  // left cluster only.
  Soup soup;
  soup.AddAt(NiPoint3(0, 0, 0));
  soup.AddAt(NiPoint3(0, 2, 0));
  soup.AddAt(NiPoint3(100, 0, 0));
  soup.AddAt(NiPoint3(100, 2, 0));
  TreeObject a(soup, NiPoint3(0, 0, 1), 1);
  Soup near;
  near.Add({-1, -1, 1}, {3, -1, 1}, {-1, 5, 1});
  TreeObject b(near, NiPoint3::ZERO, 1);
  EXPECT_TRUE(a.data->TestOBBCollisions(1.0f, b.data, a.mesh, b.mesh, -1, -1));
  const std::uint32_t counter = a.data->GetOBBTree()->GetChangeCount();
  ASSERT_EQ(counter, 1u);
  const NiBoxTreeNode* root = a.Root();
  const NiBoxTreeNode* left = root->GetLeft();
  const NiBoxTreeNode* right = root->GetRight();
  ASSERT_TRUE(left != nullptr && right != nullptr);
  const NiBoxTreeNode* nearSide = left->GetBox().m_kModel.m_kCenter.x < 50.0f ? left : right;
  const NiBoxTreeNode* farSide = nearSide == left ? right : left;
  EXPECT_EQ(root->GetStamp(), counter);
  EXPECT_EQ(nearSide->GetStamp(), counter);
  EXPECT_EQ(nearSide->GetLeft()->GetStamp(), counter);
  // The far node's box was tested and refused; its children were never
  // reached and keep their old world boxes.
  EXPECT_EQ(farSide->GetStamp(), counter);
  EXPECT_EQ(farSide->GetLeft()->GetStamp(), 0u);
  EXPECT_EQ(farSide->GetLeft()->GetBox().m_kWorld.m_kCenter.z, 0.0f);
  EXPECT_NEAR(nearSide->GetLeft()->GetBox().m_kWorld.m_kCenter.z, 1.0f, 1e-6f);
}

TEST(BoxTreeBox, MovingBoxesAreSeparatedOnlyWhenApartAtBothEnds) {
  NiBoxTree ownerA(0, nullptr, nullptr, nullptr, 1);
  NiBoxTree ownerB(0, nullptr, nullptr, nullptr, 1);
  NiBoxTreeBox a;
  NiBoxTreeBox b;
  a.m_pkOwner = &ownerA;
  b.m_pkOwner = &ownerB;
  struct Case {
    NiPoint3 centerB;
    NiPoint3 velocityB;
    float time;
    int result;
  } cases[] = {
      {{1.5f, 0, 0}, {0, 0, 0}, 1.0f, 1},    // overlapping at rest
      {{-5, 0, 0}, {10, 0, 0}, 1.0f, 1},     // passes through within T
      {{-5, 0, 0}, {10, 0, 0}, 0.1f, 0},     // still apart at T
      {{5, 0, 0}, {10, 0, 0}, 1.0f, 0},      // moving away
      {{0, 3, 0}, {10, 0, 0}, 1.0f, 0},      // moving past, parallel to the gap
      {{-5, 0.5f, 0}, {10, 0, 0}, 1.0f, 1},  // sliding through with an offset
  };
  for (const Case& c : cases) {
    b.m_kWorld.m_kCenter = c.centerB;
    ownerA.SetTime(c.time);
    ownerB.SetVelocity(c.velocityB);
    EXPECT_EQ(NiBoxTreeBox::TestMoving(a, b), c.result) << c.centerB.x << " " << c.centerB.y << " " << c.time;
  }
}

TEST(BoxTreeBox, FirstContactAcrossAGapAtUnitSpeed) {
  NiBoxTree ownerA(0, nullptr, nullptr, nullptr, 1);
  NiBoxTree ownerB(0, nullptr, nullptr, nullptr, 1);
  NiBoxTreeBox a;
  NiBoxTreeBox b;
  a.m_pkOwner = &ownerA;
  b.m_pkOwner = &ownerB;
  const float gap = 0.75f;
  b.m_kWorld.m_kCenter = NiPoint3(2.0f + gap, 0, 0);
  ownerB.SetVelocity(NiPoint3(-1, 0, 0));
  ownerA.SetTime(2.0f);
  float time = -1.0f;
  NiPoint3 point;
  ASSERT_EQ(NiBoxTreeBox::FindMoving(a, b, time, point), 1);
  EXPECT_NEAR(time, gap, 1e-5f);
  // B's face centre facing A, at the contact time.
  EXPECT_TRUE(Near(point, NiPoint3(1, 0, 0)));
  ownerA.SetTime(0.5f);
  EXPECT_EQ(NiBoxTreeBox::FindMoving(a, b, time, point), 0);

  // Overlapping while moving: time 0 and the middle of the two centres.
  b.m_kWorld.m_kCenter = NiPoint3(1, 1, 0);
  ASSERT_EQ(NiBoxTreeBox::FindMoving(a, b, time, point), 1);
  EXPECT_EQ(time, 0.0f);
  EXPECT_TRUE(Near(point, NiPoint3(0.5f, 0.5f, 0)));

  // Crossing edges: A's top is an edge along y, B's bottom an edge along
  // x; B falls onto A and the point is where the two edges cross.
  const float s = std::sqrt(0.5f);
  NiBoxTreeBox turned = a;
  turned.m_kWorld.m_akAxis[0] = NiPoint3(s, 0, s);
  turned.m_kWorld.m_akAxis[1] = NiPoint3(0, 1, 0);
  turned.m_kWorld.m_akAxis[2] = NiPoint3(-s, 0, s);
  NiBoxTreeBox rotated = b;
  rotated.m_kWorld.m_akAxis[0] = NiPoint3(1, 0, 0);
  rotated.m_kWorld.m_akAxis[1] = NiPoint3(0, s, s);
  rotated.m_kWorld.m_akAxis[2] = NiPoint3(0, -s, s);
  rotated.m_kWorld.m_kCenter = NiPoint3(0, 0, 2.0f * std::sqrt(2.0f) + 1.0f);
  ownerB.SetVelocity(NiPoint3(0, 0, -1));
  ownerA.SetTime(3.0f);
  ASSERT_EQ(NiBoxTreeBox::FindMoving(turned, rotated, time, point), 1);
  EXPECT_NEAR(time, 1.0f, 1e-4f);
  EXPECT_TRUE(Near(point, NiPoint3(0, 0, std::sqrt(2.0f)), 1e-3f));
}

TEST(BoxTreeBox, RaysAndFacingDirections) {
  NiBoxTreeBox box;
  struct Case {
    NiPoint3 origin;
    NiPoint3 direction;
    int result;
  } cases[] = {
      {{0.5f, 0.5f, 0.5f}, {0, 0, 1}, 1},  // from inside
      {{-5, 0, 0}, {1, 0, 0}, 1},          // towards the box
      {{-5, 0, 0}, {-1, 0, 0}, 0},         // away from it
      {{-5, 0.5f, 0}, {1, 0, 0}, 1},       // parallel to two slabs, inside them
      {{-5, 2, 0}, {1, 0, 0}, 0},          // parallel, outside the y slab
      {{-5, -5, 0}, {1, 1, 0}, 1},         // diagonal through the centre
  };
  for (const Case& c : cases) EXPECT_EQ(box.TestRay(c.origin, c.direction), c.result);

  NiPoint3 normal;
  box.NormalAt(NiPoint3(1, 0, 0), normal);
  EXPECT_TRUE(Near(normal, NiPoint3(1, 0, 0)));
  box.NormalAt(NiPoint3(0, -1, 0), normal);
  EXPECT_TRUE(Near(normal, NiPoint3(0, -1, 0)));

  // A triangle leaf faces along the triangle's normal wherever asked.
  Soup soup;
  soup.Add({0, 0, 0}, {0, 2, 0}, {0, 0, 2});
  NiBoxTree tree = soup.Build(1);
  for (const NiPoint3& at : {NiPoint3(0, 0, 0), NiPoint3(5, 5, 5), NiPoint3(-1, 0.5f, 0.5f)}) {
    tree.GetRoot()->GetBox().NormalAt(at, normal);
    EXPECT_TRUE(Near(normal, NiPoint3(1, 0, 0)));
  }
}

TEST(BoxTreeQuery, OverlappingRootsWithBudgetsZeroGiveOneBoxContact) {
  Soup soup;
  soup.AddAt(NiPoint3(0, 0, 0));
  soup.AddAt(NiPoint3(2, 0, 0));
  TreeObject a(soup, NiPoint3::ZERO, 1);
  TreeObject b(soup, NiPoint3(0.5f, 0, 0), 1);
  EXPECT_TRUE(a.data->TestOBBCollisions(1.0f, b.data, a.mesh, b.mesh, 0, 0));
  g_log = {};
  bool collided = false;
  EXPECT_EQ(a.data->FindOBBCollisions(1.0f, b.data, a.mesh, b.mesh, a.mesh, b.mesh, 0, 0, collided), 0);
  EXPECT_TRUE(collided);
  // Both sides' callbacks heard the one contact.
  ASSERT_EQ(g_log.reports.size(), 2u);
  EXPECT_EQ(g_log.reports[0].m_ppkTriangle0, nullptr);
  EXPECT_EQ(g_log.reports[0].m_ppkTriangle1, nullptr);
  EXPECT_EQ(g_log.reports[0].m_pkRoot0, a.mesh.Get());
  EXPECT_EQ(g_log.reports[1].m_pkRoot0, b.mesh.Get());

  // A tree against itself: no contact.
  EXPECT_FALSE(a.data->TestOBBCollisions(1.0f, a.data, a.mesh, a.mesh, 0, 0));
}

TEST(BoxTreeQuery, RestingOverlappingLeavesTouchAtTimeZeroBetweenTheirCentres) {
  Soup one;
  one.AddAt(NiPoint3::ZERO, 2.0f);
  TreeObject a(one, NiPoint3::ZERO, 1);
  TreeObject b(one, NiPoint3(0.5f, 0.25f, 0), 1);
  g_log = {};
  bool collided = false;
  a.data->FindOBBCollisions(1.0f, b.data, a.mesh, b.mesh, a.mesh, b.mesh, 3, 3, collided);
  ASSERT_FALSE(g_log.reports.empty());
  const NiContactRecord& report = g_log.reports[0];
  EXPECT_EQ(report.m_fTime, 0.0f);
  const NiPoint3 middle =
      (a.Root()->GetBox().m_kWorld.m_kCenter + b.Root()->GetBox().m_kWorld.m_kCenter) * 0.5f;
  EXPECT_TRUE(Near(report.m_kPoint, middle));
}

TEST(BoxTreeQuery, NegativeBudgetsReportOnlyTriangleContacts) {
  // A square of two triangles against a small triangle falling onto it.
  Soup square;
  square.Add({-1, -1, 0}, {1, -1, 0}, {1, 1, 0});
  square.Add({-1, -1, 0}, {1, 1, 0}, {-1, 1, 0});
  Soup falling;
  falling.Add({0.5f, -0.5f, 0}, {0.8f, -0.5f, 0}, {0.5f, -0.2f, -0.5f});
  falling.Add({0.5f, -0.5f, 0.2f}, {0.8f, -0.5f, 0.2f}, {0.5f, -0.2f, 0.2f});
  TreeObject a(square, NiPoint3::ZERO, 1);
  TreeObject b(falling, NiPoint3(0, 0, 1), 1);
  b.data->SetWorldVelocity(NiPoint3(0, 0, -1));
  g_log = {};
  bool collided = false;
  a.data->FindOBBCollisions(2.0f, b.data, a.mesh, b.mesh, a.mesh, b.mesh, -1, -1, collided);
  EXPECT_TRUE(collided);
  ASSERT_FALSE(g_log.reports.empty());
  for (const NiContactRecord& report : g_log.reports) {
    EXPECT_NE(report.m_ppkTriangle0, nullptr);
    EXPECT_NE(report.m_ppkTriangle1, nullptr);
  }
  // The lower tip reaches the square's plane after 0.5, the flat
  // triangle after 1.2; every contact lies in the square's plane.
  float earliest = 10.0f;
  for (const NiContactRecord& report : g_log.reports) {
    earliest = std::min(earliest, report.m_fTime);
    EXPECT_NEAR(report.m_kPoint.z, 0.0f, 1e-4f);
  }
  EXPECT_NEAR(earliest, 0.5f, 1e-4f);

  // Overlapping leaf boxes whose triangles do not meet within the
  // interval: nothing.
  TreeObject c(square, NiPoint3::ZERO, 1);
  Soup standing;
  standing.Add({0.2f, -0.5f, 0.5f}, {0.6f, -0.5f, 0.5f}, {0.2f, -0.1f, 0.9f});
  TreeObject d(standing, NiPoint3::ZERO, 1);
  g_log = {};
  collided = false;
  EXPECT_EQ(c.data->FindOBBCollisions(1.0f, d.data, c.mesh, d.mesh, c.mesh, d.mesh, -1, -1, collided), 0);
  EXPECT_FALSE(collided);
  EXPECT_TRUE(g_log.reports.empty());
}

TEST(BoxTreeQuery, CallbackAnswersCombine) {
  NiNodePtr rootA = SceneBuilder::MakeNode("A");
  NiNodePtr rootB = SceneBuilder::MakeNode("B");
  auto* dataA = new NiCollisionData(rootA);
  auto* dataB = new NiCollisionData(rootB);
  dataA->SetCollideCallback(Record);
  dataB->SetCollideCallback(RecordB);
  struct Case {
    int a;
    int b;
    int result;
  } cases[] = {{2, 1, 2}, {1, 2, 2}, {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  for (const Case& c : cases) {
    g_log = {};
    g_log.answer = c.a;
    g_log.answerB = c.b;
    NiContactRecord report;
    report.m_pkRoot0 = rootA;
    report.m_pkRoot1 = rootB;
    report.m_kNormal0 = NiPoint3(1, 0, 0);
    report.m_kNormal1 = NiPoint3(0, 1, 0);
    EXPECT_EQ(NiBoxTreeNode::ReportContact(report), c.result) << c.a << " " << c.b;
    ASSERT_EQ(g_log.reports.size(), 2u);
    // Side B hears its own root and normal first.
    EXPECT_EQ(g_log.reports[1].m_pkRoot0, rootB.Get());
    EXPECT_EQ(g_log.reports[1].m_kNormal0, NiPoint3(0, 1, 0));
  }
  // A root with collision data but no callback: no fallback to the object.
  NiNodePtr objectA = SceneBuilder::MakeNode("ObjectA");
  auto* objectData = new NiCollisionData(objectA);
  objectData->SetCollideCallback(Record);
  dataA->SetCollideCallback(nullptr);
  dataB->SetCollideCallback(nullptr);
  g_log = {};
  g_log.answer = 1;
  NiContactRecord report;
  report.m_pkRoot0 = rootA;
  report.m_pkObject0 = objectA;
  EXPECT_EQ(NiBoxTreeNode::ReportContact(report), 0);
  EXPECT_TRUE(g_log.reports.empty());
  // A root without collision data: the object's callback runs.
  NiNodePtr bare = SceneBuilder::MakeNode("Bare");
  report.m_pkRoot0 = bare;
  EXPECT_EQ(NiBoxTreeNode::ReportContact(report), 1);
  EXPECT_EQ(g_log.reports.size(), 1u);
}

TEST(BoxTreeQuery, ARayThroughTwoTrianglesAppendsBoth) {
  Soup soup;
  soup.Add({-1, -1, 0}, {1, -1, 0}, {0, 1, 0});
  soup.Add({-1, -1, 2}, {1, -1, 2}, {0, 1, 2});
  soup.Add({20, 20, 0}, {21, 20, 0}, {20, 21, 0});
  NiBoxTree tree = soup.Build(1);
  NiPick picker;
  picker.SetFrontOnly(false);
  picker.SetReturnNormal(true);
  NiNodePtr object = SceneBuilder::MakeNode("Target");
  bool hit = false;
  EXPECT_EQ(tree.TestRay(NiPoint3(0, 0, 5), NiPoint3(0, 0, -1), picker, hit, object, 0), 0);
  EXPECT_TRUE(hit);
  ASSERT_EQ(picker.GetResults().GetSize(), 2u);
  float distances[2] = {picker.GetResults().GetAt(0)->m_fDistance, picker.GetResults().GetAt(1)->m_fDistance};
  EXPECT_NEAR(std::min(distances[0], distances[1]), 3.0f, 1e-5f);
  EXPECT_NEAR(std::max(distances[0], distances[1]), 5.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(picker.GetResults().GetAt(0)->m_kNormal.z), 1.0f, 1e-5f);

  // Front faces only: the triangles face +z, a ray from below sees their
  // backs.
  NiPick front;
  front.SetFrontOnly(true);
  hit = false;
  tree.TestRay(NiPoint3(0, 0, -5), NiPoint3(0, 0, 1), front, hit, object, 0);
  EXPECT_FALSE(hit);
  EXPECT_EQ(front.GetResults().GetSize(), 0u);
}
