#include "engine/mesh/NiComputeMeshModelBound.h"

#include <cmath>
#include <cstring>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMesh.h"

namespace {

NiPoint3 PointAt(const std::uint8_t* base, std::uint32_t i, std::uint32_t stride, bool half) {
  const std::uint8_t* p = base + static_cast<std::size_t>(i) * stride;
  if (half) {
    std::uint16_t h[3];
    std::memcpy(h, p, sizeof(h));
    return NiPoint3(NiFloat16::ToFloat(h[0]), NiFloat16::ToFloat(h[1]), NiFloat16::ToFloat(h[2]));
  }
  float f[3];
  std::memcpy(f, p, sizeof(f));
  return NiPoint3(f[0], f[1], f[2]);
}

}  // namespace

NiSphereBound NiComputeSphereFromStridedPoints(std::uint32_t count, const void* points, std::uint32_t stride,
                                               bool half) {
  if (count == 0 || points == nullptr) return NiSphereBound(NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
  const auto* base = static_cast<const std::uint8_t*>(points);
  NiPoint3 low = PointAt(base, 0, stride, half);
  NiPoint3 high = low;
  for (std::uint32_t i = 1; i < count; ++i) {
    const NiPoint3 p = PointAt(base, i, stride, half);
    low.x = std::fmin(low.x, p.x);
    low.y = std::fmin(low.y, p.y);
    low.z = std::fmin(low.z, p.z);
    high.x = std::fmax(high.x, p.x);
    high.y = std::fmax(high.y, p.y);
    high.z = std::fmax(high.z, p.z);
  }
  const NiPoint3 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f);
  float largest = 0.0f;
  for (std::uint32_t i = 0; i < count; ++i) {
    const NiPoint3 d = PointAt(base, i, stride, half) - centre;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared > largest) largest = squared;
  }
  return NiSphereBound(centre, std::sqrt(largest));
}

void NiComputeMeshModelBound(NiMesh* mesh, bool toolAccess) {
  if (mesh == nullptr) return;
  const std::uint8_t mask =
      toolAccess ? NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ : NiDataStream::LOCK_READ;
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, 0, mask);
  if (!lock.IsLocked()) return;
  bool half = false;
  if (lock.GetFormat() == NiDataStream::F_FLOAT16_3) {
    half = true;
  } else if (lock.GetFormat() != NiDataStream::F_FLOAT32_3) {
    return;
  }
  NiSphereBound result;
  for (std::uint16_t submesh = 0; submesh < lock.GetSubmeshCount(); ++submesh) {
    const NiSphereBound sphere =
        NiComputeSphereFromStridedPoints(lock.Count(submesh), lock.Begin(submesh), lock.GetStride(), half);
    if (submesh == 0) {
      result = sphere;
    } else {
      result.Merge(sphere);
    }
  }
  mesh->SetModelBound(result);
}
