// Scene objects and nodes: transforms, bounds, update passes, properties,
// children, effects, copies and their scene-file form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

// A leaf with a bound of its own, as geometry has.
class TestLeaf : public NiAVObject {
  NiDeclareType

      public : explicit TestLeaf(float radius = 1.0f)
      : m_fModelRadius(radius) {}
  void UpdateWorldBound() override {
    m_kWorldBound.Transform(NiSphereBound(NiPoint3::ZERO, m_fModelRadius), m_kWorld);
  }
  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new TestLeaf(m_fModelRadius);
    CopyMembers(copy, context);
    return copy;
  }
  void UpdatePropertiesDownward(NiPropertySet* state) override { m_spState = state; }
  void UpdateEffectsDownward(NiDynamicEffectState* state) override { m_spEffects = state; }

  float m_fModelRadius;
  NiPropertySetPtr m_spState;
  NiDynamicEffectStatePtr m_spEffects;
};
NiImplementType(TestLeaf, NiAVObject);

// A light-like effect of a chosen type.
class TestEffect : public NiDynamicEffect {
  NiDeclareType

      public : explicit TestEffect(std::uint8_t type = POINT_LIGHT) {
    m_ucEffectType = type;
  }
  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new TestEffect(m_ucEffectType);
    CopyMembers(copy, context);
    return copy;
  }
  static NiObject* Create(const char**, std::uint32_t) { return new TestEffect; }
};
NiImplementType(TestEffect, NiDynamicEffect);

class SceneGraph : public ::testing::Test {
 protected:
  SceneGraph() { NiObjectStream::RegisterLoader("TestEffect", &TestEffect::Create); }
  ~SceneGraph() override { NiObjectStream::UnregisterLoader("TestEffect"); }
  SceneTestClasses classes;
};

TEST_F(SceneGraph, ANewObjectHasItsDefaults) {
  NiPointer<TestLeaf> leaf = new TestLeaf;
  EXPECT_EQ(leaf->GetFlags(), 0x0010);
  EXPECT_EQ(leaf->GetLocalTransform(), NiPlacement());
  EXPECT_EQ(leaf->GetWorldTransform(), NiPlacement());
  EXPECT_EQ(leaf->GetWorldBound(), NiSphereBound());
  NiNodePtr node = new NiNode;
  EXPECT_EQ(node->GetFlags(), 0x0110);
}

TEST_F(SceneGraph, UpdatesPropagateDownAndBoundsUp) {
  NiNodePtr root = SceneBuilder::MakeNode("root", NiPoint3(10, 0, 0), 2.0f);
  NiNodePtr arm = SceneBuilder::MakeNode("arm", NiPoint3(0, 5, 0));
  NiPointer<TestLeaf> hand = new TestLeaf(1.0f);
  hand->SetTranslate(NiPoint3(0, 0, 1));
  root->AttachChild(arm);
  arm->AttachChild(hand);
  NiPointer<TestController> controller = new TestController;
  controller->SetTarget(hand);

  root->Update(1.0f);
  EXPECT_EQ(classes.process->m_iPre, 1);
  EXPECT_EQ(classes.process->m_iPost, 1);
  EXPECT_EQ(hand->GetWorldTranslate(), NiPoint3(10, 10, 2));
  EXPECT_EQ(hand->GetWorldScale(), 2.0f);
  EXPECT_EQ(hand->GetWorldBound(), NiSphereBound(NiPoint3(10, 10, 2), 2));
  EXPECT_EQ(root->GetWorldBound(), hand->GetWorldBound());
  EXPECT_EQ(controller->m_iUpdates, 1);

  // An update from inside the tree passes the new bound up to the root
  // and leaves everything outside its subtree alone.
  NiPointer<TestLeaf> other = new TestLeaf(1.0f);
  other->SetTranslate(NiPoint3(0, -5, 0));
  root->AttachChild(other);
  hand->SetTranslate(NiPoint3(0, 0, 3));
  hand->Update(2.0f);
  EXPECT_EQ(hand->GetWorldTranslate(), NiPoint3(10, 10, 6));
  EXPECT_EQ(other->GetWorldTranslate(), NiPoint3(0, 0, 0));  // not updated
  EXPECT_EQ(root->GetWorldBound(), hand->GetWorldBound());   // the other leaf has radius 0 yet
  root->Update(3.0f, false);
  EXPECT_EQ(controller->m_iUpdates, 2);  // controllers were not asked this time
  // Both leaves, radius 2 each, 20.88 apart, merged.
  EXPECT_NEAR(root->GetWorldBound().m_fRadius, (4.0f + std::sqrt(436.0f)) / 2.0f, 1e-4f);

  // Without a default update process nothing happens.
  NiUpdateProcess::SetDefault(nullptr);
  hand->SetTranslate(NiPoint3(0, 0, 0));
  hand->Update(4.0f);
  EXPECT_EQ(hand->GetWorldTranslate(), NiPoint3(10, 10, 6));
}

