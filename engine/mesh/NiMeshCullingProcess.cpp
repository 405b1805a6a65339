#include "engine/mesh/NiMeshCullingProcess.h"

#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/mesh/NiSyncArgs.h"

NiImplementType(NiMeshCullingProcess, NiCullingProcess);

NiMeshCullingProcess::NiMeshCullingProcess(NiVisibleArray* visibleSet, NiFloodgateBatchMap* table)
    : NiCullingProcess(visibleSet) {
  TakeTable(table);
}

NiMeshCullingProcess::NiMeshCullingProcess(NiVisibleArray* visibleSet, NiFloodgateBatchMap* table,
                                           void* subclassData, std::uint32_t word)
    : NiCullingProcess(visibleSet, subclassData, word) {
  TakeTable(table);
}

void NiMeshCullingProcess::TakeTable(NiFloodgateBatchMap* table) {
  if (table == nullptr) {
    m_pkSyncTable = new NiFloodgateBatchMap(64, 1, 3);
    m_bOwnsTable = true;
  } else {
    m_pkSyncTable = table;
  }
}

NiMeshCullingProcess::~NiMeshCullingProcess() {
  if (m_bOwnsTable) delete m_pkSyncTable;
}

void NiMeshCullingProcess::CompleteVisibleWork() {
  if (m_pkSyncTable != nullptr) {
    m_pkSyncTable->SubmitAll(static_cast<std::uint32_t>(SyncVisible) << 16 | SyncAny, 0xFFFF0000u);
  }
}
