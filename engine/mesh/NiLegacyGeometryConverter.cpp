#include "engine/mesh/NiLegacyGeometryConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/main/geometry/NiAdditionalGeometryData.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiParticles.h"
#include "engine/main/geometry/NiScreenElements.h"
#include "engine/main/geometry/NiScreenElementsData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/math/NiColorA.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshScreenElements.h"
#include "engine/mesh/NiSkinningMeshModifier.h"

namespace {

using Sem = NiCommonSemantics;
using DS = NiDataStream;

constexpr std::uint8_t kKeepPositions = 0x01;
constexpr std::uint8_t kKeepNormals = 0x02;
constexpr std::uint8_t kKeepColors = 0x04;
constexpr std::uint8_t kKeepTexcoords = 0x08;
constexpr std::uint8_t kKeepIndices = 0x10;
constexpr std::uint8_t kKeepBones = 0x20;

const NiFixedString& S(Sem::Semantic s) { return Sem::GetString(s); }

bool SameTextAnyCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != 0 && *b != 0; ++a, ++b) {
    const char ca = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
    const char cb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
    if (ca != cb) return false;
  }
  return *a == *b;
}

std::uint8_t Clear(std::uint8_t access, std::uint8_t bits) {
  return static_cast<std::uint8_t>(access & ~bits);
}

// Appends strips stitched from `source` (bounded by `length`) to `out`;
// false when a strip reaches past the source.
bool Stitch(const std::uint16_t* source, std::uint32_t length, std::uint16_t strips,
            const std::uint16_t* lengths, std::vector<std::uint32_t>& out) {
  std::uint32_t read = 0;
  const std::size_t start = out.size();
  for (std::uint16_t s = 0; s < strips; ++s) {
    const std::uint32_t n = lengths[s];
    if (n == 0) continue;
    if (read + n > length) return false;
    if (out.size() > start) {
      out.push_back(out.back());
      out.push_back(source[read]);
      if (((out.size() - start) & 1) != 0) out.push_back(source[read]);
    }
    for (std::uint32_t i = 0; i < n; ++i) out.push_back(source[read + i]);
    read += n;
  }
  return true;
}

// The partitions of morphed meshes converted during a read, by stream. The
// registry is never destroyed: entries left by a read that never reached
// its final pass must not be released after the engine has stopped.
struct LegacyPartition {
  const NiObjectStream* m_pkStream;
  NiPointer<NiMesh> m_spMesh;
  NiSkinPartitionPtr m_spPartition;
};
struct PartitionRegistry {
  std::mutex m_kLock;
  std::vector<LegacyPartition> m_kEntries;
};
PartitionRegistry& Partitions() {
  static PartitionRegistry& registry = *new PartitionRegistry;
  return registry;
}

}  // namespace

// --- Rules ---------------------------------------------------------------------

std::uint8_t NiLegacyGeometryConverter::GetStreamAccess(std::uint8_t keepFlags, std::uint16_t consistency,
                                                        std::uint8_t keepBit) {
  std::uint8_t access = consistency == 0x4000 ? DS::ACCESS_CPU_WRITE_STATIC : DS::ACCESS_CPU_WRITE_MUTABLE;
  if ((keepFlags & keepBit) != 0 || consistency == 0) access |= DS::ACCESS_CPU_READ;
  return access;
}

std::vector<std::uint32_t> NiLegacyGeometryConverter::StitchStrips(const std::uint16_t* source,
                                                                   std::uint32_t sourceLength,
                                                                   std::uint16_t strips,
                                                                   const std::uint16_t* lengths) {
  std::vector<std::uint32_t> out;
  if (source == nullptr || lengths == nullptr) return out;
  std::uint32_t total = 0;
  for (std::uint16_t s = 0; s < strips; ++s) total += lengths[s];
  if (total == 0) return out;
  if (!Stitch(source, sourceLength, strips, lengths, out)) return {};
  // The places up to L1 + ... + Ln + 3(n - 1) repeat the last index.
  const std::size_t size = total + 3u * (strips - 1u);
  while (out.size() < size) out.push_back(out.back());
  return out;
}

std::vector<std::uint32_t> NiLegacyGeometryConverter::LineIndices(const std::uint8_t* flags,
                                                                  std::uint32_t vertices) {
  std::vector<std::uint32_t> out;
  if (flags == nullptr) return out;
  for (std::uint32_t k = 0; k < vertices; ++k) {
    if (flags[k] == 0) continue;
    out.push_back(k);
    out.push_back(k + 1 < vertices ? k + 1 : 0);
  }
  return out;
}

void NiLegacyGeometryConverter::InsertWeight(float (&weights)[4], std::int16_t (&bones)[4], std::int16_t bone,
                                             float weight) {
  for (int slot = 0; slot < 4; ++slot) {
    if (weight > weights[slot]) {
      std::swap(weight, weights[slot]);
      std::swap(bone, bones[slot]);
    }
  }
}

