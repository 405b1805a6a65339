#include "engine/main/scene/NiCamera.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiCamera, NiAVObject);

NiObject* NiCamera::CreateObject(const char**, std::uint32_t) { return new NiCamera; }

NiCamera::NiCamera() {
  UpdateWorldData();
  m_kWorldBound.m_kCenter = m_kWorld.m_Translate;
}

void NiCamera::SetViewFrustum(const NiViewFrustum& frustum) {
  m_kViewFrustum.m_fLeft = frustum.m_fLeft;
  m_kViewFrustum.m_fRight = frustum.m_fRight;
  m_kViewFrustum.m_fTop = frustum.m_fTop;
  m_kViewFrustum.m_fBottom = frustum.m_fBottom;
  m_kViewFrustum.m_fFar = frustum.m_fFar;
  m_kViewFrustum.m_bOrtho = frustum.m_bOrtho;
  m_kViewFrustum.m_fNear =
      std::max({frustum.m_fNear, frustum.m_fFar / m_fMaxFarNearRatio, m_fMinNearPlaneDist});
  WorldToCameraMatrix();
}

void NiCamera::FitFrustumToAspect(float aspect, bool keepHeight) {
  NiViewFrustum& f = m_kViewFrustum;
  if (keepHeight) {
    const float center = (f.m_fTop + f.m_fBottom) * 0.5f;
    const float half = (f.m_fRight - f.m_fLeft) / aspect * 0.5f;
    f.m_fTop = center + half;
    f.m_fBottom = center - half;
  } else {
    const float center = (f.m_fRight + f.m_fLeft) * 0.5f;
    const float half = aspect * (f.m_fTop - f.m_fBottom) * 0.5f;
    f.m_fRight = center + half;
    f.m_fLeft = center - half;
  }
  WorldToCameraMatrix();
}

bool NiCamera::TurnTowardsWorldPoint(const NiPoint3& point, const NiPoint3& up) {
  NiPoint3 d = m_kWorld.m_Translate - point;
  if (d.SqrLength() < 1e-10f) return false;
  d.Unitize();
  const NiPoint3 right = up.UnitCross(d);
  if (right.SqrLength() < 0.5f) return false;
  const NiPoint3 realUp = d.UnitCross(right);
  if (realUp.SqrLength() < 0.5f) return false;
  const NiMatrix3 rotation = NiMatrix3::FromColumns(-d, realUp, right);
  if (m_pkParent != nullptr) {
    m_kLocal.m_Rotate = m_pkParent->GetWorldRotate().TransposeTimes(rotation);
  } else {
    m_kLocal.m_Rotate = rotation;
  }
  UpdateWorldData();
  UpdateWorldBound();
  return true;
}

void NiCamera::ViewPointToRay(float x, float y, NiPoint3& origin, NiPoint3& direction) const {
  const NiPoint3 view = GetWorldDirection();
  const NiPoint3 up = GetWorldUpVector();
  const NiPoint3 right = GetWorldRightVector();
  if (!m_kViewFrustum.m_bOrtho) {
    origin = m_kWorld.m_Translate;
    direction = view + right * x + up * y;
    direction.Unitize();
  } else {
    direction = view;
    direction.Unitize();
    origin = m_kWorld.m_Translate + right * x + up * y;
  }
}

bool NiCamera::FractionPointToRay(float u, float v, NiPoint3& origin, NiPoint3& direction) const {
  if (u < m_kPort.m_left || u > m_kPort.m_right || v < m_kPort.m_bottom || v > m_kPort.m_top) {
    return false;
  }
  const float portWidth = m_kPort.m_right - m_kPort.m_left;
  const float portHeight = m_kPort.m_top - m_kPort.m_bottom;
  const float s = portWidth != 0.0f ? (u - m_kPort.m_left) / portWidth : 0.0f;
  const float t = portHeight != 0.0f ? (v - m_kPort.m_bottom) / portHeight : 0.0f;
  const float x = m_kViewFrustum.m_fLeft + s * (m_kViewFrustum.m_fRight - m_kViewFrustum.m_fLeft);
  const float y = m_kViewFrustum.m_fBottom + t * (m_kViewFrustum.m_fTop - m_kViewFrustum.m_fBottom);
  ViewPointToRay(x, y, origin, direction);
  return true;
}

