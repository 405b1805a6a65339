// Screen-space drawing classes: screen polygons, screen textures, the
// screen-space camera, screen geometry with its element pool, and screen
// elements data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/main/geometry/NiScreenElements.h"
#include "engine/main/geometry/NiScreenElementsData.h"
#include "engine/main/geometry/NiScreenGeometry.h"
#include "engine/main/geometry/NiScreenGeometryData.h"
#include "engine/main/geometry/NiScreenPolygon.h"
#include "engine/main/geometry/NiScreenSpaceCamera.h"
#include "engine/main/geometry/NiScreenTexture.h"
#include "engine/main/geometry/ScreenElementPool.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tests/GeometryTestSupport.h"
#include "engine/main/tests/SceneTestTypes.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

template <typename T>
NiPointer<T> RoundTrip(T* object) {
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({object}));
  if (loaded.empty()) return nullptr;
  return NiDynamicCast<T>(loaded[0].Get());
}

std::vector<std::string> DebugLines(const NiObject* object) {
  NiDebugStringList strings;
  object->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& candidate : lines) {
    if (candidate == line) return true;
  }
  return false;
}

// --- Screen polygons ------------------------------------------------------------------------

class ScreenPolygons : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

TEST_F(ScreenPolygons, APolygonWithoutColoursLoadsWithoutThem) {
  NiScreenPolygonPtr polygon = new NiScreenPolygon;
  const NiPoint3 positions[3] = {{0, 0, 0}, {640, 0, 0}, {640, 480, 0.5f}};
  const NiPoint2 uvs[3] = {{0, 0}, {1, 0}, {1, 1}};
  ASSERT_TRUE(polygon->SetVertices(3, positions, uvs, nullptr));
  NiPointer<NiScreenPolygon> copy = RoundTrip(polygon.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(polygon->IsEqualTo(copy));
  EXPECT_EQ(copy->GetColors(), nullptr);
  ASSERT_NE(copy->GetTextures(), nullptr);
  EXPECT_EQ(copy->GetVertices()[2], NiPoint3(640, 480, 0.5f));
  EXPECT_EQ(copy->GetTextures()[1], NiPoint2(1, 0));
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) {
    EXPECT_EQ(copy->GetProperty(type), nullptr);
  }

  const NiColorA colors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  NiScreenPolygonPtr coloured = new NiScreenPolygon;
  coloured->SetVertices(3, positions, uvs, colors);
  EXPECT_FALSE(polygon->IsEqualTo(coloured));
  EXPECT_FALSE(coloured->IsEqualTo(polygon));
  const std::vector<std::string> lines = DebugLines(coloured);
  EXPECT_TRUE(HasLine(lines, "--- NiScreenPolygon ---"));
  EXPECT_TRUE(HasLine(lines, "m_usVertices = 3"));
}

TEST_F(ScreenPolygons, PropertiesLandInTheSlotsOfTheirTypeCodes) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  const std::uint16_t propertyClass = w.AddClass("TestProperty");
  Bytes zbuffer;
  w.ObjectNET(zbuffer, "z");
  w.I32(zbuffer, NiProperty::ZBUFFER);  // TestProperty type code
  w.U16(zbuffer, 0);                    // and flags
  Bytes record;
  w.U16(record, 1);
  w.F32(record, 5);
  w.F32(record, 6);
  w.F32(record, 7);
  w.U8(record, 0);
  w.U8(record, 0);
  w.U32(record, 3);
  w.I32(record, -1);
  w.I32(record, 1);  // the property record below
  w.I32(record, -1);
  const std::int32_t polygon = w.AddObject(w.AddClass("NiScreenPolygon"), record);
  w.AddObject(propertyClass, zbuffer);
  w.AddTopLevel(polygon);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(w.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<NiScreenPolygon>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  // Linked second, it lands in the slot of its own type code.
  NiProperty* property = copy->GetProperty(NiProperty::ZBUFFER);
  ASSERT_NE(property, nullptr);
  for (std::int32_t type = 0; type < NiProperty::ZBUFFER; ++type) {
    EXPECT_EQ(copy->GetProperty(type), nullptr) << type;
  }
  EXPECT_EQ(copy->GetVertices()[0], NiPoint3(5, 6, 7));
  // A copy has its own state with the same properties; equality asks for
  // the very same property objects.
  NiObjectPtr cloned = copy->Clone();
  auto* clone = NiDynamicCast<NiScreenPolygon>(cloned.Get());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone->GetPropertyState(), copy->GetPropertyState());
  EXPECT_EQ(clone->GetProperty(NiProperty::ZBUFFER), property);
  EXPECT_TRUE(copy->IsEqualTo(clone));
  NiPointer<NiScreenPolygon> reloaded = RoundTrip(copy);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded->GetProperty(NiProperty::ZBUFFER), nullptr);
  EXPECT_FALSE(copy->IsEqualTo(reloaded));  // another property object
  EXPECT_TRUE(HasLine(
      DebugLines(copy), std::string("TestProperty = ") + [&] {
        char text[32];
        std::snprintf(text, sizeof(text), "%p", static_cast<const void*>(property));
        return std::string(text);
      }()));
}