TEST_F(SceneGraph, SelectiveFlagsAndTheSelectedUpdate) {
  NiPointer<TestLeaf> plain = new TestLeaf;
  bool selective = true;
  bool rigid = false;
  plain->SetSelectiveUpdateFlags(selective, false, rigid);
  EXPECT_FALSE(selective);
  EXPECT_TRUE(rigid);
  EXPECT_EQ(plain->GetFlags() & 0x1E, 0x10);

  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr still = SceneBuilder::MakeNode("still");
  NiNodePtr moving = SceneBuilder::MakeNode("moving");
  NiPointer<TestController> transform = new TestController;
  transform->m_bTransform = true;
  transform->SetTarget(moving);
  root->AttachChild(still);
  root->AttachChild(moving);
  moving->AttachChild(new TestLeaf);
  root->SetSelectiveUpdateFlags(selective, false, rigid);
  EXPECT_TRUE(selective);
  EXPECT_FALSE(rigid);
  EXPECT_TRUE(root->GetSelectiveUpdate());
  EXPECT_FALSE(root->GetSelectiveUpdateTransforms());
  EXPECT_FALSE(still->GetSelectiveUpdate());
  EXPECT_TRUE(moving->GetSelectiveUpdate());
  EXPECT_TRUE(moving->GetSelectiveUpdateTransforms());

  // The selected pass leaves objects without the transform bit alone.
  root->SetTranslate(NiPoint3(1, 0, 0));
  still->SetTranslate(NiPoint3(0, 1, 0));
  root->UpdateSelected(0.5f);
  EXPECT_EQ(root->GetWorldTranslate(), NiPoint3(0, 0, 0));
  EXPECT_EQ(still->GetWorldTranslate(), NiPoint3(0, 0, 0));
  EXPECT_EQ(transform->m_iUpdates, 1);
}

TEST_F(SceneGraph, PropertiesAreFoundRemovedAndPassedDown) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiPointer<TestProperty> first = new TestProperty(NiProperty::ALPHA, 1);
  NiPointer<TestProperty> second = new TestProperty(NiProperty::ALPHA, 2);
  NiPointer<TestProperty> stencil = new TestProperty(NiProperty::STENCIL, 3);
  root->AttachProperty(first);
  root->AttachProperty(second);  // now first in the list
  root->AttachProperty(stencil);
  EXPECT_EQ(root->GetProperty(NiProperty::ALPHA), second);
  EXPECT_EQ(root->RemoveProperty(NiProperty::WIREFRAME).Get(), nullptr);
  EXPECT_EQ(root->RemoveProperty(NiProperty::STENCIL).Get(), stencil.Get());
  EXPECT_EQ(root->GetProperty(NiProperty::STENCIL), nullptr);

  NiNodePtr child = SceneBuilder::MakeNode("child");
  NiPointer<TestProperty> zbuffer = new TestProperty(NiProperty::ZBUFFER, 4);
  child->AttachProperty(zbuffer);
  NiPointer<TestLeaf> leaf = new TestLeaf;
  root->AttachChild(child);
  child->AttachChild(leaf);
  leaf->RefreshProperties();
  ASSERT_NE(leaf->m_spState, nullptr);
  // The list is walked head first, so the last attached alpha property of
  // the root holds the slot.
  EXPECT_NE(leaf->m_spState->GetAt(NiProperty::ALPHA), nullptr);
  EXPECT_EQ(leaf->m_spState->GetAt(NiProperty::ZBUFFER), zbuffer);
  leaf->m_spState = nullptr;
  root->UpdatePropertiesDownward(nullptr);
  ASSERT_NE(leaf->m_spState, nullptr);
  EXPECT_EQ(leaf->m_spState->GetAt(NiProperty::ZBUFFER), zbuffer);
}

