#include "engine/main/scene/NiCullingProcess.h"

#include <cmath>

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementRootType(NiCullingProcess);

NiCullingProcess::NiCullingProcess(NiVisibleArray* visibleSet, void* subclassData, std::uint32_t word)
    : m_uiWord(word), m_pkVisibleSet(visibleSet), m_pvSubclassData(subclassData) {}

void NiCullingProcess::AppendVirtual(NiAVObject& object) {
  if (m_pkVisibleSet != nullptr) m_pkVisibleSet->Add(&object);
}

void NiCullingProcess::Cull(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) {
  PreProcess();
  Process(camera, scene, visibleSet);
  PostProcess();
}

void NiCullingProcess::DoProcess(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) {
  if (camera == nullptr || scene == nullptr) return;
  m_pkCamera = camera;
  SetFrustum(camera->GetViewFrustum());
  NiVisibleArray* saved = m_pkVisibleSet;
  if (visibleSet != nullptr) m_pkVisibleSet = visibleSet;
  if (m_pkVisibleSet != nullptr && !scene->GetAppCulled()) ProcessObject(scene);
  m_pkVisibleSet = saved;
  m_pkCamera = nullptr;
}

bool NiCullingProcess::SetFrustum(const NiViewFrustum& frustum) {
  if (m_pkCamera == nullptr) return false;
  m_kFrustum = frustum;
  const NiPoint3 d = m_pkCamera->GetWorldDirection();
  const NiPoint3 u = m_pkCamera->GetWorldUpVector();
  const NiPoint3 r = m_pkCamera->GetWorldRightVector();
  const NiPoint3 l = m_pkCamera->GetWorldLocation();
  m_akPlanes[NEAR_PLANE] = NiPlane(d, l + d * frustum.m_fNear);
  m_akPlanes[FAR_PLANE] = NiPlane(-d, l + d * frustum.m_fFar);
  if (!frustum.m_bOrtho) {
    const float left = frustum.m_fLeft;
    const float right = frustum.m_fRight;
    const float top = frustum.m_fTop;
    const float bottom = frustum.m_fBottom;
    m_akPlanes[LEFT_PLANE] = NiPlane((r - d * left) / std::sqrt(1.0f + left * left), l);
    m_akPlanes[RIGHT_PLANE] = NiPlane((d * right - r) / std::sqrt(1.0f + right * right), l);
    m_akPlanes[TOP_PLANE] = NiPlane((d * top - u) / std::sqrt(1.0f + top * top), l);
    m_akPlanes[BOTTOM_PLANE] = NiPlane((u - d * bottom) / std::sqrt(1.0f + bottom * bottom), l);
  } else {
    m_akPlanes[LEFT_PLANE] = NiPlane(r, l + r * frustum.m_fLeft);
    m_akPlanes[RIGHT_PLANE] = NiPlane(-r, l + r * frustum.m_fRight);
    m_akPlanes[TOP_PLANE] = NiPlane(-u, l + u * frustum.m_fTop);
    m_akPlanes[BOTTOM_PLANE] = NiPlane(u, l + u * frustum.m_fBottom);
  }
  m_uiActivePlanes = ALL_PLANES;
  return true;
}

void NiCullingProcess::ProcessObject(NiAVObject* object) {
  if (object == nullptr) return;
  const std::uint32_t saved = m_uiActivePlanes;
  if (saved == 0) {
    object->Cull(*this);
    return;
  }
  const NiSphereBound& bound = object->GetWorldBound();
  const NiPoint3 center = bound.m_kCenter;
  const float radius = bound.m_fRadius;
  std::uint32_t active = saved;
  for (std::uint32_t i = 0; i < MAX_PLANES; ++i) {
    const std::uint32_t bit = 1u << i;
    if ((saved & bit) == 0) continue;
    const float distance = m_akPlanes[i].Distance(center);
    // Wholly behind the plane: culled.
    if (distance <= -radius) return;
    // Wholly in front: the children need not test this plane.
    if (distance >= radius) active &= ~bit;
  }
  m_uiActivePlanes = active;
  object->Cull(*this);
  m_uiActivePlanes = saved;
}