bool NiCamera::WindowPointToRay(std::int32_t x, std::int32_t y, NiPoint3& origin, NiPoint3& direction,
                                const NiRenderTargetGroup* target) const {
  const NiRenderer* renderer = NiRenderer::GetRenderer();
  float u = 0.0f;
  float v = 0.0f;
  if (renderer == nullptr || !renderer->ConvertPixelToFraction(x, y, u, v, target)) return false;
  return FractionPointToRay(u, v, origin, direction);
}

bool NiCamera::WorldPointToScreenPoint(const NiPoint3& point, float& x, float& y, float zeroTolerance) const {
  const float(&m)[4][4] = m_aafWorldToCam;
  const float w = m[3][0] * point.x + m[3][1] * point.y + m[3][2] * point.z + m[3][3];
  if (zeroTolerance < 0.0f) zeroTolerance = 0.0f;
  if (!(w > zeroTolerance)) {
    x = 3.4028235e38f;
    y = 3.4028235e38f;
    return false;
  }
  const float inverse = 1.0f / w;
  const float clipX = (m[0][0] * point.x + m[0][1] * point.y + m[0][2] * point.z + m[0][3]) * inverse;
  const float clipY = (m[1][0] * point.x + m[1][1] * point.y + m[1][2] * point.z + m[1][3]) * inverse;
  x = clipX * (m_kPort.m_right - m_kPort.m_left) * 0.5f + (m_kPort.m_right + m_kPort.m_left) * 0.5f;
  y = clipY * (m_kPort.m_top - m_kPort.m_bottom) * 0.5f + (m_kPort.m_top + m_kPort.m_bottom) * 0.5f;
  return x >= m_kPort.m_left && x <= m_kPort.m_right && y >= m_kPort.m_bottom && y <= m_kPort.m_top;
}

void NiCamera::WorldToCameraMatrix() {
  const NiPoint3 d = GetWorldDirection();
  const NiPoint3 u = GetWorldUpVector();
  const NiPoint3 r = GetWorldRightVector();
  const NiPoint3& t = m_kWorld.m_Translate;
  const NiViewFrustum& f = m_kViewFrustum;
  float(&m)[4][4] = m_aafWorldToCam;
  auto setRow = [&m, &t](int row, const NiPoint3& coefficients, float constant) {
    m[row][0] = coefficients.x;
    m[row][1] = coefficients.y;
    m[row][2] = coefficients.z;
    m[row][3] = constant - coefficients * t;
  };
  const float width = f.m_fRight - f.m_fLeft;
  const float height = f.m_fTop - f.m_fBottom;
  const float depth = f.m_fFar - f.m_fNear;
  if (!f.m_bOrtho) {
    const NiPoint3 row0 = (r * 2.0f - d * (f.m_fRight + f.m_fLeft)) / width;
    const NiPoint3 row1 = (u * 2.0f - d * (f.m_fTop + f.m_fBottom)) / height;
    const float depthScale = f.m_fFar / depth;
    setRow(0, row0, 0.0f);
    setRow(1, row1, 0.0f);
    setRow(2, d * depthScale, -f.m_fNear * f.m_fFar / depth);
    setRow(3, d, 0.0f);
  } else {
    setRow(0, r * (2.0f / width), (f.m_fRight + f.m_fLeft) / width);
    setRow(1, u * (2.0f / height), (f.m_fTop + f.m_fBottom) / height);
    setRow(2, d * (1.0f / depth), -f.m_fNear / depth);
    m[3][0] = 0.0f;
    m[3][1] = 0.0f;
    m[3][2] = 0.0f;
    m[3][3] = 1.0f;
  }
}

void NiCamera::UpdateWorldData() {
  NiAVObject::UpdateWorldData();
  WorldToCameraMatrix();
}

void NiCamera::UpdateWorldBound() { m_kWorldBound.m_kCenter = m_kWorld.m_Translate; }

// --- Copies and stream -----------------------------------------------------------------

NiObject* NiCamera::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiCamera;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  std::memcpy(copy->m_aafWorldToCam, m_aafWorldToCam, sizeof(m_aafWorldToCam));
  copy->m_kWorld.m_Translate = m_kWorld.m_Translate;
  copy->m_kViewFrustum = m_kViewFrustum;
  copy->m_kPort = m_kPort;
  copy->m_fLODAdjust = m_fLODAdjust;
  copy->m_fMinNearPlaneDist = m_fMinNearPlaneDist;
  copy->m_fMaxFarNearRatio = m_fMaxFarNearRatio;
  return copy;
}