TEST_F(SceneGraph, ChildrenMoveKeepSlotsAndNeverFormLoops) {
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  NiNodePtr c = SceneBuilder::MakeNode("c");
  NiNodePtr parent = SceneBuilder::MakeNode("parent");
  parent->AttachChild(a);
  parent->AttachChild(b);
  parent->AttachChild(c);
  EXPECT_EQ(parent->DetachChildAt(1).Get(), b.Get());
  EXPECT_EQ(parent->GetArrayCount(), 3u);
  EXPECT_EQ(parent->GetChildCount(), 2u);
  NiNodePtr d = SceneBuilder::MakeNode("d");
  parent->AttachChild(d, true);
  EXPECT_EQ(parent->GetAt(1), d);
  parent->AttachChild(b, false);
  EXPECT_EQ(parent->GetAt(3), b);
  EXPECT_EQ(parent->DetachChild(b).Get(), b.Get());
  EXPECT_EQ(parent->GetArrayCount(), 3u);  // the last slot went away
  EXPECT_EQ(b->GetParent(), nullptr);
  EXPECT_EQ(parent->DetachChild(b).Get(), nullptr);
  EXPECT_EQ(parent->DetachChildAt(7).Get(), nullptr);

  // Attaching a child that has a parent moves it.
  NiNodePtr other = SceneBuilder::MakeNode("other");
  other->AttachChild(a);
  EXPECT_EQ(parent->GetAt(0), nullptr);
  EXPECT_EQ(a->GetParent(), other);

  // A node is never its own child or its ancestor's parent.
  parent->AttachChild(other);
  other->AttachChild(parent);
  other->AttachChild(other);
  EXPECT_EQ(parent->GetParent(), nullptr);
  EXPECT_EQ(other->GetParent(), parent);
  EXPECT_EQ(other->SetAt(5, parent).Get(), nullptr);
  EXPECT_EQ(other->GetArrayCount(), 1u);

  // SetAt replaces and returns the previous child.
  NiNodePtr e = SceneBuilder::MakeNode("e");
  EXPECT_EQ(parent->SetAt(1, e).Get(), d.Get());
  EXPECT_EQ(d->GetParent(), nullptr);
  EXPECT_EQ(e->GetParent(), parent);
  EXPECT_EQ(parent->SetAt(6, c).Get(), nullptr);
  EXPECT_EQ(parent->GetArrayCount(), 7u);
}

TEST_F(SceneGraph, NamesAreFoundDepthFirst) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr first = SceneBuilder::MakeNode("first");
  NiNodePtr deep = SceneBuilder::MakeNode("target");
  NiNodePtr later = SceneBuilder::MakeNode("target");
  root->AttachChild(first);
  first->AttachChild(deep);
  root->AttachChild(later);
  EXPECT_EQ(root->GetObjectByName(NiFixedString("target")), deep);
  EXPECT_EQ(root->GetObjectByName(NiFixedString("nothing")), nullptr);
  EXPECT_EQ(root->GetObjectByName(NiFixedString()), nullptr);
  NiAVObject::ObjectArray nodes;
  root->CollectObjectsOfType(NiNode::ms_kTypeRecord, nodes);
  EXPECT_EQ(nodes.GetSize(), 4u);
}

TEST_F(SceneGraph, EffectsAttachOnceAndFollowTheirNodes) {
  NiNodePtr node = SceneBuilder::MakeNode("lit");
  NiPointer<TestEffect> light = new TestEffect;
  node->AttachEffect(light);
  node->AttachEffect(light);
  EXPECT_EQ(node->GetEffectList().GetSize(), 1u);
  EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);
  light->DetachAffectedNode(node);
  EXPECT_EQ(node->GetEffectList().GetSize(), 0u);
  light->AttachAffectedNode(node);
  EXPECT_EQ(node->GetEffectList().GetSize(), 1u);
  {
    NiPointer<TestEffect> shortLived = new TestEffect;
    node->AttachEffect(shortLived);
    EXPECT_EQ(node->GetEffectList().GetSize(), 2u);
  }
  EXPECT_EQ(node->GetEffectList().GetSize(), 1u);  // a destroyed effect leaves the node

  // Effects reach the leaves below; an excluded node drops them.
  NiNodePtr inner = SceneBuilder::MakeNode("inner");
  NiPointer<TestLeaf> leaf = new TestLeaf;
  node->AttachChild(inner);
  inner->AttachChild(leaf);
  NiPointer<TestEffect> second = new TestEffect(NiDynamicEffect::DIR_LIGHT);
  node->AttachEffect(second);
  leaf->RefreshEffects();
  ASSERT_NE(leaf->m_spEffects, nullptr);
  EXPECT_EQ(leaf->m_spEffects->GetLightCount(), 2u);
  second->AttachUnaffectedNode(inner);
  leaf->RefreshEffects();
  EXPECT_EQ(leaf->m_spEffects->GetLightCount(), 1u);
  EXPECT_EQ(leaf->m_spEffects->GetLights()->m_pkEffect, light);
  EXPECT_LT(light->GetIndex(), second->GetIndex());
}

