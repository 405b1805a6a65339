#include "engine/collision/NiVolumeConstruction.h"

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiSphereBV.h"

NiBoundingVolume* TransientSphereFromBound(float radius, const NiSphereBound& bound) {
  // Static storage: the volume lives for the whole run and never passes
  // through the engine allocator.
  static NiSphereBV sphere;
  sphere.SetCenter(bound.m_kCenter);
  sphere.SetRadius(radius);
  return &sphere;
}

NiBoundingVolume* NewSphereFromBound(float radius, const NiSphereBound& bound) {
  auto* sphere = new NiSphereBV;
  if (sphere == nullptr) return nullptr;
  sphere->SetRadius(radius);
  sphere->SetCenter(bound.m_kCenter);
  return sphere;
}

NiBoundingVolume* NewBoxFromPoints(std::uint16_t count, const NiPoint3* points) {
  if (count == 0 || points == nullptr) return nullptr;
  NiOrientedBox box;
  box.FitPoints(count, points);
  auto* volume = new NiBoxBV;
  if (volume != nullptr) volume->SetBox(box);
  return volume;
}

NiBoundingVolume* NewBoxFromMesh(NiMesh* mesh) {
  if (mesh == nullptr) return nullptr;
  NiOrientedBox box;
  box.FitMesh(mesh);
  auto* volume = new NiBoxBV;
  if (volume != nullptr) volume->SetBox(box);
  return volume;
}