std::uint32_t NiLegacyGeometryConverter::PackColors(std::uint32_t* destination, const NiColorA* colors,
                                                    std::uint32_t count, std::uint32_t platform) {
  // Channels from files are taken within 0..1 (NaN as 0) before they become bytes.
  auto unit = [](float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; };
  auto truncate = [&unit](float v) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(unit(v) * 255.0f));
  };
  auto round = [&unit](float v) {
    return static_cast<std::uint8_t>(static_cast<std::int32_t>(std::lround(unit(v) * 255.0f)));
  };
  for (std::uint32_t i = 0; i < count && destination != nullptr && colors != nullptr; ++i) {
    const NiColorA& c = colors[i];
    std::uint8_t bytes[4];
    if (platform == 0 || platform == 1 || platform == 4) {
      bytes[0] = truncate(c.a), bytes[1] = truncate(c.b), bytes[2] = truncate(c.g), bytes[3] = truncate(c.r);
    } else if (platform == 2) {
      bytes[0] = round(c.b), bytes[1] = round(c.g), bytes[2] = round(c.r), bytes[3] = round(c.a);
    } else {
      bytes[0] = truncate(c.r), bytes[1] = truncate(c.g), bytes[2] = truncate(c.b), bytes[3] = truncate(c.a);
    }
    std::memcpy(destination + i, bytes, 4);
  }
  return platform == 2 ? DS::F_NORMUINT8_4_BGRA : DS::F_NORMUINT8_4;
}

std::uint32_t NiLegacyGeometryConverter::ChannelFormat(std::uint32_t type) {
  using FI = NiDataStreamFormatInfo;
  if (type >= 1 && type <= 4) return FI::MakeFormat(FI::T_FLOAT32, type, false);
  if (type >= 29 && type <= 32) return FI::MakeFormat(FI::T_FLOAT32, type - 28, false);
  if (type >= 5 && type <= 8) return FI::MakeFormat(FI::T_INT32, type - 4, false);
  if (type >= 10 && type <= 12) return FI::MakeFormat(FI::T_UINT32, type - 8, false);
  if (type >= 13 && type <= 16) return FI::MakeFormat(FI::T_INT16, type - 12, false);
  if (type >= 17 && type <= 20) return FI::MakeFormat(FI::T_UINT16, type - 16, false);
  if (type >= 21 && type <= 24) return FI::MakeFormat(FI::T_INT8, type - 20, false);
  if (type >= 25 && type <= 28) return FI::MakeFormat(FI::T_UINT8, type - 24, false);
  return FI::MakeFormat(FI::T_UINT32, 1, false);
}

bool NiLegacyGeometryConverter::HasControllerOnBoneChain(const NiSkinInstance* skin, const char* className) {
  if (skin == nullptr || skin->GetSkinData() == nullptr || skin->GetSkinData()->GetBoneCount() == 0 ||
      skin->GetBoneCount() == 0 || className == nullptr) {
    return false;
  }
  const NiAVObject* root = skin->GetRootParent();
  for (const NiAVObject* node = skin->GetBone(0); node != nullptr; node = node->GetParent()) {
    for (const NiTimeController* c = node->GetControllers(); c != nullptr; c = c->GetNext()) {
      if (std::strcmp(c->GetTypeRecord()->GetName(), className) == 0) return true;
    }
    if (node == root) break;
  }
  return false;
}

bool NiLegacyGeometryConverter::HasGeomMorpher(const NiObjectNET* object) {
  if (object == nullptr) return false;
  for (const NiTimeController* c = object->GetControllers(); c != nullptr; c = c->GetNext()) {
    if (SameTextAnyCase(c->GetTypeRecord()->GetName(), "NiGeomMorpherController")) return true;
  }
  return false;
}

void NiLegacyGeometryConverter::RecordLegacyPartition(const NiObjectStream* stream, NiMesh* mesh,
                                                      NiSkinPartition* partition) {
  PartitionRegistry& registry = Partitions();
  std::lock_guard<std::mutex> guard(registry.m_kLock);
  auto& entries = registry.m_kEntries;
  // Without a mesh every entry of the stream goes.
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const LegacyPartition& entry) {
                                 return entry.m_pkStream == stream &&
                                        (mesh == nullptr || entry.m_spMesh == mesh);
                               }),
                entries.end());
  if (mesh != nullptr && partition != nullptr) entries.push_back({stream, mesh, partition});
}

NiSkinPartition* NiLegacyGeometryConverter::FindLegacyPartition(const NiObjectStream& stream,
                                                                const NiMesh* mesh) {
  PartitionRegistry& registry = Partitions();
  std::lock_guard<std::mutex> guard(registry.m_kLock);
  for (const LegacyPartition& entry : registry.m_kEntries) {
    if (entry.m_pkStream == &stream && entry.m_spMesh == mesh) return entry.m_spPartition;
  }
  return nullptr;
}

// --- Passes ----------------------------------------------------------------------

