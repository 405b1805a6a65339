#include "engine/collision/NiOrientedBox.h"

#include <algorithm>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/math/NiMatrix3.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"
#include "engine/system/NiValueStream.h"

bool NiOrientedBox::operator==(const NiOrientedBox& o) const {
  return m_kCenter == o.m_kCenter && m_akAxis[0] == o.m_akAxis[0] && m_akAxis[1] == o.m_akAxis[1] &&
         m_akAxis[2] == o.m_akAxis[2] && m_afExtent[0] == o.m_afExtent[0] &&
         m_afExtent[1] == o.m_afExtent[1] && m_afExtent[2] == o.m_afExtent[2];
}

bool NiOrientedBox::SetAxisAlignedIfFlat(float minX, float maxX, float minY, float maxY, float minZ,
                                         float maxZ) {
  if (maxX - minX != 0.0f && maxY - minY != 0.0f && maxZ - minZ != 0.0f) return false;
  m_akAxis[0] = NiPoint3::UNIT_X;
  m_akAxis[1] = NiPoint3::UNIT_Y;
  m_akAxis[2] = NiPoint3::UNIT_Z;
  const float minimum[3] = {minX, minY, minZ};
  const float maximum[3] = {maxX, maxY, maxZ};
  for (int i = 0; i < 3; ++i) {
    const float half = (maximum[i] - minimum[i]) * 0.5f;
    m_afExtent[i] = half > 0.0f ? half : 0.1f;
    m_kCenter[i] = (minimum[i] + maximum[i]) * 0.5f;
  }
  return true;
}

void NiOrientedBox::AxesFromMean(const NiPoint3& mean, float count) {
  NiMatrix3 m;
  m.MakeZero();
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) {
      m.m_pEntry[i][j] = count * mean[i] * mean[j];
      m.m_pEntry[j][i] = m.m_pEntry[i][j];
    }
  }
  float values[3];
  NiMatrix3 vectors;
  m.EigenSolveSymmetric(values, vectors);
  for (int i = 0; i < 3; ++i) m_akAxis[i] = vectors.GetCol(i);
  if (m_akAxis[0].Cross(m_akAxis[1]) * m_akAxis[2] < 0.0f) m_akAxis[2] = -m_akAxis[2];
}

void NiOrientedBox::FromProjections(const NiPoint3& mean, const float minimum[3], const float maximum[3]) {
  m_kCenter = mean;
  for (int i = 0; i < 3; ++i) m_kCenter += m_akAxis[i] * ((minimum[i] + maximum[i]) * 0.5f);
  for (int i = 0; i < 3; ++i) m_afExtent[i] = (maximum[i] - minimum[i]) * 0.5f;
}

void NiOrientedBox::FitPoints(std::uint16_t count, const NiPoint3* points) {
  if (count == 0 || points == nullptr) return;
  NiPoint3 sum = points[0];
  NiPoint3 low = points[0];
  NiPoint3 high = points[0];
  for (std::uint16_t i = 1; i < count; ++i) {
    sum += points[i];
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], points[i][k]);
      high[k] = std::max(high[k], points[i][k]);
    }
  }
  const NiPoint3 mean = sum / static_cast<float>(count);
  if (SetAxisAlignedIfFlat(low.x, high.x, low.y, high.y, low.z, high.z)) return;
  AxesFromMean(mean, static_cast<float>(count));
  float minimum[3] = {0.0f, 0.0f, 0.0f};
  float maximum[3] = {0.0f, 0.0f, 0.0f};
  for (std::uint16_t i = 0; i < count; ++i) {
    const NiPoint3 d = points[i] - mean;
    for (int k = 0; k < 3; ++k) {
      const float q = d * m_akAxis[k];
      if (i == 0 || q < minimum[k]) minimum[k] = q;
      if (i == 0 || q > maximum[k]) maximum[k] = q;
    }
  }
  FromProjections(mean, minimum, maximum);
}

void NiOrientedBox::FitMesh(NiMesh* mesh) {
  NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                               NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  if (!lock.IsLocked()) return;
  const std::uint32_t stride = lock.GetStride();
  auto position = [&](std::uint16_t submesh, std::uint32_t i) {
    return *reinterpret_cast<const NiPoint3*>(lock.Begin(submesh) + static_cast<std::size_t>(i) * stride);
  };
  const std::uint16_t submeshes = mesh->GetSubmeshCount();
  bool first = true;
  NiPoint3 sum;
  NiPoint3 low;
  NiPoint3 high;
  std::uint32_t total = 0;
  for (std::uint16_t sub = 0; sub < submeshes; ++sub) {
    const std::uint32_t n = lock.Begin(sub) != nullptr ? lock.Count(sub) : 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      const NiPoint3 p = position(sub, i);
      if (first) {
        low = high = p;
        first = false;
      }
      sum += p;
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], p[k]);
        high[k] = std::max(high[k], p[k]);
      }
    }
    total += n;
  }
  if (total == 0) return;
  const NiPoint3 mean = sum / static_cast<float>(total);
  if (SetAxisAlignedIfFlat(low.x, high.x, low.y, high.y, low.z, high.z)) return;
  AxesFromMean(mean, static_cast<float>(total));
  float minimum[3] = {0.0f, 0.0f, 0.0f};
  float maximum[3] = {0.0f, 0.0f, 0.0f};
  first = true;
  for (std::uint16_t sub = 0; sub < submeshes; ++sub) {
    const std::uint32_t n = lock.Begin(sub) != nullptr ? lock.Count(sub) : 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      const NiPoint3 d = position(sub, i) - mean;
      for (int k = 0; k < 3; ++k) {
        const float q = d * m_akAxis[k];
        if (first || q < minimum[k]) minimum[k] = q;
        if (first || q > maximum[k]) maximum[k] = q;
      }
      first = false;
    }
  }
  FromProjections(mean, minimum, maximum);
}

void NiOrientedBox::SaveBinary(NiValueStream& stream) const {
  m_kCenter.SaveBinary(stream);
  for (const auto& axis : m_akAxis) axis.SaveBinary(stream);
  stream.WriteFloats(m_afExtent, 3);
}

void NiOrientedBox::LoadBinary(NiValueStream& stream) {
  m_kCenter.LoadBinary(stream);
  for (auto& axis : m_akAxis) axis.LoadBinary(stream);
  stream.ReadFloats(m_afExtent, 3);
}
