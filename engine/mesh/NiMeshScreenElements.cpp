#include "engine/mesh/NiMeshScreenElements.h"

#include <algorithm>
#include <cstring>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMeshScreenElements, NiMesh);

namespace {

const NiFixedString& Semantic(std::uint32_t which) { return NiCommonSemantics::GetString(which); }

constexpr std::uint8_t kLockRW = NiDataStream::LOCK_READ | NiDataStream::LOCK_WRITE;
// Files from 20.4.0.12 on carry the colour format.
constexpr std::uint32_t kColorFormatVersion = 0x1404000B;

std::uint16_t AtLeast(std::int32_t value, std::int32_t least) {
  if (value < least) return static_cast<std::uint16_t>(least);
  return static_cast<std::uint16_t>(std::min<std::int32_t>(value, 0xFFFF));
}

std::uint32_t ChooseColorFormat(bool wantBGRA) {
  const NiRenderer* renderer = NiRenderer::GetRenderer();
  if (wantBGRA || (renderer != nullptr && renderer->GetRendererID() == NiRenderer::RENDERER_DX9)) {
    return NiDataStream::F_NORMUINT8_4_BGRA;
  }
  return NiDataStream::F_FLOAT32_4;
}

std::uint8_t ToByte(float value) {
  const float scaled = value * 255.0f;
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 255.0f) return 255;
  return static_cast<std::uint8_t>(scaled);
}

void WriteFloats(std::uint8_t* at, std::initializer_list<float> values) {
  for (float value : values) {
    std::memcpy(at, &value, 4);
    at += 4;
  }
}

float ReadFloat(const std::uint8_t* at) {
  float value = 0.0f;
  std::memcpy(&value, at, 4);
  return value;
}

}  // namespace

NiMeshScreenElements::NiMeshScreenElements() : m_eColorFormat(ChooseColorFormat(false)) {
  m_akPolygon.resize(m_usMaxPQuantity);
  m_ausPIndexer.assign(m_usMaxPQuantity, kFreeHandle);
}

NiMeshScreenElements::NiMeshScreenElements(bool wantNormals, bool wantColors, std::uint16_t textureSets,
                                           std::int32_t maxPolygons, std::int32_t polygonGrowBy,
                                           std::int32_t maxVertices, std::int32_t vertexGrowBy,
                                           std::int32_t maxTriangles, std::int32_t triangleGrowBy,
                                           std::uint8_t access, bool wantBGRA)
    : m_usMaxPQuantity(AtLeast(maxPolygons, 1)),
      m_usPGrowBy(AtLeast(polygonGrowBy, 1)),
      m_usMaxVQuantity(AtLeast(maxVertices, 1)),
      m_usVGrowBy(AtLeast(vertexGrowBy, 1)),
      m_usMaxIQuantity(maxTriangles < 1 ? 3 : AtLeast(3 * maxTriangles, 3)),
      m_usIGrowBy(triangleGrowBy < 1 ? 3 : AtLeast(3 * triangleGrowBy, 3)),
      m_eColorFormat(ChooseColorFormat(wantBGRA)) {
  m_akPolygon.resize(m_usMaxPQuantity);
  m_ausPIndexer.assign(m_usMaxPQuantity, kFreeHandle);
  SetPrimitiveType(PRIMITIVE_TRIANGLES);
  const std::uint32_t v = m_usMaxVQuantity;
  AddNewStream(Semantic(NiCommonSemantics::E_POSITION), 0, NiDataStream::F_FLOAT32_3, v, access,
               NiDataStream::USAGE_VERTEX, nullptr);
  if (wantNormals) {
    std::vector<float> normals(static_cast<std::size_t>(v) * 3, 0.0f);
    for (std::uint32_t i = 0; i < v; ++i) normals[3 * i + 2] = -1.0f;
    AddNewStream(Semantic(NiCommonSemantics::E_NORMAL), 0, NiDataStream::F_FLOAT32_3, v, access,
                 NiDataStream::USAGE_VERTEX, normals.data());
  }
  if (wantColors) {
    AddNewStream(Semantic(NiCommonSemantics::E_COLOR), 0, m_eColorFormat, v, access,
                 NiDataStream::USAGE_VERTEX, nullptr);
  }
  for (std::uint16_t t = 0; t < textureSets; ++t) {
    AddNewStream(Semantic(NiCommonSemantics::E_TEXCOORD), t, NiDataStream::F_FLOAT32_2, v, access,
                 NiDataStream::USAGE_VERTEX, nullptr);
  }
  AddNewStream(Semantic(NiCommonSemantics::E_INDEX), 0, NiDataStream::F_UINT16_1, m_usMaxIQuantity, access,
               NiDataStream::USAGE_VERTEX_INDEX, nullptr);
  SetCounts(0, 0);
  RecomputeStreamFlags();
}

NiMeshScreenElements::~NiMeshScreenElements() {
  if (m_bLockedAll) UnlockAll();
}

// --- Stream access -----------------------------------------------------------

NiDataStream* NiMeshScreenElements::StreamOf(const NiFixedString& semantic, std::uint32_t index) const {
  NiDataStreamRef* ref = FindStreamRef(semantic, index);
  return ref != nullptr ? ref->GetDataStream() : nullptr;
}

