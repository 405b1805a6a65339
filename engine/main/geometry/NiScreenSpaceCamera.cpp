#include "engine/main/geometry/NiScreenSpaceCamera.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiScreenSpaceCamera, NiCamera);

namespace {

template <typename T>
void ReleaseAll(NiTPrimitiveArray<T*>& list) {
  for (std::uint32_t i = 0; i < list.GetSize(); ++i) {
    if (T* entry = list.GetAt(i)) entry->DecRefCount();
  }
  list.RemoveAll();
}

template <typename T>
bool RemoveEntry(NiTPrimitiveArray<T*>& list, T* entry) {
  if (entry == nullptr) return false;
  for (std::uint32_t i = 0; i < list.GetSize(); ++i) {
    if (list.GetAt(i) == entry) {
      list.RemoveAt(i);
      entry->DecRefCount();
      return true;
    }
  }
  return false;
}

template <typename T>
void CopyList(const NiTPrimitiveArray<T*>& from, NiTPrimitiveArray<T*>& to, NiCloneContext& context) {
  for (std::uint32_t i = 0; i < from.GetSize(); ++i) {
    T* copy = nullptr;
    if (T* entry = from.GetAt(i)) copy = NiDynamicCast<T>(entry->CreateCopy(context));
    if (to.Add(copy) >= 0 && copy != nullptr) copy->IncRefCount();
  }
}

}  // namespace

NiObject* NiScreenSpaceCamera::CreateObject(const char**, std::uint32_t) { return new NiScreenSpaceCamera; }

NiScreenSpaceCamera::NiScreenSpaceCamera() {
  NiViewFrustum frustum = GetViewFrustum();
  frustum.m_bOrtho = true;
  SetViewFrustum(frustum);
  UpdateWorldData();
}

NiScreenSpaceCamera::~NiScreenSpaceCamera() {
  RemoveAllScreenPolygons();
  RemoveAllScreenTextures();
}

void NiScreenSpaceCamera::AddScreenPolygon(NiScreenPolygon* polygon) {
  if (polygon != nullptr && m_kScreenPolygons.Add(polygon) >= 0) polygon->IncRefCount();
}

bool NiScreenSpaceCamera::RemoveScreenPolygon(NiScreenPolygon* polygon) {
  return RemoveEntry(m_kScreenPolygons, polygon);
}

void NiScreenSpaceCamera::AddScreenTexture(NiScreenTexture* texture) {
  if (texture != nullptr && m_kScreenTextures.Add(texture) >= 0) texture->IncRefCount();
}

bool NiScreenSpaceCamera::RemoveScreenTexture(NiScreenTexture* texture) {
  return RemoveEntry(m_kScreenTextures, texture);
}

void NiScreenSpaceCamera::RemoveAllScreenPolygons() { ReleaseAll(m_kScreenPolygons); }

void NiScreenSpaceCamera::RemoveAllScreenTextures() { ReleaseAll(m_kScreenTextures); }

NiObject* NiScreenSpaceCamera::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiScreenSpaceCamera;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  std::memcpy(copy->m_aafWorldToCam, m_aafWorldToCam, sizeof(m_aafWorldToCam));
  copy->m_kWorld.m_Translate = m_kWorld.m_Translate;
  copy->m_kViewFrustum = m_kViewFrustum;
  copy->m_kPort = m_kPort;
  copy->m_fLODAdjust = m_fLODAdjust;
  copy->m_fMinNearPlaneDist = m_fMinNearPlaneDist;
  copy->m_fMaxFarNearRatio = m_fMaxFarNearRatio;
  CopyList(m_kScreenPolygons, copy->m_kScreenPolygons, context);
  CopyList(m_kScreenTextures, copy->m_kScreenTextures, context);
  return copy;
}

void NiScreenSpaceCamera::FixUpCopy(NiCloneContext& context) {
  NiCamera::FixUpCopy(context);
  for (std::uint32_t i = 0; i < m_kScreenPolygons.GetSize(); ++i) {
    if (NiScreenPolygon* polygon = m_kScreenPolygons.GetAt(i)) polygon->FixUpCopy(context);
  }
  for (std::uint32_t i = 0; i < m_kScreenTextures.GetSize(); ++i) {
    if (NiScreenTexture* texture = m_kScreenTextures.GetAt(i)) texture->FixUpCopy(context);
  }
}

void NiScreenSpaceCamera::ResolveLinks(NiObjectStream& stream) {
  NiCamera::ResolveLinks(stream);
  RemoveAllScreenPolygons();
  RemoveAllScreenTextures();
}
