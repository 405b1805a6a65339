#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InterpTestSupport.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiMorphWeightsController.h"
#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/mesh/NiSyncArgs.h"

using interptest::OlderVersionStream;
using scenetools::SceneBuilder;

namespace {

// The legacy morpher written in its stored form (the class itself writes
// nothing).
class StoredGeomMorpher : public NiGeomMorpherController {
 public:
  bool CopyClassName(char* buffer, std::uint32_t size) const override {
    return NiGeomMorpherController::ms_kTypeRecord.CopyName(buffer, size);
  }
  bool RegisterForSave(NiObjectStream& stream) override {
    if (!NiGeomMorpherController::RegisterForSave(stream)) return false;
    if (GetMorphData() != nullptr) GetMorphData()->RegisterForSave(stream);
    for (std::uint16_t i = 0; i < GetEntryCount(); ++i) {
      if (NiInterpolator* interpolator = GetInterpolator(i)) interpolator->RegisterForSave(stream);
    }
    return true;
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiInterpController::SaveBinary(stream);
    stream.WriteValue(static_cast<std::uint16_t>(GetUpdateNormals() ? 1 : 0));
    stream.WriteLinkID(GetMorphData());
    stream.WriteValue(static_cast<std::uint8_t>(GetAlwaysUpdate() ? 1 : 0));
    stream.WriteValue(GetEntryCount());
    for (std::uint16_t i = 0; i < GetEntryCount(); ++i) {
      stream.WriteLinkID(GetInterpolator(i));
      stream.WriteValue(GetWeight(i));
    }
  }
};

constexpr std::uint8_t kMutable = NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_MUTABLE;

std::vector<float> ReadFloats(NiMesh* mesh, const char* semantic, std::uint32_t index) {
  const NiDataStreamRef* ref = mesh->FindStreamRef(NiFixedString(semantic), index);
  if (ref == nullptr) return {};
  NiDataStream* stream = ref->GetDataStream();
  const auto* data = static_cast<const float*>(stream->Lock(NiDataStream::LOCK_READ));
  if (data == nullptr) return {};
  std::vector<float> values(data, data + stream->GetSize() / sizeof(float));
  stream->Unlock(NiDataStream::LOCK_READ);
  return values;
}

// A mesh of two vertices with three morph targets (target t moves both
// vertices to x = t + 1), a weights stream and an attached modifier.
struct MorphedMesh {
  NiMeshPtr mesh = new NiMesh;
  NiMorphMeshModifierPtr modifier = new NiMorphMeshModifier(3);
  NiPointer<NiMorphWeightsController> controller = new NiMorphWeightsController(3);

