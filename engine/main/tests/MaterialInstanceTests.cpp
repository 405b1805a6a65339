// Material instances and material lists, and the legacy geometry object
// that carries them: shader caching, add and apply rules, the stream forms
// of every version, copies and the scene-graph hooks.
#include <gtest/gtest.h>

#include "engine/main/geometry/NiMaterialInstance.h"
#include "engine/main/geometry/NiMaterialList.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/tests/GeometryTestSupport.h"
#include "engine/main/tests/SceneTestTypes.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

TEST(MaterialInstance, ADefaultRecordIsEmptyAndAskedToCheck) {
  NiMaterialInstance instance;
  EXPECT_EQ(instance.GetMaterial(), nullptr);
  EXPECT_EQ(instance.GetCachedShader(), nullptr);
  EXPECT_EQ(instance.GetShaderInstanceData(), nullptr);
  EXPECT_EQ(instance.GetMaterialExtraData(), 0xFFFFFFFFu);
  EXPECT_EQ(instance.GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  EXPECT_EQ(instance.GetSemanticAdapterTable().GetEntryCount(), 0);
  // Without a material nothing is built.
  EXPECT_EQ(instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, true), nullptr);
}

TEST(MaterialInstance, TheStateDecidesWhenTheMaterialIsAsked) {
  NiPointer<CountingMaterial> material = new CountingMaterial("MI_States");
  NiPointer<CountingShader> shader = new CountingShader;
  material->m_spShader = shader;
  NiMaterialInstance instance(material, 7);

  // State 1: the material builds the shader with the extra data, the shader
  // sets itself up, and the state follows the owner's flag from then on.
  EXPECT_EQ(instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, false), shader);
  EXPECT_EQ(material->m_iBuilds, 1);
  EXPECT_EQ(material->m_uiLastExtraData, 7u);
  EXPECT_EQ(shader->m_iInitializeCalls, 1);
  EXPECT_EQ(instance.GetNeedsUpdate(), NiMaterialInstance::UPDATE_DEFAULT);

  struct Case {
    std::uint32_t state;
    bool ownerFlag;
    bool shaderCurrent;
    int questions;
    int builds;
  };
  const Case cases[] = {
      {NiMaterialInstance::UPDATE_DEFAULT, false, true, 0, 0},
      {NiMaterialInstance::UPDATE_DEFAULT, true, true, 1, 0},
      {NiMaterialInstance::UPDATE_DEFAULT, true, false, 1, 1},
      {NiMaterialInstance::UPDATE_NONE, true, false, 0, 0},
      {NiMaterialInstance::UPDATE_CHECK, false, true, 1, 0},
      {NiMaterialInstance::UPDATE_CHECK, false, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " flag " << c.ownerFlag);
    material->m_iCurrentQuestions = 0;
    material->m_iBuilds = 0;
    material->m_bShadersStayCurrent = c.shaderCurrent;
    instance.SetNeedsUpdate(c.state);
    EXPECT_EQ(instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, c.ownerFlag), shader);
    EXPECT_EQ(material->m_iCurrentQuestions, c.questions);
    EXPECT_EQ(material->m_iBuilds, c.builds);
    EXPECT_EQ(instance.GetNeedsUpdate(), NiMaterialInstance::UPDATE_DEFAULT);
  }
}

TEST(MaterialInstance, AShaderThatCannotSetItselfUpIsNotKept) {
  NiPointer<CountingMaterial> material = new CountingMaterial("MI_Broken");
  material->m_spShader = new CountingShader(false);
  NiMaterialInstance instance(material, 0);
  EXPECT_EQ(instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, true), nullptr);
  EXPECT_EQ(instance.GetCachedShader(), nullptr);
  EXPECT_EQ(instance.GetNeedsUpdate(), NiMaterialInstance::UPDATE_DEFAULT);
  EXPECT_EQ(instance.GetMaterial(), material);
}

