#pragma once
// Free operations that keep an instanced mesh's instancing data
// consistent: the per-instance transform streams (three F_FLOAT32_4
// elements, 48 bytes per instance), the batches (one per sub-mesh, each a
// region of the transform streams), the counts the renderers draw by, the
// index layout a platform wants (one copy per instance of a batch, or one
// copy), and switching instancing off.
#include <cstdint>

#include "engine/mesh/NiDataStream.h"
#include "engine/system/NiFixedString.h"

class NiDataStreamRef;
class NiMesh;
class NiMeshHWInstance;
class NiPlacement;

class NiInstancingUtilities {
 public:
  static constexpr std::uint32_t kRecordBytes = 48;

  // Counts: 0 for a null or plain mesh.
  static std::uint32_t GetMaxInstanceCount(const NiMesh* mesh);
  static std::uint32_t GetActiveInstanceCount(const NiMesh* mesh);
  static std::uint32_t GetVisibleInstanceCount(const NiMesh* mesh);
  static std::uint32_t GetVisibleBatchCount(const NiMesh* mesh);
  static std::uint32_t GetInstancesPerBatch(const NiMesh* mesh);
  static std::uint32_t GetIndicesPerInstance(const NiMesh* mesh);
  static std::uint32_t GetTotalRegionCount(const NiDataStream* stream);

  // For elements 0..2 of the semantic: batch j uses the region (j x per
  // batch, min(per batch, maximum - start)).
  static void SetBatchRegions(NiMesh* mesh, const NiFixedString& semantic, std::uint32_t batchCount,
                              std::uint32_t perBatch, std::uint32_t maximum);
  // The first batches are filled with the count (and a duplicated index
  // stream's sub-mesh map follows); the primitive count of sub-mesh 0.
  static std::uint32_t SetActiveInstanceCount(NiMesh* mesh, std::uint32_t count);
  static std::uint32_t SetDrawInstanceCount(NiMesh* mesh, std::uint32_t count);
  // A new empty reference whose sub-mesh map has no regions.
  static NiDataStreamRef* AddStreamRef(NiMesh* mesh);
  // The draw-transforms stream of `count` instances ("INSTANCETRANSFORMS"
  // 0..2, volatile write and GPU read, not saved); null for none or 0.
  static NiDataStreamRef* CreateDrawTransformsStream(NiMesh* mesh, std::uint32_t count);
  // The per-instance record: element i = (s R[0][i], s R[1][i], s R[2][i], T[i]).
  static void TransformToRows(const NiPlacement& transform, float* out);
  // The union of the model bound under every active record becomes the
  // world bound; false (bound unchanged) when it cannot be read.
  static bool ComputeBoundFromTransforms(NiMesh* mesh);
  static bool RemoveInstanceNode(NiMesh* mesh, NiMeshHWInstance* node);

  // --- Index layouts --------------------------------------------------------
  static void ConfigureForPlatform(NiMesh* mesh);
  static bool DisableInstancing(NiMesh* mesh);
  // The duplicated layout: I x P indices, the copy of instance k offset by
  // k x I, regions (0, full batch), (0, partial batch), (0, 0).
  static bool BuildDuplicatedIndexBuffer(NiMesh* mesh, NiDataStreamRef* indexRef,
                                         std::uint32_t indicesPerInstance, std::uint32_t perBatch,
                                         std::uint32_t maximum, const void* source,
                                         std::uint32_t targetFormat);
  // Writes, per region of the source stream, P copies of the I source
  // indices into `target`, which holds `capacity` indices; false for a
  // null argument, an unsupported format or a target too small.
  static bool DuplicateIndices(const void* source, void* target, std::uint32_t capacity,
                               const NiDataStream* sourceStream, std::uint32_t sourceFormat,
                               std::uint32_t targetFormat, std::uint32_t indicesPerInstance,
                               std::uint32_t perBatch, std::uint32_t primitiveType);
  // `count` elements of the index stream (each region copied to the start);
  // null when the CPU cannot read it. Free with NiRawFree.
  static void* CopyIndexData(NiMesh* mesh, std::uint32_t count);
  static std::uint32_t RestoreIndexBuffer(NiMesh* mesh, NiDataStreamRef* indexRef);

  // The duplicated layout is wanted: platform override on with id 0, 1 or 5.
  static bool WantsDuplicatedIndices();
};