std::uint8_t* NiMeshScreenElements::Lock(NiDataStream* stream, std::uint8_t mask, std::uint32_t endEntry,
                                         std::uint32_t stride) {
  // Only one-element streams of the expected stride that hold every entry
  // the operation touches are written or read.
  if (stream == nullptr || stream->GetElementDescCount() != 1 || stream->GetCount() < endEntry ||
      (stride != 0 && stream->GetStride() != stride)) {
    return nullptr;
  }
  if (m_bLockedAll) {
    for (const auto& entry : m_kLocked) {
      if (entry.first == stream) return entry.second;
    }
  }
  return static_cast<std::uint8_t*>(stream->Lock(mask));
}

void NiMeshScreenElements::Release(NiDataStream* stream, std::uint8_t mask) {
  if (stream == nullptr || m_bLockedAll) return;
  stream->Unlock(mask);
}

std::vector<NiDataStream*> NiMeshScreenElements::VertexStreams() const {
  std::vector<NiDataStream*> streams;
  for (std::uint32_t i = 0; i < GetStreamRefCount(); ++i) {
    NiDataStream* stream = GetStreamRefAt(i)->GetDataStream();
    if (stream != nullptr && stream->GetUsage() == NiDataStream::USAGE_VERTEX) streams.push_back(stream);
  }
  return streams;
}

void NiMeshScreenElements::LockAll(std::uint8_t mask) {
  if (m_bLockedAll) UnlockAll();
  m_kLocked.clear();
  for (std::uint32_t i = 0; i < GetStreamRefCount(); ++i) {
    NiDataStream* stream = GetStreamRefAt(i)->GetDataStream();
    if (stream != nullptr) m_kLocked.emplace_back(stream, static_cast<std::uint8_t*>(stream->Lock(mask)));
  }
  m_ucLockMask = mask;
  m_bLockedAll = true;
}

void NiMeshScreenElements::UnlockAll() {
  for (const auto& entry : m_kLocked) entry.first->Unlock(m_ucLockMask);
  m_kLocked.clear();
  m_ucLockMask = 0;
  m_bLockedAll = false;
}

std::uint32_t NiMeshScreenElements::ColorStride() const {
  return m_eColorFormat == NiDataStream::F_NORMUINT8_4_BGRA ? 4u : 16u;
}

std::uint16_t NiMeshScreenElements::GetVertexCountInUse() const {
  NiDataStreamRef* ref = FindStreamRef(Semantic(NiCommonSemantics::E_POSITION), 0);
  const NiDataStream::Region* region = ref != nullptr ? ref->GetRegionForSubmesh(0) : nullptr;
  return region != nullptr ? static_cast<std::uint16_t>(region->m_uiRange) : 0;
}

std::uint16_t NiMeshScreenElements::GetIndexCountInUse() const {
  NiDataStreamRef* ref = FindStreamRef(Semantic(NiCommonSemantics::E_INDEX), 0);
  const NiDataStream::Region* region = ref != nullptr ? ref->GetRegionForSubmesh(0) : nullptr;
  return region != nullptr ? static_cast<std::uint16_t>(region->m_uiRange) : 0;
}

void NiMeshScreenElements::SetCounts(std::uint32_t vertices, std::uint32_t indices) {
  for (NiDataStream* stream : VertexStreams()) {
    if (stream->GetRegionCount() == 0) stream->AddRegion({0, 0});
    stream->SetRegion(0, {0, vertices});
  }
  if (NiDataStream* index = StreamOf(Semantic(NiCommonSemantics::E_INDEX), 0)) {
    if (index->GetRegionCount() == 0) index->AddRegion({0, 0});
    index->SetRegion(0, {0, indices});
  }
  RecomputePrimitiveCount();
}

std::uint32_t NiMeshScreenElements::Grow(std::uint32_t old, std::uint32_t grow, std::uint32_t needed) {
  const float steps = static_cast<float>(needed - old) / static_cast<float>(grow) + 0.5f;
  const std::uint64_t capacity = static_cast<std::uint64_t>(old) +
                                 static_cast<std::uint64_t>(grow) * (static_cast<std::uint64_t>(steps) + 1);
  return capacity > 0xFFFF ? 0 : static_cast<std::uint32_t>(capacity);
}

std::uint32_t NiMeshScreenElements::UsedVertices() const {
  if (m_usPQuantity == 0) return 0;
  const Polygon& last = m_akPolygon[m_usPQuantity - 1u];
  return static_cast<std::uint32_t>(last.m_usVOffset) + last.m_usNumVertices;
}

std::uint32_t NiMeshScreenElements::UsedIndices() const {
  if (m_usPQuantity == 0) return 0;
  const Polygon& last = m_akPolygon[m_usPQuantity - 1u];
  return static_cast<std::uint32_t>(last.m_usIOffset) + 3u * last.m_usNumTriangles;
}

