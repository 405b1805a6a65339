// Legacy geometry data, particle data, shader description records, the
// screen-filling view and the common semantic names.
#include <gtest/gtest.h>

#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/geometry/NiParticlesData.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/object/NiObjectGroup.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiScreenFillingRenderView.h"
#include "engine/main/shader/NiShaderLibraryDesc.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

// Triangle data as the shape classes use it.
class TestTriData : public NiTriBasedGeomData {
  NiDeclareType

      public : static NiObject*
               Create(const char**, std::uint32_t) {
    return new TestTriData;
  }
};
NiImplementType(TestTriData, NiTriBasedGeomData);

class LegacyGeometry : public ::testing::Test {
 protected:
  LegacyGeometry() { NiObjectStream::RegisterLoader("TestTriData", &TestTriData::Create); }
  ~LegacyGeometry() override { NiObjectStream::UnregisterLoader("TestTriData"); }
};

// The NiGeometryData part of a record of `version`.
void GeometryPart(RawNifWriter& w, Bytes& r, std::uint16_t vertices, std::uint16_t dataFlags, bool normals,
                  std::uint32_t groupId = 0) {
  if (w.GetVersion() >= NiObjectStream::MakeVersion(10, 1, 0, 114)) w.U32(r, groupId);
  w.U16(r, vertices);
  w.U8(r, 1);  // keep
  w.U8(r, 2);  // compress
  w.U8(r, 1);
  for (std::uint16_t i = 0; i < vertices; ++i) {
    w.F32(r, i);
    w.F32(r, 0);
    w.F32(r, 0);
  }
  w.U16(r, dataFlags);
  w.U8(r, normals ? 1 : 0);
  const std::uint32_t normalCount = (dataFlags & 0xF000) != 0 ? 3u * vertices : vertices;
  for (std::uint32_t i = 0; normals && i < normalCount; ++i) {
    w.F32(r, 0);
    w.F32(r, 0);
    w.F32(r, 1);
  }
  for (float value : {0.5f, 0.0f, 0.0f, 1.0f}) w.F32(r, value);
  w.U8(r, 0);  // no colours
  for (std::uint32_t i = 0; i < vertices * (dataFlags & 0x3Fu); ++i) {
    w.F32(r, 0.25f);
    w.F32(r, 0.75f);
  }
  w.U16(r, 0xF123);
  if (w.GetVersion() >= NiObjectStream::MakeVersion(10, 3, 0, 7)) w.I32(r, -1);
}

TEST_F(LegacyGeometry, GeometryDataSavesLoadsAndComparesItsArrays) {
  NiPointer<TestTriData> data = new TestTriData;
  const NiPoint3 vertices[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  NiPoint3 normals[9];
  for (NiPoint3& normal : normals) normal = NiPoint3(0, 0, 1);
  const NiColorA colors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  const NiPoint2 uvs[6] = {{0, 0}, {1, 0}, {0, 1}, {0.5f, 0}, {1, 1}, {0, 0.5f}};
  data->SetData(3, vertices, normals, colors, uvs, 2, 1);
  data->SetTriangleCount(1);
  // Normal method 1 keeps three points per vertex: 36 bytes each.
  EXPECT_EQ(data->GetMemorySize(), 3u * 12 + 3u * 36 + 3u * 16 + 3u * 8 * 2);
  EXPECT_EQ(data->GetTextureSet(1), data->GetTextures() + 3);
  EXPECT_EQ(data->GetTextureSet(2), nullptr);

  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({data}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<TestTriData>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_EQ(copy->GetNormalMethod(), 1);
  EXPECT_EQ(copy->GetTriangleCount(), 1);
  EXPECT_EQ(copy->GetActiveTriangleCount(), 1);
  EXPECT_EQ(copy->GetTextureSet(1)[2], NiPoint2(0, 0.5f));
  NiPointer<TestTriData> other = new TestTriData;
  other->SetData(3, vertices, nullptr, colors, uvs, 2, 0);
  other->SetTriangleCount(1);
  EXPECT_FALSE(data->IsEqualTo(other));
}

TEST_F(LegacyGeometry, ArraysComeFromTheFilesMemoryGroup) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  writer.AddGroup(3 * 12 + 3 * 12 + 3 * 8);
  Bytes record;
  GeometryPart(writer, record, 3, 0x0001, true, 1);
  writer.U16(record, 1);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("TestTriData"), record));
  NiObjectGroup* group = nullptr;
  NiObjectPtr kept;
  {
    NiObjectStream stream;
    const Bytes file = writer.Build();
    ASSERT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
    kept = stream.GetTopLevelObjectAt(0);
    auto* data = static_cast<TestTriData*>(kept.Get());
    group = data->GetGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetFreeBytes(), 0u);  // three arrays carved out of it
    const auto* block = static_cast<const std::uint8_t*>(group->GetBlock());
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(data->GetVertices()), block);
    EXPECT_EQ(data->GetVertices()[2], NiPoint3(2, 0, 0));
    EXPECT_EQ(data->GetTextures()[0], NiPoint2(0.25f, 0.75f));
    EXPECT_EQ(data->GetConsistency(), 0xF000);
    // The saved file names the same group with the same size.
    std::vector<NiObjectPtr> again = SceneBuilder::Load(SceneBuilder::Save({data}));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(data->IsEqualTo(again[0]));
    EXPECT_NE(static_cast<TestTriData*>(again[0].Get())->GetGroup(), nullptr);
  }
  // The object outlives the stream and keeps its group.
  EXPECT_EQ(static_cast<TestTriData*>(kept.Get())->GetVertices()[1], NiPoint3(1, 0, 0));
}