void NiLegacyGeometryConverter::ConvertScene(NiObjectStream& stream,
                                             const NiObjectStream::TopLevelArray& objects) {
  // Entries of an earlier read through the same stream are stale.
  RecordLegacyPartition(&stream, nullptr, nullptr);
  if (stream.GetFileVersion() > kLastConvertedVersion || !ms_bConversionSwitch) return;
  NiLegacyGeometryConverter converter;
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < objects.GetSize(); ++i)
    count = converter.ConvertSubtree(objects[i], stream, i, count);
}

void NiLegacyGeometryConverter::FinishScene(NiObjectStream& stream,
                                            const NiObjectStream::TopLevelArray& objects) {
  RecordLegacyPartition(&stream, nullptr, nullptr);
  if (stream.GetFileVersion() > kLastConvertedVersion) return;
  for (std::uint32_t i = 0; i < objects.GetSize(); ++i) {
    if (NiDynamicCast<NiAVObject>(objects[i]) != nullptr) RemoveLeftoverGeometry(objects[i]);
  }
}

void NiLegacyGeometryConverter::RemoveLeftoverGeometry(NiObject* object) {
  if (auto* geometry = NiDynamicCast<NiGeometry>(object)) {
    if (NiNode* parent = geometry->GetParent()) parent->DetachChild(geometry);
    return;
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) RemoveLeftoverGeometry(node->GetAt(i));
  }
}

std::uint32_t NiLegacyGeometryConverter::ConvertSubtree(NiObject* object, NiObjectStream& stream,
                                                        std::uint32_t position, std::uint32_t count) {
  if (object == nullptr) return count;
  if (auto* geometry = NiDynamicCast<NiGeometry>(object)) {
    if (geometry->GetSkinInstance() != nullptr &&
        HasControllerOnBoneChain(geometry->GetSkinInstance(), "NiBoneLODController")) {
      return count;
    }
    auto* screen = NiDynamicCast<NiScreenElements>(geometry);
    NiMeshPtr mesh = screen != nullptr ? new NiMeshScreenElements : new NiMesh;
    if (ConvertGeometry(geometry, mesh) == NOT_CONVERTED) return count;
    if (screen != nullptr) {
      auto* data = NiDynamicCast<NiScreenElementsData>(m_pkData);
      if (data == nullptr || !ConvertScreenElements(*data, static_cast<NiMeshScreenElements&>(*mesh))) {
        // The refused mesh goes away: nothing may share its streams.
        auto shared = m_kShared.find(m_pkData);
        if (shared != m_kShared.end() && shared->second == mesh) m_kShared.erase(shared);
        return count;
      }
    }
    if (m_bMorphed && m_bPartitioned) RecordLegacyPartition(&stream, mesh, m_pkPartition);
    NiPointer<NiGeometry> keep = geometry;
    // The mesh takes over the object's controllers in their order (each is
    // prepended, so the last goes first), which then animate the mesh.
    std::vector<NiPointer<NiTimeController>> controllers;
    for (NiTimeController* c = geometry->GetControllers(); c != nullptr; c = c->GetNext())
      controllers.emplace_back(c);
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it) (*it)->SetTarget(mesh);
    if (NiNode* parent = geometry->GetParent()) {
      for (std::uint32_t i = 0; i < parent->GetArrayCount(); ++i) {
        if (parent->GetAt(i) == geometry) {
          parent->SetAt(i, mesh);
          break;
        }
      }
    } else {
      stream.ReplaceTopLevelObjectAt(position, mesh);
    }
    return count + 1;
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i)
      count = ConvertSubtree(node->GetAt(i), stream, i, count);
  }
  return count;
}

