#include "engine/mesh/NiInstancingUtilities.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/math/NiPlacement.h"
#include "engine/mesh/NiInstancingMeshModifier.h"
#include "engine/mesh/NiMesh.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiProcessorInfo.h"

namespace {

using Sem = NiCommonSemantics;

bool Instanced(const NiMesh* mesh) { return mesh != nullptr && mesh->GetInstanced(); }

const NiDataStream::Region* RegionOf(const NiDataStreamRef* ref, std::uint16_t submesh) {
  if (ref == nullptr || ref->GetDataStream() == nullptr) return nullptr;
  return ref->GetDataStream()->GetRegion(ref->GetRegionIndexForSubmesh(submesh));
}

std::uint32_t RegionSum(const NiMesh* mesh, const NiDataStreamRef* ref) {
  std::uint32_t sum = 0;
  for (std::uint16_t s = 0; s < mesh->GetSubmeshCount(); ++s) {
    if (const NiDataStream::Region* region = RegionOf(ref, s)) sum += region->m_uiRange;
  }
  return sum;
}

NiDataStreamRef* IndexRef(const NiMesh* mesh) { return mesh->FindStreamRef(Sem::GetString(Sem::E_INDEX), 0); }

std::uint32_t JointCount(std::uint32_t primitiveType) {
  if (primitiveType == NiMesh::PRIMITIVE_TRISTRIPS) return 2;
  if (primitiveType == NiMesh::PRIMITIVE_LINESTRIPS) return 1;
  return 0;
}

std::uint32_t ReadIndex(const std::uint8_t* data, std::uint32_t format, std::uint32_t i) {
  if (format == NiDataStream::F_UINT16_1) {
    std::uint16_t v;
    std::memcpy(&v, data + 2 * static_cast<std::size_t>(i), 2);
    return v;
  }
  std::uint32_t v;
  std::memcpy(&v, data + 4 * static_cast<std::size_t>(i), 4);
  return v;
}

void WriteIndex(std::uint8_t* data, std::uint32_t format, std::uint32_t i, std::uint32_t value) {
  if (format == NiDataStream::F_UINT16_1) {
    const auto v = static_cast<std::uint16_t>(value);
    std::memcpy(data + 2 * static_cast<std::size_t>(i), &v, 2);
  } else {
    std::memcpy(data + 4 * static_cast<std::size_t>(i), &value, 4);
  }
}

std::uint32_t BatchCount(std::uint32_t maximum, std::uint32_t perBatch) {
  if (perBatch == 0) return 0;
  return maximum / perBatch + (maximum % perBatch != 0 ? 1 : 0);
}

std::uint32_t SetCount(NiMesh* mesh, NiDataStreamRef* ref, std::uint32_t n) {
  if (!Instanced(mesh) || ref == nullptr || ref->GetDataStream() == nullptr) return 0;
  const std::uint32_t indices = NiInstancingUtilities::GetIndicesPerInstance(mesh);
  const std::uint32_t perBatch = NiInstancingUtilities::GetInstancesPerBatch(mesh);
  NiDataStreamRef* indexRef = IndexRef(mesh);
  NiDataStream* indexStream = indexRef != nullptr ? indexRef->GetDataStream() : nullptr;
  if (indexStream != nullptr && indexStream->GetRegionCount() == 3) {
    const std::uint32_t total = indexStream->GetCount();
    const std::uint64_t full = static_cast<std::uint64_t>(perBatch) * indices;
    std::uint64_t e = static_cast<std::uint64_t>(n) * indices;
    std::uint64_t f = 0;
    NiDataStream::Region r0 = *indexStream->GetRegion(0);
    NiDataStream::Region r1 = *indexStream->GetRegion(1);
    if (e > total && total != 0) {
      r0.m_uiRange = static_cast<std::uint32_t>(full);
      f = perBatch != 0 ? static_cast<std::uint64_t>(indices) * (n % perBatch) : 0;
      r1.m_uiRange = static_cast<std::uint32_t>(f);
    } else {
      f = static_cast<std::uint64_t>(indices) * std::min(perBatch, n);
      r0.m_uiRange = r1.m_uiRange = static_cast<std::uint32_t>(f);
    }
    indexStream->SetRegion(0, r0);
    indexStream->SetRegion(1, r1);
    for (std::uint16_t s = 0; s < mesh->GetSubmeshCount(); ++s) {
      if (indexRef->GetSubmeshCount() <= s)
        indexRef->SetSubmeshCount(static_cast<std::uint16_t>(s + 1), 0xFFFF);
      if (full != 0 && e >= full) {
        indexRef->BindRegionToSubmesh(s, 0);
        e -= full;
      } else if (e > 0) {
        indexRef->BindRegionToSubmesh(s, 1);
        e = e > f ? e - f : 0;
      } else {
        indexRef->BindRegionToSubmesh(s, 2);
      }
    }
  }
  NiDataStream* stream = ref->GetDataStream();
  std::uint32_t given = 0;
  for (std::uint16_t s = 0; s < mesh->GetSubmeshCount(); ++s) {
    const std::uint16_t index = ref->GetRegionIndexForSubmesh(s);
    const NiDataStream::Region* region = stream->GetRegion(index);
    if (region == nullptr) continue;
    NiDataStream::Region changed = *region;
    changed.m_uiRange = given < n ? std::min(perBatch, n - given) : 0;
    given += changed.m_uiRange;
    stream->SetRegion(index, changed);
  }
  mesh->RecomputePrimitiveCount();
  const std::int32_t primitives = mesh->GetCachedPrimitiveCount();
  return primitives > 0 ? static_cast<std::uint32_t>(primitives) : 0;
}

}  // namespace