void NiCamera::LoadBinary(NiObjectStream& stream) {
  NiAVObject::LoadBinary(stream);
  std::uint16_t ignored = 0;
  stream.ReadValue(ignored);
  stream.ReadValue(m_kViewFrustum.m_fLeft);
  stream.ReadValue(m_kViewFrustum.m_fRight);
  stream.ReadValue(m_kViewFrustum.m_fTop);
  stream.ReadValue(m_kViewFrustum.m_fBottom);
  stream.ReadValue(m_kViewFrustum.m_fNear);
  stream.ReadValue(m_kViewFrustum.m_fFar);
  stream.ReadBool(m_kViewFrustum.m_bOrtho);
  stream.ReadValue(m_kPort.m_left);
  stream.ReadValue(m_kPort.m_right);
  stream.ReadValue(m_kPort.m_top);
  stream.ReadValue(m_kPort.m_bottom);
  stream.ReadValue(m_fLODAdjust);
  // A scene link and two link lists of an older design: read and dropped.
  stream.ReadLinkID();
  stream.ReadLinkIDList();
  stream.ReadLinkIDList();
}

void NiCamera::ResolveLinks(NiObjectStream& stream) {
  NiAVObject::ResolveLinks(stream);
  stream.ResolveNextLink();
  for (int list = 0; list < 2; ++list) {
    const std::uint32_t count = stream.NextLinkCount();
    for (std::uint32_t i = 0; i < count; ++i) stream.ResolveNextLink();
  }
}

void NiCamera::SaveBinary(NiObjectStream& stream) {
  NiAVObject::SaveBinary(stream);
  stream.WriteValue(static_cast<std::uint16_t>(0));
  stream.WriteValue(m_kViewFrustum.m_fLeft);
  stream.WriteValue(m_kViewFrustum.m_fRight);
  stream.WriteValue(m_kViewFrustum.m_fTop);
  stream.WriteValue(m_kViewFrustum.m_fBottom);
  stream.WriteValue(m_kViewFrustum.m_fNear);
  stream.WriteValue(m_kViewFrustum.m_fFar);
  stream.WriteBool(m_kViewFrustum.m_bOrtho);
  stream.WriteValue(m_kPort.m_left);
  stream.WriteValue(m_kPort.m_right);
  stream.WriteValue(m_kPort.m_top);
  stream.WriteValue(m_kPort.m_bottom);
  stream.WriteValue(m_fLODAdjust);
  stream.WriteValue(static_cast<std::int32_t>(-1));
  stream.WriteValue(static_cast<std::uint32_t>(0));
  stream.WriteValue(static_cast<std::uint32_t>(0));
}

bool NiCamera::IsEqualTo(const NiObject* other) const {
  if (!NiAVObject::IsEqualTo(other)) return false;
  const auto* camera = NiDynamicCast<NiCamera>(other);
  if (camera == nullptr) return false;
  const NiViewFrustum& a = m_kViewFrustum;
  const NiViewFrustum& b = camera->m_kViewFrustum;
  return a.m_fLeft == b.m_fLeft && a.m_fRight == b.m_fRight && a.m_fTop == b.m_fTop &&
         a.m_fBottom == b.m_fBottom && a.m_fNear == b.m_fNear && a.m_fFar == b.m_fFar &&
         m_kPort == camera->m_kPort && m_fLODAdjust == camera->m_fLODAdjust;
}

void NiCamera::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiAVObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiCamera"));
  strings->Add(m_kViewFrustum.GetViewerString("m_kViewFrustum"));
  const std::size_t size = std::strlen("m_kPort") + 96;
  if (char* port = static_cast<char*>(NiRawAlloc(size))) {
    std::snprintf(port, size, "%s = (L=%g,R=%g,T=%g,B=%g)", "m_kPort", static_cast<double>(m_kPort.m_left),
                  static_cast<double>(m_kPort.m_right), static_cast<double>(m_kPort.m_top),
                  static_cast<double>(m_kPort.m_bottom));
    strings->Add(port);
  }
  strings->Add(GetWorldDirection().GetViewerString("m_kWorldDir"));
  strings->Add(GetWorldUpVector().GetViewerString("m_kWorldUp"));
  strings->Add(GetWorldRightVector().GetViewerString("m_kWorldRight"));
  strings->Add(NiDebugFloat("m_fMinNearPlaneDist", m_fMinNearPlaneDist));
  strings->Add(NiDebugFloat("m_fMaxFarNearRatio", m_fMaxFarNearRatio));
}
