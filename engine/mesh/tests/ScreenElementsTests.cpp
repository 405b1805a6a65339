// Screen elements: handles, growth, packing on removal, rectangles,
// texture coordinates, colours and their scene-file record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiMeshScreenElements.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"

namespace {

NiMeshScreenElementsPtr Screen(std::int32_t maxVertices = 4, std::int32_t vertexGrowBy = 1,
                               bool bgra = false) {
  return new NiMeshScreenElements(
      true, true, 1, 1, 1, maxVertices, vertexGrowBy, 2, 1,
      NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ | NiDataStream::ACCESS_CPU_WRITE_MUTABLE,
      bgra);
}

std::vector<std::uint16_t> Indices(NiMeshScreenElements& screen, std::int32_t handle) {
  std::vector<std::uint16_t> indices(3u * screen.GetNumTriangles(handle));
  EXPECT_TRUE(screen.GetIndices(handle, indices.data(), static_cast<std::uint32_t>(indices.size())));
  return indices;
}

TEST(ScreenElements, RemovingTheMiddleQuadPacksTheThird) {
  NiMeshScreenElementsPtr screen = Screen();
  const std::int32_t a = screen->Insert(4);
  const std::int32_t b = screen->Insert(4);
  const std::int32_t c = screen->Insert(4);
  ASSERT_EQ((std::vector<std::int32_t>{a, b, c}), (std::vector<std::int32_t>{0, 1, 2}));
  ASSERT_TRUE(screen->SetRectangle(c, 0.5f, 0.25f, 0.125f, 0.5f));
  ASSERT_TRUE(screen->SetColor(c, NiColorA(0.25f, 0.5f, 0.75f, 1.0f)));
  EXPECT_EQ(Indices(*screen, c), (std::vector<std::uint16_t>{8, 9, 10, 8, 10, 11}));
  const NiMeshScreenElements::Polygon before = *screen->GetPolygon(c);

  ASSERT_TRUE(screen->Remove(b));
  EXPECT_FALSE(screen->IsValid(b));
  ASSERT_TRUE(screen->IsValid(c));
  const NiMeshScreenElements::Polygon after = *screen->GetPolygon(c);
  EXPECT_EQ(after.m_usVOffset, before.m_usVOffset - 4);
  EXPECT_EQ(after.m_usIOffset, before.m_usIOffset - 6);
  EXPECT_EQ(Indices(*screen, c), (std::vector<std::uint16_t>{4, 5, 6, 4, 6, 7}));
  float left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(screen->GetRectangle(c, left, top, width, height));
  EXPECT_EQ((std::vector<float>{left, top, width, height}), (std::vector<float>{0.5f, 0.25f, 0.125f, 0.5f}));
  NiColorA color;
  ASSERT_TRUE(screen->GetVertexColor(c, 3, color));
  EXPECT_EQ(color.b, 0.75f);
  EXPECT_EQ(screen->GetVertexCountInUse(), 8u);
  EXPECT_EQ(screen->GetIndexCountInUse(), 12u);
  EXPECT_EQ(screen->GetCachedPrimitiveCount(), 4);
  EXPECT_FALSE(screen->Remove(b));
  EXPECT_FALSE(screen->Remove(-1));
  EXPECT_FALSE(screen->Remove(100));
}

TEST(ScreenElements, ColoursAreStoredInTheirFormat) {
  NiMeshScreenElementsPtr bgra = Screen(4, 1, true);
  ASSERT_EQ(bgra->GetColorFormat(), NiDataStream::F_NORMUINT8_4_BGRA);
  const std::int32_t handle = bgra->Insert(4);
  ASSERT_TRUE(bgra->SetVertexColor(handle, 0, NiColorA(1.0f, 0.5f, 0.0f, 1.0f)));
  NiDataStream* stream =
      bgra->FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_COLOR), 0)->GetDataStream();
  const auto* bytes = static_cast<const std::uint8_t*>(stream->Lock(1));
  EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3]}), (std::vector<int>{0, 127, 255, 255}));
  stream->Unlock(1);
  NiColorA back;
  ASSERT_TRUE(bgra->GetVertexColor(handle, 0, back));
  EXPECT_FLOAT_EQ(back.g, 127.0f / 255.0f);
  EXPECT_FALSE(bgra->SetVertexColor(handle, 4, NiColorA()));
  // Values outside 0..1 stay in the byte range.
  ASSERT_TRUE(bgra->SetVertexColor(handle, 1, NiColorA(2.0f, -1.0f, 0.5f, 1.0f)));
  ASSERT_TRUE(bgra->GetVertexColor(handle, 1, back));
  EXPECT_EQ(back.r, 1.0f);
  EXPECT_EQ(back.g, 0.0f);

  NiMeshScreenElementsPtr floats = Screen();
  EXPECT_EQ(floats->GetColorFormat(), NiDataStream::F_FLOAT32_4);
  const std::int32_t quad = floats->Insert(4);
  ASSERT_TRUE(floats->SetColor(quad, NiColorA(1.0f, 0.5f, 0.0f, 1.0f)));
  std::vector<NiColorA> colors(4);
  ASSERT_TRUE(floats->GetColors(quad, colors.data()));
  EXPECT_EQ(colors[3].g, 0.5f);

  NiMeshScreenElementsPtr plain = new NiMeshScreenElements(false, false, 0);
  EXPECT_FALSE(plain->SetColor(plain->Insert(4), NiColorA()));
}