TEST_F(SceneGraph, SavedGraphsKeepEmptySlotsEffectsAndPropertyOrder) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  root->SetAt(0, SceneBuilder::MakeNode("zero"));
  root->SetAt(2, SceneBuilder::MakeNode("two"));
  NiPointer<TestEffect> a = new TestEffect;
  NiPointer<TestEffect> b = new TestEffect(NiDynamicEffect::DIR_LIGHT);
  root->AttachChild(a);
  root->AttachChild(b);
  root->AttachEffect(a);
  root->AttachEffect(b);
  root->AttachProperty(new TestProperty(NiProperty::ZBUFFER, 1));
  root->AttachProperty(new TestProperty(NiProperty::STENCIL, 2));
  NiMatrix3 rotation;
  rotation.MakeZRotation(0.1f);
  rotation.SetEntry(0, 2, 1e-9f);
  root->SetRotate(rotation);

  const Bytes file = SceneBuilder::Save({root});
  EXPECT_EQ(root->GetRotate().GetEntry(0, 2), 0.0f);
  // The child count and the three slot links of the root record: -1 marks
  // the empty one.
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = static_cast<NiNode*>(loaded[0].Get());
  EXPECT_TRUE(root->IsEqualTo(copy));
  EXPECT_EQ(copy->GetArrayCount(), 5u);
  EXPECT_EQ(copy->GetAt(1), nullptr);
  ASSERT_EQ(copy->GetEffectList().GetSize(), 2u);
  EXPECT_EQ(copy->GetEffectList().GetHead(), copy->GetAt(4));  // b was attached last
  EXPECT_EQ(static_cast<TestProperty*>(copy->GetPropertyList().GetHead())->m_iType, NiProperty::STENCIL);
  EXPECT_EQ(copy->GetRotate().GetEntry(0, 2), 0.0f);
}

TEST_F(SceneGraph, CopiesShareWhatIsSharedAndKeepEffects) {
  NiNodePtr root = SceneBuilder::MakeNode("root", NiPoint3(1, 2, 3));
  NiPointer<TestProperty> property = new TestProperty(NiProperty::ALPHA, 9);
  NiNodePtr left = SceneBuilder::MakeNode("left");
  NiNodePtr right = SceneBuilder::MakeNode("right");
  left->AttachProperty(property);
  right->AttachProperty(property);
  root->AttachChild(left);
  root->AttachChild(right);
  NiPointer<TestEffect> light = new TestEffect;
  root->AttachChild(light);
  left->AttachEffect(light);
  new TestCollisionObject(left);

  NiCloneContext context(37);
  context.m_eNameMode = NiCloneContext::NAME_COPY;
  NiObjectPtr copy = root->CloneWith(context);
  auto* copied = static_cast<NiNode*>(copy.Get());
  EXPECT_TRUE(root->IsEqualTo(copied));
  auto* leftCopy = static_cast<NiNode*>(copied->GetAt(0));
  auto* rightCopy = static_cast<NiNode*>(copied->GetAt(1));
  // The shared property is copied once and shared by both copies.
  EXPECT_NE(leftCopy->GetProperty(NiProperty::ALPHA), property);
  EXPECT_EQ(leftCopy->GetProperty(NiProperty::ALPHA), rightCopy->GetProperty(NiProperty::ALPHA));
  // The effect's copy lights the copied node.
  ASSERT_EQ(leftCopy->GetEffectList().GetSize(), 1u);
  EXPECT_EQ(leftCopy->GetEffectList().GetHead(), copied->GetAt(2));
  ASSERT_NE(leftCopy->GetCollisionObject(), nullptr);
  EXPECT_EQ(leftCopy->GetCollisionObject()->GetSceneObject(), leftCopy);

  // Effect mode 0: copied nodes get no effects.
  NiCloneContext none(37);
  none.m_uiEffectMode = 0;
  NiObjectPtr bare = left->CloneWith(none);
  EXPECT_EQ(static_cast<NiNode*>(bare.Get())->GetEffectList().GetSize(), 0u);
  // Other modes keep the source effect when it was not copied.
  NiCloneContext keep(37);
  keep.m_uiEffectMode = 2;
  NiObjectPtr kept = left->CloneWith(keep);
  EXPECT_EQ(static_cast<NiNode*>(kept.Get())->GetEffectList().GetHead(), light);
}