  explicit MorphedMesh(std::uint8_t flags = 0, std::uint32_t weightCount = 3) {
    const float zero[6] = {0, 0, 0, 0, 0, 0};
    mesh->AddNewStream(NiFixedString("POSITION"), 0, NiDataStream::F_FLOAT32_3, 2, kMutable,
                       NiDataStream::USAGE_VERTEX, zero);
    for (std::uint32_t t = 0; t < 3; ++t) {
      const float x = static_cast<float>(t + 1);
      const float target[6] = {x, 0, 0, x, 1, 0};
      mesh->AddNewStream(NiFixedString("MORPH_POSITION"), t, NiDataStream::F_FLOAT32_3, 2,
                         NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC,
                         NiDataStream::USAGE_VERTEX, target);
    }
    const std::vector<float> weights(weightCount, 0.0f);
    mesh->AddNewStream(NiFixedString("MORPHWEIGHTS"), 0, NiDataStream::F_FLOAT32_1, weightCount, kMutable,
                       NiDataStream::USAGE_USER, weights.data());
    modifier->SetFlags(flags);
    modifier->AddMorphedElement(NiFixedString("POSITION"), 0);
    mesh->AddModifier(modifier);
    for (std::uint16_t t = 0; t < 3; ++t)
      controller->SetInterpolator(new NiFloatInterpolator(0.25f * static_cast<float>(t + 1)), t);
    controller->SetTarget(mesh);
    controller->ResetTimeExtrema();
  }
};

TEST(MorphWeightsController, UpdateWritesEveryWeightAndTheModifierBlends) {
  MorphedMesh m;
  ASSERT_TRUE(m.mesh->IsModifierAttached(0));
  ASSERT_EQ(m.controller->GetTarget(), m.mesh.Get());
  m.controller->Update(1.0f);
  EXPECT_EQ(ReadFloats(m.mesh, "MORPHWEIGHTS", 0), (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_NE(m.modifier->GetFlags() & NiMorphMeshModifier::NEEDS_UPDATE, 0);

  NiFloodgateBatchMap table;
  ASSERT_TRUE(m.modifier->SubmitWork(m.mesh, {SyncVisible, SyncAny}, &table));
  EXPECT_FALSE(m.modifier->SubmitWork(m.mesh, {SyncVisible, SyncAny}, &table));  // nothing new
  table.SubmitAll(static_cast<std::uint32_t>(SyncVisible) << 16 | SyncRender);
  m.modifier->CompleteWork(m.mesh, {SyncVisible, SyncRender});
  // x = 0.25 * 1 + 0.5 * 2 + 0.75 * 3, y of the second vertex 1.5.
  const std::vector<float> blended = ReadFloats(m.mesh, "POSITION", 0);
  ASSERT_EQ(blended.size(), 6u);
  EXPECT_FLOAT_EQ(blended[0], 3.5f);
  EXPECT_FLOAT_EQ(blended[3], 3.5f);
  EXPECT_FLOAT_EQ(blended[4], 1.5f);
}

TEST(MorphWeightsController, RelativeTargetsAlwaysWriteWeightZeroAsOne) {
  MorphedMesh m(NiMorphMeshModifier::RELATIVE_TARGETS);
  m.controller->Update(1.0f);
  EXPECT_EQ(ReadFloats(m.mesh, "MORPHWEIGHTS", 0), (std::vector<float>{1.0f, 0.5f, 0.75f}));
  // The same through the gathered values of a sequence.
  m.controller->SetManagerControlled(true);
  for (std::uint16_t i = 0; i < 3; ++i) m.controller->UpdateValue(2.0f, 0.1f, i);
  EXPECT_EQ(ReadFloats(m.mesh, "MORPHWEIGHTS", 0), (std::vector<float>{1.0f, 0.1f, 0.1f}));
}

TEST(MorphWeightsController, GatheredValuesAreWrittenOnceAfterTheLastIndex) {
  MorphedMesh m;
  m.controller->SetManagerControlled(true);
  const std::vector<float> zero{0.0f, 0.0f, 0.0f};
  struct Step {
    float time;
    std::uint16_t index;
    float value;
    bool written;
  };
  // Ascending, descending, then a new time starting at index 1 (index 0
  // completes it).
  const Step steps[] = {{1.0f, 0, 1.0f, false}, {1.0f, 1, 2.0f, false}, {1.0f, 2, 3.0f, true},
                        {2.0f, 2, 6.0f, false}, {2.0f, 1, 5.0f, false}, {2.0f, 0, 4.0f, true},
                        {3.0f, 1, 8.0f, false}, {3.0f, 2, 9.0f, false}, {3.0f, 0, 7.0f, true}};
  std::vector<float> expected = zero;
  std::vector<float> pending = zero;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.time << " " << step.index);
    EXPECT_TRUE(m.controller->UpdateValue(step.time, step.value, step.index));
    pending[step.index] = step.value;
    if (step.written) expected = pending;
    EXPECT_EQ(ReadFloats(m.mesh, "MORPHWEIGHTS", 0), expected);
  }
  // An index outside the targets is answered and ignored.
  EXPECT_TRUE(m.controller->UpdateValue(4.0f, 1.0f, 7));
}

TEST(MorphWeightsController, NamesTimesTargetsAndStoredForm) {
  MorphedMesh m;
  m.controller->SetTargetName(0, NiFixedString("Base"));
  m.controller->SetTargetName(1, NiFixedString("Smile"));
  EXPECT_EQ(m.controller->GetInterpolatorIndex("SMILE"), 1);
  EXPECT_EQ(m.controller->GetInterpolatorIndex("frown"), 0xFFFF);
  EXPECT_EQ(m.controller->GetInterpolatorIndex(nullptr), 0xFFFF);
  EXPECT_STREQ(m.controller->GetInterpolatorID(1), "Smile");
  EXPECT_EQ(m.controller->GetInterpolatorID(9), nullptr);

  NiPointer<NiMorphWeightsController> empty = new NiMorphWeightsController(2);
  empty->ResetTimeExtrema();
  EXPECT_EQ(empty->GetBeginKeyTime(), 3.4028235e38f);
  EXPECT_EQ(empty->GetEndKeyTime(), -3.4028235e38f);

  // A weights stream of another length leaves the controller without
  // target; a mesh without one takes it with no stream.
  MorphedMesh other(0, 5);
  EXPECT_EQ(other.controller->GetTarget(), nullptr);
  NiMeshPtr bare = new NiMesh;
  NiPointer<NiMorphWeightsController> loose = new NiMorphWeightsController(3);
  loose->SetTarget(bare);
  EXPECT_EQ(loose->GetTarget(), bare.Get());
  EXPECT_EQ(loose->GetWeightsStream(), nullptr);
  loose->Update(1.0f);  // no modifier: nothing happens
  EXPECT_TRUE(loose->UpdateValue(1.0f, 0.5f, 0));

  // A cloned mesh gets its own controller with copied interpolators.
  NiPointer<NiObject> meshCopy = m.mesh->Clone();
  auto* copied =
      NiDynamicCast<NiMorphWeightsController>(static_cast<NiMesh*>(meshCopy.Get())->GetControllers());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, m.controller.Get());
  EXPECT_NE(copied->GetInterpolator(0), m.controller->GetInterpolator(0));
  EXPECT_TRUE(copied->IsEqualTo(m.controller));
  NiPointer<NiObject> loaded = interptest::RoundTrip(m.mesh);
  auto* mesh = NiDynamicCast<NiMesh>(loaded.Get());
  ASSERT_NE(mesh, nullptr);
  auto* controller = NiDynamicCast<NiMorphWeightsController>(mesh->GetControllers());
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->IsEqualTo(m.controller));
  ASSERT_EQ(mesh->GetModifierCount(), 1u);
  EXPECT_TRUE(mesh->GetModifierAt(0)->IsEqualTo(m.modifier));
  EXPECT_EQ(controller->GetModifier(), nullptr);  // found again at the first use
  controller->Update(5.0f);
  EXPECT_EQ(controller->GetModifier(), mesh->GetModifierAt(0));
}

