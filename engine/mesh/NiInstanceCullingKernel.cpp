#include "engine/mesh/NiInstanceCullingKernel.h"

#include <atomic>
#include <cstring>

#include "engine/floodgate/NiFloodgateBlock.h"
#include "engine/math/NiPlacement.h"
#include "engine/math/NiSphereBound.h"

namespace {
constexpr std::uint32_t kRecordBytes = 48;
constexpr float kScaleEpsilon = 1.1920928955078125e-7f;
}  // namespace

void NiInstanceCullingKernel::Execute(NiFloodgateBlock& block) {
  if (block.GetInputCount() < 5 || block.GetOutputCount() < 2) return;
  const auto* records = block.GetInputFirst<const std::uint8_t>(0);
  const auto* bound = block.GetInputFirst<const float>(1);
  const auto* planes = block.GetInputFirst<const float>(2);
  const NiFloodgateRange* counterRange = block.GetInput(3);
  const auto* scales = block.GetInputFirst<const std::uint8_t>(4);
  const NiFloodgateRange* destination = block.GetOutput(0);
  auto* gather = block.GetOutputFirst<std::uint8_t>(1);
  if (bound == nullptr || planes == nullptr || counterRange->m_pvData == nullptr ||
      destination->m_pvData == nullptr) {
    return;
  }
  std::uint32_t count = block.GetCount();
  for (std::uint32_t i : {0u, 4u}) {
    if (block.GetInput(i)->m_uiCount < count) count = block.GetInput(i)->m_uiCount;
  }
  if (block.GetOutput(1)->m_uiCount < count) count = block.GetOutput(1)->m_uiCount;
  if (count > 0 && (records == nullptr || scales == nullptr || gather == nullptr)) return;
  const NiSphereBound model(NiPoint3(bound[0], bound[1], bound[2]), bound[3]);
  std::uint32_t visible = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    float m[12];
    std::memcpy(m, records + static_cast<std::size_t>(k) * kRecordBytes, kRecordBytes);
    float s;
    std::memcpy(&s, scales + static_cast<std::size_t>(k) * sizeof(float), sizeof(float));
    const float f = 1.0f / (s + kScaleEpsilon);
    NiPlacement placement;
    for (int r = 0; r < 3; ++r) {
      placement.m_Rotate.m_pEntry[r][0] = m[r] * f;
      placement.m_Rotate.m_pEntry[r][1] = m[4 + r] * f;
      placement.m_Rotate.m_pEntry[r][2] = m[8 + r] * f;
    }
    placement.m_Translate = NiPoint3(m[3], m[7], m[11]);
    placement.m_fScale = s;
    NiSphereBound world;
    world.Transform(model, placement);
    const NiPoint3& c = world.m_kCenter;
    bool culled = false;
    for (int j = 0; j < 6 && !culled; ++j) {
      const float* plane = planes + 4 * j;
      const float t = plane[1] * c.y + plane[0] * c.x + plane[2] * c.z;
      const float e = t - plane[3];
      culled = e <= -world.m_fRadius;
    }
    if (culled) continue;
    std::memcpy(gather + static_cast<std::size_t>(visible) * kRecordBytes, m, kRecordBytes);
    ++visible;
  }
  std::atomic_ref<std::uint32_t> counter(*static_cast<std::uint32_t*>(counterRange->m_pvData));
  const std::uint32_t slot = counter.fetch_add(visible);
  if (visible == 0) return;
  std::memcpy(
      static_cast<std::uint8_t*>(destination->m_pvData) + static_cast<std::size_t>(slot) * kRecordBytes,
      gather, static_cast<std::size_t>(visible) * kRecordBytes);
}
