#include "engine/core/NiRenderObject.h"

#include "engine/core/NiCullingProcess.h"
#include "engine/core/NiVisibleArray.h"

NiImplementType(NiRenderObject, NiAVObject);

void NiRenderObject::UpdatePropertiesDownward(NiPropertySet* state) {
  m_spPropertyState = PushLocalProperties(state, true);
}

void NiRenderObject::Cull(NiCullingProcess& culler) {
  if (NiVisibleArray* visible = culler.GetVisibleSet()) visible->Add(this);
}