bool NiInstancingUtilities::WantsDuplicatedIndices() {
  const NiProcessorInfo* info = NiProcessorInfo::Get();
  if (info == nullptr || !info->GetPlatformOverride()) return false;
  const std::uint32_t id = info->GetPlatformCode();
  return id == 0 || id == 1 || id == 5;
}

std::uint32_t NiInstancingUtilities::GetMaxInstanceCount(const NiMesh* mesh) {
  if (!Instanced(mesh)) return 0;
  const NiDataStreamRef* ref = mesh->GetTransformsRef();
  return ref != nullptr && ref->GetDataStream() != nullptr ? ref->GetDataStream()->GetCount() : 0;
}

std::uint32_t NiInstancingUtilities::GetActiveInstanceCount(const NiMesh* mesh) {
  return Instanced(mesh) ? RegionSum(mesh, mesh->GetTransformsRef()) : 0;
}

std::uint32_t NiInstancingUtilities::GetVisibleInstanceCount(const NiMesh* mesh) {
  return Instanced(mesh) ? RegionSum(mesh, mesh->GetDrawTransformsRef()) : 0;
}

std::uint32_t NiInstancingUtilities::GetVisibleBatchCount(const NiMesh* mesh) {
  if (!Instanced(mesh)) return 0;
  std::uint32_t batches = 0;
  for (std::uint16_t s = 0; s < mesh->GetSubmeshCount(); ++s) {
    const NiDataStream::Region* region = RegionOf(mesh->GetDrawTransformsRef(), s);
    if (region != nullptr && region->m_uiRange != 0) ++batches;
  }
  return batches;
}

std::uint32_t NiInstancingUtilities::GetInstancesPerBatch(const NiMesh* mesh) {
  if (!Instanced(mesh)) return 0;
  if (mesh->GetSubmeshCount() == 1) return GetMaxInstanceCount(mesh);
  if (mesh->GetSubmeshCount() == 0) return 0;
  const NiDataStream::Region* region = RegionOf(mesh->GetTransformsRef(), 1);
  return region != nullptr ? region->m_uiStartIndex : 0;
}

std::uint32_t NiInstancingUtilities::GetIndicesPerInstance(const NiMesh* mesh) {
  if (!Instanced(mesh)) return 0;
  const NiDataStreamRef* ref = IndexRef(mesh);
  if (ref == nullptr || ref->GetDataStream() == nullptr) return 0;
  const std::uint32_t count = ref->GetDataStream()->GetCount();
  if (!WantsDuplicatedIndices()) return count;
  const std::uint32_t perBatch = GetInstancesPerBatch(mesh);
  return perBatch != 0 ? count / perBatch : 0;
}

std::uint32_t NiInstancingUtilities::GetTotalRegionCount(const NiDataStream* stream) {
  if (stream == nullptr) return 0;
  std::uint32_t total = 0;
  for (std::uint32_t i = 0; i < stream->GetRegionCount(); ++i) total += stream->GetRegion(i)->m_uiRange;
  return total;
}