bool NiMeshScreenElements::Handle(std::int32_t handle, std::uint16_t& polygon) const {
  if (handle < 0 || handle >= static_cast<std::int32_t>(m_ausPIndexer.size())) return false;
  polygon = m_ausPIndexer[static_cast<std::size_t>(handle)];
  return polygon != kFreeHandle && polygon < m_usPQuantity;
}

bool NiMeshScreenElements::IsValid(std::int32_t handle) const {
  std::uint16_t polygon = 0;
  return Handle(handle, polygon);
}

const NiMeshScreenElements::Polygon* NiMeshScreenElements::GetPolygon(std::int32_t handle) const {
  std::uint16_t polygon = 0;
  return Handle(handle, polygon) ? &m_akPolygon[polygon] : nullptr;
}

std::uint16_t NiMeshScreenElements::GetNumVertices(std::int32_t handle) const {
  const Polygon* polygon = GetPolygon(handle);
  return polygon != nullptr ? polygon->m_usNumVertices : 0;
}

std::uint16_t NiMeshScreenElements::GetNumTriangles(std::int32_t handle) const {
  const Polygon* polygon = GetPolygon(handle);
  return polygon != nullptr ? polygon->m_usNumTriangles : 0;
}

// --- Insert and remove -------------------------------------------------------

std::int32_t NiMeshScreenElements::Insert(std::uint16_t vertices, std::uint16_t triangles,
                                          const std::uint16_t* list) {
  if (vertices < 3) return -1;
  if (triangles > 0 && list == nullptr) return -1;
  if (triangles == 0) triangles = static_cast<std::uint16_t>(vertices - 2);
  NiDataStream* indexStream = StreamOf(Semantic(NiCommonSemantics::E_INDEX), 0);
  if (indexStream == nullptr || StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0) == nullptr) return -1;
  const std::uint32_t firstVertex = UsedVertices();
  const std::uint32_t firstIndex = UsedIndices();
  const std::uint32_t vertexTotal = firstVertex + vertices;
  const std::uint32_t indexTotal = firstIndex + 3u * triangles;
  std::uint32_t vertexCapacity = m_usMaxVQuantity;
  std::uint32_t indexCapacity = m_usMaxIQuantity;
  if (vertexTotal > vertexCapacity) vertexCapacity = Grow(m_usMaxVQuantity, m_usVGrowBy, vertexTotal);
  if (indexTotal > indexCapacity) indexCapacity = Grow(m_usMaxIQuantity, m_usIGrowBy, indexTotal);
  // Counts are 16-bit: a polygon that would not fit is refused.
  if (vertexCapacity == 0 || indexCapacity == 0 || m_usPQuantity == 0xFFFE) return -1;
  std::uint32_t polygonCapacity = m_usMaxPQuantity;
  if (m_usPQuantity + 1u > polygonCapacity) {
    polygonCapacity = m_usMaxPQuantity + static_cast<std::uint32_t>(m_usPGrowBy);
    if (polygonCapacity > 0xFFFE) return -1;
  }

  const std::uint16_t n = m_usPQuantity++;
  if (polygonCapacity != m_usMaxPQuantity) {
    m_usMaxPQuantity = static_cast<std::uint16_t>(polygonCapacity);
    m_akPolygon.resize(m_usMaxPQuantity);
    m_ausPIndexer.resize(m_usMaxPQuantity, kFreeHandle);
  }
  m_akPolygon[n] = {vertices, static_cast<std::uint16_t>(firstVertex), triangles,
                    static_cast<std::uint16_t>(firstIndex)};
  std::int32_t handle = -1;
  for (std::uint16_t h = 0; h < m_usPQuantity; ++h) {
    if (m_ausPIndexer[h] == kFreeHandle) {
      m_ausPIndexer[h] = n;
      handle = h;
      break;
    }
  }

  const bool relock =
      m_bLockedAll && (vertexCapacity != m_usMaxVQuantity || indexCapacity != m_usMaxIQuantity);
  const std::uint8_t mask = m_ucLockMask;
  if (relock) UnlockAll();
  if (vertexCapacity != m_usMaxVQuantity) {
    for (NiDataStream* stream : VertexStreams()) stream->Resize(stream->GetStride() * vertexCapacity);
    m_usMaxVQuantity = static_cast<std::uint16_t>(vertexCapacity);
  }
  if (indexCapacity != m_usMaxIQuantity) {
    indexStream->Resize(indexStream->GetStride() * indexCapacity);
    m_usMaxIQuantity = static_cast<std::uint16_t>(indexCapacity);
  }
  if (relock) LockAll(mask);
  SetCounts(vertexTotal, indexTotal);

  if (std::uint8_t* data = Lock(indexStream, kLockRW, indexTotal, 2)) {
    auto* indices = reinterpret_cast<std::uint16_t*>(data) + firstIndex;
    if (list != nullptr) {
      for (std::uint32_t i = 0; i < 3u * triangles; ++i) {
        indices[i] = static_cast<std::uint16_t>(list[i] + firstVertex);
      }
    } else {
      for (std::uint32_t i = 0; i < triangles; ++i) {
        indices[3 * i] = static_cast<std::uint16_t>(firstVertex);
        indices[3 * i + 1] = static_cast<std::uint16_t>(firstVertex + i + 1);
        indices[3 * i + 2] = static_cast<std::uint16_t>(firstVertex + i + 2);
      }
    }
    Release(indexStream, kLockRW);
  }
  m_bBoundDirty = true;
  return handle;
}

