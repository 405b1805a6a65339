// Render objects: the material list operations, the active shader, the
// default material given on load, copies, the subtree walk and the stream
// form.
#include <gtest/gtest.h>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tests/GeometryTestSupport.h"
#include "engine/main/tests/SceneTestTypes.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::SceneBuilder;

// A drawable that offers one stream: texture coordinates of index 0.
class TestDrawable : public NiRenderObject {
  NiDeclareType

      public : NiObject*
               CreateCopy(NiCloneContext& context) override {
    auto* copy = new TestDrawable;
    CopyMembers(copy, context);
    return copy;
  }
  bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const override {
    return semantic == NiFixedString("TEXCOORD") && index == 0;
  }
  std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const override {
    return semantic == NiFixedString("TEXCOORD") ? 1 : 0;
  }
  static NiObject* Create(const char**, std::uint32_t) { return new TestDrawable; }
};
NiImplementType(TestDrawable, NiRenderObject);

// A drawable of an unrelated class.
class OtherDrawable : public NiRenderObject {
  NiDeclareType
};
NiImplementType(OtherDrawable, NiRenderObject);

class TestRenderer : public NiRenderer {};

class RenderObjects : public ::testing::Test {
 protected:
  RenderObjects() {
    NiObjectStream::RegisterLoader("TestDrawable", &TestDrawable::Create);
    a = new CountingMaterial("RO_A");
    b = new CountingMaterial("RO_B");
    c = new CountingMaterial("RO_C");
  }
  ~RenderObjects() override { NiObjectStream::UnregisterLoader("TestDrawable"); }

  SceneTestClasses classes;
  NiPointer<CountingMaterial> a;
  NiPointer<CountingMaterial> b;
  NiPointer<CountingMaterial> c;
};

TEST_F(RenderObjects, ConstructionLeavesNoMaterials) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  EXPECT_EQ(drawable->GetMaterialCount(), 0u);
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), -1);
  EXPECT_FALSE(drawable->GetDefaultMaterialNeedsUpdateFlag());
  EXPECT_EQ(drawable->GetPropertyState(), nullptr);
  EXPECT_EQ(drawable->GetEffectState(), nullptr);
}

TEST_F(RenderObjects, RemovingKeepsTheActiveMaterialWhereItMoves) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  ASSERT_TRUE(drawable->AddMaterial(a, 1));
  ASSERT_TRUE(drawable->AddMaterial(b, 2));
  ASSERT_TRUE(drawable->ApplyMaterial(c, 3));
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), 2);
  EXPECT_FALSE(drawable->RemoveMaterial(nullptr));

  // The last entry (active) moves into the removed entry's place.
  const std::uint32_t usesOfA = a->GetRefCount();
  EXPECT_TRUE(drawable->RemoveMaterial(a));
  EXPECT_EQ(a->GetRefCount(), usesOfA - 1);
  ASSERT_EQ(drawable->GetMaterialCount(), 2u);
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), 0);
  EXPECT_EQ(drawable->GetActiveMaterial(), c);
  EXPECT_EQ(drawable->GetMaterialInstance(0)->GetMaterialExtraData(), 3u);
  EXPECT_EQ(drawable->GetMaterialInstance(1)->GetMaterial(), b);
  EXPECT_FALSE(drawable->RemoveMaterial(a));

  // Removing the active entry leaves none active.
  EXPECT_TRUE(drawable->RemoveMaterial(c));
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), -1);
  EXPECT_EQ(drawable->GetMaterialCount(), 1u);
  EXPECT_TRUE(drawable->RemoveMaterial(b));
  EXPECT_FALSE(drawable->RemoveMaterial(b));
}

TEST_F(RenderObjects, SetActiveMaterialNeedsAListedMaterial) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  drawable->AddMaterial(a);
  drawable->AddMaterial(b);
  EXPECT_TRUE(drawable->SetActiveMaterial(b));
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), 1);
  EXPECT_FALSE(drawable->SetActiveMaterial(c));
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), -1);
  EXPECT_TRUE(drawable->SetActiveMaterial(a));
  EXPECT_FALSE(drawable->SetActiveMaterial(nullptr));
  EXPECT_EQ(drawable->GetActiveMaterialIndex(), -1);
}

