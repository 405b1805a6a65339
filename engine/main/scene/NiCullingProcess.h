#pragma once
// The base of the culling processes: walks the scene graph from a root with
// a camera and appends every object whose bound meets the camera's view
// volume to a visible-object array. Each object's bound is tested against
// the six frustum planes; a plane the bound lies wholly in front of is
// skipped for the object's children.
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/math/NiPlane.h"
#include "engine/math/NiViewFrustum.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiAVObject;
class NiCamera;
class NiFloodgateBatchMap;
class NiVisibleArray;

class NiCullingProcess : public NiRefObject {
  NiDeclareRootType

      public : enum PlaneIndex : std::uint32_t {
        NEAR_PLANE = 0,
        FAR_PLANE = 1,
        LEFT_PLANE = 2,
        RIGHT_PLANE = 3,
        TOP_PLANE = 4,
        BOTTOM_PLANE = 5,
        MAX_PLANES = 6,
      };
  static constexpr std::uint32_t ALL_PLANES = 0x3F;

  explicit NiCullingProcess(NiVisibleArray* visibleSet, void* subclassData = nullptr, std::uint32_t word = 0);
  ~NiCullingProcess() override = default;

  // Tests the object's world bound against the active planes and, when it
  // passes, lets the object add itself or hand on its children.
  virtual void ProcessObject(NiAVObject* object);
  virtual void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) = 0;
  virtual void PreProcess() = 0;
  virtual void PostProcess() = 0;
  // Adds a drawable object that passed to the visible set; render objects
  // append through here.
  virtual void AppendVirtual(NiAVObject& object);

  // PreProcess, Process, PostProcess.
  void Cull(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet);
  // The frustum planes in world space from the camera being processed;
  // false without a camera.
  bool SetFrustum(const NiViewFrustum& frustum);

  NiVisibleArray* GetVisibleSet() const { return m_pkVisibleSet; }
  void SetVisibleSet(NiVisibleArray* visibleSet) { m_pkVisibleSet = visibleSet; }
  const NiCamera* GetCamera() const { return m_pkCamera; }
  const NiPlane& GetPlane(std::uint32_t index) const { return m_akPlanes[index]; }
  std::uint32_t GetActivePlanes() const { return m_uiActivePlanes; }
  void SetActivePlanes(std::uint32_t mask) { m_uiActivePlanes = mask; }
  const NiViewFrustum& GetFrustum() const { return m_kFrustum; }
  // Whether meshes found visible submit their modifiers' work at
  // SyncVisible, and the task table that work goes into (null: none).
  bool GetSubmitModifiers() const { return m_bSubmitModifiers; }
  void SetSubmitModifiers(bool submit) { m_bSubmitModifiers = submit; }
  NiFloodgateBatchMap* GetSyncTable() const { return m_pkSyncTable; }

 protected:
  // The standard processing subclasses use as their Process.
  void DoProcess(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet);

  std::uint32_t m_uiWord;
  NiVisibleArray* m_pkVisibleSet;
  void* m_pvSubclassData;
  const NiCamera* m_pkCamera = nullptr;
  NiViewFrustum m_kFrustum{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, false};
  NiPlane m_akPlanes[MAX_PLANES];
  std::uint32_t m_uiActivePlanes = ALL_PLANES;
  bool m_bFlag = true;
  bool m_bSubmitModifiers = true;
  NiFloodgateBatchMap* m_pkSyncTable = nullptr;
};

using NiCullingProcessPtr = NiPointer<NiCullingProcess>;