bool NiMeshScreenElements::Remove(std::int32_t handle) {
  std::uint16_t index = 0;
  if (!Handle(handle, index)) return false;
  const Polygon removed = m_akPolygon[index];
  m_ausPIndexer[static_cast<std::size_t>(handle)] = kFreeHandle;
  for (std::uint16_t& entry : m_ausPIndexer) {
    if (entry != kFreeHandle && entry > index) --entry;
  }
  const std::uint32_t vertexCount = UsedVertices();
  const std::uint32_t indexCount = UsedIndices();
  const std::uint32_t removedIndices = 3u * removed.m_usNumTriangles;
  if (m_usPQuantity == 1) {
    SetCounts(0, 0);
  } else if (index + 1u == m_usPQuantity) {
    SetCounts(vertexCount - removed.m_usNumVertices, indexCount - removedIndices);
  } else {
    const std::uint32_t laterVertices = vertexCount - (removed.m_usVOffset + removed.m_usNumVertices);
    for (NiDataStream* stream : VertexStreams()) {
      if (std::uint8_t* data = Lock(stream, kLockRW, vertexCount, 0)) {
        const std::uint32_t stride = stream->GetStride();
        std::memmove(data + static_cast<std::size_t>(removed.m_usVOffset) * stride,
                     data + static_cast<std::size_t>(removed.m_usVOffset + removed.m_usNumVertices) * stride,
                     static_cast<std::size_t>(laterVertices) * stride);
        Release(stream, kLockRW);
      }
    }
    NiDataStream* indexStream = StreamOf(Semantic(NiCommonSemantics::E_INDEX), 0);
    if (std::uint8_t* data = Lock(indexStream, kLockRW, indexCount, 2)) {
      auto* indices = reinterpret_cast<std::uint16_t*>(data);
      const std::uint32_t from = removed.m_usIOffset + removedIndices;
      for (std::uint32_t i = from; i < indexCount; ++i) {
        indices[i - removedIndices] = static_cast<std::uint16_t>(indices[i] - removed.m_usNumVertices);
      }
      Release(indexStream, kLockRW);
    }
    for (std::uint16_t p = index; p + 1u < m_usPQuantity; ++p) {
      m_akPolygon[p] = m_akPolygon[p + 1u];
      m_akPolygon[p].m_usVOffset =
          static_cast<std::uint16_t>(m_akPolygon[p].m_usVOffset - removed.m_usNumVertices);
      m_akPolygon[p].m_usIOffset = static_cast<std::uint16_t>(m_akPolygon[p].m_usIOffset - removedIndices);
    }
    SetCounts(vertexCount - removed.m_usNumVertices, indexCount - removedIndices);
  }
  m_akPolygon[m_usPQuantity - 1u] = Polygon();
  --m_usPQuantity;
  m_bBoundDirty = true;
  return true;
}

void NiMeshScreenElements::RemoveAll() {
  if (m_usPQuantity == 0) return;
  std::fill(m_akPolygon.begin(), m_akPolygon.begin() + m_usPQuantity, Polygon());
  std::fill(m_ausPIndexer.begin(), m_ausPIndexer.end(), kFreeHandle);
  m_usPQuantity = 0;
  SetCounts(0, 0);
  m_bBoundDirty = true;
}

// --- Vertex data -------------------------------------------------------------

bool NiMeshScreenElements::SetVertex(std::int32_t handle, std::uint16_t vertex, const NiPoint3& position) {
  const Polygon* polygon = GetPolygon(handle);
  if (polygon == nullptr || vertex >= polygon->m_usNumVertices) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), 12);
  if (data == nullptr) return false;
  WriteFloats(data + (polygon->m_usVOffset + vertex) * 12u, {position.x, position.y, position.z});
  Release(stream, kLockRW);
  m_bBoundDirty = true;
  return true;
}

bool NiMeshScreenElements::GetVertex(std::int32_t handle, std::uint16_t vertex, NiPoint3& position) {
  const Polygon* polygon = GetPolygon(handle);
  if (polygon == nullptr || vertex >= polygon->m_usNumVertices) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  const std::uint8_t* data = Lock(stream, NiDataStream::LOCK_READ, End(*polygon), 12);
  if (data == nullptr) return false;
  const std::uint8_t* at = data + (polygon->m_usVOffset + vertex) * 12u;
  position = NiPoint3(ReadFloat(at), ReadFloat(at + 4), ReadFloat(at + 8));
  Release(stream, NiDataStream::LOCK_READ);
  return true;
}

bool NiMeshScreenElements::SetRectangle(std::int32_t handle, float left, float top, float width,
                                        float height) {
  const Polygon* polygon = GetPolygon(handle);
  if (polygon == nullptr || polygon->m_usNumVertices != 4) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), 12);
  if (data == nullptr) return false;
  std::uint8_t* at = data + polygon->m_usVOffset * 12u;
  WriteFloats(at, {left, top, 0.0f, left, top + height, 0.0f, left + width, top + height, 0.0f, left + width,
                   top, 0.0f});
  Release(stream, kLockRW);
  m_bBoundDirty = true;
  return true;
}