TEST(ScreenElements, VertexCapacityGrowsInSteps) {
  struct Case {
    std::int32_t step;
    std::uint16_t capacity;
  } cases[] = {{1, 9}, {4, 12}};
  for (const Case& c : cases) {
    NiMeshScreenElementsPtr screen = Screen(4, c.step);
    ASSERT_GE(screen->Insert(4), 0);
    ASSERT_GE(screen->Insert(4), 0);
    EXPECT_EQ(screen->GetMaxVQuantity(), c.capacity) << c.step;
    NiDataStream* positions = screen->FindStreamRef(NiCommonSemantics::POSITION(), 0)->GetDataStream();
    EXPECT_EQ(positions->GetCount(), c.capacity);
    EXPECT_EQ(screen->GetMaxPQuantity(), 2u);
  }
}

TEST(ScreenElements, FansAndRectangleOnlyOperations) {
  NiMeshScreenElementsPtr screen = Screen();
  const std::int32_t fan = screen->Insert(5);
  ASSERT_GE(fan, 0);
  EXPECT_EQ(screen->GetNumTriangles(fan), 3u);
  EXPECT_EQ(Indices(*screen, fan), (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  EXPECT_FALSE(screen->SetRectangle(fan, 0, 0, 1, 1));
  EXPECT_FALSE(screen->SetTextures(fan, 0, 0, 0, 1, 1));
  EXPECT_EQ(screen->Insert(2), -1);
  EXPECT_EQ(screen->Insert(4, 2, nullptr), -1);
  const std::uint16_t list[6] = {0, 1, 2, 2, 1, 3};
  const std::int32_t listed = screen->Insert(4, 2, list);
  EXPECT_EQ(Indices(*screen, listed), (std::vector<std::uint16_t>{5, 6, 7, 7, 6, 8}));
  EXPECT_FALSE(screen->SetTextures(listed, 1, 0, 0, 1, 1));
  EXPECT_TRUE(screen->SetTextures(listed, 0, 0, 0, 1, 1));
}

TEST(ScreenElements, RemoveAllHandsOutTheFirstHandlesAgain) {
  NiMeshScreenElementsPtr screen = Screen();
  for (int i = 0; i < 3; ++i) screen->Insert(4);
  screen->RemoveAll();
  EXPECT_EQ(screen->GetNumPolygons(), 0u);
  EXPECT_EQ(screen->GetVertexCountInUse(), 0u);
  EXPECT_EQ(screen->GetCachedPrimitiveCount(), 0);
  EXPECT_EQ(screen->Insert(4), 0);
  EXPECT_EQ(screen->Insert(4), 1);
  EXPECT_EQ(screen->Insert(4), 2);
}

TEST(ScreenElements, BoundFollowsThePositionsInUse) {
  NiMeshScreenElementsPtr screen = Screen();
  const std::int32_t quad = screen->Insert(4);
  screen->SetRectangle(quad, 0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_TRUE(screen->IsBoundDirty());
  screen->UpdateBound();
  EXPECT_FALSE(screen->IsBoundDirty());
  EXPECT_FLOAT_EQ(screen->GetModelBound().GetCenter().x, 0.5f);
  EXPECT_NEAR(screen->GetModelBound().GetRadius(), 0.7071f, 1e-4f);
}

TEST(ScreenElements, LockAllKeepsWritesAcrossGrowth) {
  NiMeshScreenElementsPtr screen = Screen(4, 1);
  screen->LockAll(NiDataStream::LOCK_READ | NiDataStream::LOCK_WRITE);
  const std::int32_t a = screen->Insert(4);
  screen->SetRectangle(a, 0.1f, 0.2f, 0.3f, 0.4f);
  const std::int32_t b = screen->Insert(4);
  EXPECT_TRUE(screen->IsLockedAll());
  screen->SetRectangle(b, 0.5f, 0.5f, 0.5f, 0.5f);
  screen->UnlockAll();
  float left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(screen->GetRectangle(a, left, top, width, height));
  EXPECT_FLOAT_EQ(left, 0.1f);
  EXPECT_FLOAT_EQ(height, 0.4f);
}

TEST(ScreenElements, InsertRectangleInPixelsUsesTheTargetSize) {
  NiMeshScreenElementsPtr screen = Screen();
  const std::int32_t handle =
      screen->InsertRectangleInPixels(150, 200, 400, 300, 0, 0, NiColorA(1, 1, 1, 1), 800, 600);
  ASSERT_GE(handle, 0);
  float left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(screen->GetRectangle(handle, left, top, width, height));
  EXPECT_EQ((std::vector<float>{left, top, width, height}), (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f}));
}

TEST(ScreenElements, AWrittenScreenReadsBackEqual) {
  NiMeshScreenElementsPtr screen = scenetools::MeshSceneBuilder::MakeScreenQuads(3, true);
  screen->Remove(1);
  auto loaded = meshtest::RoundTrip({screen});
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiMeshScreenElements>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsEqualTo(screen));
  EXPECT_TRUE(back->HasColors());
  EXPECT_EQ(back->GetTextureSetCount(), 1u);
  EXPECT_EQ(back->GetColorFormat(), NiDataStream::F_NORMUINT8_4_BGRA);
  EXPECT_TRUE(back->IsValid(2));
  EXPECT_EQ(back->Insert(4), 1);
  NiCloneContext context;
  context.m_eNameMode = NiCloneContext::NAME_COPY;
  NiObjectPtr copy = screen->CloneWith(context);
  EXPECT_TRUE(copy->IsEqualTo(screen));
}

TEST(ScreenElements, TexturedQuadCarriesItsProperties) {
  NiMeshScreenElementsPtr quad = NiMeshScreenElements::CreateTexturedQuad(nullptr, 2);
  EXPECT_EQ(quad->GetNumPolygons(), 0u);
  EXPECT_TRUE(quad->HasColors());
  EXPECT_EQ(quad->GetTextureSetCount(), 1u);
  auto* alpha = static_cast<NiAlphaProperty*>(quad->GetProperty(NiProperty::ALPHA));
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->GetFlags(), 0x00ED);
  auto* zbuffer = static_cast<NiZBufferProperty*>(quad->GetProperty(NiProperty::ZBUFFER));
  ASSERT_NE(zbuffer, nullptr);
  EXPECT_EQ(zbuffer->GetFlags(), 0x000E);
  auto* vertexColor = static_cast<NiVertexColorProperty*>(quad->GetProperty(NiProperty::VERTEX_COLOR));
  ASSERT_NE(vertexColor, nullptr);
  EXPECT_EQ(vertexColor->GetFlags(), 0x0010);
}

}  // namespace