TEST_F(ScreenPolygons, AVertexCountLargerThanTheFileIsRefused) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes record;
  w.U16(record, 0xFFFF);
  w.F32(record, 1);
  std::uint32_t error = 0;
  EXPECT_TRUE(LoadSingleRecord(w, "NiScreenPolygon", record, &error).empty());
  EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
}

// --- Screen textures and the camera ---------------------------------------------------------

NiScreenTexture::ScreenRect MakeRect(std::uint16_t base) {
  NiScreenTexture::ScreenRect rect;
  rect.m_usPixTop = base;
  rect.m_usPixLeft = static_cast<std::uint16_t>(base + 1);
  rect.m_usPixWidth = static_cast<std::uint16_t>(base + 2);
  rect.m_usPixHeight = static_cast<std::uint16_t>(base + 3);
  rect.m_usTexTop = static_cast<std::uint16_t>(base + 4);
  rect.m_usTexLeft = static_cast<std::uint16_t>(base + 5);
  rect.m_kColor = NiColorA(0.25f, 0.5f, 0.75f, 1.0f);
  return rect;
}

TEST(ScreenTextures, RectanglesAndTheTextureSurviveSaveAndLoad) {
  NiScreenTexturePtr screen = new NiScreenTexture;
  for (std::uint16_t i = 0; i < 3; ++i) ASSERT_TRUE(screen->AddRectangle(MakeRect(10 * i)));
  EXPECT_EQ(screen->GetRectangleCapacity(), 4u);
  NiPointer<NiScreenTexture> copy = RoundTrip(screen.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(screen->IsEqualTo(copy));
  ASSERT_EQ(copy->GetRectangleCount(), 3u);
  EXPECT_EQ(copy->GetRectangle(2)->m_usTexLeft, 25);
  EXPECT_EQ(copy->GetRectangle(1)->m_kColor, NiColorA(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(copy->GetRectangleCapacity(), 4u);  // grown 1, 2, 4 while loading
  EXPECT_EQ(copy->GetTexture(), nullptr);

  // Rectangles that differ in one value are not equal.
  for (int field = 0; field < 7; ++field) {
    SCOPED_TRACE(field);
    NiScreenTexturePtr other = new NiScreenTexture;
    for (std::uint16_t i = 0; i < 3; ++i) {
      NiScreenTexture::ScreenRect rect = MakeRect(10 * i);
      if (i == 1) {
        std::uint16_t* values[6] = {&rect.m_usPixTop,    &rect.m_usPixLeft, &rect.m_usPixWidth,
                                    &rect.m_usPixHeight, &rect.m_usTexTop,  &rect.m_usTexLeft};
        if (field < 6)
          ++*values[field];
        else
          rect.m_kColor.a = 0.5f;
      }
      other->AddRectangle(rect);
    }
    EXPECT_FALSE(screen->IsEqualTo(other));
  }
}

TEST(ScreenTextures, TheTextureIsStreamedAndCompared) {
  NiPointer<NiSourceTexture> texture = new NiSourceTexture;
  NiScreenTexturePtr screen = new NiScreenTexture(texture);
  screen->AddRectangle(MakeRect(1));
  NiPointer<NiScreenTexture> copy = RoundTrip(screen.Get());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetTexture(), nullptr);
  EXPECT_TRUE(screen->IsEqualTo(copy));
  copy->SetTexture(nullptr);
  EXPECT_FALSE(screen->IsEqualTo(copy));

  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes record;
  w.U32(record, 0x01000000);  // far more rectangles than bytes
  w.I32(record, -1);
  EXPECT_TRUE(LoadSingleRecord(w, "NiScreenTexture", record).empty());
}

TEST(ScreenSpaceCameras, TheCameraIsOrthographicAndLoadsWithEmptyLists) {
  NiScreenSpaceCameraPtr camera = new NiScreenSpaceCamera;
  EXPECT_TRUE(camera->GetViewFrustum().m_bOrtho);
  NiScreenPolygonPtr polygon = new NiScreenPolygon;
  NiScreenTexturePtr texture = new NiScreenTexture;
  camera->AddScreenPolygon(polygon);
  camera->AddScreenPolygon(nullptr);
  camera->AddScreenTexture(texture);
  EXPECT_EQ(camera->GetScreenPolygonCount(), 1u);
  EXPECT_EQ(polygon->GetRefCount(), 2u);

  NiPointer<NiScreenSpaceCamera> loaded = RoundTrip(camera.Get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(camera->IsEqualTo(loaded));
  EXPECT_EQ(loaded->GetScreenPolygonSlots(), 0u);
  EXPECT_EQ(loaded->GetScreenTextureSlots(), 0u);
  EXPECT_TRUE(loaded->GetViewFrustum().m_bOrtho);

  // Copies get copies of every entry.
  NiObjectPtr cloned = camera->Clone();
  auto* clone = NiDynamicCast<NiScreenSpaceCamera>(cloned.Get());
  ASSERT_NE(clone, nullptr);
  ASSERT_EQ(clone->GetScreenPolygonCount(), 1u);
  EXPECT_NE(clone->GetScreenPolygonAt(0), polygon);
  ASSERT_EQ(clone->GetScreenTextureCount(), 1u);
  EXPECT_NE(clone->GetScreenTextureAt(0), texture);
  EXPECT_TRUE(clone->GetViewFrustum().m_bOrtho);

  EXPECT_TRUE(camera->RemoveScreenPolygon(polygon));
  EXPECT_FALSE(camera->RemoveScreenPolygon(polygon));
  EXPECT_EQ(polygon->GetRefCount(), 1u);
  EXPECT_TRUE(camera->RemoveScreenTexture(texture));
}

// --- Screen geometry -----------------------------------------------------------------------

TEST(ScreenGeometry, ElementsKeepTheirCoordinatesPerTextureSet) {
  NiScreenGeometryDataPtr data = new NiScreenGeometryData;
  data->SetPixelAccurate(true);
  const NiPoint2 positions[3] = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
  const NiColorA colors[3] = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
  // Set 0 then set 1, three pairs each.
  const NiPoint2 uvs[6] = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.75f}};
  EXPECT_EQ(data->AddElement(3, positions, colors, 2, uvs), 0);
  EXPECT_EQ(data->AddElement(3, positions, nullptr, 0, nullptr), 1);
  ASSERT_TRUE(data->RemoveElement(1));
  EXPECT_EQ(data->AddElement(3, positions, nullptr, 0, nullptr), 2);
  EXPECT_EQ(data->GetElementSlots(), 3u);
  EXPECT_EQ(data->GetElementCount(), 2u);

  NiPointer<NiScreenGeometryData> copy = RoundTrip(data.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_TRUE(copy->GetPixelAccurate());
  EXPECT_EQ(copy->GetElementSlots(), 3u);
  EXPECT_EQ(copy->GetElement(1), nullptr);
  const ScreenElementPool::Element* element = copy->GetElement(0);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->m_usTextureSets, 2);
  ASSERT_NE(element->GetTexture(2, 1), nullptr);
  EXPECT_EQ(*element->GetTexture(2, 1), NiPoint2(0.75f, 0.75f));
  EXPECT_EQ(*element->GetTexture(1, 0), NiPoint2(1, 0));
  EXPECT_EQ(element->GetTexture(3, 0), nullptr);
  EXPECT_EQ(element->GetTexture(0, 2), nullptr);
  EXPECT_EQ(element->m_pkColors[1], NiColorA(1, 0, 0, 1));
  EXPECT_EQ(copy->GetElement(2)->m_pkColors, nullptr);

  const std::vector<std::string> lines = DebugLines(copy);
  EXPECT_TRUE(HasLine(lines, "m_bPixelAccurate = true"));
  EXPECT_TRUE(HasLine(lines, "Num Elements = 2"));

  copy->SetPixelAccurate(false);
  EXPECT_FALSE(data->IsEqualTo(copy));
  copy->SetPixelAccurate(true);
  copy->RemoveElement(2);
  EXPECT_FALSE(data->IsEqualTo(copy));
}

TEST(ScreenGeometry, TheFileFormOfAnElement) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes r;
  WriteGeometryDataPart(w, r, 0);
  w.U16(r, 0);  // triangles
  w.U32(r, 0);
  w.U8(r, 0);
  w.U16(r, 0);  // shared normals
  w.U8(r, 7);   // any non-zero flag is true
  w.U32(r, 2);
  w.U16(r, 0);  // an empty slot
  w.U16(r, 3);
  w.U8(r, 0);   // no positions
  w.U8(r, 0);   // no colours
  w.U16(r, 2);  // two texture sets: six pairs
  for (int i = 0; i < 12; ++i) w.F32(r, static_cast<float>(i));
  std::vector<NiObjectPtr> loaded = LoadSingleRecord(w, "NiScreenGeometryData", r);
  ASSERT_EQ(loaded.size(), 1u);
  auto* data = static_cast<NiScreenGeometryData*>(loaded[0].Get());
  EXPECT_TRUE(data->GetPixelAccurate());
  EXPECT_EQ(data->GetElementSlots(), 2u);
  EXPECT_EQ(data->GetElementCount(), 1u);
  const ScreenElementPool::Element* element = data->GetElement(1);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->m_pkPositions, nullptr);
  EXPECT_EQ(*element->GetTexture(0, 1), NiPoint2(6, 7));
  EXPECT_EQ(*element->GetTexture(2, 1), NiPoint2(10, 11));

  // One pair short: refused.
  RawNifWriter shortWriter(NiObjectStream::kCurrentVersion);
  Bytes shortRecord(r.begin(), r.end() - 8);
  EXPECT_TRUE(LoadSingleRecord(shortWriter, "NiScreenGeometryData", shortRecord).empty());
}