TEST_F(RenderObjects, TheActiveShaderComesFromTheActiveEntry) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  drawable->AddMaterial(a, 8);
  // No entry active: no material is asked.
  EXPECT_EQ(drawable->GetActiveShader(), nullptr);
  EXPECT_EQ(a->m_iBuilds + a->m_iCurrentQuestions, 0);

  NiPointer<CountingShader> shader = new CountingShader;
  a->m_spShader = shader;
  drawable->ApplyMaterial(a);
  EXPECT_EQ(drawable->GetActiveShader(), shader);
  EXPECT_EQ(a->m_pkLastGeometry, drawable);
  EXPECT_EQ(a->m_uiLastExtraData, 8u);
  EXPECT_EQ(a->m_iBuilds, 1);
  // State 2 with the object's flag off: the cache is used as it is.
  EXPECT_EQ(drawable->GetActiveShader(), shader);
  EXPECT_EQ(a->m_iCurrentQuestions, 0);
  drawable->SetMaterialNeedsUpdate(true);
  EXPECT_EQ(drawable->GetActiveShader(), shader);
  EXPECT_EQ(a->m_iCurrentQuestions, 1);

  // The instance resolves its adapter table against the object's streams.
  NiSemanticAdapterTable::Entry entry;
  entry.m_kSemanticName = "TEXCOORD";
  entry.m_ucSemanticIndex = 3;
  shader->GetSemanticAdapterTable().AddEntry(entry);
  NiMaterialInstance* instance = drawable->GetMaterialInstance(0);
  EXPECT_TRUE(instance->ResolveSemanticAdapterTable(*drawable));
  EXPECT_EQ(instance->GetSemanticAdapterTable().GetEntry(0).m_ucSemanticIndex, 0);

  // Purging drops the cache and asks for a check next time.
  drawable->SetMaterialNeedsUpdate(false);
  drawable->PurgeRendererData(nullptr);
  EXPECT_EQ(instance->GetCachedShader(), nullptr);
  EXPECT_EQ(instance->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
}

TEST_F(RenderObjects, MaterialsSurviveSaveAndLoad) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  drawable->AddMaterial(a, 1);
  drawable->ApplyMaterial(b, 2);
  drawable->SetDefaultMaterialNeedsUpdateFlag(true);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({drawable}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<TestDrawable>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(drawable->IsEqualTo(copy));
  EXPECT_EQ(copy->GetActiveMaterial(), b);
  EXPECT_TRUE(copy->GetDefaultMaterialNeedsUpdateFlag());

  // Extra data, order, the active entry and the flag take part in equality.
  copy->RemoveMaterial(a);
  copy->AddMaterial(a, 1);
  EXPECT_FALSE(drawable->IsEqualTo(copy));
  NiPointer<TestDrawable> other = new TestDrawable;
  other->AddMaterial(a, 5);
  other->ApplyMaterial(b, 2);
  other->SetDefaultMaterialNeedsUpdateFlag(true);
  EXPECT_FALSE(drawable->IsEqualTo(other));
  other->RemoveMaterial(a);
  other->RemoveMaterial(b);
  other->AddMaterial(a, 1);
  other->ApplyMaterial(b, 2);
  EXPECT_TRUE(drawable->IsEqualTo(other));
  other->SetDefaultMaterialNeedsUpdateFlag(false);
  EXPECT_FALSE(drawable->IsEqualTo(other));
}

TEST_F(RenderObjects, LoadingWithoutMaterialsGivesTheRenderersDefault) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  const scenetools::Bytes file = SceneBuilder::Save({drawable});
  {
    // No renderer: nothing to give.
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(static_cast<TestDrawable*>(loaded[0].Get())->GetMaterialCount(), 0u);
  }
  NiPointer<TestRenderer> renderer = new TestRenderer;
  ASSERT_EQ(NiRenderer::GetRenderer(), renderer);
  renderer->SetDefaultMaterial(c);
  {
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = static_cast<TestDrawable*>(loaded[0].Get());
    ASSERT_EQ(copy->GetMaterialCount(), 1u);
    EXPECT_EQ(copy->GetActiveMaterial(), c);
    EXPECT_EQ(copy->GetMaterialInstance(0)->GetMaterialExtraData(), 0xFFFFFFFFu);
  }
  {
    // An object that has materials keeps them alone.
    NiPointer<TestDrawable> withMaterial = new TestDrawable;
    withMaterial->AddMaterial(a);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({withMaterial}));
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = static_cast<TestDrawable*>(loaded[0].Get());
    ASSERT_EQ(copy->GetMaterialCount(), 1u);
    EXPECT_EQ(copy->GetMaterialInstance(0)->GetMaterial(), a);
    EXPECT_EQ(copy->GetActiveMaterialIndex(), -1);
  }
  {
    NiRenderObject::SetApplyDefaultMaterialOnLoad(false);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
    NiRenderObject::SetApplyDefaultMaterialOnLoad(true);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(static_cast<TestDrawable*>(loaded[0].Get())->GetMaterialCount(), 0u);
  }
  renderer->SetDefaultMaterial(nullptr);
}

