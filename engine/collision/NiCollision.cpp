#include "engine/collision/NiCollision.h"

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiBoxIntersect.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiHalfSpaceIntersect.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiSphereCapsuleIntersect.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/collision/NiVolumeConstruction.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/math/NiSphereBound.h"

bool NiCollision::ms_bInitialized = false;
NiCollision::TestFunction* NiCollision::ms_pfnTestIntersect = nullptr;
NiCollision::FindFunction* NiCollision::ms_pfnFindIntersect = nullptr;
NiCollision::TestTriFunction* NiCollision::ms_pfnTestTriIntersect = nullptr;
NiCollision::FindTriFunction* NiCollision::ms_pfnFindTriIntersect = nullptr;
NiCollision::LoaderFunction NiCollision::ms_apfnLoaders[kKinds] = {};
NiCollision::TransientSphereHook NiCollision::ms_pfnTransientSphere = nullptr;
NiCollision::NewSphereHook NiCollision::ms_pfnNewSphere = nullptr;
NiCollision::NewBoxFromPointsHook NiCollision::ms_pfnNewBoxFromPoints = nullptr;
NiCollision::NewBoxFromMeshHook NiCollision::ms_pfnNewBoxFromMesh = nullptr;

namespace {

template <typename T>
T* AllocateTable(std::uint32_t count) {
  auto* table = static_cast<T*>(NiRawAlloc(sizeof(T) * count));
  if (table != nullptr) {
    for (std::uint32_t i = 0; i < count; ++i) table[i] = nullptr;
  }
  return table;
}

template <typename T>
void FreeTable(T*& table) {
  NiRawFree(table);
  table = nullptr;
}

}  // namespace

void NiCollision::Init() {
  if (ms_bInitialized) return;
  ms_bInitialized = true;
  NiObjectStream::RegisterLoader("NiCollisionData", NiCollisionData::CreateObject);

  ms_apfnLoaders[NiBoundingVolume::SPHERE_BV] = NiSphereBV::Load;
  ms_apfnLoaders[NiBoundingVolume::BOX_BV] = NiBoxBV::Load;
  ms_apfnLoaders[NiBoundingVolume::CAPSULE_BV] = NiCapsuleBV::Load;
  ms_apfnLoaders[3] = NiSphereBV::LoadKind3;
  ms_apfnLoaders[NiBoundingVolume::UNION_BV] = NiUnionBV::Load;
  ms_apfnLoaders[NiBoundingVolume::HALFSPACE_BV] = NiHalfSpaceBV::Load;

  // Entries without a routine stay empty; an empty pair answers no
  // contact.
  ms_pfnTestIntersect = AllocateTable<TestFunction>(kKinds * kKinds);
  ms_pfnFindIntersect = AllocateTable<FindFunction>(kKinds * kKinds);
  ms_pfnTestTriIntersect = AllocateTable<TestTriFunction>(kKinds);
  ms_pfnFindTriIntersect = AllocateTable<FindTriFunction>(kKinds);
  const std::uint32_t unionRow = NiBoundingVolume::UNION_BV * kKinds;
  if (ms_pfnTestIntersect != nullptr) {
    for (std::uint32_t kind : {0u, 1u, 2u, 5u})
      ms_pfnTestIntersect[unionRow + kind] = NiUnionBV::TestUnionOther;
    ms_pfnTestIntersect[unionRow + NiBoundingVolume::UNION_BV] = NiUnionBV::TestUnionUnion;
  }
  if (ms_pfnFindIntersect != nullptr) {
    for (std::uint32_t kind : {0u, 1u, 2u, 3u, 5u}) {
      ms_pfnFindIntersect[unionRow + kind] = NiUnionBV::FindUnionOther;
    }
    ms_pfnFindIntersect[unionRow + NiBoundingVolume::UNION_BV] = NiUnionBV::FindUnionUnion;
  }
  if (ms_pfnTestTriIntersect != nullptr) {
    ms_pfnTestTriIntersect[NiBoundingVolume::UNION_BV] = NiUnionBV::TestUnionTri;
  }
  if (ms_pfnFindTriIntersect != nullptr) {
    ms_pfnFindTriIntersect[NiBoundingVolume::UNION_BV] = NiUnionBV::FindUnionTri;
  }
  InstallPairRoutines();

  ms_pfnTransientSphere = TransientSphereFromBound;
  ms_pfnNewSphere = NewSphereFromBound;
  ms_pfnNewBoxFromPoints = NewBoxFromPoints;
  ms_pfnNewBoxFromMesh = NewBoxFromMesh;
  NiPick::InstallDefaultPolicy();
}

void NiCollision::Shutdown() {
  if (!ms_bInitialized) return;
  ms_bInitialized = false;
  NiObjectStream::UnregisterLoader("NiCollisionData");
  for (auto& loader : ms_apfnLoaders) loader = nullptr;
  FreeTable(ms_pfnTestIntersect);
  FreeTable(ms_pfnFindIntersect);
  FreeTable(ms_pfnTestTriIntersect);
  FreeTable(ms_pfnFindTriIntersect);
  ms_pfnTransientSphere = nullptr;
  ms_pfnNewSphere = nullptr;
  ms_pfnNewBoxFromPoints = nullptr;
  ms_pfnNewBoxFromMesh = nullptr;
  NiPick::ReleaseDefaultPolicy();
}