void NiInstancingUtilities::SetBatchRegions(NiMesh* mesh, const NiFixedString& semantic,
                                            std::uint32_t batchCount, std::uint32_t perBatch,
                                            std::uint32_t maximum) {
  if (mesh == nullptr) return;
  for (std::uint32_t i = 0; i < 3; ++i) {
    NiDataStreamRef* ref = mesh->FindStreamRef(semantic, i);
    if (ref == nullptr || ref->GetDataStream() == nullptr) continue;
    for (std::uint32_t j = 0; j < batchCount && j <= 0xFFFF; ++j) {
      NiDataStream::Region region;
      region.m_uiStartIndex = j * perBatch;
      region.m_uiRange =
          region.m_uiStartIndex < maximum ? std::min(perBatch, maximum - region.m_uiStartIndex) : 0;
      ref->SetRegionForSubmesh(static_cast<std::uint16_t>(j), region);
    }
  }
}

std::uint32_t NiInstancingUtilities::SetActiveInstanceCount(NiMesh* mesh, std::uint32_t count) {
  return Instanced(mesh) ? SetCount(mesh, mesh->GetTransformsRef(), count) : 0;
}

std::uint32_t NiInstancingUtilities::SetDrawInstanceCount(NiMesh* mesh, std::uint32_t count) {
  return Instanced(mesh) ? SetCount(mesh, mesh->GetDrawTransformsRef(), count) : 0;
}

NiDataStreamRef* NiInstancingUtilities::AddStreamRef(NiMesh* mesh) {
  if (mesh == nullptr) return nullptr;
  NiDataStreamRef* ref = mesh->AddStreamRef(NiDataStreamRef{});
  ref->SetSubmeshCount(0, 0);
  ref->SetSubmeshCount(mesh->GetSubmeshCount(), NiDataStreamRef::kNoRegion);
  return ref;
}

NiDataStreamRef* NiInstancingUtilities::CreateDrawTransformsStream(NiMesh* mesh, std::uint32_t count) {
  if (mesh == nullptr || count == 0) return nullptr;
  NiDataStream::ElementSet elements;
  for (int i = 0; i < 3; ++i) elements.AddElement(NiDataStream::F_FLOAT32_4);
  NiDataStreamPtr stream =
      NiDataStream::CreateFromElementSet(elements, count, 0x18, NiDataStream::USAGE_VERTEX);
  if (stream == nullptr) return nullptr;
  stream->SetStreamable(false);
  NiDataStreamRef* ref = AddStreamRef(mesh);
  ref->SetDataStream(stream);
  ref->SetPerInstance(true);
  const NiFixedString& name = Sem::GetString(Sem::E_INSTANCETRANSFORMS);
  for (std::uint32_t i = 0; i < 3; ++i) ref->SetElementSemantic(i, name, i);
  mesh->SetDrawTransformsRef(ref);
  return ref;
}

void NiInstancingUtilities::TransformToRows(const NiPlacement& transform, float* out) {
  if (out == nullptr) return;
  const float s = transform.m_fScale;
  const float t[3] = {transform.m_Translate.x, transform.m_Translate.y, transform.m_Translate.z};
  for (int i = 0; i < 3; ++i) {
    out[4 * i + 0] = s * transform.m_Rotate.m_pEntry[0][i];
    out[4 * i + 1] = s * transform.m_Rotate.m_pEntry[1][i];
    out[4 * i + 2] = s * transform.m_Rotate.m_pEntry[2][i];
    out[4 * i + 3] = t[i];
  }
}

bool NiInstancingUtilities::ComputeBoundFromTransforms(NiMesh* mesh) {
  if (!Instanced(mesh)) return false;
  std::uint32_t active = GetActiveInstanceCount(mesh);
  NiDataStreamRef* ref = mesh->GetTransformsRef();
  if (active == 0 || ref == nullptr || ref->GetDataStream() == nullptr) return false;
  NiDataStream* stream = ref->GetDataStream();
  if (stream->GetStride() < kRecordBytes) return false;
  const auto* data = static_cast<const std::uint8_t*>(stream->Lock(NiDataStream::LOCK_READ));
  if (data == nullptr) return false;
  active = std::min(active, stream->GetSize() / kRecordBytes);
  NiSphereBound merged;
  for (std::uint32_t i = 0; i < active; ++i) {
    float m[12];
    std::memcpy(m, data + static_cast<std::size_t>(i) * kRecordBytes, kRecordBytes);
    NiPlacement placement;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) placement.m_Rotate.m_pEntry[r][c] = m[4 * r + c];
    }
    placement.m_Translate = NiPoint3(m[3], m[7], m[11]);
    placement.m_fScale = 1.0f;
    NiSphereBound placed;
    placed.Transform(mesh->GetModelBound(), placement);
    if (i == 0) {
      merged = placed;
    } else {
      merged.Merge(placed);
    }
  }
  stream->Unlock(NiDataStream::LOCK_READ);
  if (active == 0) return false;
  mesh->SetWorldBound(merged);
  return true;
}