TEST(ScreenGeometry, ThePoolGrowsInDoublingBlocks) {
  ScreenElementPool pool;
  std::vector<ScreenElementPool::Element*> taken;
  for (int i = 0; i < 8 + 16 + 1; ++i) taken.push_back(pool.Get());
  ASSERT_EQ(pool.GetBlockCount(), 3u);
  EXPECT_EQ(pool.GetBlockRecords(0), 8u);
  EXPECT_EQ(pool.GetBlockRecords(1), 16u);
  EXPECT_EQ(pool.GetBlockRecords(2), 32u);
  EXPECT_EQ(pool.GetFreeCount(), 31u);
  for (std::size_t i = 0; i < taken.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) ASSERT_NE(taken[i], taken[j]);
  }
  // A returned record loses its arrays and is handed out again first.
  taken[3]->m_pkPositions = static_cast<NiPoint2*>(NiRawAlloc(sizeof(NiPoint2)));
  taken[3]->m_usVertices = 1;
  pool.Return(taken[3]);
  ScreenElementPool::Element* again = pool.Get();
  EXPECT_EQ(again, taken[3]);
  EXPECT_EQ(again->m_pkPositions, nullptr);
  EXPECT_EQ(again->m_usVertices, 0);
  EXPECT_EQ(pool.GetBlockCount(), 3u);
}

