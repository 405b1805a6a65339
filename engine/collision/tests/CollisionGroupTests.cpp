// Collision groups: which pairs run, the list operations, the propagation
// walk into children, switch nodes, and box-tree pairs through a group.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionGroup.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/tools/SceneBuilder.h"

using collisiontest::MakeMesh;
using scenetools::SceneBuilder;

namespace {

std::vector<std::pair<NiAVObject*, NiAVObject*>> g_calls;
int g_answer = 0;

int LogCall(NiContactRecord& report) {
  g_calls.emplace_back(report.m_pkObject0, report.m_pkObject1);
  return g_answer;
}

// A node at `at` with a unit sphere volume tested as USE_ABV.
NiNodePtr Ball(const char* name, const NiPoint3& at,
               std::uint32_t propagation = NiCollisionData::PROPAGATE_NEVER,
               std::uint32_t mode = NiCollisionData::USE_ABV) {
  NiNodePtr node = SceneBuilder::MakeNode(name, at);
  auto* data = new NiCollisionData(node);
  data->SetCollisionMode(mode);
  data->SetPropagationMode(propagation);
  data->SetModelSpaceABV(new NiSphereBV(1.0f, NiPoint3::ZERO));
  data->SetCollideCallback(LogCall);
  node->Update(0.0f);
  return node;
}

using Pair = std::pair<NiAVObject*, NiAVObject*>;

// The unordered pairs the callbacks heard of.
std::set<Pair> HeardPairs() {
  std::set<Pair> pairs;
  for (const auto& call : g_calls) pairs.insert(std::minmax(call.first, call.second));
  return pairs;
}

}  // namespace

TEST(CollisionGroup, CollidersMeetEachOtherAndTheCollideesOnly) {
  NiNodePtr c1 = Ball("C1", NiPoint3::ZERO);
  NiNodePtr c2 = Ball("C2", NiPoint3(0.5f, 0, 0));
  NiNodePtr c3 = Ball("C3", NiPoint3(0, 0.5f, 0));
  NiNodePtr d1 = Ball("D1", NiPoint3(0, 0, 0.5f));
  NiNodePtr d2 = Ball("D2", NiPoint3(0.5f, 0.5f, 0));
  NiCollisionGroup group;
  for (NiAVObject* c : {c1.Get(), c2.Get(), c3.Get()}) group.AddCollider(c, false);
  for (NiAVObject* d : {d1.Get(), d2.Get()}) group.AddCollidee(d, false);
  g_calls.clear();
  group.FindCollisions(1.0f);
  std::set<Pair> expected;
  for (NiAVObject* c : {c1.Get(), c2.Get(), c3.Get()}) {
    for (NiAVObject* other : {c1.Get(), c2.Get(), c3.Get(), d1.Get(), d2.Get()}) {
      if (other != c) expected.insert(std::minmax(c, other));
    }
  }
  EXPECT_EQ(HeardPairs(), expected);
  EXPECT_EQ(expected.count(std::minmax<NiAVObject*>(d1, d2)), 0u);
  // Each pair heard once from each side.
  EXPECT_EQ(g_calls.size(), 2 * expected.size());
  // Colliders in list order, the earlier one as side A.
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls[0], Pair(c1.Get(), c2.Get()));
  EXPECT_TRUE(group.TestCollisions(1.0f));

  // Collidees alone run no pair, even when they overlap.
  NiCollisionGroup onlyCollidees;
  onlyCollidees.AddCollidee(d1, false);
  onlyCollidees.AddCollidee(d2, false);
  g_calls.clear();
  EXPECT_FALSE(onlyCollidees.TestCollisions(1.0f));
  onlyCollidees.FindCollisions(1.0f);
  EXPECT_TRUE(g_calls.empty());
}

