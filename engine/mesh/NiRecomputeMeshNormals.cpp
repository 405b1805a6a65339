#include "engine/mesh/NiRecomputeMeshNormals.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/math/NiPoint3.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMesh.h"

namespace {

// One element of three floats or three halves, `stride` bytes apart,
// `count` entries.
struct Vectors {
  std::uint8_t* m_pucBase = nullptr;
  std::uint32_t m_uiStride = 0;
  std::uint32_t m_uiCount = 0;
  bool m_bHalf = false;

  NiPoint3 Get(std::uint32_t i) const {
    const std::uint8_t* p = m_pucBase + static_cast<std::size_t>(i) * m_uiStride;
    if (m_bHalf) {
      std::uint16_t h[3];
      std::memcpy(h, p, sizeof(h));
      return NiPoint3(NiFloat16::ToFloat(h[0]), NiFloat16::ToFloat(h[1]), NiFloat16::ToFloat(h[2]));
    }
    float f[3];
    std::memcpy(f, p, sizeof(f));
    return NiPoint3(f[0], f[1], f[2]);
  }
  void Set(std::uint32_t i, const NiPoint3& v) {
    std::uint8_t* p = m_pucBase + static_cast<std::size_t>(i) * m_uiStride;
    if (m_bHalf) {
      const std::uint16_t h[3] = {NiFloat16::FromFloat(v.x), NiFloat16::FromFloat(v.y),
                                  NiFloat16::FromFloat(v.z)};
      std::memcpy(p, h, sizeof(h));
    } else {
      const float f[3] = {v.x, v.y, v.z};
      std::memcpy(p, f, sizeof(f));
    }
  }
  void Add(std::uint32_t i, const NiPoint3& v) {
    if (!m_bHalf) {
      Set(i, Get(i) + v);
      return;
    }
    std::uint8_t* p = m_pucBase + static_cast<std::size_t>(i) * m_uiStride;
    std::uint16_t h[3];
    std::memcpy(h, p, sizeof(h));
    h[0] = NiFloat16::AddFloat(h[0], v.x);
    h[1] = NiFloat16::AddFloat(h[1], v.y);
    h[2] = NiFloat16::AddFloat(h[2], v.z);
    std::memcpy(p, h, sizeof(h));
  }
};

bool FormatOf(std::uint32_t format, bool& half) {
  if (format == NiDataStream::F_FLOAT32_3) {
    half = false;
    return true;
  }
  if (format == NiDataStream::F_FLOAT16_3) {
    half = true;
    return true;
  }
  return false;
}

// The 32-bit values of a sharing element.
struct Shares {
  const std::uint8_t* m_pucBase = nullptr;
  std::uint32_t m_uiStride = 0;
  std::uint32_t m_uiCount = 0;
  std::uint32_t m_uiStart = 0;
  bool Get(std::uint32_t i, std::uint32_t& value) const {
    if (i >= m_uiCount) return false;
    std::memcpy(&value, m_pucBase + static_cast<std::size_t>(i) * m_uiStride, sizeof(value));
    return true;
  }
};

struct Context {
  Vectors m_kPositions;
  Vectors m_kNormals;  // the scratch copy
  std::uint32_t m_uiPositionStart = 0;
  std::uint32_t m_uiNormalStart = 0;
  bool m_bSharing = false;
  Shares m_kShareIndex;
  Shares m_kShareGroup;

  static NiPoint3 UnitCross(const NiPoint3& a, const NiPoint3& b) {
    NiPoint3 n(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length <= 1e-6f) return NiPoint3(0.0f, 0.0f, 0.0f);
    return NiPoint3(n.x / length, n.y / length, n.z / length);
  }

