#include "engine/portal/NiPortalCullingProcess.h"

#include "engine/main/scene/NiVisibleArray.h"

void NiPortalCullingProcess::Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) {
  m_kAppended.clear();
  DoProcess(camera, scene, visibleSet);
}

void NiPortalCullingProcess::AppendVirtual(NiAVObject& object) {
  if (!m_kAppended.insert(&object).second) return;
  if (m_pkVisibleSet != nullptr) m_pkVisibleSet->Add(&object);
}