TEST(CollisionGroup, UntestedEntriesTakePartOnlyWhenTheyPropagateAlways) {
  struct Case {
    std::uint32_t propagation;
    bool heard;
  } cases[] = {{NiCollisionData::PROPAGATE_NEVER, false}, {NiCollisionData::PROPAGATE_ALWAYS, true}};
  for (const Case& c : cases) {
    // An untested holder with a tested child that overlaps the other ball.
    NiNodePtr holder = Ball("Holder", NiPoint3::ZERO, c.propagation, NiCollisionData::NOTEST);
    NiNodePtr child = Ball("Child", NiPoint3::ZERO);
    holder->AttachChild(child);
    holder->Update(0.0f);
    NiNodePtr other = Ball("Other", NiPoint3(0.5f, 0, 0));
    for (bool holderFirst : {true, false}) {
      NiCollisionGroup group;
      if (holderFirst) {
        group.AddCollider(holder, false);
        group.AddCollider(other, false);
      } else {
        group.AddCollider(other, false);
        group.AddCollider(holder, false);
      }
      g_calls.clear();
      group.FindCollisions(1.0f);
      EXPECT_EQ(HeardPairs().count(std::minmax<NiAVObject*>(child, other)), c.heard ? 1u : 0u)
          << c.propagation << " " << holderFirst;
      EXPECT_EQ(group.TestCollisions(1.0f), c.heard);
    }
  }
}

TEST(CollisionGroup, PropagationDecidesWhetherChildrenAreVisited) {
  struct Case {
    std::uint32_t rootPropagation;
    bool rootPairHeard;
    bool childPairHeard;
  } cases[] = {
      {NiCollisionData::PROPAGATE_NEVER, true, false},
      {NiCollisionData::PROPAGATE_ON_SUCCESS, false, true},
      {NiCollisionData::PROPAGATE_ALWAYS, true, true},
  };
  for (const Case& c : cases) {
    NiNodePtr rootA = Ball("RootA", NiPoint3::ZERO, c.rootPropagation);
    NiNodePtr childA = Ball("ChildA", NiPoint3::ZERO);
    rootA->AttachChild(childA);
    rootA->Update(0.0f);
    NiNodePtr rootB = Ball("RootB", NiPoint3(0.5f, 0, 0));
    NiCollisionGroup group;
    group.AddCollider(rootA, false);
    group.AddCollidee(rootB, false);
    g_calls.clear();
    group.FindCollisions(1.0f);
    const std::set<Pair> heard = HeardPairs();
    EXPECT_EQ(heard.count(std::minmax<NiAVObject*>(rootA, rootB)), c.rootPairHeard ? 1u : 0u)
        << c.rootPropagation;
    EXPECT_EQ(heard.count(std::minmax<NiAVObject*>(childA, rootB)), c.childPairHeard ? 1u : 0u)
        << c.rootPropagation;
    EXPECT_TRUE(group.TestCollisions(1.0f));
  }
}

