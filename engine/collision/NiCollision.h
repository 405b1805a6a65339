#pragma once
// The collision library's process-wide state: the pair dispatch tables
// (volume against volume, indexed kind A * 6 + kind B; volume against
// triangle, indexed by kind), the stream loaders of volumes by stored kind,
// the four volume construction hooks and the default pick policy. Init
// builds them, Shutdown takes them down; both do nothing when repeated.
// The queries that use them run on the main thread only.
#include <cstdint>

#include "engine/collision/NiBoundingVolume.h"

class NiMesh;
class NiSphereBound;

class NiCollision {
 public:
  using TestFunction = bool (*)(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                NiBoundingVolume& b, const NiPoint3& velocityB);
  using FindFunction = bool (*)(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                                NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB);
  using TestTriFunction = bool (*)(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                                   const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                   const NiPoint3& triangleVelocity);
  using FindTriFunction = bool (*)(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                                   const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                   const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                                   bool wantNormals, NiPoint3& volumeNormal, NiPoint3& triangleNormal);
  using LoaderFunction = NiBoundingVolume* (*)(NiValueStream& stream);

  using TransientSphereHook = NiBoundingVolume* (*)(float radius, const NiSphereBound& bound);
  using NewSphereHook = NiBoundingVolume* (*)(float radius, const NiSphereBound& bound);
  using NewBoxFromPointsHook = NiBoundingVolume* (*)(std::uint16_t count, const NiPoint3* points);
  using NewBoxFromMeshHook = NiBoundingVolume* (*)(NiMesh* mesh);

  static constexpr std::uint32_t kKinds = NiBoundingVolume::BV_MAX_NUM;

  static void Init();
  static void Shutdown();
  static bool IsInitialized() { return ms_bInitialized; }

  // The tables (null while the library is not initialised). Entries may be
  // replaced while initialised; an empty entry is null.
  static TestFunction* GetTestIntersectTable() { return ms_pfnTestIntersect; }
  static FindFunction* GetFindIntersectTable() { return ms_pfnFindIntersect; }
  static TestTriFunction* GetTestTriIntersectTable() { return ms_pfnTestTriIntersect; }
  static FindTriFunction* GetFindTriIntersectTable() { return ms_pfnFindTriIntersect; }
  // The loader of a stored kind code, null for a code above 5 or while not
  // initialised.
  static LoaderFunction GetLoader(std::uint32_t kind);

  // The hooks called with the bound's radius and the bound; null when the
  // hook is not set.
  static NiBoundingVolume* CallTransientSphereHook(const NiSphereBound& bound);
  static NiBoundingVolume* CallNewSphereHook(const NiSphereBound& bound);
  static NiBoundingVolume* CallNewBoxFromMeshHook(NiMesh* mesh);
  static NewBoxFromPointsHook GetNewBoxFromPointsHook() { return ms_pfnNewBoxFromPoints; }

 private:
  static void InstallPairRoutines();

  static bool ms_bInitialized;
  static TestFunction* ms_pfnTestIntersect;
  static FindFunction* ms_pfnFindIntersect;
  static TestTriFunction* ms_pfnTestTriIntersect;
  static FindTriFunction* ms_pfnFindTriIntersect;
  static LoaderFunction ms_apfnLoaders[kKinds];
  static TransientSphereHook ms_pfnTransientSphere;
  static NewSphereHook ms_pfnNewSphere;
  static NewBoxFromPointsHook ms_pfnNewBoxFromPoints;
  static NewBoxFromMeshHook ms_pfnNewBoxFromMesh;
};