// A mesh of `vertices` points carrying a morpher of four targets with the
// given legacy weights.
struct LegacyMorph {
  NiMeshPtr mesh = new NiMesh;
  NiPointer<NiGeomMorpherController> morpher = new NiGeomMorpherController;

  LegacyMorph(const std::vector<float>& weights, std::uint32_t vertices) {
    const std::vector<float> zero(vertices * 3, 0.0f);
    mesh->AddNewStream(NiFixedString("POSITION"), 0, NiDataStream::F_FLOAT32_3, vertices, kMutable,
                       NiDataStream::USAGE_VERTEX, zero.data());
    NiMorphDataPtr data = new NiMorphData;
    data->SetTargets(static_cast<std::uint32_t>(weights.size()), vertices, false);
    const char* names[] = {"Base", "Smile", "Frown", "Blink"};
    for (std::uint32_t t = 0; t < weights.size(); ++t) {
      data->SetTargetName(t, names[t % 4]);
      for (std::uint32_t v = 0; v < vertices; ++v)
        data->GetTargetVerts(t)[v] = NiPoint3(static_cast<float>(t), static_cast<float>(v), 0.0f);
    }
    morpher->SetMorphData(data);
    for (std::uint32_t t = 0; t < weights.size(); ++t) {
      morpher->SetWeight(t, weights[t]);
      morpher->SetInterpolator(new NiFloatInterpolator(weights[t]), static_cast<std::uint16_t>(t));
    }
    morpher->SetFrequency(2.0f);
    morpher->SetTarget(mesh);
  }
};

// A legacy triangle shape of the points and triangle list.
NiPointer<NiTriShape> LegacyShape(const std::vector<NiPoint3>& points,
                                  const std::vector<std::uint16_t>& list) {
  NiPointer<NiTriShapeData> data = new NiTriShapeData;
  data->SetData(static_cast<std::uint16_t>(points.size()), points.data(), nullptr, nullptr, nullptr, 0, 0);
  data->SetTriangles(static_cast<std::uint16_t>(list.size() / 3), list.data());
  NiPointer<NiTriShape> shape = new NiTriShape;
  shape->SetModelData(data);
  return shape;
}