bool NiMeshScreenElements::GetRectangle(std::int32_t handle, float& left, float& top, float& width,
                                        float& height) {
  const Polygon* polygon = GetPolygon(handle);
  if (polygon == nullptr || polygon->m_usNumVertices != 4) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  const std::uint8_t* data = Lock(stream, NiDataStream::LOCK_READ, End(*polygon), 12);
  if (data == nullptr) return false;
  const std::uint8_t* at = data + polygon->m_usVOffset * 12u;
  left = ReadFloat(at);
  top = ReadFloat(at + 4);
  width = ReadFloat(at + 24) - left;
  height = ReadFloat(at + 28) - top;
  Release(stream, NiDataStream::LOCK_READ);
  return true;
}

bool NiMeshScreenElements::SetTextures(std::int32_t handle, std::uint16_t textureSet, float leftU, float topV,
                                       float rightU, float bottomV) {
  const Polygon* polygon = GetPolygon(handle);
  if (textureSet >= m_uiTextureSets || polygon == nullptr || polygon->m_usNumVertices != 4) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_TEXCOORD), textureSet);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), 8);
  if (data == nullptr) return false;
  WriteFloats(data + polygon->m_usVOffset * 8u, {leftU, topV, leftU, bottomV, rightU, bottomV, rightU, topV});
  Release(stream, kLockRW);
  return true;
}

bool NiMeshScreenElements::SetTextureCoordinates(std::int32_t handle, std::uint16_t textureSet,
                                                 const float* pairs) {
  const Polygon* polygon = GetPolygon(handle);
  if (textureSet >= m_uiTextureSets || polygon == nullptr || pairs == nullptr ||
      polygon->m_usNumVertices == 0) {
    return false;
  }
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_TEXCOORD), textureSet);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), 8);
  if (data == nullptr) return false;
  std::memcpy(data + polygon->m_usVOffset * 8u, pairs, polygon->m_usNumVertices * 8u);
  Release(stream, kLockRW);
  return true;
}

bool NiMeshScreenElements::WriteColor(std::uint8_t* data, std::uint32_t vertex, const NiColorA& color) const {
  if (m_eColorFormat == NiDataStream::F_NORMUINT8_4_BGRA) {
    std::uint8_t* at = data + vertex * 4u;
    at[0] = ToByte(color.b);
    at[1] = ToByte(color.g);
    at[2] = ToByte(color.r);
    at[3] = ToByte(color.a);
  } else {
    WriteFloats(data + vertex * 16u, {color.r, color.g, color.b, color.a});
  }
  return true;
}

NiColorA NiMeshScreenElements::ReadColor(const std::uint8_t* data, std::uint32_t vertex) const {
  if (m_eColorFormat == NiDataStream::F_NORMUINT8_4_BGRA) {
    const std::uint8_t* at = data + vertex * 4u;
    return NiColorA(at[2] / 255.0f, at[1] / 255.0f, at[0] / 255.0f, at[3] / 255.0f);
  }
  const std::uint8_t* at = data + vertex * 16u;
  return NiColorA(ReadFloat(at), ReadFloat(at + 4), ReadFloat(at + 8), ReadFloat(at + 12));
}

bool NiMeshScreenElements::SetVertexColor(std::int32_t handle, std::uint16_t vertex, const NiColorA& color) {
  const Polygon* polygon = GetPolygon(handle);
  if (!m_bHasColors || polygon == nullptr || vertex >= polygon->m_usNumVertices) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_COLOR), 0);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), ColorStride());
  if (data == nullptr) return false;
  WriteColor(data, polygon->m_usVOffset + vertex, color);
  Release(stream, kLockRW);
  return true;
}

bool NiMeshScreenElements::GetVertexColor(std::int32_t handle, std::uint16_t vertex, NiColorA& color) {
  const Polygon* polygon = GetPolygon(handle);
  if (!m_bHasColors || polygon == nullptr || vertex >= polygon->m_usNumVertices) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_COLOR), 0);
  const std::uint8_t* data = Lock(stream, NiDataStream::LOCK_READ, End(*polygon), ColorStride());
  if (data == nullptr) return false;
  color = ReadColor(data, polygon->m_usVOffset + vertex);
  Release(stream, NiDataStream::LOCK_READ);
  return true;
}

bool NiMeshScreenElements::SetColor(std::int32_t handle, const NiColorA& color) {
  const Polygon* polygon = GetPolygon(handle);
  if (!m_bHasColors || polygon == nullptr) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_COLOR), 0);
  std::uint8_t* data = Lock(stream, kLockRW, End(*polygon), ColorStride());
  if (data == nullptr) return false;
  for (std::uint32_t v = 0; v < polygon->m_usNumVertices; ++v)
    WriteColor(data, polygon->m_usVOffset + v, color);
  Release(stream, kLockRW);
  return true;
}