bool NiInstancingUtilities::RemoveInstanceNode(NiMesh* mesh, NiMeshHWInstance* node) {
  if (!Instanced(mesh)) return false;
  auto* modifier =
      static_cast<NiInstancingMeshModifier*>(mesh->FindModifierFor(NiInstancingMeshModifier::ms_kTypeRecord));
  if (modifier != nullptr) modifier->RemoveInstanceNode(node);
  return true;
}

// --- Index layouts ------------------------------------------------------------

void NiInstancingUtilities::ConfigureForPlatform(NiMesh* mesh) {
  const NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || (renderer->GetCapabilityFlags() & 0x20) == 0) {
    DisableInstancing(mesh);
    return;
  }
  if (!Instanced(mesh)) return;
  NiDataStreamRef* indexRef = IndexRef(mesh);
  if (indexRef == nullptr || indexRef->GetDataStream() == nullptr) return;
  const bool wanted = WantsDuplicatedIndices();
  const bool duplicated = indexRef->GetDataStream()->GetRegionCount() == 3;
  if (duplicated == wanted) return;
  const NiFixedString& transforms = Sem::GetString(Sem::E_TRANSFORMS);
  const NiFixedString& draw = Sem::GetString(Sem::E_INSTANCETRANSFORMS);
  auto emptyRegions = [mesh] {
    for (NiDataStreamRef* ref : {mesh->GetTransformsRef(), mesh->GetDrawTransformsRef()}) {
      if (ref != nullptr && ref->GetDataStream() != nullptr) ref->GetDataStream()->RemoveAllRegions();
    }
  };
  const std::uint32_t maximum = GetMaxInstanceCount(mesh);
  if (wanted) {
    const std::uint32_t indices =
        GetTotalRegionCount(indexRef->GetDataStream()) + JointCount(mesh->GetPrimitiveType());
    if (indices == 0 || maximum == 0) return;
    std::uint32_t perBatch = indices <= 65536 ? 65536 / indices : 1;
    perBatch = std::min(std::max(perBatch, 1u), maximum);
    if (!BuildDuplicatedIndexBuffer(mesh, indexRef, indices, perBatch, maximum, nullptr,
                                    NiDataStream::F_UINT32_1)) {
      return;
    }
    emptyRegions();
    const std::uint32_t batches = BatchCount(maximum, perBatch);
    SetBatchRegions(mesh, transforms, batches, perBatch, maximum);
    SetBatchRegions(mesh, draw, batches, perBatch, maximum);
    mesh->SetSubmeshCount(static_cast<std::uint16_t>(std::min(batches, 0xFFFFu)));
    return;
  }
  RestoreIndexBuffer(mesh, indexRef);
  emptyRegions();
  SetBatchRegions(mesh, transforms, 1, maximum, maximum);
  SetBatchRegions(mesh, draw, 1, maximum, maximum);
}

bool NiInstancingUtilities::DisableInstancing(NiMesh* mesh) {
  if (!Instanced(mesh)) return false;
  NiDataStreamRef* indexRef = IndexRef(mesh);
  if (indexRef == nullptr) return false;
  if (indexRef->GetDataStream() != nullptr && indexRef->GetDataStream()->GetRegionCount() == 3) {
    RestoreIndexBuffer(mesh, indexRef);
  }
  NiDataStreamRef* transforms = mesh->GetTransformsRef();
  NiDataStreamRef* draw = mesh->GetDrawTransformsRef();
  if (transforms != nullptr) mesh->RemoveStreamRef(transforms);
  if (draw != nullptr && draw != transforms) mesh->RemoveStreamRef(draw);
  if (NiMeshModifier* modifier = mesh->FindModifierFor(NiInstancingMeshModifier::ms_kTypeRecord)) {
    mesh->RemoveModifier(modifier);
  }
  mesh->SetInstanced(false);
  mesh->SetMaterialNeedsUpdate(true);
  return true;
}