TEST(MaterialInstance, CopiesShareTheShaderAndItsDataUntilCleared) {
  NiPointer<CountingMaterial> material = new CountingMaterial("MI_Copies");
  NiPointer<CountingShader> shader = new CountingShader;
  material->m_spShader = shader;
  NiPointer<NiRefObject> data = new NiRefObject;
  NiMaterialInstance instance(material, 3);
  instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, true);
  instance.SetShaderInstanceData(data);
  EXPECT_EQ(data->GetRefCount(), 2u);
  {
    NiMaterialInstance copy(instance);
    EXPECT_EQ(copy.GetCachedShader(), shader);
    EXPECT_EQ(copy.GetShaderInstanceData(), data);
    EXPECT_EQ(copy.GetMaterialExtraData(), 3u);
    EXPECT_EQ(data->GetRefCount(), 3u);
  }
  EXPECT_EQ(data->GetRefCount(), 2u);
  instance.ClearCachedShader();
  EXPECT_EQ(data->GetRefCount(), 1u);
  EXPECT_EQ(instance.GetCachedShader(), nullptr);
  EXPECT_EQ(instance.GetMaterial(), material);  // the material stays
  EXPECT_EQ(instance.GetMaterialExtraData(), 3u);
}

TEST(MaterialInstance, TheAdapterTableIsResolvedAgainstTheObjectsStreams) {
  // The object offers texture coordinates of index 0 only.
  struct Offer : NiSemanticStreamQuery {
    bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const override {
      return semantic == NiFixedString("TEXCOORD") && index == 0;
    }
    std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const override {
      return semantic == NiFixedString("TEXCOORD") ? 1 : 0;
    }
  } offer;
  NiPointer<CountingMaterial> material = new CountingMaterial("MI_Resolve");
  NiPointer<CountingShader> shader = new CountingShader;
  NiSemanticAdapterTable::Entry entry;
  entry.m_kSemanticName = "TEXCOORD";
  entry.m_ucSemanticIndex = 2;
  ASSERT_TRUE(shader->GetSemanticAdapterTable().AddEntry(entry));
  material->m_spShader = shader;
  NiMaterialInstance instance(material, 0);
  EXPECT_FALSE(instance.ResolveSemanticAdapterTable(offer));  // no shader yet
  instance.GetCurrentShader(nullptr, nullptr, nullptr, nullptr, true);
  EXPECT_TRUE(instance.ResolveSemanticAdapterTable(offer));
  ASSERT_EQ(instance.GetSemanticAdapterTable().GetEntryCount(), 1);
  EXPECT_EQ(instance.GetSemanticAdapterTable().GetEntry(0).m_ucSemanticIndex, 0);
  instance.ClearCachedShader();
  EXPECT_EQ(instance.GetSemanticAdapterTable().GetEntryCount(), 0);
}

TEST(MaterialList, AddAndApplyFollowTheListRules) {
  NiPointer<CountingMaterial> first = new CountingMaterial("ML_First");
  NiPointer<CountingMaterial> second = new CountingMaterial("ML_Second");
  NiPointer<CountingMaterial> third = new CountingMaterial("ML_Third");
  NiMaterialList list;
  EXPECT_FALSE(list.Add(nullptr, 0));
  EXPECT_TRUE(list.Add(first, 1));
  EXPECT_EQ(list.GetCapacity(), 1u);
  EXPECT_FALSE(list.Add(first, 99));  // already listed, whatever the extra data
  EXPECT_TRUE(list.Add(second, 2));
  EXPECT_EQ(list.GetCapacity(), 2u);
  EXPECT_EQ(list.GetActiveIndex(), -1);  // adding activates nothing

  // Applying a listed material activates it and keeps its extra data.
  EXPECT_TRUE(list.Apply(second, 50));
  EXPECT_EQ(list.GetActiveIndex(), 1);
  EXPECT_EQ(list.GetAt(1)->GetMaterialExtraData(), 2u);
  // Null leaves the list and activates nothing.
  EXPECT_TRUE(list.Apply(nullptr, 0));
  EXPECT_EQ(list.GetActiveIndex(), -1);
  EXPECT_EQ(list.GetCount(), 2u);
  // A new material is appended, becomes active and the capacity doubles.
  EXPECT_TRUE(list.Apply(third, 3));
  EXPECT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetCapacity(), 4u);
  EXPECT_EQ(list.GetActiveIndex(), 2);
  EXPECT_EQ(list.GetActive()->GetMaterial(), third);
  EXPECT_EQ(list.GetAt(2)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  EXPECT_EQ(list.GetAt(3), nullptr);

  // An index outside the list makes none active.
  for (std::int32_t index : {7, 3, -2}) {
    list.SetActiveIndex(index);
    EXPECT_EQ(list.GetActiveIndex(), -1) << index;
    EXPECT_EQ(list.GetActive(), nullptr);
  }
  list.SetActiveIndex(2);
  EXPECT_EQ(list.GetActive()->GetMaterial(), third);
  list.RemoveAll();
  EXPECT_EQ(first->GetRefCount(), 1u);
}