void NiCollision::InstallPairRoutines() {
  if (ms_pfnTestIntersect == nullptr || ms_pfnFindIntersect == nullptr || ms_pfnTestTriIntersect == nullptr ||
      ms_pfnFindTriIntersect == nullptr) {
    return;
  }
  const std::uint32_t row = NiBoundingVolume::HALFSPACE_BV * kKinds;
  ms_pfnTestIntersect[row + NiBoundingVolume::SPHERE_BV] = NiHalfSpaceIntersect::TestHalfSpaceSphere;
  ms_pfnTestIntersect[row + NiBoundingVolume::BOX_BV] = NiHalfSpaceIntersect::TestHalfSpaceBox;
  ms_pfnTestIntersect[row + NiBoundingVolume::CAPSULE_BV] = NiHalfSpaceIntersect::TestHalfSpaceCapsule;
  ms_pfnTestIntersect[row + NiBoundingVolume::HALFSPACE_BV] = NiHalfSpaceIntersect::TestHalfSpaceHalfSpace;
  ms_pfnFindIntersect[row + NiBoundingVolume::SPHERE_BV] = NiHalfSpaceIntersect::FindHalfSpaceSphere;
  ms_pfnFindIntersect[row + NiBoundingVolume::BOX_BV] = NiHalfSpaceIntersect::FindHalfSpaceBox;
  ms_pfnFindIntersect[row + NiBoundingVolume::CAPSULE_BV] = NiHalfSpaceIntersect::FindHalfSpaceCapsule;
  ms_pfnFindIntersect[row + NiBoundingVolume::HALFSPACE_BV] = NiHalfSpaceIntersect::FindHalfSpaceHalfSpace;
  ms_pfnTestTriIntersect[NiBoundingVolume::HALFSPACE_BV] = NiHalfSpaceIntersect::TestHalfSpaceTri;
  ms_pfnFindTriIntersect[NiBoundingVolume::HALFSPACE_BV] = NiHalfSpaceIntersect::FindHalfSpaceTri;

  ms_pfnTestIntersect[NiBoundingVolume::SPHERE_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiSphereCapsuleIntersect::TestSphereSphere;
  ms_pfnFindIntersect[NiBoundingVolume::SPHERE_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiSphereCapsuleIntersect::FindSphereSphere;
  ms_pfnTestIntersect[NiBoundingVolume::CAPSULE_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiSphereCapsuleIntersect::TestCapsuleSphere;
  ms_pfnTestIntersect[NiBoundingVolume::CAPSULE_BV * kKinds + NiBoundingVolume::CAPSULE_BV] =
      NiSphereCapsuleIntersect::TestCapsuleCapsule;
  ms_pfnTestIntersect[NiBoundingVolume::BOX_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiBoxIntersect::TestBoxSphere;
  ms_pfnFindIntersect[NiBoundingVolume::BOX_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiBoxIntersect::FindBoxSphere;
  ms_pfnTestIntersect[NiBoundingVolume::BOX_BV * kKinds + NiBoundingVolume::CAPSULE_BV] =
      NiBoxIntersect::TestBoxCapsule;
  ms_pfnTestIntersect[NiBoundingVolume::BOX_BV * kKinds + NiBoundingVolume::BOX_BV] =
      NiBoxIntersect::TestBoxBox;
  ms_pfnTestTriIntersect[NiBoundingVolume::BOX_BV] = NiBoxIntersect::TestBoxTri;
  ms_pfnFindTriIntersect[NiBoundingVolume::BOX_BV] = NiBoxIntersect::FindBoxTri;
  ms_pfnFindIntersect[NiBoundingVolume::BOX_BV * kKinds + NiBoundingVolume::CAPSULE_BV] =
      NiBoxIntersect::FindBoxCapsule;
  ms_pfnFindIntersect[NiBoundingVolume::CAPSULE_BV * kKinds + NiBoundingVolume::SPHERE_BV] =
      NiSphereCapsuleIntersect::FindCapsuleSphere;
  ms_pfnFindIntersect[NiBoundingVolume::CAPSULE_BV * kKinds + NiBoundingVolume::CAPSULE_BV] =
      NiSphereCapsuleIntersect::FindCapsuleCapsule;
  ms_pfnTestTriIntersect[NiBoundingVolume::SPHERE_BV] = NiSphereCapsuleIntersect::TestSphereTri;
  ms_pfnFindTriIntersect[NiBoundingVolume::SPHERE_BV] = NiSphereCapsuleIntersect::FindSphereTri;
  ms_pfnTestTriIntersect[NiBoundingVolume::CAPSULE_BV] = NiSphereCapsuleIntersect::TestCapsuleTri;
  ms_pfnFindTriIntersect[NiBoundingVolume::CAPSULE_BV] = NiSphereCapsuleIntersect::FindCapsuleTri;
}

NiCollision::LoaderFunction NiCollision::GetLoader(std::uint32_t kind) {
  return kind < kKinds ? ms_apfnLoaders[kind] : nullptr;
}

NiBoundingVolume* NiCollision::CallTransientSphereHook(const NiSphereBound& bound) {
  return ms_pfnTransientSphere != nullptr ? ms_pfnTransientSphere(bound.m_fRadius, bound) : nullptr;
}

NiBoundingVolume* NiCollision::CallNewSphereHook(const NiSphereBound& bound) {
  return ms_pfnNewSphere != nullptr ? ms_pfnNewSphere(bound.m_fRadius, bound) : nullptr;
}

NiBoundingVolume* NiCollision::CallNewBoxFromMeshHook(NiMesh* mesh) {
  return ms_pfnNewBoxFromMesh != nullptr ? ms_pfnNewBoxFromMesh(mesh) : nullptr;
}