TEST_F(RenderObjects, TheLoadedActiveIndexFollowsItsMaterial) {
  // Saved with [gone, a, b], b active; "gone" is no longer registered at
  // load, so b moves to place 1 and stays active.
  NiPointer<TestDrawable> drawable = new TestDrawable;
  scenetools::Bytes file;
  {
    NiPointer<CountingMaterial> gone = new CountingMaterial("RO_Gone");
    drawable->AddMaterial(gone, 7);
    drawable->AddMaterial(a, 1);
    drawable->ApplyMaterial(b, 2);
    file = SceneBuilder::Save({drawable});
    drawable->RemoveMaterial(gone);
  }
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = static_cast<TestDrawable*>(loaded[0].Get());
  ASSERT_EQ(copy->GetMaterialCount(), 2u);
  EXPECT_EQ(copy->GetActiveMaterialIndex(), 1);
  EXPECT_EQ(copy->GetActiveMaterial(), b);
  EXPECT_EQ(copy->GetMaterialInstance(2), nullptr);

  // The dropped material itself active: none is active, and with a renderer
  // the list is not empty, so no default material is added.
  NiPointer<TestRenderer> renderer = new TestRenderer;
  renderer->SetDefaultMaterial(c);
  {
    NiPointer<CountingMaterial> gone = new CountingMaterial("RO_Gone");
    drawable->AddMaterial(gone, 7);
    drawable->ApplyMaterial(gone, 7);
    file = SceneBuilder::Save({drawable});
    drawable->RemoveMaterial(gone);
  }
  loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  copy = static_cast<TestDrawable*>(loaded[0].Get());
  EXPECT_EQ(copy->GetMaterialCount(), 2u);
  EXPECT_EQ(copy->GetActiveMaterialIndex(), -1);
  EXPECT_EQ(copy->GetActiveShader(), nullptr);
  renderer->SetDefaultMaterial(nullptr);
}

TEST_F(RenderObjects, CopiesTakeMaterialsOnlyIntoTheirOwnKind) {
  NiPointer<TestDrawable> drawable = new TestDrawable;
  NiPointer<NiPropertySet> state = new NiPropertySet;
  drawable->SetPropertyState(state);
  drawable->SetDefaultMaterialNeedsUpdateFlag(true);
  drawable->AddMaterial(a, 1);
  drawable->ApplyMaterial(b, 2);
  NiObjectPtr copied = drawable->Clone();
  auto* copy = NiDynamicCast<TestDrawable>(copied.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetPropertyState(), state);
  EXPECT_TRUE(copy->GetDefaultMaterialNeedsUpdateFlag());
  ASSERT_EQ(copy->GetMaterialCount(), 2u);
  EXPECT_EQ(copy->GetMaterialInstance(1)->GetMaterialExtraData(), 2u);
  EXPECT_EQ(copy->GetActiveMaterial(), b);

  NiCloneContext context;
  NiPointer<OtherDrawable> other = new OtherDrawable;
  context.m_kCopies.SetAt(drawable, other);
  drawable->FixUpCopy(context);
  EXPECT_EQ(other->GetMaterialCount(), 0u);
}

TEST_F(RenderObjects, TheSubtreeWalkReachesDrawablesAtAnyDepth) {
  NiNodePtr root = new NiNode;
  NiNodePtr middle = new NiNode;
  NiPointer<TestDrawable> top = new TestDrawable;
  NiPointer<TestDrawable> deep = new TestDrawable;
  NiPointer<TestDrawable> detached = new TestDrawable;
  for (TestDrawable* drawable : {top.Get(), deep.Get(), detached.Get()}) drawable->AddMaterial(a);
  root->AttachChild(top);
  root->AttachChild(middle);
  middle->AttachChild(new NiNode);
  middle->AttachChild(deep);
  // A non-node whose flags claim it is a node is not walked into.
  NiPointer<TestDrawable> liar = new TestDrawable;
  liar->SetFlags(static_cast<std::uint16_t>(liar->GetFlags() | NiAVObject::IS_NODE_MASK));
  liar->AddMaterial(b);
  middle->AttachChild(liar);

  NiRenderObject::SetMaterialNeedsUpdateInSubtree(nullptr, false);
  NiRenderObject::SetMaterialNeedsUpdateInSubtree(root, false);
  EXPECT_EQ(top->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  EXPECT_EQ(deep->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  EXPECT_EQ(liar->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  EXPECT_EQ(detached->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  NiRenderObject::SetMaterialNeedsUpdateInSubtree(middle, true);
  EXPECT_EQ(top->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  EXPECT_EQ(deep->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
}

}  // namespace
}  // namespace enginetest