TEST(ScreenGeometry, ThePoolOutlivesItsShutdownWhileRecordsAreHeld) {
  const NiPoint2 positions[2] = {{0, 0}, {1, 1}};
  NiScreenGeometryDataPtr data = new NiScreenGeometryData;
  ASSERT_EQ(data->AddElement(2, positions, nullptr, 0, nullptr), 0);
  ASSERT_GT(ScreenElementPool::GetPool()->GetOutstandingCount(), 0u);
  ScreenElementPool::ShutDown();
  // The record goes back to the closing pool, which then goes away.
  EXPECT_EQ(data->GetElement(0)->m_pkPositions[1], NiPoint2(1, 1));
  data = nullptr;
  ScreenElementPool* fresh = ScreenElementPool::GetPool();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetBlockCount(), 0u);
}

TEST(ScreenGeometry, ShapesCopyAndDescribeThemselves) {
  NiScreenGeometryPtr geometry = new NiScreenGeometry;
  geometry->SetModelData(new NiScreenGeometryData);
  NiScreenElementsPtr elements = new NiScreenElements;
  elements->SetModelData(new NiScreenElementsData);
  for (NiTriShape* shape :
       {static_cast<NiTriShape*>(geometry.Get()), static_cast<NiTriShape*>(elements.Get())}) {
    NiObjectPtr cloned = shape->Clone();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned.Get(), static_cast<NiObject*>(shape));
    EXPECT_EQ(cloned->GetTypeRecord(), shape->GetTypeRecord());
    EXPECT_EQ(static_cast<NiTriShape*>(cloned.Get())->GetModelData(), shape->GetModelData());
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({shape}));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(shape->IsEqualTo(loaded[0]));
    const std::vector<std::string> lines = DebugLines(shape);
    EXPECT_EQ(lines.back(), std::string("--- ") + shape->GetTypeRecord()->GetName() + " ---");
  }
}