TEST_F(LegacyGeometry, OlderFilesLackTheGroupAndTheAdditionalData) {
  RawNifWriter writer(NiObjectStream::MakeVersion(10, 1, 0, 114));
  Bytes record;
  GeometryPart(writer, record, 2, 0, false);
  writer.U16(record, 0);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("TestTriData"), record));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = static_cast<TestTriData*>(loaded[0].Get());
  EXPECT_EQ(data->GetVertexCount(), 2);
  EXPECT_EQ(data->GetGroup(), nullptr);
  EXPECT_EQ(data->GetNormals(), nullptr);
  EXPECT_EQ(data->GetKeepFlags(), 1);
  EXPECT_EQ(data->GetCompressFlags(), 2);
}

TEST_F(LegacyGeometry, ParticlesWithoutRadiiGetOnes) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  GeometryPart(writer, record, 3, 0, false);
  writer.U8(record, 0);  // no radii
  writer.U16(record, 2);
  writer.U8(record, 1);  // sizes
  for (float size : {2.0f, 3.0f, 4.0f}) writer.F32(record, size);
  writer.U8(record, 0);  // no rotations
  writer.U8(record, 0);
  writer.U8(record, 0);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiParticlesData"), record));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* particles = NiDynamicCast<NiParticlesData>(loaded[0].Get());
  ASSERT_NE(particles, nullptr);
  ASSERT_NE(particles->GetRadii(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(particles->GetRadii()[i], 1.0f);
  EXPECT_EQ(particles->GetSizes()[2], 4.0f);
  EXPECT_EQ(particles->GetActiveParticleCount(), 2);
  NiPointer<NiParticlesData> fresh = new NiParticlesData;
  EXPECT_EQ(fresh->GetConsistency(), 0x8000);
}

TEST_F(LegacyGeometry, OldParticleRotationsBecomeAnglesAndAxes) {
  RawNifWriter writer(NiObjectStream::MakeVersion(10, 2, 0, 0));
  Bytes record;
  GeometryPart(writer, record, 1, 0, false);
  writer.U8(record, 1);
  writer.F32(record, 0.5f);
  writer.U16(record, 1);
  writer.U8(record, 0);
  writer.U8(record, 1);  // rotations as quaternions
  NiQuaternion q;
  q.FromAngleAxis(1.0f, NiPoint3(0, 1, 0));
  for (float value : {q.m_fW, q.m_fX, q.m_fY, q.m_fZ}) writer.F32(record, value);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiParticlesData"), record));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* particles = static_cast<NiParticlesData*>(loaded[0].Get());
  EXPECT_EQ(particles->GetRotations(), nullptr);
  ASSERT_NE(particles->GetRotationAngles(), nullptr);
  EXPECT_NEAR(particles->GetRotationAngles()[0], 1.0f, 1e-5f);
  EXPECT_NEAR(particles->GetRotationAxes()[0].y, 1.0f, 1e-5f);
  // Saved in the current form and read back equal.
  std::vector<NiObjectPtr> again = SceneBuilder::Load(SceneBuilder::Save({particles}));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(particles->IsEqualTo(again[0]));
}

TEST_F(LegacyGeometry, DamagedGeometryCountsAreRefused) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.U32(record, 0);
  writer.U16(record, 0xFFFF);  // vertices that the file does not hold
  writer.U8(record, 0);
  writer.U8(record, 0);
  writer.U8(record, 1);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("TestTriData"), record));
  std::uint32_t error = 0;
  EXPECT_TRUE(SceneBuilder::Load(writer.Build(), &error).empty());
  EXPECT_EQ(error, 7u);
}