NiLegacyGeometryConverter::Result NiLegacyGeometryConverter::ConvertGeometry(NiGeometry* object,
                                                                             NiMesh* mesh) {
  if (NiDynamicCast<NiParticles>(object) != nullptr) return NOT_CONVERTED;
  m_pkMesh = mesh;
  m_pkObject = object;
  m_pkData = object->GetModelData();
  if (m_pkData == nullptr || m_pkData->GetVertices() == nullptr || m_pkData->GetVertexCount() == 0) {
    return NOT_CONVERTED;
  }
  m_pkSkin = object->GetSkinInstance();
  m_pkSkinData = m_pkSkin != nullptr ? m_pkSkin->GetSkinData() : nullptr;
  m_pkPartition = m_pkSkin != nullptr ? m_pkSkin->GetSkinPartition() : nullptr;
  if (m_pkPartition == nullptr && m_pkSkinData != nullptr) m_pkPartition = m_pkSkinData->GetSkinPartition();
  m_bSkinned = m_pkSkin != nullptr && m_pkSkinData != nullptr;
  m_bPartitioned = m_bSkinned && m_pkPartition != nullptr && m_pkPartition->GetPartitionCount() > 0;
  m_uiPartitions = m_bPartitioned ? m_pkPartition->GetPartitionCount() : 0;
  m_uiLegacyVertices = m_pkData->GetVertexCount();
  m_uiMeshVertices = m_uiLegacyVertices;
  if (m_bPartitioned) {
    m_uiMeshVertices = 0;
    for (std::uint32_t p = 0; p < m_uiPartitions; ++p)
      m_uiMeshVertices += m_pkPartition->GetPartitions()[p].m_usVertices;
    if (m_uiMeshVertices == 0 || m_uiPartitions > 0xFFFF) return NOT_CONVERTED;
  }

  // The collision object leaves the legacy object; a converted mesh gets a
  // clone of it.
  m_spCollision = object->GetCollisionObject();
  if (m_spCollision != nullptr) object->SetCollisionObject(nullptr);

  // The scene-graph part of the object.
  mesh->SetName(object->GetName());
  mesh->SetLocalTransform(object->GetLocalTransform());
  mesh->SetWorldTransform(object->GetWorldTransform());
  mesh->SetFlags(object->GetFlags());
  mesh->SetPropertyState(object->GetPropertyState());
  mesh->SetEffectState(object->GetEffectState());
  mesh->SetModelBound(m_pkData->GetBound());
  m_bMorphed = HasGeomMorpher(object);
  m_ucKeep = m_pkData->GetKeepFlags();
  m_usConsistency = static_cast<std::uint16_t>(m_pkData->GetConsistency() & 0xF000);
  ConvertMaterials();

  auto found = m_kShared.find(m_pkData);
  if (found != m_kShared.end() && !HasControllerOnBoneChain(m_pkSkin, "NiSkinningLODController")) {
    NiMesh* first = found->second;
    for (std::uint32_t i = 0; i < first->GetStreamRefCount(); ++i)
      mesh->AddStreamRef(*first->GetStreamRefAt(i));
    mesh->SetPrimitiveType(first->GetPrimitiveType());
    mesh->SetSubmeshCount(first->GetSubmeshCount());
    for (std::uint32_t i = 0; i < first->GetStreamRefCount(); ++i) {
      for (std::uint16_t s = 0; s < first->GetSubmeshCount(); ++s) {
        mesh->GetStreamRefAt(i)->BindRegionToSubmesh(s,
                                                     first->GetStreamRefAt(i)->GetRegionIndexForSubmesh(s));
      }
    }
    mesh->RecomputePrimitiveCount();
    m_spCollision = nullptr;
    return SHARED;
  }
  mesh->SetSubmeshCount(static_cast<std::uint16_t>(m_bPartitioned ? m_uiPartitions : 1));
  if (!ConvertPrimitives() || !ConvertVectors()) {
    m_spCollision = nullptr;
    return NOT_CONVERTED;
  }
  // Only a converted mesh is shared: a refused one is released.
  m_kShared[m_pkData] = mesh;
  ConvertColors();
  ConvertTextureSets();
  ConvertDataChannels();
  if (!m_bPartitioned) ConvertSkinWeights();
  CreateSkinningModifier();
  MoveCollisionObject();
  mesh->RecomputePrimitiveCount();
  return CONVERTED;
}

// --- Streams ------------------------------------------------------------------------

bool NiLegacyGeometryConverter::CreateIndexStream(const std::vector<std::uint32_t>& indices) {
  if (indices.empty()) return true;
  std::vector<std::uint16_t> narrow(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // An index past the vertices would send the renderer past its data.
    if (indices[i] >= m_uiMeshVertices) return false;
    narrow[i] = static_cast<std::uint16_t>(indices[i]);
  }
  std::uint8_t access =
      static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, kKeepIndices) | 0x10);
  if (m_bMorphed) access |= DS::ACCESS_CPU_READ;
  return m_pkMesh->AddNewStream(S(Sem::E_INDEX), 0, DS::F_UINT16_1, static_cast<std::uint32_t>(narrow.size()),
                                access, DS::USAGE_VERTEX_INDEX, narrow.data(), !m_bPartitioned) != nullptr;
}

bool NiLegacyGeometryConverter::ConvertPrimitives() {
  if (m_bPartitioned) return ConvertPartitionedSkin();
  if (auto* shape = NiDynamicCast<NiTriShape>(m_pkObject)) {
    m_pkMesh->SetPrimitiveType(NiMesh::PRIMITIVE_TRIANGLES);
    auto* data = NiDynamicCast<NiTriShapeData>(m_pkData);
    if (data == nullptr || data->GetTriList() == nullptr || data->GetTriListLength() == 0) return true;
    (void)shape;
    const std::uint32_t length =
        std::min<std::uint32_t>(data->GetTriListLength(), 3u * data->GetTriangleCount());
    return CreateIndexStream(std::vector<std::uint32_t>(data->GetTriList(), data->GetTriList() + length));
  }
  if (NiDynamicCast<NiTriStrips>(m_pkObject) != nullptr) {
    m_pkMesh->SetPrimitiveType(NiMesh::PRIMITIVE_TRISTRIPS);
    auto* data = NiDynamicCast<NiTriStripsData>(m_pkData);
    if (data == nullptr) return false;
    return CreateIndexStream(StitchStrips(data->GetStripLists(), data->GetStripListsLength(),
                                          data->GetStripCount(), data->GetStripLengths()));
  }
  if (NiDynamicCast<NiLines>(m_pkObject) != nullptr) {
    m_pkMesh->SetPrimitiveType(NiMesh::PRIMITIVE_LINES);
    auto* data = NiDynamicCast<NiLinesData>(m_pkData);
    if (data == nullptr) return false;
    return CreateIndexStream(LineIndices(data->GetFlags(), m_uiLegacyVertices));
  }
  return false;
}