// A weights controller record with `targets` targets and no interpolators
// or names.
scenetools::Bytes WeightsControllerFile(std::uint32_t targets) {
  scenetools::RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t controllerClass = writer.AddClass("NiMorphWeightsController");
  scenetools::Bytes record;
  writer.I32(record, -1);  // next controller
  writer.U16(record, 0x004C);
  for (float f : {1.0f, 0.0f, 0.0f, 1.0f}) writer.F32(record, f);
  writer.I32(record, -1);  // target
  writer.U32(record, targets);
  writer.U32(record, 0);
  writer.U32(record, 0);
  writer.AddTopLevel(writer.AddObject(controllerClass, record));
  return writer.Build();
}

TEST(MorphWeightsController, TargetCountsBeyondSixteenBitsAreRefused) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(WeightsControllerFile(0xFFFF));
  ASSERT_EQ(loaded.size(), 1u);
  auto* controller = NiDynamicCast<NiMorphWeightsController>(loaded[0].Get());
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetTargetCount(), 0xFFFFu);
  EXPECT_TRUE(SceneBuilder::Load(WeightsControllerFile(0x10000)).empty());
}

TEST(GeomMorpherController, OlderFilesConvertIntoStreamsModifierAndWeightsController) {
  const std::vector<float> weights{0.5f, 0.0f, 0.0f, 1.0f};
  LegacyMorph legacy(weights, 3);
  OlderVersionStream stream(NiObjectStream::MakeVersion(20, 3, 0, 9));
  stream.SetFileVersion(NiObjectStream::MakeVersion(20, 3, 0, 9));
  NiObjectStream::TopLevelArray top;
  top.Add(legacy.mesh);
  NiGeomMorpherController::ConvertAfterLoad(stream, top);

  NiMesh* mesh = legacy.mesh;
  for (std::uint32_t t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    const std::vector<float> target = ReadFloats(mesh, "MORPH_POSITION", t);
    ASSERT_EQ(target.size(), 9u);
    EXPECT_EQ(target[0], static_cast<float>(t));
    EXPECT_EQ(target[4], 1.0f);
  }
  EXPECT_EQ(mesh->FindStreamRef(NiFixedString("MORPH_POSITION"), 4), nullptr);
  EXPECT_EQ(ReadFloats(mesh, "MORPHWEIGHTS", 0), weights);
  ASSERT_GE(mesh->GetModifierCount(), 1u);
  auto* modifier = NiDynamicCast<NiMorphMeshModifier>(mesh->GetModifierAt(0));
  ASSERT_NE(modifier, nullptr);
  EXPECT_EQ(modifier->GetTargetCount(), 4);
  EXPECT_STREQ(modifier->GetElementSemantic(0).GetText(), "POSITION");
  auto* controller = NiDynamicCast<NiMorphWeightsController>(mesh->GetControllers());
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetNext(), nullptr);  // the morpher is gone
  EXPECT_EQ(controller->GetTarget(), mesh);
  EXPECT_EQ(controller->GetFrequency(), 2.0f);
  EXPECT_STREQ(controller->GetInterpolatorID(1), "Smile");
  EXPECT_EQ(controller->GetInterpolator(3), legacy.morpher->GetInterpolator(3));
  EXPECT_EQ(legacy.morpher->GetTarget(), nullptr);
}

TEST(GeomMorpherController, ConversionMarksSkinnedMeshesAndBoundsEveryTarget) {
  for (const bool software : {false, true}) {
    SCOPED_TRACE(software);
    LegacyMorph legacy({0.5f, 0.0f, 0.0f, 1.0f}, 3);
    NiPointer<NiSkinningMeshModifier> skin = new NiSkinningMeshModifier(1);
    skin->SetSoftwareSkinned(software);
    ASSERT_TRUE(legacy.mesh->AddModifier(skin, false));
    OlderVersionStream stream(NiObjectStream::MakeVersion(20, 3, 0, 9));
    stream.SetFileVersion(NiObjectStream::MakeVersion(20, 3, 0, 9));
    NiObjectStream::TopLevelArray top;
    top.Add(legacy.mesh);
    NiGeomMorpherController::ConvertAfterLoad(stream, top);
    auto* morph = NiDynamicCast<NiMorphMeshModifier>(legacy.mesh->GetModifierAt(0));
    ASSERT_NE(morph, nullptr);
    EXPECT_NE(morph->GetFlags() & NiMorphMeshModifier::SKINNED, 0);
    EXPECT_EQ((morph->GetFlags() & NiMorphMeshModifier::EARLY) != 0, software);
    EXPECT_STREQ(morph->GetElementSemantic(0).GetText(), "POSITION_BP");
    EXPECT_NE(legacy.mesh->FindStreamRef(NiFixedString("MORPH_POSITION_BP"), 3), nullptr);
    EXPECT_EQ(legacy.mesh->GetModifierAt(1), skin.Get());
    // Target 3 reaches x = 3, beyond every vertex of the rest pose.
    const NiSphereBound& bound = legacy.mesh->GetModelBound();
    EXPECT_GE(bound.m_kCenter.x + bound.m_fRadius, 3.0f - 1e-4f);
  }
}