// --- Legacy geometry ---------------------------------------------------------------------

class LegacyGeometryObject : public ::testing::Test {
 protected:
  LegacyGeometryObject() {
    first = new CountingMaterial("LG_First");
    second = new CountingMaterial("LG_Second");
  }

  // An NiTriShape record of `version` without data and skin instance,
  // ending with the given material fields.
  static Bytes ShapeRecord(RawNifWriter& w, const Bytes& materialPart) {
    Bytes r;
    w.ObjectNET(r, "shape");
    w.AVObject(r, 0);
    w.I32(r, -1);  // model data
    w.I32(r, -1);  // skin instance
    r.insert(r.end(), materialPart.begin(), materialPart.end());
    return r;
  }

  SceneTestClasses classes;
  NiPointer<CountingMaterial> first;
  NiPointer<CountingMaterial> second;
};

TEST_F(LegacyGeometryObject, ConstructionLeavesEverythingEmpty) {
  NiTriShapePtr shape = new NiTriShape;
  EXPECT_EQ(shape->GetModelData(), nullptr);
  EXPECT_EQ(shape->GetSkinInstance(), nullptr);
  EXPECT_EQ(shape->GetMaterialCount(), 0u);
  EXPECT_EQ(shape->GetActiveMaterialIndex(), -1);
  EXPECT_TRUE(shape->GetDefaultMaterialNeedsUpdateFlag());
  EXPECT_EQ(shape->GetActiveShader(), nullptr);
}

TEST_F(LegacyGeometryObject, MaterialsAndTheFlagSurviveSaveAndLoad) {
  NiTriShapePtr shape = new NiTriShape;
  NiTriShapeDataPtr data = new NiTriShapeData;
  const NiPoint3 vertices[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  data->SetData(3, vertices, nullptr, nullptr, nullptr, 0, 0);
  shape->SetModelData(data);
  ASSERT_TRUE(shape->AddMaterial(first, 11));
  ASSERT_TRUE(shape->ApplyMaterial(second, 22));
  shape->SetDefaultMaterialNeedsUpdateFlag(false);

  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({shape}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<NiTriShape>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(shape->IsEqualTo(copy));
  ASSERT_EQ(copy->GetMaterialCount(), 2u);
  EXPECT_EQ(copy->GetMaterialInstance(0)->GetMaterial(), first);
  EXPECT_EQ(copy->GetMaterialInstance(0)->GetMaterialExtraData(), 11u);
  EXPECT_EQ(copy->GetActiveMaterial(), second);
  EXPECT_FALSE(copy->GetDefaultMaterialNeedsUpdateFlag());
  ASSERT_NE(copy->GetModelData(), nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy->GetModelData()));

  // The flag and the model data take part in equality; materials do not.
  copy->SetDefaultMaterialNeedsUpdateFlag(true);
  EXPECT_FALSE(shape->IsEqualTo(copy));
  copy->SetDefaultMaterialNeedsUpdateFlag(false);
  copy->ApplyMaterial(nullptr);
  EXPECT_TRUE(shape->IsEqualTo(copy));
  NiTriShapePtr bare = new NiTriShape;
  bare->SetDefaultMaterialNeedsUpdateFlag(false);
  EXPECT_FALSE(shape->IsEqualTo(bare));
  EXPECT_FALSE(bare->IsEqualTo(shape));
}

TEST_F(LegacyGeometryObject, OlderFilesNameOneShaderOrNone) {
  {
    RawNifWriter w(NiObjectStream::MakeVersion(20, 2, 0, 4));
    Bytes part;
    w.U8(part, 0);  // no shader
    std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiTriShape", ShapeRecord(w, part));
    ASSERT_EQ(loaded.size(), 1u);
    auto* shape = static_cast<NiTriShape*>(loaded[0].Get());
    EXPECT_EQ(shape->GetMaterialCount(), 0u);
    EXPECT_EQ(shape->GetActiveMaterialIndex(), -1);
    EXPECT_TRUE(shape->GetDefaultMaterialNeedsUpdateFlag());
  }
  {
    RawNifWriter w(NiObjectStream::MakeVersion(20, 2, 0, 4));
    Bytes part;
    w.U8(part, 1);
    w.I32(part, w.AddString("LG_Second"));
    w.U32(part, 5);
    std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiTriShape", ShapeRecord(w, part));
    ASSERT_EQ(loaded.size(), 1u);
    auto* shape = static_cast<NiTriShape*>(loaded[0].Get());
    ASSERT_EQ(shape->GetMaterialCount(), 1u);
    EXPECT_EQ(shape->GetActiveMaterial(), second);
    EXPECT_EQ(shape->GetMaterialInstance(0)->GetMaterialExtraData(), 5u);
  }
}

TEST_F(LegacyGeometryObject, Version20_2_0_6HasMaterialsButNoFlag) {
  // The active index of the file names a file entry; after entries were
  // dropped it names the same material's place, or none.
  struct Case {
    std::int32_t active;
    std::int32_t expected;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, -1}, Case{2, 0}, Case{3, 1}, Case{4, -1}, Case{-1, -1}, Case{0x7FFFFFFF, -1}}) {
    SCOPED_TRACE(c.active);
    RawNifWriter w(NiObjectStream::MakeVersion(20, 2, 0, 6));
    Bytes part;
    w.U32(part, 4);
    w.I32(part, w.AddString("LG_First"));
    w.U32(part, 1);
    w.I32(part, w.AddString("LG_Nobody_Offers_This"));  // dropped
    w.U32(part, 2);
    w.I32(part, w.AddString("LG_First"));  // repeated: dropped
    w.U32(part, 3);
    w.I32(part, w.AddString("LG_Second"));
    w.U32(part, 4);
    w.I32(part, c.active);
    std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiTriShape", ShapeRecord(w, part));
    ASSERT_EQ(loaded.size(), 1u);
    auto* shape = static_cast<NiTriShape*>(loaded[0].Get());
    ASSERT_EQ(shape->GetMaterialCount(), 2u);
    EXPECT_EQ(shape->GetMaterialInstance(0)->GetMaterialExtraData(), 1u);
    EXPECT_EQ(shape->GetMaterialInstance(1)->GetMaterialExtraData(), 4u);
    EXPECT_EQ(shape->GetMaterialInstance(2), nullptr);
    EXPECT_EQ(shape->GetActiveMaterialIndex(), c.expected);
    if (c.expected < 0) {
      EXPECT_EQ(shape->GetActiveShader(), nullptr);
    }
    EXPECT_TRUE(shape->GetDefaultMaterialNeedsUpdateFlag());
  }
}