TEST(ShaderDescriptions, RangesGrowFromTheirFirstValue) {
  NiPointer<NiShaderRequirementDesc> requirement = new NiShaderRequirementDesc;
  EXPECT_GT(requirement->GetMinRange1(), requirement->GetMaxRange1());
  requirement->AddToRange1(3);
  requirement->AddToRange1(1);
  EXPECT_EQ(requirement->GetMinRange1(), 1u);
  EXPECT_EQ(requirement->GetMaxRange1(), 3u);
  requirement->AddToRange4(7);
  EXPECT_EQ(requirement->GetMinRange4(), 7u);
  EXPECT_EQ(requirement->GetMaxRange4(), 7u);
  requirement->SetFlag5(true);
  requirement->SetFlags(0x100);
  EXPECT_TRUE(requirement->HasFlag5());
  EXPECT_EQ(requirement->GetFlags(), 0x120u);
  requirement->ClearFlags(0x20);
  EXPECT_FALSE(requirement->HasFlag5());
  EXPECT_EQ(requirement->GetValueC(), 0xFFFF);

  requirement->SetName("Lighting");
  EXPECT_STREQ(requirement->GetName(), "Lighting");
  requirement->SetName("");
  EXPECT_EQ(requirement->GetName(), nullptr);
  requirement->SetDescription("per-pixel");
  EXPECT_STREQ(requirement->GetDescription(), "per-pixel");

  NiPointer<NiShaderLibraryDesc> library = new NiShaderLibraryDesc;
  EXPECT_FALSE(library->AddShaderDesc(nullptr));
  EXPECT_EQ(library->GetShaderDescCount(), 0);
  EXPECT_TRUE(library->AddShaderDesc(requirement));
  EXPECT_EQ(requirement->GetRefCount(), 2u);
  EXPECT_EQ(library->GetShaderDescAt(0), requirement);
  EXPECT_EQ(library->GetShaderDescAt(1), nullptr);
}

class FrameRenderer : public NiRenderer {
 public:
  void Enter(FrameState state, bool targetActive) {
    SetFrameState(state);
    SetRenderTargetGroupActive(targetActive);
  }
  void Do_SetScreenSpaceCameraData(const NiRect<float>& viewport) override {
    ++m_iCalls;
    m_kLast = viewport;
  }
  int m_iCalls = 0;
  NiRect<float> m_kLast;
};

class QuadView : public NiScreenFillingRenderView {
 public:
  void CalculatePVGeometry() override {}
};

TEST(ScreenFillingView, CameraDataPassesOnlyInsideAFrame) {
  NiPointer<FrameRenderer> renderer = new FrameRenderer;
  NiPointer<QuadView> view = new QuadView;
  EXPECT_TRUE(view->GetName().Equals("Render View"));
  const NiRect<float> viewport(0, 1, 1, 0);
  struct Case {
    NiRenderer::FrameState state;
    bool targetActive;
    bool passes;
  };
  const Case cases[] = {
      {NiRenderer::FRAMESTATE_OUTSIDE_FRAME, true, false},
      {NiRenderer::FRAMESTATE_INSIDE_FRAME, false, false},
      {NiRenderer::FRAMESTATE_INSIDE_FRAME, true, true},
      {NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME, true, true},
      {NiRenderer::FRAMESTATE_WAITING_FOR_DISPLAY, true, false},
      {NiRenderer::FRAMESTATE_INTERNAL_FRAME, false, true},
  };
  for (const Case& c : cases) {
    renderer->Enter(c.state, c.targetActive);
    const int before = renderer->m_iCalls;
    view->SetCameraData(viewport);
    EXPECT_EQ(renderer->m_iCalls - before, c.passes ? 1 : 0) << c.state << c.targetActive;
  }
  EXPECT_EQ(renderer->m_kLast, viewport);
}

TEST(CommonSemantics, TheTableHoldsTheSharedNames) {
  EXPECT_TRUE(NiCommonSemantics::POSITION().Equals("POSITION"));
  EXPECT_TRUE(NiCommonSemantics::NORMAL().Equals("NORMAL"));
  EXPECT_TRUE(NiCommonSemantics::TEXCOORD().Equals("TEXCOORD"));
  EXPECT_TRUE(NiCommonSemantics::GetString(29).Equals("DISPLAYLIST"));
  EXPECT_FALSE(NiCommonSemantics::GetString(0).Exists());
  EXPECT_FALSE(NiCommonSemantics::GetString(19).Exists());
  EXPECT_FALSE(NiCommonSemantics::GetString(30).Exists());
  EXPECT_EQ(NiCommonSemantics::POSITION().GetText(), NiFixedString("POSITION").GetText());
}

}  // namespace
}  // namespace enginetest