bool NiMeshScreenElements::GetColors(std::int32_t handle, NiColorA* colors) {
  const Polygon* polygon = GetPolygon(handle);
  if (!m_bHasColors || polygon == nullptr || colors == nullptr) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_COLOR), 0);
  const std::uint8_t* data = Lock(stream, NiDataStream::LOCK_READ, End(*polygon), ColorStride());
  if (data == nullptr) return false;
  for (std::uint32_t v = 0; v < polygon->m_usNumVertices; ++v)
    colors[v] = ReadColor(data, polygon->m_usVOffset + v);
  Release(stream, NiDataStream::LOCK_READ);
  return true;
}

bool NiMeshScreenElements::GetIndices(std::int32_t handle, std::uint16_t* indices, std::uint32_t capacity) {
  const Polygon* polygon = GetPolygon(handle);
  if (polygon == nullptr || indices == nullptr || capacity < 3u * polygon->m_usNumTriangles) return false;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_INDEX), 0);
  const std::uint8_t* data =
      Lock(stream, NiDataStream::LOCK_READ, polygon->m_usIOffset + 3u * polygon->m_usNumTriangles, 2);
  if (data == nullptr) return false;
  std::memcpy(indices, data + polygon->m_usIOffset * 2u, 6u * polygon->m_usNumTriangles);
  Release(stream, NiDataStream::LOCK_READ);
  return true;
}

std::int32_t NiMeshScreenElements::InsertRectangleInPixels(std::int16_t top, std::int16_t left,
                                                           std::uint16_t width, std::uint16_t height,
                                                           std::uint16_t texelTop, std::uint16_t texelLeft,
                                                           const NiColorA& color, std::uint32_t targetWidth,
                                                           std::uint32_t targetHeight) {
  std::uint32_t w = targetWidth;
  std::uint32_t h = targetHeight;
  if (w == 0 || h == 0) {
    const NiRenderer* renderer = NiRenderer::GetRenderer();
    if (renderer == nullptr || !renderer->GetRenderTargetSize(nullptr, w, h)) return -1;
  }
  if (w == 0 || h == 0) return -1;
  const std::int32_t handle = Insert(4);
  if (handle < 0) return -1;
  if (auto* texturing = NiDynamicCast<NiTexturingProperty>(GetProperty(NiProperty::TEXTURING))) {
    if (NiTexture* texture = texturing->GetBaseTexture()) {
      const float tw = static_cast<float>(texture->GetWidth());
      const float th = static_cast<float>(texture->GetHeight());
      if (tw > 0.0f && th > 0.0f && m_uiTextureSets > 0) {
        SetTextures(handle, 0, texelLeft / tw, texelTop / th, (texelLeft + width) / tw,
                    (texelTop + height) / th);
      }
    }
  }
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  SetRectangle(handle, left / fw, top / fh, width / fw, height / fh);
  return SetColor(handle, color) ? handle : -1;
}

void NiMeshScreenElements::UpdateBound() {
  m_bBoundDirty = false;
  const std::uint32_t vertices = UsedVertices();
  if (vertices == 0) return;
  NiDataStream* stream = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  const std::uint8_t* data = Lock(stream, NiDataStream::LOCK_READ, vertices, 12);
  if (data == nullptr) return;
  NiSphereBound bound;
  bound.ComputeFromPoints(vertices, reinterpret_cast<const NiPoint3*>(data));
  SetModelBound(bound);
  Release(stream, NiDataStream::LOCK_READ);
}

bool NiMeshScreenElements::PixelsToScreenFractions(float x, float y, float& fx, float& fy) {
  const NiRenderer* renderer = NiRenderer::GetRenderer();
  std::uint32_t w = 0;
  std::uint32_t h = 0;
  if (renderer == nullptr || !renderer->GetRenderTargetSize(nullptr, w, h) || w == 0 || h == 0) return false;
  fx = x / static_cast<float>(w);
  fy = y / static_cast<float>(h);
  return true;
}

NiMeshScreenElements* NiMeshScreenElements::CreateTexturedQuad(NiTexture* texture, std::uint32_t applyMode) {
  auto* quad = new NiMeshScreenElements(false, true, 1, 1, 1, 4, 1, 2, 1, 21);
  auto* texturing = new NiTexturingProperty;
  texturing->SetBaseTexture(texture);
  texturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  texturing->SetApplyMode(static_cast<NiTexturingProperty::ApplyMode>(applyMode));
  texturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  auto* alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  auto* zbuffer = new NiZBufferProperty;
  zbuffer->SetZBufferTest(false);
  auto* vertexColor = new NiVertexColorProperty;
  vertexColor->SetSourceMode(static_cast<NiVertexColorProperty::SourceVertexMode>(1));
  vertexColor->SetLightingMode(static_cast<NiVertexColorProperty::LightingMode>(0));
  quad->AttachProperty(texturing);
  quad->AttachProperty(alpha);
  quad->AttachProperty(zbuffer);
  quad->AttachProperty(vertexColor);
  quad->RefreshProperties();
  return quad;
}