TEST(GeomMorpherController, ALegacyShapesMorpherReachesItsConvertedMesh) {
  NiPointer<NiTriShape> shape = LegacyShape({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  LegacyMorph legacy({0.5f, 1.0f}, 3);
  legacy.morpher->SetTarget(shape);

  NiObjectStream stream;
  stream.SetFileVersion(NiObjectStream::MakeVersion(20, 3, 0, 9));
  stream.AddTopLevelObject(shape);
  // The passes in the order the libraries register them: geometry first;
  // with the conversion switch off neither changes anything.
  NiLegacyGeometryConverter::SetConversionSwitch(false);
  NiLegacyGeometryConverter::ConvertScene(stream, stream.GetTopLevelObjects());
  NiGeomMorpherController::ConvertAfterLoad(stream, stream.GetTopLevelObjects());
  NiLegacyGeometryConverter::SetConversionSwitch(true);
  EXPECT_EQ(stream.GetTopLevelObjectAt(0), static_cast<NiObject*>(shape));
  EXPECT_EQ(shape->GetControllers(), legacy.morpher.Get());
  NiLegacyGeometryConverter::ConvertScene(stream, stream.GetTopLevelObjects());
  NiGeomMorpherController::ConvertAfterLoad(stream, stream.GetTopLevelObjects());
  NiMeshPtr mesh = NiDynamicCast<NiMesh>(stream.GetTopLevelObjectAt(0));
  stream.RemoveAllTopLevelObjects();
  ASSERT_NE(mesh, nullptr);
  EXPECT_NE(NiDynamicCast<NiMorphMeshModifier>(mesh->GetModifierAt(0)), nullptr);
  EXPECT_NE(NiDynamicCast<NiMorphWeightsController>(mesh->GetControllers()), nullptr);
  EXPECT_NE(mesh->FindStreamRef(NiFixedString("MORPH_POSITION"), 1), nullptr);
}

TEST(GeomMorpherController, APartitionedSkinsTargetsFollowItsVertexMaps) {
  // A four-vertex shape skinned to one bone through two partitions whose
  // vertex maps are (3, 1) and (0, 2, 1); two targets, target t moving
  // vertex v to (t, v, 0).
  NiPointer<NiNode> root = new NiNode;
  NiPointer<NiNode> bone = new NiNode;
  root->AttachChild(bone);
  NiPointer<NiSkinData> skinData = new NiSkinData;
  skinData->SetBoneCount(1);
  NiPointer<NiSkinPartition> partition = new NiSkinPartition;
  ASSERT_TRUE(partition->SetPartitionCount(2));
  const std::vector<std::vector<std::uint16_t>> maps{{3, 1}, {0, 2, 1}};
  for (std::uint32_t p = 0; p < 2; ++p) {
    NiSkinPartition::Partition& part = partition->GetPartitions()[p];
    const auto vertices = static_cast<std::uint16_t>(maps[p].size());
    ASSERT_TRUE(part.Create(vertices, 1, 1, 1));
    std::copy(maps[p].begin(), maps[p].end(), part.m_pusVertexMap);
    for (std::uint16_t i = 0; i < 3; ++i) part.m_pusTriList[i] = static_cast<std::uint16_t>(i % vertices);
  }
  NiAVObject* bones[1] = {bone};
  NiPointer<NiSkinInstance> skin = new NiSkinInstance(skinData, root, bones);
  skin->SetSkinPartition(partition);
  NiPointer<NiTriShape> shape = LegacyShape({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3});
  shape->SetSkinInstance(skin);
  root->AttachChild(shape);
  LegacyMorph legacy({0.25f, 0.75f}, 4);
  legacy.morpher->SetTarget(shape);

  NiObjectStream stream;
  stream.SetFileVersion(NiObjectStream::MakeVersion(20, 3, 0, 9));
  stream.AddTopLevelObject(root);
  NiLegacyGeometryConverter::ConvertScene(stream, stream.GetTopLevelObjects());
  NiGeomMorpherController::ConvertAfterLoad(stream, stream.GetTopLevelObjects());
  NiMeshPtr mesh = NiDynamicCast<NiMesh>(root->GetAt(1));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(NiLegacyGeometryConverter::FindLegacyPartition(stream, mesh), partition.Get());
  NiLegacyGeometryConverter::FinishScene(stream, stream.GetTopLevelObjects());
  EXPECT_EQ(NiLegacyGeometryConverter::FindLegacyPartition(stream, mesh), nullptr);
  stream.RemoveAllTopLevelObjects();

  // The skinned mesh morphs its bind pose, five vertices long.
  EXPECT_EQ(mesh->FindStreamRef(NiFixedString("MORPH_POSITION"), 0), nullptr);
  const std::vector<std::uint16_t> order{3, 1, 0, 2, 1};
  for (std::uint32_t t = 0; t < 2; ++t) {
    SCOPED_TRACE(t);
    const std::vector<float> target = ReadFloats(mesh, "MORPH_POSITION_BP", t);
    ASSERT_EQ(target.size(), 15u);
    for (std::size_t v = 0; v < order.size(); ++v) {
      EXPECT_EQ(target[v * 3], static_cast<float>(t));
      EXPECT_EQ(target[v * 3 + 1], static_cast<float>(order[v]));
    }
    const NiDataStreamRef* ref = mesh->FindStreamRef(NiFixedString("MORPH_POSITION_BP"), t);
    ASSERT_NE(ref, nullptr);
    const NiDataStream::Region* first = ref->GetRegionForSubmesh(0);
    const NiDataStream::Region* second = ref->GetRegionForSubmesh(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_uiStartIndex, 0u);
    EXPECT_EQ(first->m_uiRange, 2u);
    EXPECT_EQ(second->m_uiStartIndex, 2u);
    EXPECT_EQ(second->m_uiRange, 3u);
  }
  EXPECT_EQ(ReadFloats(mesh, "MORPHWEIGHTS", 0), (std::vector<float>{0.25f, 0.75f}));
  auto* morph = NiDynamicCast<NiMorphMeshModifier>(mesh->GetModifierAt(0));
  ASSERT_NE(morph, nullptr);
  EXPECT_STREQ(morph->GetElementSemantic(0).GetText(), "POSITION_BP");
  EXPECT_NE(morph->GetFlags() & NiMorphMeshModifier::SKINNED, 0);
  EXPECT_EQ(morph->GetFlags() & NiMorphMeshModifier::EARLY, 0);  // hardware skinning
  EXPECT_NE(NiDynamicCast<NiMorphWeightsController>(mesh->GetControllers()), nullptr);

  // Every partition morphs, each from its own region of the targets: the
  // blend of weights 0.25 and 0.75 puts vertex v at (0.75, v, 0).
  ASSERT_TRUE(mesh->IsModifierAttached(0));
  morph->SetNeedsUpdate();
  NiFloodgateBatchMap table;
  const std::vector<NiSyncPoint>& submit = morph->GetSubmitPoints();
  const std::vector<NiSyncPoint>& complete = morph->GetCompletePoints();
  ASSERT_FALSE(submit.empty());
  ASSERT_FALSE(complete.empty());
  ASSERT_TRUE(morph->SubmitWork(mesh, {submit[0], SyncAny}, &table));
  table.SubmitAll(static_cast<std::uint32_t>(submit[0]) << 16 | complete[0]);
  morph->CompleteWork(mesh, {submit[0], complete[0]});
  const std::vector<float> blended = ReadFloats(mesh, "POSITION_BP", 0);
  ASSERT_EQ(blended.size(), order.size() * 3);
  for (std::size_t v = 0; v < order.size(); ++v) {
    SCOPED_TRACE(v);
    EXPECT_FLOAT_EQ(blended[v * 3], 0.75f);
    EXPECT_FLOAT_EQ(blended[v * 3 + 1], static_cast<float>(order[v]));
  }
}

TEST(GeomMorpherController, CurrentFilesAreNotConverted) {
  LegacyMorph legacy({0.5f, 0.0f, 0.0f, 1.0f}, 3);
  OlderVersionStream stream(NiObjectStream::MakeVersion(20, 3, 0, 10));
  stream.SetFileVersion(NiObjectStream::MakeVersion(20, 3, 0, 10));
  NiObjectStream::TopLevelArray top;
  top.Add(legacy.mesh);
  NiGeomMorpherController::ConvertAfterLoad(stream, top);
  EXPECT_EQ(legacy.mesh->GetControllers(), legacy.morpher.Get());
  EXPECT_EQ(legacy.mesh->FindStreamRef(NiFixedString("MORPHWEIGHTS"), 0), nullptr);
  EXPECT_EQ(legacy.mesh->GetModifierCount(), 0u);
  // The morpher itself animates nothing and has no pose or blend values.
  legacy.morpher->Update(1.0f);
  EXPECT_EQ(legacy.morpher->CreatePoseInterpolator(0), nullptr);
  EXPECT_EQ(legacy.morpher->GetInterpolatorIndex("smile"), 1);
  EXPECT_EQ(legacy.morpher->GetInterpolatorCount(), 4);
}

TEST(GeomMorpherController, StoredFormLoadsEntriesOfInterpolatorAndWeight) {
  NiMorphDataPtr data = new NiMorphData;
  data->SetTargets(2, 1, true);
  data->SetTargetName(0, "Base");
  data->SetTargetName(1, "Smile");
  NiPointer<StoredGeomMorpher> stored = new StoredGeomMorpher;
  stored->SetMorphData(data);
  stored->SetAlwaysUpdate(true);
  stored->SetInterpolator(new NiFloatInterpolator(0.5f), 1);
  stored->SetWeight(0, 0.25f);
  stored->SetWeight(1, 0.75f);
  {
    // Current layout: entries of (interpolator, weight).
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({stored}));
    ASSERT_EQ(loaded.size(), 1u);
    auto* morpher = NiDynamicCast<NiGeomMorpherController>(loaded[0].Get());
    ASSERT_NE(morpher, nullptr);
    EXPECT_TRUE(morpher->GetAlwaysUpdate());
    ASSERT_EQ(morpher->GetEntryCount(), 2u);
    EXPECT_EQ(morpher->GetInterpolator(0), nullptr);
    ASSERT_NE(morpher->GetInterpolator(1), nullptr);
    EXPECT_EQ(morpher->GetWeight(1), 0.75f);
  }
}

TEST(GeomMorpherController, NormalSharingGroupsBitwiseEqualVertices) {
  NiMeshPtr mesh = new NiMesh;
  // Vertices 0, 2 and 3 share position and normal; 1 stands alone.
  const float positions[12] = {1, 0, 0, 2, 0, 0, 1, 0, 0, 1, 0, 0};
  const float normals[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
  mesh->AddNewStream(NiFixedString("POSITION"), 0, NiDataStream::F_FLOAT32_3, 4, kMutable,
                     NiDataStream::USAGE_VERTEX, positions);
  EXPECT_FALSE(
      NiGeomMorpherController::BuildNormalSharing(mesh, NiFixedString("POSITION"), NiFixedString("NORMAL")));
  EXPECT_EQ(mesh->FindStreamRef(NiFixedString("NORMALSHAREINDEX"), 0), nullptr);
  mesh->AddNewStream(NiFixedString("NORMAL"), 0, NiDataStream::F_FLOAT32_3, 4, kMutable,
                     NiDataStream::USAGE_VERTEX, normals);
  ASSERT_TRUE(
      NiGeomMorpherController::BuildNormalSharing(mesh, NiFixedString("POSITION"), NiFixedString("NORMAL")));
  const std::vector<float> index = ReadFloats(mesh, "NORMALSHAREINDEX", 0);
  const std::vector<float> group = ReadFloats(mesh, "NORMALSHAREGROUP", 0);
  auto words = [](const std::vector<float>& f) {
    std::vector<std::uint32_t> w(f.size());
    std::memcpy(w.data(), f.data(), f.size() * sizeof(float));
    return w;
  };
  // Group list: the sub-mesh's empty group, then [3, 0, 2, 3].
  EXPECT_EQ(words(group), (std::vector<std::uint32_t>{0, 3, 0, 2, 3}));
  EXPECT_EQ(words(index), (std::vector<std::uint32_t>{1, 0, 1, 1}));
}

}  // namespace