bool NiLegacyGeometryConverter::ConvertPartitionedSkin() {
  const NiSkinPartition::Partition* parts = m_pkPartition->GetPartitions();
  const bool strips = parts[0].m_usStrips > 0;
  m_pkMesh->SetPrimitiveType(strips ? NiMesh::PRIMITIVE_TRISTRIPS : NiMesh::PRIMITIVE_TRIANGLES);
  std::vector<std::uint32_t> indices;
  std::vector<std::uint16_t> palette;
  std::vector<float> weights;
  std::vector<std::uint8_t> bones;
  std::vector<std::uint32_t> indexCounts, boneCounts;
  for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
    const NiSkinPartition::Partition& part = parts[p];
    const std::size_t before = indices.size();
    if (strips) {
      if (part.m_usStrips == 0 || part.m_pusStripLengths == nullptr) return false;
      std::vector<std::uint32_t> stitched =
          StitchStrips(part.m_pusTriList, part.GetIndexCount(), part.m_usStrips, part.m_pusStripLengths);
      indices.insert(indices.end(), stitched.begin(), stitched.end());
    } else if (part.m_pusTriList != nullptr) {
      indices.insert(indices.end(), part.m_pusTriList, part.m_pusTriList + 3u * part.m_usTriangles);
    }
    for (std::size_t i = before; i < indices.size(); ++i) {
      if (indices[i] >= part.m_usVertices) return false;
    }
    indexCounts.push_back(static_cast<std::uint32_t>(indices.size() - before));
    for (std::uint16_t b = 0; b < part.m_usBones && part.m_pusBones != nullptr; ++b)
      palette.push_back(part.m_pusBones[b]);
    boneCounts.push_back(part.m_pusBones != nullptr ? part.m_usBones : 0);
    const std::uint16_t per = part.m_usBonesPerVertex;
    for (std::uint16_t v = 0; v < part.m_usVertices; ++v) {
      for (std::uint16_t j = 0; j < 3; ++j) {
        weights.push_back(part.m_pfWeights != nullptr && j < per ? part.m_pfWeights[v * per + j] : 0.0f);
      }
      for (std::uint8_t j = 0; j < 4; ++j) {
        bones.push_back(part.m_pucBonePalette != nullptr && j < per ? part.m_pucBonePalette[v * per + j] : j);
      }
    }
  }
  const std::uint8_t boneAccess = GetStreamAccess(m_ucKeep, m_usConsistency, kKeepBones);
  NiDataStreamRef* index = nullptr;
  if (!indices.empty()) {
    std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
    std::uint8_t access =
        static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, kKeepIndices) | 0x10);
    if (m_bMorphed) access |= DS::ACCESS_CPU_READ;
    index =
        m_pkMesh->AddNewStream(S(Sem::E_INDEX), 0, DS::F_UINT16_1, static_cast<std::uint32_t>(narrow.size()),
                               access, DS::USAGE_VERTEX_INDEX, narrow.data(), false);
    if (index == nullptr) return false;
  }
  NiDataStreamRef* paletteRef =
      palette.empty() ? nullptr
                      : m_pkMesh->AddNewStream(S(Sem::E_BONE_PALETTE), 0, DS::F_UINT16_1,
                                               static_cast<std::uint32_t>(palette.size()), boneAccess | 0x01,
                                               DS::USAGE_USER, palette.data(), false);
  NiDataStreamRef* weightRef =
      m_pkMesh->AddNewStream(S(Sem::E_BLENDWEIGHT), 0, DS::F_FLOAT32_3, m_uiMeshVertices, boneAccess | 0x10,
                             DS::USAGE_VERTEX, weights.data(), false);
  NiDataStreamRef* boneRef =
      m_pkMesh->AddNewStream(S(Sem::E_BLENDINDICES), 0, DS::F_UINT8_4, m_uiMeshVertices, boneAccess | 0x10,
                             DS::USAGE_VERTEX, bones.data(), false);
  if (weightRef == nullptr || boneRef == nullptr) return false;
  std::uint32_t indexStart = 0, boneStart = 0, vertexStart = 0;
  for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
    const auto s = static_cast<std::uint16_t>(p);
    if (index != nullptr) index->SetRegionForSubmesh(s, {indexStart, indexCounts[p]});
    if (paletteRef != nullptr) paletteRef->SetRegionForSubmesh(s, {boneStart, boneCounts[p]});
    const std::uint32_t vertices = parts[p].m_usVertices;
    weightRef->SetRegionForSubmesh(s, {vertexStart, vertices});
    boneRef->SetRegionForSubmesh(s, {vertexStart, vertices});
    indexStart += indexCounts[p];
    boneStart += boneCounts[p];
    vertexStart += vertices;
  }
  return true;
}

