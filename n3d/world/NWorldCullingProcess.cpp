#include "n3d/world/NWorldCullingProcess.h"

void NWorldCullingProcess::Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visibleSet) {
  DoProcess(camera, scene, visibleSet);
}