  bool Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (a == b || b == c || a == c) return true;
    const std::uint64_t pa = static_cast<std::uint64_t>(m_uiPositionStart) + a;
    const std::uint64_t pb = static_cast<std::uint64_t>(m_uiPositionStart) + b;
    const std::uint64_t pc = static_cast<std::uint64_t>(m_uiPositionStart) + c;
    const std::uint32_t highest = a > b ? (a > c ? a : c) : (b > c ? b : c);
    if (pa >= m_kPositions.m_uiCount || pb >= m_kPositions.m_uiCount || pc >= m_kPositions.m_uiCount ||
        static_cast<std::uint64_t>(m_uiNormalStart) + highest >= m_kNormals.m_uiCount) {
      return false;
    }
    const NiPoint3 origin = m_kPositions.Get(static_cast<std::uint32_t>(pa));
    const NiPoint3 n = UnitCross(m_kPositions.Get(static_cast<std::uint32_t>(pb)) - origin,
                                 m_kPositions.Get(static_cast<std::uint32_t>(pc)) - origin);
    for (std::uint32_t v : {a, b, c}) m_kNormals.Add(m_uiNormalStart + v, n);
    if (!m_bSharing) return true;
    for (std::uint32_t v : {a, b, c}) {
      std::uint32_t offset = 0;
      std::uint32_t count = 0;
      if (!m_kShareIndex.Get(m_kShareIndex.m_uiStart + v, offset)) return false;
      const std::uint64_t g = static_cast<std::uint64_t>(m_kShareGroup.m_uiStart) + offset;
      if (g >= m_kShareGroup.m_uiCount || !m_kShareGroup.Get(static_cast<std::uint32_t>(g), count))
        return false;
      if (g + count >= m_kShareGroup.m_uiCount) return false;
      for (std::uint32_t k = 1; k <= count; ++k) {
        std::uint32_t target = 0;
        m_kShareGroup.Get(static_cast<std::uint32_t>(g + k), target);
        if (target >= m_kNormals.m_uiCount) return false;
        m_kNormals.Add(target, n);
      }
    }
    return true;
  }

  template <typename Number>
  bool Walk(Number number, std::uint32_t count, std::uint32_t type) {
    if (type == NiMesh::PRIMITIVE_TRIANGLES) {
      for (std::uint32_t k = 0; k + 2 < count; k += 3) {
        if (!Triangle(number(k), number(k + 1), number(k + 2))) return false;
      }
      return true;
    }
    if (type == NiMesh::PRIMITIVE_TRISTRIPS) {
      for (std::uint32_t i = 0; i + 2 < count; ++i) {
        const bool ok = (i % 2 == 0) ? Triangle(number(i), number(i + 1), number(i + 2))
                                     : Triangle(number(i + 1), number(i), number(i + 2));
        if (!ok) return false;
      }
      return true;
    }
    return false;
  }
};

Shares SharesOf(const NiDataStreamElementLock& lock, std::uint16_t submesh) {
  Shares shares;
  shares.m_pucBase = static_cast<const std::uint8_t*>(lock.GetData());
  shares.m_uiStride = lock.GetStride();
  shares.m_uiCount = lock.GetDataStream()->GetCount();
  const NiDataStream::Region* region = lock.GetDataStreamRef()->GetRegionForSubmesh(submesh);
  shares.m_uiStart = region != nullptr ? region->m_uiStartIndex : 0;
  return shares;
}

}  // namespace