TEST_F(LegacyGeometryObject, MaterialsOfferedByALibraryAreCreated) {
  OfferingMaterialLibrary library("LG_Library", {"LG_FromLibrary"});
  library.IncRefCount();
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes part;
  w.U32(part, 1);
  w.I32(part, w.AddString("LG_FromLibrary"));
  w.U32(part, 9);
  w.I32(part, 0);
  w.U8(part, 1);
  std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiTriShape", ShapeRecord(w, part));
  ASSERT_EQ(loaded.size(), 1u);
  auto* shape = static_cast<NiTriShape*>(loaded[0].Get());
  EXPECT_EQ(library.m_iCreated, 1);
  ASSERT_NE(shape->GetActiveMaterial(), nullptr);
  EXPECT_EQ(shape->GetActiveMaterial()->GetName(), NiFixedString("LG_FromLibrary"));
  loaded.clear();
  library.m_kCreated.clear();
}

TEST_F(LegacyGeometryObject, AHugeMaterialCountIsRefused) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes part;
  w.U32(part, 0x10000000);
  w.I32(part, -1);
  std::uint32_t error = 0;
  EXPECT_TRUE(LoadSingleRecord(w, "NiTriShape", ShapeRecord(w, part), &error).empty());
  EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
}

TEST_F(LegacyGeometryObject, ThePropertyAndEffectPassesMarkEveryMaterial) {
  NiTriShapePtr shape = new NiTriShape;
  shape->AddMaterial(first);
  shape->AddMaterial(second);
  shape->SetMaterialNeedsUpdate(false);
  EXPECT_EQ(shape->GetMaterialInstance(1)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_NONE);
  shape->AttachProperty(new TestProperty(NiProperty::ALPHA));
  shape->RefreshProperties();
  ASSERT_NE(shape->GetPropertyState(), nullptr);
  EXPECT_NE(shape->GetPropertyState()->GetAt(NiProperty::ALPHA), nullptr);
  for (std::uint32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shape->GetMaterialInstance(i)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);
  }
  shape->SetMaterialNeedsUpdate(false);
  shape->RefreshEffects();
  EXPECT_NE(shape->GetEffectState(), nullptr);
  EXPECT_EQ(shape->GetMaterialInstance(0)->GetNeedsUpdate(), NiMaterialInstance::UPDATE_CHECK);

  // The material sees the skin instance and the property state, no render object.
  NiPointer<CountingShader> shader = new CountingShader;
  first->m_spShader = shader;
  shape->ApplyMaterial(first);
  EXPECT_EQ(shape->GetActiveShader(), shader);
  EXPECT_EQ(first->m_pkLastGeometry, nullptr);
  EXPECT_EQ(first->m_pkLastProperties, shape->GetPropertyState());
  shape->PurgeRendererData(nullptr);
  EXPECT_EQ(shape->GetMaterialInstance(0)->GetCachedShader(), nullptr);
}

