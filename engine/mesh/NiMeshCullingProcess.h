#pragma once
// The culling process of mesh scenes: the standard walk from the camera's
// frustum, appending every drawable object that passes to the visible
// set. A second argument names a table the process shares with processes
// made from it (handed on, not read here).
#include "engine/main/scene/NiCullingProcess.h"

class NiMeshCullingProcess : public NiCullingProcess {
 public:
  explicit NiMeshCullingProcess(NiVisibleArray* visibleSet, void* sharedTable = nullptr)
      : NiCullingProcess(visibleSet, sharedTable) {}
  ~NiMeshCullingProcess() override = default;

  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) override {
    DoProcess(camera, scene, visibleSet);
  }
  void PreProcess() override {}
  void PostProcess() override {}

  void* GetSharedTable() const { return m_pvSubclassData; }
};
