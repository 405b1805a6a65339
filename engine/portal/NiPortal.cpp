#include "engine/portal/NiPortal.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"

NiImplementType(NiPortal, NiAVObject);

namespace {
constexpr float kNearDepth = 1e-7f;
constexpr float kLargest = 3.4028235e38f;
}  // namespace

NiObject* NiPortal::CreateObject(const char**, std::uint32_t) { return new NiPortal; }

void NiPortal::SetVertices(const std::vector<NiPoint3>& vertices) {
  m_kModelVertices.assign(vertices.begin(),
                          vertices.begin() + (vertices.size() > 0xFFFF ? 0xFFFF : vertices.size()));
  m_kWorldVertices.assign(m_kModelVertices.size(), NiPoint3::ZERO);
  if (!m_kModelVertices.empty()) {
    m_kModelBound.ComputeFromPoints(static_cast<std::uint32_t>(m_kModelVertices.size()),
                                    m_kModelVertices.data());
  }
}

void NiPortal::SetActive(bool active) {
  m_usPortalFlags =
      static_cast<std::uint16_t>(active ? (m_usPortalFlags | ACTIVE_MASK) : (m_usPortalFlags & ~ACTIVE_MASK));
}

void NiPortal::UpdateWorldData() {
  NiAVObject::UpdateWorldData();
  for (std::size_t i = 0; i < m_kModelVertices.size(); ++i)
    m_kWorldVertices[i] = m_kWorld * m_kModelVertices[i];
}

void NiPortal::UpdateWorldBound() { m_kWorldBound.Transform(m_kModelBound, m_kWorld); }

bool NiPortal::IsVisible(const NiCullingProcess& culler, NiViewFrustum& frustum) const {
  const NiCamera* camera = culler.GetCamera();
  if (camera == nullptr || m_kWorldVertices.size() < 3) return false;
  const NiPlacement& view = camera->GetWorldTransform();
  const NiPoint3 eye = view.m_Translate;
  const std::vector<NiPoint3>& w = m_kWorldVertices;
  // The camera must be in front of the polygon (or in its plane).
  NiPoint3 normal = (w[1] - w[0]).Cross(w[2] - w[0]);
  normal.Unitize();
  if (normal * (eye - w[0]) < 0.0f) return false;

  const float inverseScale = view.m_fScale != 0.0f ? 1.0f / view.m_fScale : 0.0f;
  const NiPoint3 direction = view.m_Rotate.GetCol(0);
  const NiPoint3 up = view.m_Rotate.GetCol(1);
  const NiPoint3 right = view.m_Rotate.GetCol(2);
  float minU = kLargest;
  float maxU = -kLargest;
  float minV = kLargest;
  float maxV = -kLargest;
  auto add = [&](float u, float v) {
    if (u < minU) minU = u;
    if (u > maxU) maxU = u;
    if (v < minV) minV = v;
    if (v > maxV) maxV = v;
  };
  const std::size_t n = w.size();
  std::vector<NiPoint3> local(n);
  for (std::size_t i = 0; i < n; ++i) {
    const NiPoint3 d = w[i] - eye;
    local[i] = NiPoint3(direction * d, up * d, right * d) * inverseScale;
  }
  if (frustum.m_bOrtho) {
    for (const NiPoint3& p : local) add(p.z, p.y);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const NiPoint3& current = local[i];
      const NiPoint3& previous = local[(i + n - 1) % n];
      const bool front = current.x > kNearDepth;
      if (front) add(current.z / current.x, current.y / current.x);
      if (front != (previous.x > kNearDepth)) {
        // Where the edge crosses the near depth.
        const float t = (kNearDepth - previous.x) / (current.x - previous.x);
        add((previous.z + t * (current.z - previous.z)) * 1e7f,
            (previous.y + t * (current.y - previous.y)) * 1e7f);
      }
    }
  }
  if (!(maxU > frustum.m_fLeft && minU < frustum.m_fRight && maxV > frustum.m_fBottom &&
        minV < frustum.m_fTop)) {
    return false;
  }
  if (minU > frustum.m_fLeft) frustum.m_fLeft = minU;
  if (maxU < frustum.m_fRight) frustum.m_fRight = maxU;
  if (minV > frustum.m_fBottom) frustum.m_fBottom = minV;
  if (maxV < frustum.m_fTop) frustum.m_fTop = maxV;
  return true;
}

void NiPortal::Cull(NiCullingProcess& culler) {
  if ((m_usPortalFlags & TRAVERSING_MASK) != 0 || (m_usPortalFlags & ACTIVE_MASK) == 0) return;
  m_usPortalFlags = static_cast<std::uint16_t>(m_usPortalFlags | TRAVERSING_MASK);
  const NiViewFrustum saved = culler.GetFrustum();
  NiViewFrustum narrowed = saved;
  if (m_pkTarget != nullptr && IsVisible(culler, narrowed)) {
    culler.SetFrustum(narrowed);
    if (!m_pkTarget->GetAppCulled()) culler.ProcessObject(m_pkTarget);
    culler.SetFrustum(saved);
  }
  m_usPortalFlags = static_cast<std::uint16_t>(m_usPortalFlags & ~TRAVERSING_MASK);
}

void NiPortal::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  std::uint16_t reserved = 0;
  std::uint16_t count = 0;
  stream.ReadValue(m_usPortalFlags);
  m_usPortalFlags = static_cast<std::uint16_t>(m_usPortalFlags & ~TRAVERSING_MASK);
  stream.ReadValue(reserved);
  stream.ReadValue(count);
  // Twelve bytes per vertex must still be in the file.
  if (!stream.CheckCount(count, 12)) return;
  std::vector<NiPoint3> vertices(count);
  for (NiPoint3& vertex : vertices) vertex.LoadBinary(stream);
  SetVertices(vertices);
  stream.ReadLinkID();
}

void NiPortal::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  m_pkTarget = stream.ResolveNextLinkAs<NiAVObject>();
}

void NiPortal::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteValue(static_cast<std::uint16_t>(m_usPortalFlags & ~TRAVERSING_MASK));
  stream.WriteValue(static_cast<std::uint16_t>(0));
  stream.WriteValue(GetVertexCount());
  for (std::size_t i = 0; i < GetVertexCount(); ++i) m_kModelVertices[i].SaveBinary(stream);
  stream.WriteLinkID(m_pkTarget);
}

bool NiPortal::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* portal = NiDynamicCast<NiPortal>(other);
  return portal != nullptr && portal->m_kModelVertices == m_kModelVertices &&
         portal->GetActive() == GetActive();
}
