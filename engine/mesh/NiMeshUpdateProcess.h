#pragma once
// The mesh library's update context: the default context of scene-graph
// updates while the library runs. It carries the task table into which
// meshes submit their modifiers' work at SyncUpdate and SyncPostUpdate;
// after the update of an object it hands every pending group whose
// complete point is a sync point to the task system.
#include "engine/main/scene/NiUpdateProcess.h"

class NiFloodgateBatchMap;

class NiMeshUpdateProcess : public NiUpdateProcess {
 public:
  // Without a table the process makes one of its own (3 buckets, threshold
  // 64, priority 1) and destroys it with itself; a given table is left to
  // the caller.
  explicit NiMeshUpdateProcess(NiFloodgateBatchMap* table = nullptr);
  ~NiMeshUpdateProcess() override;

  void PreUpdate(NiAVObject*) override {}
  // Dispatches the groups of key 0x8000 under mask 0x8000; whether any was.
  void PostUpdate(NiAVObject*) override { DispatchPending(); }
  bool DispatchPending();
  bool OwnsTable() const { return m_bOwnsTable; }

 private:
  bool m_bOwnsTable = false;
};