namespace {

TEST(ScreenElements, FilesOf20_4_0_11AndOlderKeepTheConstructedColourFormat) {
  NiMeshScreenElementsPtr screen = scenetools::MeshSceneBuilder::MakeScreenQuads(3, true);
  scenetools::Bytes file = scenetools::SceneBuilder::Save({screen});
  // The grow and quantity fields, then the stored colour format.
  std::uint8_t tail[16] = {1, 0, 3, 0, 12, 0, 4, 0, 18, 0, 6, 0};
  const std::uint32_t bgra = NiDataStream::F_NORMUINT8_4_BGRA;
  std::memcpy(tail + 12, &bgra, 4);
  std::size_t at = 0;
  for (std::size_t i = 0; i + sizeof(tail) <= file.size() && at == 0; ++i) {
    if (std::memcmp(file.data() + i, tail, sizeof(tail)) == 0) at = i;
  }
  ASSERT_NE(at, 0u);
  // An older file has no colour format field.
  file.erase(file.begin() + static_cast<std::ptrdiff_t>(at + 12),
             file.begin() + static_cast<std::ptrdiff_t>(at + 16));
  const auto lineEnd = std::find(file.begin(), file.end(), static_cast<std::uint8_t>('\n'));
  ASSERT_NE(lineEnd, file.end());
  const std::uint32_t old = NiObjectStream::MakeVersion(20, 4, 0, 11);
  std::memcpy(&*(lineEnd + 1), &old, 4);

  auto loaded = scenetools::SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiMeshScreenElements>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  // No Direct3D 9 renderer here: the constructor's choice is four floats,
  // so the stored eight-bit colours are not this screen's colours.
  EXPECT_EQ(back->GetColorFormat(), NiDataStream::F_FLOAT32_4);
  EXPECT_FALSE(back->HasColors());
  EXPECT_EQ(back->GetNumPolygons(), 3u);
}

TEST(ScreenElements, RecordsThatDoNotFitTheirStreamsAreRefused) {
  NiMeshScreenElementsPtr screen = scenetools::MeshSceneBuilder::MakeScreenQuads(3, false);
  const scenetools::Bytes file = scenetools::SceneBuilder::Save({screen});
  ASSERT_FALSE(scenetools::SceneBuilder::Load(file).empty());
  // PGrowBy 1, PQuantity 3, MaxV 12, VGrowBy 4, MaxI 18, IGrowBy 6, F_FLOAT32_4.
  const std::uint8_t tail[] = {1, 0, 3, 0, 12, 0, 4, 0, 18, 0, 6, 0, 0x38, 0x04, 0x04, 0x00};
  std::size_t at = 0;
  for (std::size_t i = 0; i + sizeof(tail) <= file.size() && at == 0; ++i) {
    if (std::memcmp(file.data() + i, tail, sizeof(tail)) == 0) at = i;
  }
  ASSERT_NE(at, 0u);
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  } cases[] = {
      {"more polygons in use than the capacity", at + 2, 4},
      {"vertex capacity beyond the streams", at + 4, 200},
      {"index capacity beyond the index stream", at + 8, 200},
      {"a growth step of 0", at + 6, 0},
      {"an unknown colour format", at + 12, 0x37},
  };
  for (const Case& c : cases) {
    scenetools::Bytes bad = file;
    bad[c.offset] = c.value;
    std::uint32_t error = 0;
    EXPECT_TRUE(scenetools::SceneBuilder::Load(bad, &error).empty()) << c.what;
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA) << c.what;
  }
}

}  // namespace