TEST_F(SceneGraph, DebugStringsOfANode) {
  NiNodePtr node = SceneBuilder::MakeNode("described");
  NiPointer<TestEffect> light = new TestEffect;
  node->AttachEffect(light);
  node->AttachProperty(new TestProperty);
  NiDebugStringList strings;
  node->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  auto has = [&](const std::string& prefix) {
    for (const std::string& line : lines) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("--- NiAVObject ---"));
  EXPECT_TRUE(has("m_localTranslate = (0,0,0)"));
  EXPECT_TRUE(has("m_localRotate = ((1,0,0),(0,1,0),(0,0,1))"));
  EXPECT_TRUE(has("m_kWorldBound = (0, 0, 0) , 0"));
  EXPECT_TRUE(has("SelUpdateRigid = true"));
  EXPECT_TRUE(has("TestProperty = "));
  EXPECT_TRUE(has("--- NiNode ---"));
  EXPECT_TRUE(has("m_bVisual = false"));
  EXPECT_TRUE(has("effect[0] = "));
}

TEST_F(SceneGraph, EffectListsFromFilesKeepTheirUnaffectedNodes) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t node = writer.AddClass("NiNode");
  const std::uint16_t effect = writer.AddClass("TestEffect");
  Bytes root;
  writer.ObjectNET(root, "root");
  writer.AVObject(root, 0);
  writer.Node(root, {1, 2, 3, 4}, {4, 4});  // the same effect twice
  Bytes e;
  writer.ObjectNET(e, "light");
  writer.AVObject(e, 0);
  writer.U8(e, 0);  // switched off
  writer.U32(e, 3);
  writer.I32(e, 1);
  writer.I32(e, 2);
  writer.I32(e, 3);
  writer.AddTopLevel(writer.AddObject(node, root));
  for (const char* name : {"A", "B", "C"}) {
    Bytes child;
    writer.ObjectNET(child, name);
    writer.AVObject(child, 0);
    writer.Node(child, {});
    writer.AddObject(node, child);
  }
  writer.AddObject(effect, e);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* rootNode = static_cast<NiNode*>(loaded[0].Get());
  ASSERT_EQ(rootNode->GetEffectList().GetSize(), 1u);
  auto* light = static_cast<NiDynamicEffect*>(rootNode->GetEffectList().GetHead());
  EXPECT_FALSE(light->GetSwitch());
  EXPECT_TRUE(light->IsUnaffectedNode(static_cast<NiNode*>(rootNode->GetAt(0))));
  // Saved again, the unaffected nodes keep the order A, B, C.
  const Bytes saved = SceneBuilder::Save({rootNode});
  std::vector<NiObjectPtr> again = SceneBuilder::Load(saved);
  ASSERT_EQ(again.size(), 1u);
  auto* light2 =
      static_cast<NiDynamicEffect*>(static_cast<NiNode*>(again[0].Get())->GetEffectList().GetHead());
  std::vector<std::string> order;
  for (auto position = light2->GetUnaffectedNodeList().GetTailPos(); position != nullptr;
       position = NiDynamicEffect::NodeList::GetPrevPos(position)) {
    order.emplace_back(NiDynamicEffect::NodeList::Get(position)->GetName().GetText());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(SceneGraph, TheRigidUpdateMovesTheKeptModelBound) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr body = SceneBuilder::MakeNode("body");
  NiPointer<TestLeaf> part = new TestLeaf(2.0f);
  part->SetTranslate(NiPoint3(0, 3, 0));
  root->AttachChild(body);
  body->AttachChild(part);
  root->Update(0.0f);
  root->UpdateModelBound();
  EXPECT_EQ(body->GetModelBound(), NiSphereBound(NiPoint3(0, 3, 0), 2));

  // Only the body moves: it takes the selective path, its subtree the rigid
  // one, and its bound follows from the model bound.
  NiPointer<TestController> mover = new TestController;
  mover->m_bTransform = true;
  mover->SetTarget(body);
  bool selective = false;
  bool rigid = false;
  root->SetSelectiveUpdateFlags(selective, false, rigid);
  body->SetTranslate(NiPoint3(10, 0, 0));
  body->SetScale(2.0f);
  root->UpdateSelected(1.0f);
  EXPECT_EQ(body->GetWorldTranslate(), NiPoint3(10, 0, 0));
  EXPECT_EQ(body->GetWorldBound(), NiSphereBound(NiPoint3(10, 6, 0), 4));
  EXPECT_EQ(root->GetWorldBound(), body->GetWorldBound());
}

}  // namespace
}  // namespace enginetest