bool NiLegacyGeometryConverter::CopyThroughPartitions(const NiFixedString& semantic, std::uint32_t index,
                                                      std::uint32_t format, std::uint8_t access,
                                                      const void* source, std::uint32_t size) {
  NiDataStreamRef* ref = m_pkMesh->AddNewStream(semantic, index, format, m_uiMeshVertices, access,
                                                DS::USAGE_VERTEX, nullptr, false);
  if (ref == nullptr) return false;
  auto* out = static_cast<std::uint8_t*>(ref->GetDataStream()->Lock(DS::LOCK_WRITE | DS::LOCK_TOOL_WRITE));
  const auto* in = static_cast<const std::uint8_t*>(source);
  if (out != nullptr) {
    if (!m_bPartitioned) {
      std::memcpy(out, in, static_cast<std::size_t>(m_uiLegacyVertices) * size);
    } else {
      std::uint32_t at = 0;
      const NiSkinPartition::Partition* parts = m_pkPartition->GetPartitions();
      for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
        for (std::uint16_t v = 0; v < parts[p].m_usVertices; ++v, ++at) {
          const std::uint32_t from = parts[p].m_pusVertexMap != nullptr ? parts[p].m_pusVertexMap[v] : 0;
          if (from < m_uiLegacyVertices) std::memcpy(out + at * size, in + from * size, size);
        }
      }
    }
    ref->GetDataStream()->Unlock(DS::LOCK_WRITE | DS::LOCK_TOOL_WRITE);
  }
  if (!m_bPartitioned) {
    ref->SetRegionForSubmesh(0, {0, m_uiMeshVertices});
    return true;
  }
  std::uint32_t start = 0;
  for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
    const std::uint32_t count = m_pkPartition->GetPartitions()[p].m_usVertices;
    ref->SetRegionForSubmesh(static_cast<std::uint16_t>(p), {start, count});
    start += count;
  }
  return true;
}

bool NiLegacyGeometryConverter::ConvertVectors() {
  // Positions, then normals with binormals and tangents when the data has
  // a tangent-space method.
  auto plainAccess = [this](std::uint8_t keepBit) {
    std::uint8_t d = static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, keepBit) | 0x10);
    if (m_bMorphed) return static_cast<std::uint8_t>(Clear(d, 0x0A) | 0x05);
    if (m_bSkinned && !m_bPartitioned) {
      return (d & DS::ACCESS_CPU_READ) != 0 ? static_cast<std::uint8_t>(Clear(d, 0x0A) | 0x04)
                                            : static_cast<std::uint8_t>(Clear(d, 0x06) | 0x08);
    }
    return d;
  };
  auto bindAccess = [this]() {
    std::uint8_t d = static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, kKeepBones) | 0x10);
    if (!m_bPartitioned || m_bMorphed) d |= DS::ACCESS_CPU_READ;
    return d;
  };
  auto vectors = [&](const NiPoint3* source, Sem::Semantic plain, Sem::Semantic bind, std::uint8_t keepBit) {
    if (!m_bSkinned || !m_bPartitioned) {
      if (!CopyThroughPartitions(S(plain), 0, DS::F_FLOAT32_3, plainAccess(keepBit), source, 12))
        return false;
    }
    if (m_bSkinned && !CopyThroughPartitions(S(bind), 0, DS::F_FLOAT32_3, bindAccess(), source, 12))
      return false;
    return true;
  };
  if (!vectors(m_pkData->GetVertices(), Sem::E_POSITION, Sem::E_POSITION_BP, kKeepPositions)) return false;
  const NiPoint3* normals = m_pkData->GetNormals();
  if (normals == nullptr) return true;
  if (!vectors(normals, Sem::E_NORMAL, Sem::E_NORMAL_BP, kKeepNormals)) return false;
  // The normals array then holds binormals and tangents after the normals.
  if (m_pkData->GetNormalMethod() != 0) {
    if (!vectors(normals + m_uiLegacyVertices, Sem::E_BINORMAL, Sem::E_BINORMAL_BP, kKeepNormals) ||
        !vectors(normals + 2u * m_uiLegacyVertices, Sem::E_TANGENT, Sem::E_TANGENT_BP, kKeepNormals)) {
      return false;
    }
  }
  return true;
}