bool NiInstancingUtilities::DuplicateIndices(const void* source, void* target, std::uint32_t capacity,
                                             const NiDataStream* sourceStream, std::uint32_t sourceFormat,
                                             std::uint32_t targetFormat, std::uint32_t indicesPerInstance,
                                             std::uint32_t perBatch, std::uint32_t primitiveType) {
  if (source == nullptr || target == nullptr || sourceStream == nullptr) return false;
  const auto formatOk = [](std::uint32_t f) {
    return f == NiDataStream::F_UINT16_1 || f == NiDataStream::F_UINT32_1;
  };
  if (!formatOk(sourceFormat) || !formatOk(targetFormat)) return false;
  const std::uint32_t joints = JointCount(primitiveType);
  if (indicesPerInstance < joints) return false;
  const std::uint32_t passes = std::max(1u, sourceStream->GetRegionCount());
  if (static_cast<std::uint64_t>(passes) * perBatch * indicesPerInstance > capacity) return false;
  const auto* in = static_cast<const std::uint8_t*>(source);
  auto* out = static_cast<std::uint8_t*>(target);
  const std::uint32_t plain = indicesPerInstance - joints;
  std::uint32_t written = 0;
  for (std::uint32_t pass = 0; pass < passes; ++pass) {
    for (std::uint32_t k = 0; k < perBatch; ++k) {
      const std::uint32_t offset = k * indicesPerInstance;
      for (std::uint32_t i = 0; i < plain; ++i)
        WriteIndex(out, targetFormat, written++, ReadIndex(in, sourceFormat, i) + offset);
      // Joints: the copy's last index, then the next copy's first.
      if (joints >= 1) {
        const std::uint32_t last = plain > 0 ? ReadIndex(in, sourceFormat, plain - 1) : 0;
        WriteIndex(out, targetFormat, written++, last + offset);
      }
      if (joints >= 2) {
        const std::uint32_t first = plain > 0 ? ReadIndex(in, sourceFormat, 0) : 0;
        WriteIndex(out, targetFormat, written++, first + indicesPerInstance + offset);
      }
    }
  }
  if (written > joints) {
    const std::uint32_t before = ReadIndex(out, targetFormat, written - joints - 1);
    for (std::uint32_t j = 0; j < joints; ++j) WriteIndex(out, targetFormat, written - joints + j, before);
  }
  return true;
}

void* NiInstancingUtilities::CopyIndexData(NiMesh* mesh, std::uint32_t count) {
  if (mesh == nullptr) return nullptr;
  NiDataStreamRef* ref = IndexRef(mesh);
  NiDataStream* stream = ref != nullptr ? ref->GetDataStream() : nullptr;
  if (stream == nullptr || stream->GetStride() == 0) return nullptr;
  const NiProcessorInfo* info = NiProcessorInfo::Get();
  const bool override = info != nullptr && info->GetPlatformOverride();
  if ((stream->GetAccessMask() & NiDataStream::ACCESS_CPU_READ) == 0 && !override) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(count) * stream->GetStride();
  auto* block = static_cast<std::uint8_t*>(NiRawAlloc(bytes > 0 ? bytes : 1));
  if (block == nullptr) return nullptr;
  std::memset(block, 0, bytes);
  for (std::uint32_t r = 0; r < stream->GetRegionCount(); ++r) {
    const NiDataStream::Region* region = stream->GetRegion(r);
    const auto* data = static_cast<const std::uint8_t*>(stream->LockRegion(r, NiDataStream::LOCK_READ));
    if (data != nullptr) {
      // Only what lies inside both the stream and the block is copied.
      const std::uint32_t inside =
          region->m_uiStartIndex < stream->GetCount() ? stream->GetCount() - region->m_uiStartIndex : 0;
      const std::uint32_t n = std::min({region->m_uiRange, inside, count});
      std::memcpy(block, data, static_cast<std::size_t>(n) * stream->GetStride());
    }
    stream->Unlock(NiDataStream::LOCK_READ);
  }
  return block;
}