TEST(CollisionGroup, ASwitchNodeOffersOnlyItsActiveChild) {
  NiNodePtr other = Ball("Other", NiPoint3::ZERO);
  NiNodePtr first = Ball("First", NiPoint3::ZERO);
  NiNodePtr second = Ball("Second", NiPoint3::ZERO);
  NiPointer<NiSwitchNode> switchNode = new NiSwitchNode;
  switchNode->AttachChild(first);
  switchNode->AttachChild(second);
  switchNode->Update(0.0f);
  struct Case {
    std::int32_t index;
    bool firstHeard;
    bool secondHeard;
  } cases[] = {{1, false, true}, {0, true, false}, {7, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    switchNode->SetIndex(c.index);
    NiCollisionGroup group;
    group.AddCollider(switchNode, false);
    group.AddCollider(other, false);
    g_calls.clear();
    group.FindCollisions(1.0f);
    const std::set<Pair> heard = HeardPairs();
    EXPECT_EQ(heard.count(std::minmax<NiAVObject*>(first, other)), c.firstHeard ? 1u : 0u) << c.index;
    EXPECT_EQ(heard.count(std::minmax<NiAVObject*>(second, other)), c.secondHeard ? 1u : 0u) << c.index;
  }
}

TEST(CollisionGroup, ListsKeepRecordsInOrderAndRemoveOneAtATime) {
  NiNodePtr a = SceneBuilder::MakeNode("A");
  NiNodePtr b = SceneBuilder::MakeNode("B");
  NiNodePtr c = SceneBuilder::MakeNode("C");
  NiCollisionGroup group;
  group.AddCollider(a, false);
  group.AddCollider(b, false);
  group.AddCollider(c, false);
  group.Remove(a);
  ASSERT_EQ(group.GetColliders().size(), 2u);
  EXPECT_EQ(group.GetColliders()[0]->m_pkObject, c.Get());
  EXPECT_EQ(group.GetColliders()[1]->m_pkObject, b.Get());
  EXPECT_FALSE(group.IsCollider(a));

  // The same object twice gives two records; Remove takes one, colliders
  // first.
  group.AddCollidee(b, false);
  group.AddCollidee(b, false);
  group.Remove(b);
  EXPECT_FALSE(group.IsCollider(b));
  EXPECT_EQ(group.GetCollidees().size(), 2u);
  group.Remove(b);
  EXPECT_TRUE(group.IsCollidee(b));
  group.RemoveCollidee(b);
  EXPECT_FALSE(group.IsCollidee(b));
  group.RemoveCollider(a);  // not there: nothing happens
  EXPECT_EQ(group.GetColliders().size(), 1u);
  group.AddCollidee(a, false);
  group.RemoveAll();
  EXPECT_TRUE(group.GetColliders().empty());
  EXPECT_TRUE(group.GetCollidees().empty());
}

TEST(CollisionGroup, AddingWithTheCreateFlagGivesMeshesBoxTreeData) {
  NiNodePtr root = SceneBuilder::MakeNode("Root");
  NiMeshPtr bare = collisiontest::MakeSquare();
  NiMeshPtr owned = collisiontest::MakeSquare();
  auto* existing = new NiCollisionData(owned);
  existing->SetCollisionMode(NiCollisionData::USE_ABV);
  root->AttachChild(bare);
  root->AttachChild(owned);
  NiCollisionGroup group;
  group.AddCollider(root, true, -1, 1);
  auto* created = NiDynamicCast<NiCollisionData>(bare->GetCollisionObject());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetCollisionMode(), NiCollisionData::USE_OBB);
  EXPECT_EQ(created->GetPropagationMode(), NiCollisionData::PROPAGATE_NEVER);
  EXPECT_EQ(created->GetSceneObject(), bare.Get());
  EXPECT_EQ(owned->GetCollisionObject(), existing);
  EXPECT_EQ(existing->GetCollisionMode(), NiCollisionData::USE_ABV);
  EXPECT_EQ(root->GetCollisionObject(), nullptr);
}

TEST(CollisionGroup, BoxTreePairsRunThroughTheGroup) {
  struct Case {
    float gap;
    NiPoint3 velocity;
    bool touch;
  } cases[] = {{0.0f, {0, 0, 0}, true}, {3.0f, {0, 0, 0}, false}, {3.0f, {0, 0, -4}, true}};
  for (const Case& c : cases) {
    NiMeshPtr lower = collisiontest::MakeSquare(0.0f);
    NiMeshPtr upper = collisiontest::MakeSquare(c.gap);
    lower->Update(0.0f);
    upper->Update(0.0f);
    NiCollisionGroup group;
    group.AddCollider(lower, true, -1, 1);
    group.AddCollider(upper, true, -1, 1);
    NiDynamicCast<NiCollisionData>(upper->GetCollisionObject())->SetWorldVelocity(c.velocity);
    EXPECT_EQ(group.TestCollisions(1.0f), c.touch) << c.gap;
    auto* data = NiDynamicCast<NiCollisionData>(lower->GetCollisionObject());
    ASSERT_NE(data->GetOBBTree(), nullptr);
    EXPECT_NE(data->GetOBBTree()->GetRoot(), nullptr);
  }
}

TEST(CollisionGroup, TriangleMeshesAreTestedTriangleByTriangle) {
  struct Case {
    float gap;
    bool touch;
  } cases[] = {{0.0f, true}, {0.5f, false}};
  for (const Case& c : cases) {
    NiMeshPtr lower = collisiontest::MakeSquare(0.0f);
    NiMeshPtr upper = collisiontest::MakeSquare(c.gap);
    NiCollisionGroup group;
    for (NiMesh* mesh : {lower.Get(), upper.Get()}) {
      auto* data = new NiCollisionData(mesh);
      data->SetCollisionMode(NiCollisionData::USE_TRI);
      data->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
      data->SetCollideCallback(LogCall);
      mesh->Update(0.0f);
      group.AddCollider(mesh, false);
    }
    EXPECT_EQ(group.TestCollisions(1.0f), c.touch) << c.gap;
    g_calls.clear();
    group.FindCollisions(1.0f);
    EXPECT_EQ(!g_calls.empty(), c.touch) << c.gap;
  }
}