TEST_F(LegacyGeometryObject, NewModelDataRebuildsTheCollisionObject) {
  NiTriShapePtr shape = new NiTriShape;
  auto* collision = new TestCollisionObject;
  shape->SetCollisionObject(collision);
  shape->SetModelData(nullptr);
  EXPECT_EQ(collision->m_iWorldUpdates, 0);
  NiTriShapeDataPtr data = new NiTriShapeData;
  shape->SetModelData(data);
  EXPECT_EQ(collision->m_iWorldUpdates, 1);
  EXPECT_EQ(shape->GetModelData(), data);
}

TEST_F(LegacyGeometryObject, TheWorldBoundIsTheModelBoundPlaced) {
  NiTriShapePtr shape = new NiTriShape;
  NiTriShapeDataPtr data = new NiTriShapeData;
  data->SetBound(NiSphereBound(NiPoint3(1, 0, 0), 2.0f));
  shape->SetModelData(data);
  shape->SetTranslate(NiPoint3(0, 10, 0));
  shape->SetScale(3.0f);
  shape->Update(0.0f);
  EXPECT_EQ(shape->GetWorldBound().m_kCenter, NiPoint3(3, 10, 0));
  EXPECT_FLOAT_EQ(shape->GetWorldBound().m_fRadius, 6.0f);
}

TEST_F(LegacyGeometryObject, SkinnedGeometryUpdatesSelectivelyAndSharesItsSkinCopy) {
  NiTriShapePtr shape = new NiTriShape;
  bool selective = false;
  bool rigid = false;
  shape->SetSelectiveUpdateFlags(selective, false, rigid);
  EXPECT_FALSE(selective);
  EXPECT_TRUE(rigid);

  NiPointer<NiSkinInstance> skin = new NiSkinInstance;
  shape->SetSkinInstance(skin);
  shape->SetSelectiveUpdateFlags(selective, false, rigid);
  EXPECT_TRUE(selective);
  EXPECT_FALSE(rigid);
  EXPECT_TRUE(shape->GetSelectiveUpdate());
  EXPECT_TRUE(shape->GetSelectiveUpdateTransforms());

  NiTriShapePtr twin = new NiTriShape;
  twin->SetSkinInstance(skin);
  shape->AddMaterial(first, 4);
  shape->ApplyMaterial(second, 5);
  NiNodePtr root = new NiNode;
  root->AttachChild(shape);
  root->AttachChild(twin);
  NiCloneContext context;
  NiNodePtr rootCopy = NiDynamicCast<NiNode>(root->CloneWith(context));
  ASSERT_NE(rootCopy, nullptr);
  auto* shapeCopy = NiDynamicCast<NiTriShape>(rootCopy->GetAt(0));
  auto* twinCopy = NiDynamicCast<NiTriShape>(rootCopy->GetAt(1));
  ASSERT_NE(shapeCopy, nullptr);
  ASSERT_NE(twinCopy, nullptr);
  ASSERT_NE(shapeCopy->GetSkinInstance(), nullptr);
  EXPECT_NE(shapeCopy->GetSkinInstance(), skin);
  EXPECT_EQ(shapeCopy->GetSkinInstance(), twinCopy->GetSkinInstance());
  // Fresh instances of the same materials, the same one active.
  ASSERT_EQ(shapeCopy->GetMaterialCount(), 2u);
  EXPECT_EQ(shapeCopy->GetMaterialInstance(0)->GetMaterialExtraData(), 4u);
  EXPECT_EQ(shapeCopy->GetActiveMaterial(), second);
  EXPECT_EQ(twinCopy->GetMaterialCount(), 0u);
  EXPECT_EQ(twinCopy->GetActiveMaterialIndex(), -1);
}

}  // namespace
}  // namespace enginetest