// --- Screen elements data -------------------------------------------------------------------

TEST(ScreenElementsData, RecordsIndicesAndCountersSurviveSaveAndLoad) {
  NiScreenElementsDataPtr data = new NiScreenElementsData;
  ASSERT_TRUE(data->SetPolygonCapacity(3));
  for (std::uint16_t p = 0; p < 3; ++p) {
    std::uint8_t* record = data->GetPolygonRecord(p);
    for (std::uint32_t b = 0; b < NiScreenElementsData::kPolygonBytes; ++b) {
      record[b] = static_cast<std::uint8_t>(p * 16 + b);
    }
    data->GetPolygonIndices()[p] = static_cast<std::uint16_t>(2 - p);
  }
  for (std::uint32_t c = 0; c < NiScreenElementsData::kCounterCount; ++c) {
    data->SetCounter(c, static_cast<std::uint16_t>(100 + c));
  }
  EXPECT_EQ(data->GetPolygonRecord(3), nullptr);
  NiPointer<NiScreenElementsData> copy = RoundTrip(data.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(data->IsEqualTo(copy));
  EXPECT_EQ(copy->GetPolygonCapacity(), 3);
  EXPECT_EQ(copy->GetPolygonRecord(2)[7], 2 * 16 + 7);
  EXPECT_EQ(copy->GetPolygonIndices()[0], 2);
  EXPECT_EQ(copy->GetCounter(5), 105);

  copy->GetPolygonRecord(1)[4] ^= 1;
  EXPECT_FALSE(data->IsEqualTo(copy));
  copy->GetPolygonRecord(1)[4] ^= 1;
  copy->SetCounter(0, 7);
  EXPECT_FALSE(data->IsEqualTo(copy));
  copy->SetCounter(0, 100);
  copy->GetPolygonIndices()[1] = 9;
  EXPECT_FALSE(data->IsEqualTo(copy));

  // A capacity the file cannot hold is refused.
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes r;
  WriteGeometryDataPart(w, r, 0);
  w.U16(r, 0);
  w.U32(r, 0);
  w.U8(r, 0);
  w.U16(r, 0);
  w.U16(r, 5000);
  for (int i = 0; i < 10; ++i) w.U16(r, 0);
  EXPECT_TRUE(LoadSingleRecord(w, "NiScreenElementsData", r).empty());
}

}  // namespace
}  // namespace enginetest