bool NiInstancingUtilities::BuildDuplicatedIndexBuffer(NiMesh* mesh, NiDataStreamRef* indexRef,
                                                       std::uint32_t indicesPerInstance,
                                                       std::uint32_t perBatch, std::uint32_t maximum,
                                                       const void* source, std::uint32_t targetFormat) {
  if (mesh == nullptr || indexRef == nullptr || indexRef->GetDataStream() == nullptr ||
      indicesPerInstance == 0 || perBatch == 0) {
    return false;
  }
  NiDataStreamPtr old = indexRef->GetDataStream();
  std::uint32_t sourceFormat = old->GetFormat();
  void* copied = nullptr;
  if (source == nullptr) {
    // The source is read as I indices of the stream's own format; the
    // stream must hold that many.
    if (old->GetCount() < indicesPerInstance - JointCount(mesh->GetPrimitiveType())) return false;
    copied = CopyIndexData(mesh, indicesPerInstance);
    if (copied == nullptr) return false;
    source = copied;
  } else {
    sourceFormat = targetFormat;
  }
  const std::uint64_t total = static_cast<std::uint64_t>(indicesPerInstance) * perBatch;
  if (sourceFormat == NiDataStream::F_UINT16_1 && total > 65535) targetFormat = NiDataStream::F_UINT32_1;
  // Room for one pass per source region.
  const std::uint64_t passes = std::max(1u, old->GetRegionCount());
  const std::uint32_t size = targetFormat == NiDataStream::F_UINT16_1 ? 2 : 4;
  if (total * passes * size > 0x7FFFFFFF) {
    NiRawFree(copied);
    return false;
  }
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(total * passes * size));
  const bool ok =
      DuplicateIndices(source, buffer.data(), static_cast<std::uint32_t>(total * passes), old, sourceFormat,
                       targetFormat, indicesPerInstance, perBatch, mesh->GetPrimitiveType());
  NiRawFree(copied);
  if (!ok) return false;
  NiDataStream* stream = NiDataStream::CreateDataStream(
      targetFormat, static_cast<std::uint32_t>(total),
      static_cast<std::uint8_t>(old->GetAccessMask() & ~NiDataStream::ACCESS_SEALED),
      NiDataStream::USAGE_VERTEX_INDEX, buffer.data(), false);
  if (stream == nullptr) return false;
  indexRef->SetDataStream(stream);
  const std::uint32_t batches = BatchCount(maximum, perBatch);
  std::uint64_t rest = static_cast<std::uint64_t>(indicesPerInstance) * maximum;
  for (std::uint32_t j = 0; j < batches && j <= 0xFFFF; ++j) {
    NiDataStream::Region region;
    region.m_uiRange = static_cast<std::uint32_t>(std::min(total, rest));
    indexRef->SetRegionForSubmesh(static_cast<std::uint16_t>(j), region);
    rest = rest > total ? rest - total : 0;
  }
  while (stream->GetRegionCount() < 3) stream->AddRegion(NiDataStream::Region{});
  return true;
}

std::uint32_t NiInstancingUtilities::RestoreIndexBuffer(NiMesh* mesh, NiDataStreamRef* indexRef) {
  if (mesh == nullptr || indexRef == nullptr || indexRef->GetDataStream() == nullptr) return 0;
  NiDataStreamPtr old = indexRef->GetDataStream();
  const std::uint32_t all = old->GetCount();
  const std::uint32_t perBatch = GetInstancesPerBatch(mesh);
  if (perBatch == 0) return 0;
  void* copy = CopyIndexData(mesh, all);
  if (copy == nullptr) return 0;
  const std::uint32_t one = all / perBatch;
  NiDataStream* stream = NiDataStream::CreateDataStream(
      old->GetFormat(), one, static_cast<std::uint8_t>(old->GetAccessMask() & ~NiDataStream::ACCESS_SEALED),
      NiDataStream::USAGE_VERTEX_INDEX, copy, false);
  NiRawFree(copy);
  if (stream == nullptr) return 0;
  indexRef->SetDataStream(stream);
  NiDataStream::Region region;
  region.m_uiRange = one;
  indexRef->SetRegionForSubmesh(0, region);
  mesh->SetSubmeshCount(1);
  mesh->RecomputePrimitiveCount();
  const std::int32_t primitives = mesh->GetCachedPrimitiveCount();
  return primitives > 0 ? static_cast<std::uint32_t>(primitives) : 0;
}
