#include "engine/mesh/NiMeshUpdateProcess.h"

#include "engine/floodgate/NiFloodgateBatchMap.h"

NiMeshUpdateProcess::NiMeshUpdateProcess(NiFloodgateBatchMap* table) {
  if (table == nullptr) {
    m_pkSyncTable = new NiFloodgateBatchMap(64, 1, 3);
    m_bOwnsTable = true;
  } else {
    m_pkSyncTable = table;
  }
}

NiMeshUpdateProcess::~NiMeshUpdateProcess() {
  if (m_bOwnsTable) delete m_pkSyncTable;
}

bool NiMeshUpdateProcess::DispatchPending() {
  return m_pkSyncTable != nullptr && m_pkSyncTable->SubmitAll(0x8000, 0x8000);
}