void NiMeshScreenElements::RecomputeStreamFlags() {
  m_bHasNormals =
      FindStreamRef(Semantic(NiCommonSemantics::E_NORMAL), 0, NiDataStream::F_FLOAT32_3) != nullptr;
  m_bHasColors = FindStreamRef(Semantic(NiCommonSemantics::E_COLOR), 0, m_eColorFormat) != nullptr;
  m_uiTextureSets = GetSemanticIndexCount(Semantic(NiCommonSemantics::E_TEXCOORD));
}

// --- Objects -----------------------------------------------------------------

NiObject* NiMeshScreenElements::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMeshScreenElements;
  CopyMembers(copy, context);
  copy->m_akPolygon = m_akPolygon;
  copy->m_ausPIndexer = m_ausPIndexer;
  copy->m_usMaxPQuantity = m_usMaxPQuantity;
  copy->m_usPGrowBy = m_usPGrowBy;
  copy->m_usPQuantity = m_usPQuantity;
  copy->m_usMaxVQuantity = m_usMaxVQuantity;
  copy->m_usVGrowBy = m_usVGrowBy;
  copy->m_usMaxIQuantity = m_usMaxIQuantity;
  copy->m_usIGrowBy = m_usIGrowBy;
  copy->m_eColorFormat = m_eColorFormat;
  copy->m_bHasNormals = m_bHasNormals;
  copy->m_bHasColors = m_bHasColors;
  copy->m_uiTextureSets = m_uiTextureSets;
  return copy;
}

void NiMeshScreenElements::LoadBinary(NiObjectStream& stream) {
  NiMesh::LoadBinary(stream);
  std::uint16_t maxPolygons = 0;
  if (!stream.ReadValue(maxPolygons)) return;
  if (maxPolygons == 0 || maxPolygons == 0xFFFF || !stream.CheckCount(maxPolygons, 10)) {
    stream.MarkInvalid();
    return;
  }
  m_usMaxPQuantity = maxPolygons;
  m_akPolygon.assign(maxPolygons, Polygon());
  for (Polygon& polygon : m_akPolygon) {
    if (!stream.ReadValue(polygon.m_usNumVertices) || !stream.ReadValue(polygon.m_usVOffset) ||
        !stream.ReadValue(polygon.m_usNumTriangles) || !stream.ReadValue(polygon.m_usIOffset)) {
      return;
    }
  }
  m_ausPIndexer.assign(maxPolygons, kFreeHandle);
  if (!stream.ReadArray(m_ausPIndexer.data(), maxPolygons, 2)) return;
  if (!stream.ReadValue(m_usPGrowBy) || !stream.ReadValue(m_usPQuantity) ||
      !stream.ReadValue(m_usMaxVQuantity) || !stream.ReadValue(m_usVGrowBy) ||
      !stream.ReadValue(m_usMaxIQuantity) || !stream.ReadValue(m_usIGrowBy)) {
    return;
  }
  if (stream.GetFileVersion() > kColorFormatVersion && !stream.ReadValue(m_eColorFormat)) return;
  // The records in use must lie inside the capacities, packed in order,
  // and every handle must name a polygon in use, at most once.
  const bool valid =
      m_usPQuantity <= m_usMaxPQuantity && m_usPGrowBy >= 1 && m_usVGrowBy >= 1 && m_usIGrowBy >= 1 &&
      m_usMaxVQuantity >= 1 && m_usMaxIQuantity >= 1 &&
      (m_eColorFormat == NiDataStream::F_FLOAT32_4 || m_eColorFormat == NiDataStream::F_NORMUINT8_4_BGRA) &&
      RecordsArePacked() && UsedVertices() <= m_usMaxVQuantity && UsedIndices() <= m_usMaxIQuantity;
  if (!valid) stream.MarkInvalid();
}

void NiMeshScreenElements::ResolveLinks(NiObjectStream& stream) {
  NiMesh::ResolveLinks(stream);
  if (stream.IsInvalid()) return;
  RecomputeStreamFlags();
  // Every vertex stream holds one element and the vertex capacity, the
  // index stream the index capacity.
  const bool valid = StreamsHold(m_usMaxVQuantity, m_usMaxIQuantity);
  if (!valid) stream.MarkInvalid();
}

bool NiMeshScreenElements::RecordsArePacked() const {
  if (m_usPQuantity > m_akPolygon.size() || m_ausPIndexer.size() != m_akPolygon.size()) return false;
  std::uint32_t nextVertex = 0;
  std::uint32_t nextIndex = 0;
  for (std::uint16_t p = 0; p < m_usPQuantity; ++p) {
    const Polygon& polygon = m_akPolygon[p];
    if (polygon.m_usNumVertices < 3 || polygon.m_usVOffset != nextVertex || polygon.m_usIOffset != nextIndex)
      return false;
    nextVertex += polygon.m_usNumVertices;
    nextIndex += 3u * polygon.m_usNumTriangles;
  }
  std::vector<bool> named(m_usPQuantity, false);
  for (std::uint16_t entry : m_ausPIndexer) {
    if (entry == kFreeHandle) continue;
    if (entry >= m_usPQuantity || named[entry]) return false;
    named[entry] = true;
  }
  return true;
}

