#pragma once
// The culling process a room group runs from the camera's room: the mesh
// culling walk, with every object entering the visible set at most once
// per run however many portals lead to it.
#include <unordered_set>

#include "engine/mesh/NiMeshCullingProcess.h"

class NiPortalCullingProcess : public NiMeshCullingProcess {
 public:
  explicit NiPortalCullingProcess(NiVisibleArray* visibleSet, NiFloodgateBatchMap* sharedTable = nullptr)
      : NiMeshCullingProcess(visibleSet, sharedTable) {}
  ~NiPortalCullingProcess() override = default;

  // Forgets what earlier runs appended, then culls the scene.
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) override;
  void AppendVirtual(NiAVObject& object) override;

 private:
  std::unordered_set<const NiAVObject*> m_kAppended;
};