void NiLegacyGeometryConverter::ConvertColors() {
  if (m_pkData->GetColors() == nullptr) return;
  const NiRenderer* renderer = NiRenderer::GetRenderer();
  const std::uint32_t platform = renderer != nullptr ? renderer->GetPlatformID() : 5;
  std::vector<std::uint32_t> packed(m_uiLegacyVertices);
  const std::uint32_t format = PackColors(packed.data(), m_pkData->GetColors(), m_uiLegacyVertices, platform);
  const std::uint8_t access =
      static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, kKeepColors) | 0x10);
  CopyThroughPartitions(S(Sem::E_COLOR), 0, format, access, packed.data(), 4);
}

void NiLegacyGeometryConverter::ConvertTextureSets() {
  const std::uint8_t access =
      static_cast<std::uint8_t>(GetStreamAccess(m_ucKeep, m_usConsistency, kKeepTexcoords) | 0x10);
  for (std::uint16_t i = 0; i < m_pkData->GetTextureSets(); ++i) {
    const NiPoint2* set = m_pkData->GetTextureSet(i);
    if (set == nullptr) continue;
    CopyThroughPartitions(S(Sem::E_TEXCOORD), i, DS::F_FLOAT32_2, access, set, 8);
  }
}

void NiLegacyGeometryConverter::ConvertDataChannels() {
  const NiAdditionalGeometryData* extra = m_pkData->GetAdditionalGeometryData();
  if (extra == nullptr) return;
  for (std::uint32_t i = 0; i < extra->GetDataStreamCount(); ++i) {
    void* data = nullptr;
    std::uint32_t type = 0, total = 0, unit = 0, stride = 0;
    std::uint16_t count = 0;
    if (!extra->GetDataStream(i, data, type, count, total, unit, stride) || data == nullptr || count == 0)
      continue;
    const std::uint32_t format = ChannelFormat(type);
    const std::uint32_t size = DS::GetFormatSize(format);
    // The channel's bytes are copied as they stand: they must fill the
    // elements of the stream.
    if (stride != size || total < static_cast<std::uint64_t>(count) * size) continue;
    const std::uint16_t consistency = extra->GetConsistency(i);
    std::uint8_t access = consistency == 0 ? DS::ACCESS_CPU_WRITE_MUTABLE
                                           : (consistency == 0x8000 ? DS::ACCESS_CPU_WRITE_VOLATILE
                                                                    : DS::ACCESS_CPU_WRITE_STATIC);
    if (extra->GetKeep(i)) {
      access |= DS::ACCESS_CPU_READ;
      if (access & DS::ACCESS_CPU_WRITE_VOLATILE)
        access = Clear(access, DS::ACCESS_CPU_WRITE_VOLATILE) | 0x04;
    }
    access |= 0x10;
    NiDataStream::ElementSet elements;
    elements.AddElement(format);
    NiDataStreamPtr stream = NiDataStream::CreateFromElementSet(elements, count, access, DS::USAGE_VERTEX);
    if (stream == nullptr) continue;
    stream->AddRegion({0, count});
    if (void* out = stream->Lock(DS::LOCK_WRITE | DS::LOCK_TOOL_WRITE)) {
      std::memcpy(out, data, static_cast<std::size_t>(count) * size);
      stream->Unlock(DS::LOCK_WRITE | DS::LOCK_TOOL_WRITE);
    }
    m_pkMesh->AddStreamRef(stream, S(Sem::E_DATASTREAM), i);
  }
}

void NiLegacyGeometryConverter::ConvertSkinWeights() {
  if (!m_bSkinned) return;
  std::vector<float> weights(static_cast<std::size_t>(m_uiMeshVertices) * 4, 0.0f);
  std::vector<std::int16_t> bones(static_cast<std::size_t>(m_uiMeshVertices) * 4, 0);
  const NiSkinData::BoneData* data = m_pkSkinData->GetBoneData();
  for (std::uint32_t b = 0; b < m_pkSkinData->GetBoneCount() && data != nullptr; ++b) {
    for (std::uint16_t i = 0; i < data[b].m_usVerts && data[b].m_pkBoneVertData != nullptr; ++i) {
      const NiSkinData::BoneVertData& pair = data[b].m_pkBoneVertData[i];
      if (!(pair.m_fWeight > 0.0f) || pair.m_usVert >= m_uiMeshVertices) continue;
      float(&w)[4] = *reinterpret_cast<float(*)[4]>(&weights[pair.m_usVert * 4u]);
      std::int16_t(&k)[4] = *reinterpret_cast<std::int16_t(*)[4]>(&bones[pair.m_usVert * 4u]);
      InsertWeight(w, k, static_cast<std::int16_t>(b), pair.m_fWeight);
    }
  }
  for (std::uint32_t v = 0; v < m_uiMeshVertices; ++v) {
    float* w = &weights[v * 4u];
    if (w[0] != 0.0f) {
      const float sum = w[0] + w[1] + w[2] + w[3];
      for (int j = 0; j < 4; ++j) w[j] /= sum;
    } else {
      w[0] = 1.0f;
    }
  }
  m_pkMesh->AddNewStream(S(Sem::E_BLENDWEIGHT), 0, DS::F_FLOAT32_4, m_uiMeshVertices, 0x03, DS::USAGE_VERTEX,
                         weights.data(), true);
  m_pkMesh->AddNewStream(S(Sem::E_BLENDINDICES), 0, DS::F_INT16_4, m_uiMeshVertices, 0x03, DS::USAGE_VERTEX,
                         bones.data(), true);
}