bool NiMeshScreenElements::StreamsHold(std::uint32_t vertexCount, std::uint32_t indexCount) {
  // Polygons in use need the position and index streams; each index in
  // use names a vertex in use.
  const std::uint32_t vertices = UsedVertices();
  const std::uint32_t indices = UsedIndices();
  NiDataStream* position = StreamOf(Semantic(NiCommonSemantics::E_POSITION), 0);
  NiDataStream* index = StreamOf(Semantic(NiCommonSemantics::E_INDEX), 0);
  bool valid = m_usPQuantity == 0 || (position != nullptr && index != nullptr);
  valid = valid && (position == nullptr || position->GetFormat() == NiDataStream::F_FLOAT32_3);
  valid =
      valid && (index == nullptr || (index->GetFormat() == NiDataStream::F_UINT16_1 &&
                                     index->GetElementDescCount() == 1 && index->GetCount() >= indexCount));
  for (std::uint32_t i = 0; valid && i < GetStreamRefCount(); ++i) {
    NiDataStream* vertexStream = GetStreamRefAt(i)->GetDataStream();
    if (vertexStream != nullptr && vertexStream->GetUsage() == NiDataStream::USAGE_VERTEX) {
      valid = vertexStream->GetCount() >= vertexCount && vertexStream->GetElementDescCount() == 1;
    }
  }
  if (valid && indices > 0) {
    const auto* data = static_cast<const std::uint16_t*>(
        index->Lock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ));
    valid = data != nullptr;
    for (std::uint32_t i = 0; valid && i < indices; ++i) valid = data[i] < vertices;
    if (data != nullptr) index->Unlock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  }
  return valid;
}

bool NiMeshScreenElements::PolygonsFitStreams() {
  return RecordsArePacked() && StreamsHold(UsedVertices(), UsedIndices());
}

void NiMeshScreenElements::SaveBinary(NiObjectStream& stream) {
  NiMesh::SaveBinary(stream);
  stream.WriteValue(m_usMaxPQuantity);
  for (const Polygon& polygon : m_akPolygon) {
    stream.WriteValue(polygon.m_usNumVertices);
    stream.WriteValue(polygon.m_usVOffset);
    stream.WriteValue(polygon.m_usNumTriangles);
    stream.WriteValue(polygon.m_usIOffset);
  }
  stream.WriteArray(m_ausPIndexer.data(), m_usMaxPQuantity, 2);
  stream.WriteValue(m_usPGrowBy);
  stream.WriteValue(m_usPQuantity);
  stream.WriteValue(m_usMaxVQuantity);
  stream.WriteValue(m_usVGrowBy);
  stream.WriteValue(m_usMaxIQuantity);
  stream.WriteValue(m_usIGrowBy);
  stream.WriteValue(m_eColorFormat);
}

bool NiMeshScreenElements::IsEqualTo(const NiObject* other) const {
  if (!NiMesh::IsEqualTo(other)) return false;
  const auto* screen = NiDynamicCast<NiMeshScreenElements>(other);
  if (screen == nullptr) return false;
  if (m_usMaxPQuantity != screen->m_usMaxPQuantity || m_usPGrowBy != screen->m_usPGrowBy ||
      m_usPQuantity != screen->m_usPQuantity || m_usMaxVQuantity != screen->m_usMaxVQuantity ||
      m_usVGrowBy != screen->m_usVGrowBy || m_usMaxIQuantity != screen->m_usMaxIQuantity ||
      m_usIGrowBy != screen->m_usIGrowBy || m_eColorFormat != screen->m_eColorFormat) {
    return false;
  }
  for (std::size_t p = 0; p < m_akPolygon.size(); ++p) {
    const Polygon& a = m_akPolygon[p];
    const Polygon& b = screen->m_akPolygon[p];
    if (a.m_usNumVertices != b.m_usNumVertices || a.m_usVOffset != b.m_usVOffset ||
        a.m_usNumTriangles != b.m_usNumTriangles || a.m_usIOffset != b.m_usIOffset) {
      return false;
    }
  }
  return m_ausPIndexer == screen->m_ausPIndexer;
}

void NiMeshScreenElements::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiMesh::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMeshScreenElements"));
  strings->Add(NiDebugPointer("m_akPolygon", m_akPolygon.data()));
  strings->Add(NiDebugPointer("m_ausPIndexer", m_ausPIndexer.data()));
  strings->Add(NiDebugUInt("m_usMaxPQuantity", m_usMaxPQuantity));
  strings->Add(NiDebugUInt("m_usPGrowBy", m_usPGrowBy));
  strings->Add(NiDebugUInt("m_usPQuantity", m_usPQuantity));
  strings->Add(NiDebugUInt("m_usMaxVQuantity", m_usMaxVQuantity));
  strings->Add(NiDebugUInt("m_usVGrowBy", m_usVGrowBy));
  strings->Add(NiDebugUInt("m_usMaxIQuantity", m_usMaxIQuantity));
  strings->Add(NiDebugUInt("m_usIGrowBy", m_usIGrowBy));
  strings->Add(NiDebugUInt("m_eColorFormat", m_eColorFormat));
}
