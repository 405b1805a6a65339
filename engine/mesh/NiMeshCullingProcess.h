#pragma once
// The culling process of meshes: the base culling with a task table for
// the modifier work that meshes submit when they are found visible. Made
// without a table, it makes its own (64 tasks a batch, priority 1, 3
// buckets) and destroys it with itself.
#include "engine/main/scene/NiCullingProcess.h"

class NiMeshCullingProcess : public NiCullingProcess {
  NiDeclareType

      public
      : explicit NiMeshCullingProcess(NiVisibleArray* visibleSet, NiFloodgateBatchMap* table = nullptr);
  NiMeshCullingProcess(NiVisibleArray* visibleSet, NiFloodgateBatchMap* table, void* subclassData,
                       std::uint32_t word);
  ~NiMeshCullingProcess() override;

  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) override {
    DoProcess(camera, scene, visibleSet);
  }
  void PreProcess() override {}
  void PostProcess() override {}
  // Completes the table's pending work of (SyncVisible, SyncAny): every
  // group submitted at SyncVisible is handed to the task system.
  virtual void CompleteVisibleWork();
  bool OwnsTable() const { return m_bOwnsTable; }

 private:
  void TakeTable(NiFloodgateBatchMap* table);
  bool m_bOwnsTable = false;
};