bool NiRecomputeMeshNormals(const NiRecomputeNormalsRequest& request) {
  NiMesh* mesh = request.m_pkMesh;
  if (mesh == nullptr) return false;
  const std::uint8_t positionMask = request.m_bToolAccess ? 5 : 1;
  const std::uint8_t normalMask = request.m_bToolAccess ? 15 : 3;
  NiDataStreamElementLock positions(mesh, request.m_kPositionSemantic, request.m_uiPositionIndex, 0,
                                    positionMask);
  if (!positions.IsLocked()) return false;
  NiDataStreamElementLock normals(mesh, request.m_kNormalSemantic, request.m_uiNormalIndex, 0, normalMask);
  if (!normals.IsLocked()) return false;

  Context context;
  if (!FormatOf(positions.GetFormat(), context.m_kPositions.m_bHalf) ||
      !FormatOf(normals.GetFormat(), context.m_kNormals.m_bHalf)) {
    return false;
  }
  const std::uint16_t submesh = request.m_usSubmesh;
  context.m_kPositions.m_pucBase = static_cast<std::uint8_t*>(positions.GetData());
  context.m_kPositions.m_uiStride = positions.GetStride();
  context.m_kPositions.m_uiCount = positions.GetDataStream()->GetCount();
  const NiDataStream::Region* positionRegion = positions.GetDataStreamRef()->GetRegionForSubmesh(submesh);
  const NiDataStream::Region* normalRegion = normals.GetDataStreamRef()->GetRegionForSubmesh(submesh);
  if (positionRegion == nullptr || normalRegion == nullptr) return false;
  context.m_uiPositionStart = positionRegion->m_uiStartIndex;
  context.m_uiNormalStart = normalRegion->m_uiStartIndex;

  // The scratch copy of the whole normal stream.
  NiDataStream* normalStream = normals.GetDataStream();
  const std::uint32_t elementOffset = normals.GetElementOffset();
  std::vector<std::uint8_t> scratch(normalStream->GetSize());
  auto* streamStart = static_cast<std::uint8_t*>(normals.GetData()) - elementOffset;
  if (!scratch.empty()) std::memcpy(scratch.data(), streamStart, scratch.size());
  context.m_kNormals.m_pucBase = scratch.data() + elementOffset;
  context.m_kNormals.m_uiStride = normals.GetStride();
  context.m_kNormals.m_uiCount = normalStream->GetCount();

  NiDataStreamElementLock group(mesh, NiCommonSemantics::GetString(NiCommonSemantics::E_NORMALSHAREGROUP), 0,
                                0, positionMask);
  NiDataStreamElementLock index(mesh, NiCommonSemantics::GetString(NiCommonSemantics::E_NORMALSHAREINDEX), 0,
                                0, positionMask);
  if ((group.DataStreamExists() && !group.IsLocked()) || (index.DataStreamExists() && !index.IsLocked())) {
    return false;
  }
  if (group.IsLocked() && index.IsLocked()) {
    context.m_bSharing = true;
    context.m_kShareGroup = SharesOf(group, submesh);
    context.m_kShareIndex = SharesOf(index, submesh);
  }

  for (std::uint32_t i = 0; i < normalRegion->m_uiRange; ++i) {
    context.m_kNormals.Set(context.m_uiNormalStart + i, NiPoint3(0.0f, 0.0f, 0.0f));
  }

  const std::uint32_t type = mesh->GetPrimitiveType();
  bool walked = false;
  std::int32_t indexElement = -1;
  NiDataStreamRef* indexRef =
      mesh->FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, 0, &indexElement);
  if (indexRef != nullptr && indexRef->GetDataStream() != nullptr) {
    NiDataStream* indexStream = indexRef->GetDataStream();
    const std::uint16_t regionIndex = indexRef->GetRegionIndexForSubmesh(submesh);
    const NiDataStream::Region* region = indexRef->GetRegionForSubmesh(submesh);
    const std::uint32_t format = indexStream->GetFormat();
    if (region == nullptr || region->m_uiRange == 0 || indexStream->GetElementDescCount() != 1 ||
        (format != NiDataStream::F_UINT16_1 && format != NiDataStream::F_UINT32_1)) {
      return false;
    }
    const auto* data = static_cast<const std::uint8_t*>(indexStream->LockRegion(regionIndex, positionMask));
    if (data == nullptr) return false;
    if (format == NiDataStream::F_UINT16_1) {
      walked = context.Walk(
          [data](std::uint32_t k) {
            std::uint16_t v = 0;
            std::memcpy(&v, data + 2 * static_cast<std::size_t>(k), 2);
            return static_cast<std::uint32_t>(v);
          },
          region->m_uiRange, type);
    } else {
      walked = context.Walk(
          [data](std::uint32_t k) {
            std::uint32_t v = 0;
            std::memcpy(&v, data + 4 * static_cast<std::size_t>(k), 4);
            return v;
          },
          region->m_uiRange, type);
    }
    if (indexStream->IsLocked()) indexStream->Unlock(positionMask);
  } else {
    NiDataStreamRef* positionRef = mesh->FindStreamRef(NiCommonSemantics::POSITION(), 0);
    const NiDataStream::Region* region =
        positionRef != nullptr ? positionRef->GetRegionForSubmesh(submesh) : nullptr;
    if (region == nullptr) return false;
    walked = context.Walk([](std::uint32_t k) { return k; }, region->m_uiRange, type);
  }
  if (!walked) return false;

  for (std::uint32_t i = 0; i < normalRegion->m_uiRange; ++i) {
    NiPoint3 n = context.m_kNormals.Get(context.m_uiNormalStart + i);
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = length > 1e-6f ? NiPoint3(n.x / length, n.y / length, n.z / length) : NiPoint3(0.0f, 0.0f, 0.0f);
    context.m_kNormals.Set(context.m_uiNormalStart + i, n);
  }
  if (!scratch.empty()) std::memcpy(streamStart, scratch.data(), scratch.size());
  return true;
}