void NiLegacyGeometryConverter::CreateSkinningModifier() {
  if (!m_bSkinned) return;
  const std::uint32_t count = m_pkSkinData->GetBoneCount();
  NiSkinningMeshModifierPtr modifier = new NiSkinningMeshModifier(count);
  modifier->SetSoftwareSkinned(!m_bPartitioned);
  modifier->EnableRecomputeBounds();
  modifier->SetRootBoneParent(m_pkSkin->GetRootParent());
  modifier->SetRootBoneParentToSkinTransform(m_pkSkinData->GetSkinTransform());
  const NiSkinData::BoneData* data = m_pkSkinData->GetBoneData();
  for (std::uint32_t b = 0; b < count; ++b) {
    modifier->SetBone(b, m_pkSkin->GetBone(b));
    if (data != nullptr) {
      modifier->SetSkinToBoneTransform(b, data[b].m_kSkinToBone);
      modifier->SetBoneBound(b, data[b].m_kBound);
    }
  }
  m_pkMesh->AddModifierAt(m_pkMesh->GetModifierCount(), modifier, m_bAttach);
}

void NiLegacyGeometryConverter::ConvertMaterials() {
  for (std::uint32_t i = 0; i < m_pkObject->GetMaterialCount(); ++i) {
    const NiMaterialInstance* entry = m_pkObject->GetMaterialInstance(i);
    m_pkMesh->AddMaterial(entry->GetMaterial(), entry->GetMaterialExtraData());
  }
  m_pkMesh->SetActiveMaterial(m_pkObject->GetActiveMaterial());
  m_pkMesh->SetMaterialNeedsUpdate(false);
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (NiRenderObject::GetApplyDefaultMaterialOnLoad() && m_pkMesh->GetMaterialCount() == 0 &&
      renderer != nullptr) {
    renderer->ApplyDefaultMaterial(m_pkMesh);
  }
}

void NiLegacyGeometryConverter::MoveCollisionObject() {
  if (m_spCollision == nullptr) return;
  // A collision class that cannot be copied leaves the mesh without one.
  NiObjectPtr copy = m_spCollision->Clone();
  m_spCollision = nullptr;
  if (auto* collision = NiDynamicCast<NiCollisionObject>(static_cast<NiObject*>(copy)))
    m_pkMesh->SetCollisionObject(collision);
}

bool NiLegacyGeometryConverter::ConvertScreenElements(const NiScreenElementsData& data,
                                                      NiMeshScreenElements& mesh) {
  using Polygon = NiMeshScreenElements::Polygon;
  auto atLeast = [](std::uint16_t value, std::uint16_t least) { return value == 0 ? least : value; };
  const std::uint16_t capacity = data.GetPolygonCapacity();
  mesh.m_usMaxPQuantity = capacity;
  mesh.m_usPQuantity = data.GetCounter(NiScreenElementsData::kPolygonCount);
  mesh.m_usPGrowBy = atLeast(data.GetCounter(NiScreenElementsData::kPolygonStep), 1);
  mesh.m_usMaxVQuantity = data.GetCounter(NiScreenElementsData::kVertexCapacity);
  mesh.m_usVGrowBy = atLeast(data.GetCounter(NiScreenElementsData::kVertexStep), 1);
  mesh.m_usMaxIQuantity =
      static_cast<std::uint16_t>(data.GetCounter(NiScreenElementsData::kIndexCapacity) / 3);
  mesh.m_usIGrowBy =
      atLeast(static_cast<std::uint16_t>(data.GetCounter(NiScreenElementsData::kIndexStep) / 3 * 3), 3);
  mesh.RecomputeStreamFlags();
  mesh.m_akPolygon.assign(capacity, Polygon());
  mesh.m_ausPIndexer.assign(capacity, NiMeshScreenElements::kFreeHandle);
  for (std::uint16_t p = 0; p < capacity; ++p) {
    const std::uint8_t* record = data.GetPolygonRecord(p);
    std::uint16_t words[4];
    std::memcpy(words, record, sizeof(words));
    mesh.m_akPolygon[p] = {words[0], words[1], words[2], words[3]};
  }
  if (capacity > 0 && data.GetPolygonIndices() != nullptr)
    std::copy(data.GetPolygonIndices(), data.GetPolygonIndices() + capacity, mesh.m_ausPIndexer.begin());
  return mesh.PolygonsFitStreams();
}
